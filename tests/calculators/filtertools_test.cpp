/*
 * Checks the mat filter, tank volume and temperature mix calculators directly, without the CLI.
 * The mat filter functions convert among pump rate, turnovers, flow speed, mat area and mat size,
 * and must never divide by zero. Tank volumes are computed per shape in the length and volume
 * units of the settings, with net volume held at zero. The temperature mix splits an amount into
 * warm and cold water and formats the result as German text.
 */
#include "calculators/matfilter.h"
#include "calculators/tankvolume.h"
#include "calculators/temperaturemix.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(MatFilter, StartValuesGiveThePumpAreaAndMatSize) {
    // 2000 l, turned over once an hour, 10 cm/min through the mat.
    EXPECT_EQ(MatPumpRate(2000, 1), 2000);
    // 2000 l/h are 2,000,000 cm³ per 60 min, 33333 cm³/min; at 10 cm/min that is 3333 cm².
    EXPECT_EQ(MatAreaOfTurnovers(2000, 1, 10), 3333);
    EXPECT_EQ(MatSizeText(40, 3333), QStringLiteral("40 x 83 cm"));
    // The default side is the rounded square root, √3333 = 57.7 gives 58, and 3333 / 58 = 57.5 is
    // shown as 57.
    EXPECT_EQ(MatDefaultSide(3333), 58);
    EXPECT_EQ(MatSizeText(58, 3333), QStringLiteral("58 x 57 cm"));
}

TEST(MatFilter, EachQuantityFollowsFromTheOthers) {
    struct Case {
        const char *what;
        long long got, expected;
    } cases[] = {
        {"pump of area", MatPumpOfArea(10, 3333), 2000},      // 1999.8
        {"pump of area, half", MatPumpOfArea(5, 25), 8},      // 7.5 rounds to even
        {"speed of area", MatSpeedOfArea(2000, 1, 2000), 17}, // 16.67
        {"area of pump", MatAreaOfPump(1500, 5), 5000},
        {"turnovers of pump", MatTurnoverPosition(3000, 2000), 3},
        {"turnovers, half to even", MatTurnoverPosition(1250, 2000), 1}, // 1.25 -> 1
        {"pump of 2.5 turnovers", MatPumpRate(200, 2.5), 500},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(MatFilter, NoSpeedOrNoAreaNeverDividesByZero) {
    EXPECT_EQ(MatAreaOfTurnovers(2000, 1, 0), 0);
    EXPECT_EQ(MatAreaOfPump(2000, 0), 0);
    EXPECT_EQ(MatSpeedOfArea(2000, 1, 0), 0);
    // A volume of 0 has no turnover position and gives -1.
    EXPECT_EQ(MatTurnoverPosition(2000, 0), -1);
    // Speed 0 gives area 0, whose default side is 0: the size is "0x0 cm".
    EXPECT_EQ(MatDefaultSide(0), 0);
    EXPECT_EQ(MatSizeText(0, 0), QStringLiteral("0x0 cm"));
    // A negative side is treated like no side at all.
    EXPECT_EQ(MatSizeText(-3, 500), QStringLiteral("0x0 cm"));
    // A side kept from before still shows against no area.
    EXPECT_EQ(MatSizeText(40, 0), QStringLiteral("40 x 0 cm"));
}

TEST(MatFilter, SpeedColours) {
    const QColor lime(0, 255, 0);
    struct Case {
        double speed;
        QColor background, text;
    } cases[] = {
        {3, QColor(255, 205, 205), Qt::white},
        {12, QColor(255, 205, 205), Qt::white},
        {5, lime, Qt::black},
        {10, lime, Qt::black},
        {7, lime, Qt::black},
        {4, QColor(255, 230, 230), Qt::white},
        {0, QColor(255, 130, 130), Qt::white},
        {20, QColor(255, 5, 5), Qt::white},
        {40, QColor(255, 0, 0), Qt::white},
    };
    for (const Case &c : cases) {
        const SpeedColours colours = MatSpeedColours(c.speed);
        EXPECT_EQ(colours.background, c.background) << c.speed;
        EXPECT_EQ(colours.text, QColor(c.text)) << c.speed;
    }
}

TEST(TankVolume, GrossAndNetOfEveryShape) {
    TSettings metric;
    // The texts of the default units are set up before a volume is computed.
    metric.UpdateUnitTexts();
    struct Case {
        TankShape shape;
        std::array<double, 3> dims;
        double height, substrate, gross, net;
    } cases[] = {
        {TankShape::Rectangle, {40, 120, 0}, 60, 6, 288.0, 259.2},
        {TankShape::Panorama, {150, 60, 110}, 60, 0, 516.0, 516.0},
        {TankShape::Panorama, {150, 60, 110}, 60, 6, 516.0, 464.4},
        // 87² / 2 + 120 × 20 = 6184.5 cm²
        {TankShape::Delta, {87, 120, 20}, 60, 6, 371.07, 333.963},
        // more substrate than water, or corners cut beyond the base: nothing
        // negative
        {TankShape::Rectangle, {40, 120, 0}, 6, 10, 28.8, 0},
        {TankShape::Panorama, {10, 10, 100}, 60, 6, 0, 0},
    };
    for (const Case &c : cases) {
        const TankVolumes v = TankVolumeOf(metric, c.shape, c.dims, c.height, c.substrate);
        EXPECT_NEAR(v.gross, c.gross, 1e-9) << static_cast<int>(c.shape) << ' ' << c.dims[0];
        EXPECT_NEAR(v.net, c.net, 1e-9) << static_cast<int>(c.shape) << ' ' << c.dims[0];
    }
    // A panorama base of 150, 60 and 110 is 8600 cm², the value behind the 516 l above.
    EXPECT_DOUBLE_EQ(TankBaseArea(TankShape::Panorama, {150, 60, 110}), 8600);
}

TEST(TankVolume, WorksInTheUnitsOfTheSettings) {
    TSettings units;
    units.LengthUnit = 1; // inch
    units.VolUnit = 1;    // US gallon
    units.UpdateUnitTexts();
    // 10 × 20 in, 12 in high with 2 in substrate: 2400 and 2000 in³.
    const TankVolumes v = TankVolumeOf(units, TankShape::Rectangle, {10, 20, 0}, 12, 2);
    const double cubicInch = 2.54 * 2.54 * 2.54 / 1000; // litres
    // One US gallon counts as 3.78 l here, and one cubic inch as 2.54³ / 1000 l.
    EXPECT_NEAR(v.gross, 2400 * cubicInch / 3.78, 1e-9);
    EXPECT_NEAR(v.net, 2000 * cubicInch / 3.78, 1e-9);
}

TEST(TemperatureMix, RatioAndAmounts) {
    const QLocale german(QLocale::German, QLocale::Germany);
    TSettings metric;
    metric.UpdateUnitTexts();
    struct Case {
        int warm, cold, wanted;
        double amount;
        const char *ratio;
        long long warmAmount, coldAmount;
    } cases[] = {
        // 35 / 13 = 2.69: 200 / 3.69 of the warm water
        {59, 11, 24, 200, "Das Mischungsverhältnis ist 1:2,7", 54, 146},
        // already warm enough: all of it warm water
        {24, 11, 24, 200, "Das Mischungsverhältnis ist 1:0,0", 200, 0},
        // 10 / 10: half and half
        {40, 20, 30, 100, "Das Mischungsverhältnis ist 1:1,0", 50, 50},
        {100, 0, 10, 500, "Das Mischungsverhältnis ist 1:9,0", 50, 450},
    };
    for (const Case &c : cases) {
        const TemperatureMix mix = MixTemperatures(c.warm, c.cold, c.wanted, c.amount);
        EXPECT_EQ(TemperatureRatioText(mix, german), QString::fromUtf8(c.ratio)) << c.warm;
        EXPECT_EQ(mix.warmAmount, c.warmAmount) << c.warm;
        EXPECT_EQ(mix.coldAmount, c.coldAmount) << c.warm;
    }
    const TemperatureMix start = MixTemperatures(59, 11, 24, 200);
    // The sentence uses the unit texts of the settings for both volume and temperature.
    EXPECT_EQ(TemperatureMixText(metric, start, 59, 11),
              QStringLiteral("Mischen Sie 54 %1 mit 59 %2 und 146 %1 mit 11 %2")
                  .arg(metric.VolumeUnitText, metric.TempUnitText));
}

TEST(TemperatureMix, TemperaturesShownInFahrenheit) {
    TSettings units;
    units.TempUnit = 1;
    units.VolUnit = 2;
    units.UpdateUnitTexts();
    TSettings metric;
    metric.UpdateUnitTexts();
    ASSERT_NE(units.TempUnitText, metric.TempUnitText);
    // 59 °C = 138.2 °F, 11 °C = 51.8 °F; the amounts are in the volume unit
    // already.
    EXPECT_EQ(TemperatureMixText(units, MixTemperatures(59, 11, 24, 200), 59, 11),
              QStringLiteral("Mischen Sie 54 %1 mit 138 %2 und 146 %1 mit 52 %2")
                  .arg(units.VolumeUnitText, units.TempUnitText));
}

} // namespace
} // namespace korvane
