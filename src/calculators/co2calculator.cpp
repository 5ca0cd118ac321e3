/*
 * Holds the arithmetic behind the CO2 and bubble calculators: the formulas, the judging of a CO2
 * content into coloured bands, and the mapping between slider positions and values. The start
 * functions find a tank's last measured pH, KH and volume, convert them to the settings' display
 * units and clamp them into the slider ranges. The *OfPositions functions undo that mapping
 * through the FromDisplay conversions before applying the formulas.
 */
#include "calculators/co2calculator.h"

#include "common/rounding.h"
#include "document/tank.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"

#include <algorithm>
#include <cmath>

namespace korvane {

// E.g. pH 7 and KH 10 give 10 × 28.144 × 10^-1 = 28.144 mg/l, which is in the Good band.
double CO2Content(long double ph, long double khDegrees) {
    return static_cast<double>(khDegrees * 28.144L * std::pow(10.0L, 6.0L - ph));
}

// The bounds fall as follows: 11 is Low, 40 is High, and 90 is still High.
CO2Band CO2BandOf(double mgPerLitre) {
    if (mgPerLitre < 11)
        return CO2Band::VeryLow;
    if (mgPerLitre < 20)
        return CO2Band::Low;
    if (mgPerLitre < 40)
        return CO2Band::Good;
    if (mgPerLitre <= 90)
        return CO2Band::High;
    return CO2Band::TooHigh;
}

QColor CO2BandColor(CO2Band band) {
    // TooHigh breaks to the shared red return, which any value outside the enumeration also
    // reaches.
    switch (band) {
    case CO2Band::VeryLow:
        return QColor(50, 100, 255);
    case CO2Band::Low:
        return QColor(0, 255, 255);
    case CO2Band::Good:
        return QColor(0, 255, 0);
    case CO2Band::High:
        return QColor(255, 100, 0);
    case CO2Band::TooHigh:
        break;
    }
    return QColor(255, 0, 0);
}

long long BubblesPerMinute(long double litres, long double khDegrees) {
    // E.g. 100 litres at KH 7 give 14; 25 litres at KH 5 give 2.5, which rounds to 2 (half to
    // even).
    return roundHalfEvenToInt(static_cast<double>(litres * (khDegrees / 50)));
}

std::optional<long double> LastMeasuredValue(const TTank &tank, int kind) {
    const TSettings &settings = tank.Settings();
    int slot = -1;
    // Only the first slot with the kind counts; later definitions with the same kind are ignored.
    for (int i = 0; i < MeasurementSlotCount; ++i) {
        if (settings.MSettings[static_cast<std::size_t>(i)].kind == kind) {
            slot = i;
            break;
        }
    }
    if (slot < 0)
        return std::nullopt;
    // The events are searched from the highest index down; the first value that is not NotMeasured
    // is returned.
    for (int i = tank.Eventdata.Count() - 1; i >= 0; --i) {
        const long double value = tank.Eventdata.Items(i).Values[static_cast<std::size_t>(slot)];
        if (value != NotMeasured)
            return value;
    }
    return std::nullopt;
}

int SliderRange::clamp(long long position) const {
    // The position is clamped while still long long, so a huge position cannot overflow the cast
    // to int.
    return static_cast<int>(std::clamp<long long>(position, minimum, maximum));
}

namespace {

bool ppm(const TSettings &units) {
    // Hardness unit 1 selects the ppm slider ranges.
    return units.HardnessUnit == 1;
}

} // namespace

SliderRange CO2PhSlider() {
    // pH 5.0 to 9.0 in tenths; the fields are minimum, maximum, tick interval, page step and the
    // two labels.
    return {50, 90, 5, 10, QStringLiteral("5"), QStringLiteral("9")};
}

SliderRange CO2KhSlider(const TSettings &units) {
    // In ppm the KH slider runs from 1.0 to 360.0 in tenths; otherwise it runs from 0 to 20.0.
    if (ppm(units))
        return {10, 3600, 100, 10, QStringLiteral("0"), QStringLiteral("360")};
    return {0, 200, 10, 10, QStringLiteral("0"), QStringLiteral("20")};
}

CO2Positions CO2StartPositions(const TSettings &units, const TTank *tank) {
    CO2Positions positions;
    if (!tank)
        return positions;
    const auto ph = LastMeasuredValue(*tank, static_cast<int>(MeasurementKind::PH));
    // E.g. pH 6.84 gives 68.4, which rounds to 68 within 50..90. A missing or non-positive pH
    // keeps the position 70.
    if (ph && *ph > 0)
        positions.ph = CO2PhSlider().clamp(roundHalfEvenToInt(static_cast<double>(*ph * 10)));
    const auto kh = LastMeasuredValue(*tank, static_cast<int>(MeasurementKind::KH));
    if (kh) {
        // KH is converted to the display unit before taking tenths, e.g. 7.25 gives 72.5, which
        // rounds to 72.
        const long double shown = HardnessToDisplay(units, *kh);
        if (shown > 0)
            positions.kh =
                CO2KhSlider(units).clamp(roundHalfEvenToInt(static_cast<double>(shown * 10)));
    }
    return positions;
}

double CO2OfPositions(const TSettings &units, int phPosition, int khPosition) {
    // Position 72 becomes 7.2; KH goes back to the German degrees that CO2Content expects.
    const long double ph = phPosition / 10.0L;
    const long double kh = HardnessFromDisplay(units, khPosition / 10.0L);
    return CO2Content(ph, kh);
}

SliderRange BubbleVolumeSlider() {
    return {0, 1000, 10, 10, QStringLiteral("0"), QStringLiteral("1000")};
}

SliderRange BubbleKhSlider(const TSettings &units) {
    // Unlike the CO2 slider, the bubble KH slider works in whole units.
    if (ppm(units))
        return {10, 360, 10, 5, QStringLiteral("0"), QStringLiteral("360")};
    return {0, 20, 1, 5, QStringLiteral("0"), QStringLiteral("20")};
}

BubbleStart BubbleStartPositions(const TSettings &units, const TTank *tank) {
    BubbleStart start;
    start.volume = BubbleVolumeSlider();
    start.volumePosition = 0;
    start.khPosition = BubbleKhSlider(units).minimum;
    if (!tank)
        return start;
    const long double volume = VolumeToDisplay(units, tank->Volume);
    const long long rounded = roundHalfEvenToInt(static_cast<double>(volume));
    // E.g. a volume of 1500 gives a maximum of 3000, labelled "3000" with ticks every 100. The cap
    // of 1,000,000,000 keeps the maximum within int.
    if (rounded > start.volume.maximum) {
        const long long widened = roundHalfEvenToInt(static_cast<double>(volume * 2));
        start.volume.maximum = static_cast<int>(std::min<long long>(widened, 1'000'000'000));
        start.volume.highLabel = QString::number(start.volume.maximum);
        start.volume.tickInterval = 100;
    }
    // A negative volume clamps to 0.
    start.volumePosition = start.volume.clamp(rounded);
    const auto kh = LastMeasuredValue(*tank, static_cast<int>(MeasurementKind::KH));
    if (kh) {
        const long double shown = HardnessToDisplay(units, *kh);
        if (shown > 0)
            start.khPosition =
                BubbleKhSlider(units).clamp(roundHalfEvenToInt(static_cast<double>(shown)));
    }
    return start;
}

long long BubblesOfPositions(const TSettings &units, int volumePosition, int khPosition) {
    // Both positions go back from display units to the litres and degrees that BubblesPerMinute
    // takes.
    return BubblesPerMinute(VolumeFromDisplay(units, volumePosition),
                            HardnessFromDisplay(units, khPosition));
}

} // namespace korvane
