#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace korvane {

class TTagHandler;

// The text that takes the place of a tag without a value: a non-breaking
// space, written as a complete entity because the HTML view shows an entity
// without its semicolon as plain text.
inline constexpr const char *EmptyTagText = "&nbsp;";

// Answers the text of one tag by its name; an empty text means "no value".
using TagTextFunction = std::function<QString(const QString &tagName)>;

// Replaces every tag of an HTML template by the text the function gives for
// its name. A tag is written "<#name>" or "<#name params>"; the parameters
// (quoted values may contain ">") are ignored, and names compare exactly.
// Tags whose text is empty become EmptyTagText. An opening "<#" without a closing
// ">" is left in the page as it is.
QString ProducePage(const QString &templateText, const TagTextFunction &tagText);
QString ProducePage(const QString &templateText, const TTagHandler &handler);

// The names of all tags of a template, in the order they occur (repeated
// names appear once).
QStringList TemplateTagNames(const QString &templateText);

// Reads a template file. Files in UTF-8 are read as such; any other bytes
// are taken as Windows-1252, the code page older templates were written in.
// Nothing when the file cannot be read.
std::optional<QString> ReadTemplateFile(const QString &fileName);

// Builds the page of the template fileName in templateFolder (ending in
// "/"). A missing template is reported to the user ("Template-File %s was
// not found" with the full path) and gives nothing, so that the view keeps
// what it shows.
std::optional<QString> ProduceTemplatePage(const QString &templateFolder, const QString &fileName,
                                           const TTagHandler &handler);

} // namespace korvane
