#include "common/rounding.h"

#include <cmath>

namespace korvane {

double roundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double floor = std::floor(value);
    const double diff = value - floor;
    double result;
    if (diff < 0.5)
        result = floor;
    else if (diff > 0.5)
        result = floor + 1.0;
    else
        result = std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
    return result + 0.0; // no negative zero
}

qint64 roundHalfEvenToInt(double value) {
    const double rounded = roundHalfEven(value);
    // 2^63 is exactly representable; everything below it fits.
    if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0 ||
        rounded < -9223372036854775808.0)
        return 0;
    return static_cast<qint64>(rounded);
}

double roundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return roundHalfEven(value * scale) / scale + 0.0;
}

} // namespace korvane
