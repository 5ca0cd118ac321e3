#include "calculators/tankvolume.h"

#include "settings/settings.h"

#include <algorithm>

namespace korvane {

double TankBaseArea(TankShape shape, const std::array<double, 3> &cm) {
    switch (shape) {
    case TankShape::Rectangle:
        return cm[0] * cm[1];
    case TankShape::Panorama: {
        const double cut = cm[0] - cm[2];
        return cm[0] * cm[1] - cut * cut / 4;
    }
    case TankShape::Delta:
        return cm[0] * cm[0] / 2 + cm[1] * cm[2];
    }
    return 0;
}

TankVolumes TankVolumeOf(const TSettings &units, TankShape shape,
                         const std::array<double, 3> &dimensions, double height, double substrate) {
    std::array<double, 3> cm{};
    for (std::size_t i = 0; i < cm.size(); ++i)
        cm[i] = static_cast<double>(LengthFromDisplay(units, dimensions[i]));
    // Litres per cm of water height.
    const double base = TankBaseArea(shape, cm) / 1000;
    const auto litres = [&](double lengthInUnit) {
        return static_cast<double>(VolumeToDisplay(
            units, base * static_cast<double>(LengthFromDisplay(units, lengthInUnit))));
    };
    TankVolumes volumes;
    // More substrate than water, or corners cut off beyond the base, hold
    // no water: a tank never holds less than nothing.
    volumes.gross = std::max(0.0, litres(height));
    volumes.net = std::max(0.0, litres(height - substrate));
    return volumes;
}

} // namespace korvane
