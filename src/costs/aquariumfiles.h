#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace korvane {

class TTank;

// The folders searched for "all aquariums": the program folder, then each
// folder of the settings' search list in its order. A folder that is the
// program folder, or one already listed, is left out (the same folder by
// its canonical path, so a trailing separator or another spelling does not
// count twice).
QStringList AquariumSearchFolders(const QString &programFolder, const QStringList &paths);

// The aquarium files ("*.kvn", letter case ignored) of the folders, folder
// by folder, each folder's files by name.
QStringList AquariumFiles(const QStringList &folders);

// The aquarium files of the program folder and the program settings' search
// list.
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
