#pragma once

#include <QString>

namespace korvane {

class TBexBinaryStreamData;

// Writes a stored tree to a program file (settings, schedule) with a safety
// copy: the existing file is first copied into the data folder under a
// unique "*.TMP" name, the tree is written through a temporary file that
// replaces the target only when complete, and the copy is deleted on
// success. When the write fails, the target is brought back to the copy if it
// no longer matches it, the copy is kept and the user is told where it is.
// Returns whether the file was written.
bool SaveTreeWithBackup(const TBexBinaryStreamData &tree, const QString &fileName);

// Reads a stored tree of the given kind from a file. A file that is missing,
// unreadable, damaged or of another kind is reported to the user with
// "Unbekanntes Datei-Format oder beschädigte Datei!" and gives false.
bool LoadTreeOfKind(TBexBinaryStreamData &tree, const QString &fileName,
                    const QString &applicationName);

// The name of the safety copy: the data folder, the current day number times
// 100000 without decimals, a random number 0..9998 and ".TMP".
QString BackupFileName();

} // namespace korvane
