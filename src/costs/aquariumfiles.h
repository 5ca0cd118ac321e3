#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace korvane {

class TTank;

// The aquarium files of "all aquariums": those of the program folder, then
// of each folder of the program settings' search list (each folder once),
// as the appointment scan finds them.
QStringList AllAquariumFiles();

// The document of an aquarium file open in a window, or nullptr.
using OpenDocumentLookup = std::function<const TTank *(const QString &fileName)>;

// Hands every aquarium file's document to visit, in the order of the files:
// the open document when lookup knows the file (with its unsaved changes),
// otherwise the file loaded into a temporary document. A file that does not
// load is left out without a message; a temporary document is released
// after its visit.
void ForEachAquarium(const QStringList &files, const OpenDocumentLookup &lookup,
                     const std::function<void(const TTank &)> &visit);

} // namespace korvane
