#pragma once

#include <QtGlobal>

namespace korvane {

// Rounds to the nearest whole number, halves to the even neighbour
// (0.5 -> 0, 1.5 -> 2, -2.5 -> -2). Values that are not finite come back
// unchanged.
double roundHalfEven(double value);

// The same as a whole number; values that are not finite or lie outside the
// range of a 64-bit integer give 0.
qint64 roundHalfEvenToInt(double value);

// Rounds to the given number of decimals, halves to even on the scaled value:
// roundHalfEven(value * 10^decimals) / 10^decimals.
double roundToDecimals(double value, int decimals);

} // namespace korvane
