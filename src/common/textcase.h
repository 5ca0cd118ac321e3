#pragma once

#include <QString>

namespace korvane {

// Upper-cases the letters a to z and leaves every other character as it is
// ("ä" stays "ä", "ß" stays "ß"). Used wherever species names and search
// texts are compared.
QString upperAscii(const QString &text);

// Whether two texts are equal after upperAscii().
bool equalsUpperAscii(const QString &a, const QString &b);

} // namespace korvane
