#pragma once

#include <array>

namespace korvane {

class TSettings;

// The shapes of tank the volume tool knows, each with three base
// dimensions (a rectangle uses the first two).
enum class TankShape {
    Rectangle, // A × B
    Panorama,  // P1 × P2 with both front corners cut at 45°, front P3 long
    Delta,     // right isosceles triangle with legs D1, plus a strip D2 × D3
};

// The base area in cm² of the given dimensions in cm.
double TankBaseArea(TankShape shape, const std::array<double, 3> &cm);

struct TankVolumes {
    double gross = 0; // in the volume unit of the settings; never below 0
    double net = 0;   // without the substrate; never below 0
};

// Gross and net content of a tank whose dimensions, height and substrate
// height are given in the length unit of the settings; the result is in
// their volume unit.
TankVolumes TankVolumeOf(const TSettings &units, TankShape shape,
                         const std::array<double, 3> &dimensions, double height, double substrate);

} // namespace korvane
