#pragma once

#include <QLocale>
#include <QString>

namespace korvane {

// Mixing tap water with reverse-osmosis water to reach a wanted value (a
// hardness or a conductivity, whatever the four values measure alike).
enum class MixCase {
    TapOnly,     // the tap water has the wanted value: 1 : 0
    OsmosisOnly, // the osmosis water has it: 0 : 1
    Impossible,  // the wanted value lies outside what the two can give
    Mixed,       // 1 : ratio
};

struct MixResult {
    MixCase kind = MixCase::Impossible;
    double ratio = 0;         // parts of osmosis water per part of tap water
    double tapAmount = 0;     // in the unit of the total amount
    double osmosisAmount = 0; // in the unit of the total amount
};

// The values are compared as the single-precision numbers the fields hold.
MixResult MixWater(float tap, float osmosis, float target, float amount);

// "Mischungsverhältnis 1 : 1,54", "Mischungsverhältnis 1 : 0",
// "Mischungsverhältnis 0 : 1" or "Nicht möglich".
QString MixRatioText(const MixResult &result, const QLocale &locale = QLocale());
// An amount as the result shows it: two decimals, "0" for the water that is
// not used, "?" when mixing is impossible. amount is the value in the unit
// the text is for.
QString MixAmountText(const MixResult &result, double amount, bool tapWater,
                      const QLocale &locale = QLocale());

} // namespace korvane
