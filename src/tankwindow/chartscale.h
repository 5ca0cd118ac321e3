#pragma once

namespace korvane {

// The value axis of one curve: its lowest and highest labelled value, the
// distance between labels and the decimals every label needs.
struct ChartScale {
    double Min = 0;
    double Max = 1;
    double Step = 1;
    int Decimals = 1;

    bool operator==(const ChartScale &) const = default;
};

// Decimals (at least 1, at most 9) that write every multiple of step between
// minimum and maximum exactly: a step of 0.05 needs two, so 7.05 is never
// written as 7.1.
int ScaleDecimals(double minimum, double maximum, double step);

// A scale of steps of 1, 2 or 5 times a power of ten that covers the given
// interval: the step follows from the ratio of the interval to the largest
// power of ten not above it; the minimum is rounded down and the maximum up
// to a multiple of the step (one step further when both meet).
ChartScale NiceScale(double minimum, double maximum);

// The scale of a curve whose values lie between smallest and largest: equal
// values are widened by 0.2 on both sides, a non-negative minimum is lowered
// by a twentieth of the interval, then the maximum raised by a twentieth of
// the new interval, and the result made nice.
ChartScale ValueScale(double smallest, double largest);

} // namespace korvane
