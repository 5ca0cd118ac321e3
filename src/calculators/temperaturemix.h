#pragma once

#include <QLocale>
#include <QString>

namespace korvane {

class TSettings;

// Mixing warm water (t1) with cold water (t2, below the wanted temperature
// t4) to get a wanted amount at t4, all in whole °C.
struct TemperatureMix {
    float ratio = 0;          // parts of cold water per part of warm water
    long long warmAmount = 0; // in the unit of the total amount
    long long coldAmount = 0;
};

// The heat balance of water (specific heat 4.19) for one part of warm water,
// worked in single precision. Needs t2 < t4 ≤ t1.
TemperatureMix MixTemperatures(int warm, int cold, int wanted, double amount);

// "Das Mischungsverhältnis ist 1:2,7".
QString TemperatureRatioText(const TemperatureMix &mix, const QLocale &locale = QLocale());
// "Mischen Sie 54 L mit 59 °C und 146 L mit 11 °C", temperatures in the
// temperature unit of the settings, amounts with their volume unit caption.
QString TemperatureMixText(const TSettings &units, const TemperatureMix &mix, int warm, int cold);

} // namespace korvane
