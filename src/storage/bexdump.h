#pragma once

#include <QIODevice>
#include <QString>

namespace korvane {

// Exit status of a dump when the input cannot be opened or the output not
// written (the load results 1..3 keep their own numbers).
inline constexpr int BexDumpIoError = 4;

// Reads any tagged file and writes its XML form to out. Returns the load
// result (0..3, see TBexLoadResult) or BexDumpIoError; nothing is written
// unless the file was read completely. message receives the text for the
// user when the result is not 0.
int DumpTaggedFileToXml(const QString &fileName, QIODevice *out, QString &message);

} // namespace korvane
