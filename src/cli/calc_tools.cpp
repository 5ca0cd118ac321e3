// The filter, volume and temperature tools of "korvane4-cli calc". Values
// are taken and printed in the stored units (litres, cm, °C).
#include "calculators/matfilter.h"
#include "calculators/tankvolume.h"
#include "calculators/temperaturemix.h"
#include "cli/calcregistry.h"
#include "common/numbertext.h"
#include "settings/settings.h"

#include <cmath>

namespace {

using korvane::cli::CalcValues;

// QHash::value gives 0.0 for a missing name, but "calc" fills every declared option before a
// calculator runs, so the lookup always finds a value here.
double option(const CalcValues &values, const char *name) {
    return values.value(QString::fromLatin1(name));
}

int printMatFilter(const CalcValues &values, QTextStream &out, QTextStream &err) {
    const double litres = option(values, "litres");
    const double turnovers = option(values, "turnovers");
    const double speed = option(values, "speed");
    // Negative input counts as a bad argument (exit code 2), not as a refusal (1).
    if (litres < 0 || turnovers < 0 || speed < 0) {
        err << "calc matfilter: Werte dürfen nicht negativ sein\n";
        return 2;
    }
    const long long pump = korvane::MatPumpRate(litres, turnovers);
    const long long area = korvane::MatAreaOfTurnovers(litres, turnovers, speed);
    // A side that is not greater than zero, such as the documented 0, falls back to MatDefaultSide
    // for the computed area; with the registered default of 40, the 40 cm side is used.
    double side = option(values, "side");
    if (!(side > 0))
        side = static_cast<double>(korvane::MatDefaultSide(static_cast<double>(area)));
    // Each result line is "label<TAB>value", so a script can split the output on tabs.
    out << "Pumpleistung\t" << pump << '\n';
    out << "Fläche\t" << area << '\n';
    out << "Maß\t" << korvane::MatSizeText(side, static_cast<double>(area)) << '\n';
    return 0;
}

// The names of the first two dimension options are required, while third may be null. In that
// case, as for the rectangle, the third dimension is 0.
int printVolume(korvane::TankShape shape, const CalcValues &values, QTextStream &out,
                QTextStream &err, const char *first, const char *second, const char *third) {
    const std::array<double, 3> dimensions{option(values, first), option(values, second),
                                           third ? option(values, third) : 0.0};
    const double height = option(values, "height");
    const double substrate = option(values, "substrate");
    // All three dimensions, including a third that is forced to 0, are checked before the volume
    // is computed, so no negative length reaches TankVolumeOf.
    for (double d : dimensions) {
        if (d < 0) {
            err << "calc: Maße dürfen nicht negativ sein\n";
            return 2;
        }
    }
    if (height < 0 || substrate < 0) {
        err << "calc: Maße dürfen nicht negativ sein\n";
        return 2;
    }
    // The stored units: cm and litres, whatever the program settings say.
    korvane::TSettings metric;
    metric.UpdateUnitTexts();
    const korvane::TankVolumes v =
        korvane::TankVolumeOf(metric, shape, dimensions, height, substrate);
    // The C locale prints "." as the decimal sign, as the calc rules in calcregistry.h require for
    // every calculator's output.
    const QLocale c = QLocale::c();
    out << "Volumen\t" << korvane::numberText(v.gross, 2, c) << '\n';
    out << "Netto\t" << korvane::numberText(v.net, 2, c) << '\n';
    return 0;
}

int printTemperatureMix(const CalcValues &values, QTextStream &out, QTextStream &err) {
    const double warm = option(values, "warm");
    const double cold = option(values, "cold");
    const double target = option(values, "target");
    const double amount = option(values, "amount");
    for (double t : {warm, cold, target}) {
        // Temperatures must be whole degrees because MixTemperatures takes ints. For example,
        // --warm 30.5 ends here with exit code 2 instead of being truncated to 30.
        if (t != std::floor(t)) {
            err << "calc tempmix: Temperaturen in ganzen Grad angeben\n";
            return 2;
        }
    }
    // The target may equal the warm temperature but not the cold one. With cold 10 and warm 30, a
    // target of 30 is computed and a target of 10 is refused with exit code 1.
    if (!(cold < target && target <= warm)) {
        err << "Nicht möglich. Bedingung für Berechnung: kalt < Endtemperatur <= warm\n";
        return 1;
    }
    const korvane::TemperatureMix mix = korvane::MixTemperatures(
        static_cast<int>(warm), static_cast<int>(cold), static_cast<int>(target), amount);
    // The ratio is printed with one decimal after "1:", and the two amounts use the stream's
    // default number formatting.
    out << "Mischungsverhältnis\t1:" << korvane::numberText(mix.ratio, 1, QLocale::c()) << '\n';
    out << "Warmwasser\t" << mix.warmAmount << '\n';
    out << "Kaltwasser\t" << mix.coldAmount << '\n';
    return 0;
}

// Each CalculatorRegistration appends its calculator to the registry while static objects are
// initialised, before "calc" runs. Options with {} have no default and must be given: here only
// --litres.
const korvane::cli::CalculatorRegistration matFilter{
    {QStringLiteral("matfilter"),
     QStringLiteral("Mattenfilter: Pumpleistung in l/h, Mattenfläche in cm² und Maß der Matte"),
     {{QStringLiteral("litres"), QStringLiteral("Beckeninhalt in Litern"), {}},
      {QStringLiteral("turnovers"), QStringLiteral("Umwälzungen pro Stunde"), 1.0},
      {QStringLiteral("speed"), QStringLiteral("Durchflußgeschwindigkeit in cm/min"), 10.0},
      {QStringLiteral("side"), QStringLiteral("Länge einer Seite in cm (0: Quadrat)"), 40.0}},
     printMatFilter}};

// A rectangle needs only two sides, so the third option name is null and printVolume uses 0 for
// it.
const korvane::cli::CalculatorRegistration rectangle{
    {QStringLiteral("volume-rectangle"),
     QStringLiteral("Volumen und Netto-Volumen in Litern eines rechteckigen Beckens"),
     {{QStringLiteral("a"), QStringLiteral("Seite A in cm"), {}},
      {QStringLiteral("b"), QStringLiteral("Seite B in cm"), {}},
      {QStringLiteral("height"), QStringLiteral("Höhe in cm"), {}},
      {QStringLiteral("substrate"), QStringLiteral("Bodengrundhöhe in cm"), 0.0}},
     [](const CalcValues &values, QTextStream &out, QTextStream &err) {
         return printVolume(korvane::TankShape::Rectangle, values, out, err, "a", "b", nullptr);
     }}};

// The panorama and delta tanks pass three dimension names, and printVolume reads all three.
const korvane::cli::CalculatorRegistration panorama{
    {QStringLiteral("volume-panorama"),
     QStringLiteral("Volumen und Netto-Volumen in Litern eines Panoramabeckens"),
     {{QStringLiteral("p1"), QStringLiteral("Breite hinten P1 in cm"), {}},
      {QStringLiteral("p2"), QStringLiteral("Tiefe P2 in cm"), {}},
      {QStringLiteral("p3"), QStringLiteral("Frontscheibe P3 in cm"), {}},
      {QStringLiteral("height"), QStringLiteral("Höhe in cm"), {}},
      {QStringLiteral("substrate"), QStringLiteral("Bodengrundhöhe in cm"), 0.0}},
     [](const CalcValues &values, QTextStream &out, QTextStream &err) {
         return printVolume(korvane::TankShape::Panorama, values, out, err, "p1", "p2", "p3");
     }}};

const korvane::cli::CalculatorRegistration delta{
    {QStringLiteral("volume-delta"),
     QStringLiteral("Volumen und Netto-Volumen in Litern eines Deltabeckens"),
     {{QStringLiteral("d1"), QStringLiteral("Schenkel D1 in cm"), {}},
      {QStringLiteral("d2"), QStringLiteral("Streifen D2 in cm"), {}},
      {QStringLiteral("d3"), QStringLiteral("Streifen D3 in cm"), {}},
      {QStringLiteral("height"), QStringLiteral("Höhe in cm"), {}},
      {QStringLiteral("substrate"), QStringLiteral("Bodengrundhöhe in cm"), 0.0}},
     [](const CalcValues &values, QTextStream &out, QTextStream &err) {
         return printVolume(korvane::TankShape::Delta, values, out, err, "d1", "d2", "d3");
     }}};

// The three temperatures must be given; the final amount defaults to 200 litres.
const korvane::cli::CalculatorRegistration temperature{
    {QStringLiteral("tempmix"),
     QStringLiteral("Mischung von warmem und kaltem Wasser: Verhältnis und Mengen"),
     {{QStringLiteral("warm"), QStringLiteral("Temperatur des warmen Wassers in ganzen °C"), {}},
      {QStringLiteral("cold"), QStringLiteral("Temperatur des kalten Wassers in ganzen °C"), {}},
      {QStringLiteral("target"), QStringLiteral("Endtemperatur in ganzen °C"), {}},
      {QStringLiteral("amount"), QStringLiteral("Endmenge in Litern"), 200.0}},
     printTemperatureMix}};

} // namespace
