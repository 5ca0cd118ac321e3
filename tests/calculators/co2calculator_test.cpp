/*
 * Checks the CO2 and bubble calculators: CO2 content from pH and KH, its colour band, bubbles per
 * minute from volume and KH, and how slider positions in tenths map to values in the units of the
 * settings. A tank fixture with its own measurement slots tests the start positions taken from the
 * newest measured values, the fallback positions without a tank or value, and the clamping to the
 * slider range.
 */
#include "calculators/co2calculator.h"
#include "common/numbertext.h"
#include "document/documenttesting.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Text in the German locale uses a decimal comma, as shown in the expected strings.
const QLocale german(QLocale::German, QLocale::Germany);

TEST(CO2Content, ShownWithOneDecimalInItsColourBand) {
    struct Case {
        double ph, kh;
        const char *shown;
        CO2Band band;
        QColor colour;
    } cases[] = {
        {7.0, 10, "28,1", CO2Band::Good, QColor(0, 255, 0)},
        {6.0, 10, "281,4", CO2Band::TooHigh, QColor(255, 0, 0)},
        {8.0, 10, "2,8", CO2Band::VeryLow, QColor(50, 100, 255)},
        {7.2, 5, "8,9", CO2Band::VeryLow, QColor(50, 100, 255)},
        {6.8, 2, "8,9", CO2Band::VeryLow, QColor(50, 100, 255)},
        {6.6, 8, "56,6", CO2Band::High, QColor(255, 100, 0)},
        {7.0, 6, "16,9", CO2Band::Low, QColor(0, 255, 255)},
        {7.0, 0, "0,0", CO2Band::VeryLow, QColor(50, 100, 255)},
    };
    for (const Case &c : cases) {
        const double co2 = CO2Content(c.ph, c.kh);
        EXPECT_EQ(numberText(co2, 1, german), QString::fromLatin1(c.shown)) << c.ph << ' ' << c.kh;
        EXPECT_EQ(CO2BandOf(co2), c.band) << co2;
        EXPECT_EQ(CO2BandColor(CO2BandOf(co2)), c.colour) << co2;
    }
    // The long double overload must give the same 28.144 for pH 7 and KH 10.
    EXPECT_NEAR(CO2Content(7.0L, 10), 28.144, 1e-12);
}

TEST(CO2Content, BandEdgesBelongToTheHigherBandUpToNinety) {
    struct Case {
        double value;
        CO2Band band;
    } cases[] = {
        {10.99, CO2Band::VeryLow}, {11.0, CO2Band::Low},      {19.99, CO2Band::Low},
        {20.0, CO2Band::Good},     {39.99, CO2Band::Good},    {40.0, CO2Band::High},
        {90.0, CO2Band::High},     {90.05, CO2Band::TooHigh},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CO2BandOf(c.value), c.band) << c.value;
}

TEST(BubblesPerMinute, LitresTimesHardnessByFiftyRoundedHalvesToEven) {
    struct Case {
        double litres, kh;
        long long bubbles;
    } cases[] = {
        {120, 6, 14}, {25, 5, 2}, {75, 5, 8}, {0, 10, 0}, {1000, 20, 400}, {100, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BubblesPerMinute(c.litres, c.kh), c.bubbles) << c.litres << ' ' << c.kh;
}

TEST(CalculatorSliders, PositionsAreReadInTheUnitsOfTheSettings) {
    TSettings units;
    // Positions are tenths: 70 is pH 7.0 and 100 is KH 10.0.
    EXPECT_NEAR(CO2OfPositions(units, 70, 100), 28.144, 1e-9);
    EXPECT_EQ(CO2KhSlider(units).maximum, 200);
    EXPECT_EQ(BubblesOfPositions(units, 120, 6), 14);

    // ppm CaCO3: 178.575 ppm are 10 German degrees; the KH slider holds tenths.
    units.HardnessUnit = 1;
    const SliderRange kh = CO2KhSlider(units);
    EXPECT_EQ(kh.minimum, 10);
    EXPECT_EQ(kh.maximum, 3600);
    EXPECT_EQ(kh.tickInterval, 100);
    EXPECT_EQ(kh.highLabel, QStringLiteral("360"));
    // Position 1786 is 178.6 ppm, a little more than 10 degrees, so the CO2 grows by 178.6 /
    // 178.575.
    EXPECT_NEAR(CO2OfPositions(units, 70, 1786), 28.144 * 178.6 / 178.575, 1e-9);
    // The bubble KH slider holds whole ppm, so its maximum is 360 rather than 3600.
    EXPECT_EQ(BubbleKhSlider(units).maximum, 360);
    // 107 ppm are 5.99 degrees: 120 l need 14.4 bubbles.
    EXPECT_EQ(BubblesOfPositions(units, 120, 107), 14);

    // U.S. gallons: 100 gal are 378 l.
    units.HardnessUnit = 0;
    units.VolUnit = 1;
    // 378 l × 5 / 50 = 37.8, rounded to 38 bubbles.
    EXPECT_EQ(BubblesOfPositions(units, 100, 5), 38);
}

// A tank with its own settings: pH in slot 3, KH in slot 5 and a GH before
// them in slot 1, so that a search by "first hardness slot" finds the wrong
// value.
class StartValuesTest : public test::DocumentTest {
protected:
    StartValuesTest() {
        tank.Useappsettings = false;
        // Kind -1 empties every slot, so only the three kinds set below can be found.
        for (auto &definition : tank.BackupSettings.MSettings)
            definition.kind = -1;
        tank.BackupSettings.MSettings[1].kind = static_cast<std::int32_t>(MeasurementKind::GH);
        tank.BackupSettings.MSettings[3].kind = static_cast<std::int32_t>(MeasurementKind::PH);
        tank.BackupSettings.MSettings[5].kind = static_cast<std::int32_t>(MeasurementKind::KH);
    }
    // Events are appended, so the last call is the newest event; the GH in slot 1 defaults to 15.
    void addEvent(long double ph, long double kh, long double gh = 15) {
        TEventItem &event = tank.Eventdata.Add();
        event.Values[1] = gh;
        event.Values[3] = ph;
        event.Values[5] = kh;
    }
    TTank tank;
    TSettings units;
};

TEST_F(StartValuesTest, TheNewestMeasuredValueOfEachKindIsTaken) {
    addEvent(6.5L, 8);
    addEvent(6.84L, NotMeasured);
    addEvent(NotMeasured, NotMeasured);
    // The newest event has no pH, so the one before it with 6.84 is taken; KH comes from the
    // oldest event, the only one that measured it.
    EXPECT_EQ(LastMeasuredValue(tank, int(MeasurementKind::PH)), std::optional<long double>(6.84L));
    EXPECT_EQ(LastMeasuredValue(tank, int(MeasurementKind::KH)), std::optional<long double>(8));
    EXPECT_EQ(LastMeasuredValue(tank, int(MeasurementKind::Nitrate)), std::nullopt);

    const CO2Positions co2 = CO2StartPositions(units, &tank);
    // 6.84 in tenths is 68.4, rounded to position 68.
    EXPECT_EQ(co2.ph, 68);
    EXPECT_EQ(co2.kh, 80);

    units.HardnessUnit = 1; // 8 degrees are 142.86 ppm
    // 8 × 17.8575 = 142.86 ppm, in tenths 1428.6, rounded to 1429.
    EXPECT_EQ(CO2StartPositions(units, &tank).kh, 1429);
}

TEST_F(StartValuesTest, DesignedPositionsWithoutTankOrValuesAndClampedOutsideTheRange) {
    const CO2Positions designed = CO2StartPositions(units, nullptr);
    EXPECT_EQ(designed.ph, 70);
    EXPECT_EQ(designed.kh, 100);
    const BubbleStart noTank = BubbleStartPositions(units, nullptr);
    // Without a tank the volume slider keeps its smallest range of 1000 and both positions are 0.
    EXPECT_EQ(noTank.volume.maximum, 1000);
    EXPECT_EQ(noTank.volumePosition, 0);
    EXPECT_EQ(noTank.khPosition, 0);

    addEvent(0, 0); // zero counts as no value
    EXPECT_EQ(CO2StartPositions(units, &tank).ph, 70);
    EXPECT_EQ(CO2StartPositions(units, &tank).kh, 100);

    addEvent(9.6L, 25);
    // pH 9.6 and KH 25 lie above the slider maxima, so the positions clamp to 90 and 200; the
    // bubble KH slider of whole degrees clamps at 20.
    EXPECT_EQ(CO2StartPositions(units, &tank).ph, 90);
    EXPECT_EQ(CO2StartPositions(units, &tank).kh, 200);
    EXPECT_EQ(BubbleStartPositions(units, &tank).khPosition, 20);

    // Without a KH kind in the tank's settings the designed position stays.
    tank.BackupSettings.MSettings[5].kind = static_cast<std::int32_t>(MeasurementKind::Other);
    EXPECT_EQ(CO2StartPositions(units, &tank).kh, 100);
}

TEST_F(StartValuesTest, BubbleVolumeSliderWidensForLargeTanks) {
    struct Case {
        long double litres;
        int volumeUnit;
        int maximum;
        int tick;
        int position;
    } cases[] = {
        {120, 0, 1000, 10, 120},    {1000.4L, 0, 1000, 10, 1000}, {1500, 0, 3000, 100, 1500},
        {4000, 1, 2116, 100, 1058}, {0, 0, 1000, 10, 0},
    };
    addEvent(7, 6);
    for (const Case &c : cases) {
        tank.Volume = c.litres;
        units.VolUnit = c.volumeUnit;
        const BubbleStart start = BubbleStartPositions(units, &tank);
        EXPECT_EQ(start.volume.maximum, c.maximum) << double(c.litres);
        EXPECT_EQ(start.volume.highLabel, QString::number(c.maximum));
        EXPECT_EQ(start.volume.tickInterval, c.tick);
        EXPECT_EQ(start.volumePosition, c.position);
        EXPECT_EQ(start.khPosition, 6);
    }
    units.VolUnit = 0;
    tank.Volume = 120;
    const BubbleStart start = BubbleStartPositions(units, &tank);
    // The start positions for 120 l and KH 6 give 120 × 6 / 50 = 14.4, i.e. 14 bubbles.
    EXPECT_EQ(BubblesOfPositions(units, start.volumePosition, start.khPosition), 14);
}

} // namespace
} // namespace korvane
