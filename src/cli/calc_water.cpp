// The water calculators of "korvane4-cli calc": CO2 content, CO2 bubbles,
// and mixing tap with osmosis water by hardness or by conductivity. Values
// are taken and printed in the stored units (litres, German degrees).
#include "calculators/co2calculator.h"
#include "calculators/watermix.h"
#include "cli/calcregistry.h"
#include "common/numbertext.h"

namespace {

using korvane::cli::CalcValues;

// Hardness, volumes and conductivities are never negative.
bool nonNegative(const CalcValues &values, const char *calculator, QTextStream &err) {
    // Only pH is skipped, because printCo2 checks it against its own range. Any other option,
    // including one that has a default, must not be negative. The first negative value found in
    // hash order is reported.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key() != QLatin1String("ph") && it.value() < 0) {
            err << "calc " << calculator << ": --" << it.key() << " darf nicht negativ sein\n";
            return false;
        }
    }
    return true;
}

int printCo2(const CalcValues &values, QTextStream &out, QTextStream &err) {
    if (!nonNegative(values, "co2", err))
        return 2;
    const double ph = values.value(QStringLiteral("ph"));
    // Both ends are allowed, so pH 0 and pH 14 are computed.
    if (ph < 0 || ph > 14) {
        err << "calc co2: --ph liegt zwischen 0 und 14\n";
        return 2;
    }
    const double co2 = korvane::CO2Content(ph, values.value(QStringLiteral("kh")));
    // The CO2 content is printed with one decimal, with "." as the decimal sign.
    out << korvane::numberText(co2, 1, QLocale::c()) << '\n';
    return 0;
}

int printBubbles(const CalcValues &values, QTextStream &out, QTextStream &err) {
    if (!nonNegative(values, "bubbles", err))
        return 2;
    // The bubble count is printed with the stream's default number formatting.
    out << korvane::BubblesPerMinute(values.value(QStringLiteral("litres")),
                                     values.value(QStringLiteral("kh")))
        << '\n';
    return 0;
}

// The two mixing calculators differ only in the words of their refusal.
int printMix(const CalcValues &values, QTextStream &out, QTextStream &err, const char *calculator,
             const char *conditions) {
    if (!nonNegative(values, calculator, err))
        return 2;
    // The values are narrowed to float before MixWater compares them. With this narrowing,
    // equality tests such as tap == target behave as they do for the single-precision fields.
    const auto value = [&](const char *name) {
        return static_cast<float>(values.value(QString::fromLatin1(name)));
    };
    const korvane::MixResult result =
        korvane::MixWater(value("tap"), value("osmosis"), value("target"), value("amount"));
    // For an impossible mix, MixRatioText gives only the refusal word, which contains no number,
    // so the default locale does no harm. The calculator's conditions are appended to it, and the
    // exit code is 1.
    if (result.kind == korvane::MixCase::Impossible) {
        err << korvane::MixRatioText(result)
            << ". Bedingung für Berechnung: " << QString::fromUtf8(conditions) << '\n';
        return 1;
    }
    const QLocale c = QLocale::c();
    QString ratio = korvane::MixRatioText(result, c);
    // The first space, the one after the label, becomes a tab: "Mischungsverhältnis 1 : 1.50"
    // turns into "Mischungsverhältnis\t1 : 1.50". The label/value layout then matches the amount
    // lines.
    ratio.replace(ratio.indexOf(QLatin1Char(' ')), 1, QLatin1Char('\t'));
    out << ratio << '\n';
    // In a single-source case the unused water prints "0". For example, when the tap value equals
    // the target, the osmosis line shows 0.
    out << "Ausgangswasser\t" << korvane::MixAmountText(result, result.tapAmount, true, c) << '\n';
    out << "Osmosewasser\t" << korvane::MixAmountText(result, result.osmosisAmount, false, c)
        << '\n';
    return 0;
}

// Neither pH nor carbonate hardness has a default, so both must be given.
const korvane::cli::CalculatorRegistration co2{
    {QStringLiteral("co2"),
     QStringLiteral("CO2-Gehalt in mg/l aus pH-Wert und Karbonathärte"),
     {{QStringLiteral("ph"), QStringLiteral("pH-Wert"), {}},
      {QStringLiteral("kh"), QStringLiteral("Karbonathärte in °dKH"), {}}},
     printCo2}};

const korvane::cli::CalculatorRegistration bubbles{
    {QStringLiteral("bubbles"),
     QStringLiteral("CO2-Blasen pro Minute für Beckeninhalt und Karbonathärte"),
     {{QStringLiteral("litres"), QStringLiteral("Beckeninhalt in Litern"), {}},
      {QStringLiteral("kh"), QStringLiteral("Karbonathärte in °dKH"), {}}},
     printBubbles}};

// Only the total amount has a default (60 litres); the three hardness values must be given.
const korvane::cli::CalculatorRegistration hardness{
    {QStringLiteral("hardness"),
     QStringLiteral("Mischung von Ausgangs- und Osmosewasser nach Härtegrad: Verhältnis und Mengen "
                    "in Litern"),
     {{QStringLiteral("tap"), QStringLiteral("Härte Ausgangswasser in °dH"), {}},
      {QStringLiteral("osmosis"), QStringLiteral("Härte Osmosewasser in °dH"), {}},
      {QStringLiteral("target"), QStringLiteral("Soll-Härtegrad in °dH"), {}},
      {QStringLiteral("amount"), QStringLiteral("Gesamtmenge in Litern"), 60.0}},
     [](const CalcValues &values, QTextStream &out, QTextStream &err) {
         return printMix(values, out, err, "hardness",
                         "Soll-Härte > Härte Osmosewasser, Härte Ausgangswasser > Härte "
                         "Osmosewasser");
     }}};

// The conductivity calculator has the same options and defaults as the hardness calculator, and
// uses its own words in the refusal.
const korvane::cli::CalculatorRegistration conductivity{
    {QStringLiteral("conductivity"),
     QStringLiteral("Mischung von Ausgangs- und Osmosewasser nach Leitwert: Verhältnis und Mengen "
                    "in Litern"),
     {{QStringLiteral("tap"), QStringLiteral("Leitwert Ausgangswasser in µS"), {}},
      {QStringLiteral("osmosis"), QStringLiteral("Leitwert Osmosewasser in µS"), {}},
      {QStringLiteral("target"), QStringLiteral("Soll-Leitwert in µS"), {}},
      {QStringLiteral("amount"), QStringLiteral("Gesamtmenge in Litern"), 60.0}},
     [](const CalcValues &values, QTextStream &out, QTextStream &err) {
         return printMix(values, out, err, "conductivity",
                         "Soll-Leitwert > Leitwert Osmosewasser, Leitwert Ausgangswasser > "
                         "Leitwert Osmosewasser");
     }}};

} // namespace
