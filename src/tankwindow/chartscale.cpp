#include "tankwindow/chartscale.h"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Decimals that write value exactly (within the precision of a double).
int decimalsOf(double value) {
    const double magnitude = std::max(1.0, std::fabs(value));
    double scale = 1;
    for (int d = 0; d < 9; ++d, scale *= 10) {
        const double scaled = value * scale;
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * magnitude * scale)
            return d;
    }
    return 9;
}

} // namespace

int ScaleDecimals(double minimum, double maximum, double step) {
    return std::max({1, decimalsOf(minimum), decimalsOf(maximum), decimalsOf(step)});
}

ChartScale NiceScale(double minimum, double maximum) {
    double range = maximum - minimum;
    if (range < 1e-9)
        range = 1e-9;
    // The largest power of ten not above the interval.
    int exponent = static_cast<int>(std::floor(std::log10(range)));
    if (std::pow(10.0, exponent) > range)
        --exponent;
    else if (std::pow(10.0, exponent + 1) <= range)
        ++exponent;
    const double power = std::pow(10.0, exponent);
    const double ratio = range / power;
    double step;
    if (ratio > 6.001)
        step = 2 * power;
    else if (ratio <= 1.2001)
        step = power / 5;
    else if (ratio <= 2.5001)
        step = power / 2;
    else
        step = power;

    ChartScale scale;
    scale.Step = step;
    // A value that lies on a multiple within rounding noise counts as on it.
    const double low = std::floor(minimum / step + 1e-9);
    double high = std::ceil(maximum / step - 1e-9);
    if (high <= low)
        high = low + 1;
    scale.Min = low * step;
    scale.Max = high * step;
    scale.Decimals = ScaleDecimals(scale.Min, scale.Max, step);
    return scale;
}

ChartScale ValueScale(double smallest, double largest) {
    double minimum = smallest;
    double maximum = largest;
    if (minimum == maximum) {
        minimum -= 0.2;
        maximum += 0.2;
    }
    if (minimum >= 0)
        minimum -= (maximum - minimum) / 20;
    maximum += (maximum - minimum) / 20;
    return NiceScale(minimum, maximum);
}

} // namespace korvane
