/*
 * Loads a report project, a set of named HTML layouts, either from one XML file per language or
 * from a folder of .html sources, and looks layouts up by name. FileName picks the language's
 * file, Load reads it as UTF-8 and FromText parses it. FromSourceFolder builds the same layout
 * list from one file per layout. Both paths take each layout's title from the <title> element of
 * its template.
 */
#include "reports/reportproject.h"

#include "app/processvalues.h"
#include "tankwindow/pageproducer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace korvane {

// A new list is built on each call; the names are upper case, and layout() matches them ignoring
// case.
QStringList StandardReportNames() {
    return {QStringLiteral("TANKDE"),     QStringLiteral("NOTESDE"),
            QStringLiteral("COSTSDE"),    QStringLiteral("EVENTDE"),
            QStringLiteral("MEASUREDE"),  QStringLiteral("FISHDE"),
            QStringLiteral("PLANTDE"),    QStringLiteral("INVERTDE"),
            QStringLiteral("SCHEDULEDE"), QStringLiteral("INCEXPREPORT")};
}

namespace {

// Indexed by the language number that FileName takes, so 0, 1 and 2 map to these entries in order.
const char *const LanguageCodes[] = {"de", "en", "it"};

// Returns the trimmed text of the first <title> element, or an empty string when there is none.
// The lazy match ignores case and spans line breaks, so "<TITLE>\n Fish \n</title>" gives "Fish".
QString titleOf(const QString &html) {
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace

QString ReportProject::FileName(const QString &programFolder, int language) {
    // Any other number falls back to 0, so language 5 gives "kvn4de.rav" and language 1 gives
    // "kvn4en.rav". The folder is joined without a separator.
    const int i = language >= 0 && language <= 2 ? language : 0;
    return programFolder +
           QStringLiteral("reports/kvn4%1.rav").arg(QLatin1String(LanguageCodes[i]));
}

// The project file is XML: <reportproject language="de"> holding one
// <report name="..."> per layout, its template text as character data.
std::optional<ReportProject> ReportProject::FromText(const QString &text) {
    QXmlStreamReader xml(text);
    ReportProject project;
    bool root = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The first start element must be the root, or the whole text is rejected; a missing
        // language attribute leaves the language empty.
        if (!root) {
            if (xml.name() != QLatin1String("reportproject"))
                return std::nullopt;
            root = true;
            project.m_language = xml.attributes().value(QLatin1String("language")).toString();
            continue;
        }
        // Other elements are skipped together with their children, so a report element nested
        // inside them is never read.
        if (xml.name() != QLatin1String("report")) {
            xml.skipCurrentElement();
            continue;
        }
        ReportLayout layout;
        layout.Name = xml.attributes().value(QLatin1String("name")).toString();
        // readElementText stops at the report's end tag. A child element inside a report sets a
        // reader error, which rejects the whole project below.
        layout.Template = xml.readElementText();
        layout.Title = titleOf(layout.Template);
        // Unnamed layouts are dropped; duplicate names are kept, and layout() returns the first of
        // them.
        if (!layout.Name.isEmpty())
            project.m_layouts.append(layout);
    }
    // An XML error discards the whole project, even if reports were read before it; empty text has
    // no root and gives nothing too.
    if (!root || xml.hasError())
        return std::nullopt;
    return project;
}

std::optional<ReportProject> ReportProject::Load(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return FromText(QString::fromUtf8(file.readAll()));
}

std::optional<ReportProject> ReportProject::LoadInstalled() {
    return Load(FileName(processValues().ProgramFolder, processValues().Language));
}

std::optional<ReportProject> ReportProject::FromSourceFolder(const QString &folder) {
    const QDir dir(folder);
    // Files are sorted by name, so the layouts follow file order. The language is the folder's own
    // name, for example ".../en" gives "en".
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return std::nullopt;
    ReportProject project;
    project.m_language = dir.dirName();
    for (const QFileInfo &info : files) {
        const std::optional<QString> text = ReadTemplateFile(info.filePath());
        // One unreadable template makes the whole folder fail.
        if (!text)
            return std::nullopt;
        // completeBaseName keeps everything before the last dot, so "TANKDE.html" becomes
        // "TANKDE".
        project.m_layouts.append({info.completeBaseName(), titleOf(*text), *text});
    }
    return project;
}

QStringList ReportProject::names() const {
    QStringList n;
    for (const ReportLayout &l : m_layouts)
        n << l.Name;
    return n;
}

std::optional<ReportLayout> ReportProject::layout(const QString &name) const {
    // A linear search; the first layout with a matching name wins.
    for (const ReportLayout &l : m_layouts)
        if (l.Name.compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return std::nullopt;
}

} // namespace korvane
