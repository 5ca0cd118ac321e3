#pragma once

#include <QByteArray>
#include <QString>

namespace korvane {

// Single-byte text of the program's files (Windows code page 1252).
// Characters that code page cannot hold become "?". The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same number, so every byte string round-trips.
QByteArray toWindows1252(const QString &text);
QString fromWindows1252(const QByteArray &bytes);
QString fromWindows1252(const char *data, qsizetype size);

} // namespace korvane
