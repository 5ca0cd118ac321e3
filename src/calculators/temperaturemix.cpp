/*
 * Works out how much warm and how much cold water make a wanted amount at a wanted temperature,
 * and turns the result into the two German sentences the tool shows. MixTemperatures does all the
 * arithmetic. The two text functions only format its fields, with temperatures converted to the
 * display unit and amounts given the volume caption.
 */
#include "calculators/temperaturemix.h"

#include "common/coretext.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "settings/settings.h"

namespace korvane {

TemperatureMix MixTemperatures(int warm, int cold, int wanted, double amount) {
    constexpr float specificHeat = 4.19f;
    constexpr float density = 1.0f;
    const float gained = specificHeat * density * static_cast<float>(warm - wanted);
    const float lost = specificHeat * static_cast<float>(wanted - cold);
    TemperatureMix mix;
    // Cold parts per warm part from the heat balance. Example: warm 59, cold 11 and wanted 24 give
    // 35 / 13 = 2.69.
    mix.ratio = gained / lost;
    const double parts = static_cast<double>(mix.ratio) + 1;
    // The total splits into 1 + ratio parts. With ratio 2.69 and 200 units, that is 200 / 3.69 =
    // 54 warm and 146 cold, each rounded on its own, so the two need not add up exactly to the
    // amount.
    mix.warmAmount = roundHalfEvenToInt(amount / parts);
    mix.coldAmount = roundHalfEvenToInt(static_cast<double>(mix.ratio) * amount / parts);
    return mix;
}

QString TemperatureRatioText(const TemperatureMix &mix, const QLocale &locale) {
    // The ratio is shown with one decimal in the given locale, for example "1:2,7".
    return CoreText::tr("Das Mischungsverhältnis ist") + QStringLiteral(" 1:") +
           numberText(static_cast<double>(mix.ratio), 1, locale);
}

QString TemperatureMixText(const TSettings &units, const TemperatureMix &mix, int warm, int cold) {
    const auto amount = [&](long long value) {
        return QString::number(value) + QLatin1Char(' ') + units.VolumeUnitText;
    };
    const auto temperature = [&](int celsius) {
        return QString::number(TempToDisplayRounded(units, celsius)) + QLatin1Char(' ') +
               units.TempUnitText;
    };
    return CoreText::tr("Mischen Sie %1 mit %2 und %3 mit %4")
        .arg(amount(mix.warmAmount), temperature(warm), amount(mix.coldAmount), temperature(cold));
}

} // namespace korvane
