#pragma once

#include "legacy/oldtank.h"

#include <QList>
#include <QPair>
#include <QString>

namespace korvane {

// Every field of a read version 3 aquarium as a name and a value, in file
// order, for support: names like "Name", "Filters[3].EPower",
// "Items[2].Values[17]" (lists and values count from 1). Numbers use "." as
// decimal sign, day numbers are written as "YYYY-MM-DD hh:mm:ss", raw bytes
// in hexadecimal, pictures by their size; tabs, line breaks and backslashes
// inside texts are written as \t, \r, \n and \\ so that every field stays
// on its line. Links and literature entries are listed only when not empty.
QList<QPair<QString, QString>> OldTankFields(const TOldTank &tank);

} // namespace korvane
