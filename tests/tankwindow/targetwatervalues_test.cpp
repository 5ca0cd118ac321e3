/*
 * Checks that CommonWaterRanges intersects the keeping ranges of the stocked fish and
 * invertebrates for each water value. Plants and species without stock are ignored. For each value
 * it reports either the common minimum and maximum as text or a note that lists the clashing
 * species.
 */
#include "tankwindow/statstesting.h"
#include "tankwindow/targetwatervalues.h"

#include <gtest/gtest.h>

namespace korvane::test {
namespace {

class TargetWaterTest : public StatsTest {
protected:
    // A count above 0 adds one stock entry with that many males; a count of 0 leaves the stock
    // empty, as for the sold-out species.
    TFPIItem &addSpecies(TFPI &list, int kind, const char *name, int count) {
        TFPIItem &species = list.Add(std::make_unique<TFPIItem>(kind));
        species.LatName = QString::fromLatin1(name);
        species.ComName = QString::fromLatin1(name);
        if (count > 0)
            species.StockList.Add().mQty = count;
        return species;
    }
};

TEST_F(TargetWaterTest, CommonRangeOfStockedFishAndInvertebrates) {
    TFPIItem &a = addSpecies(tank.Fishdata, 0, "Alpha", 3);
    // For pH, Alpha's 6.0–7.5 and Beta's 6.5–8.0 overlap in 6.5–7.5. Gamma (no stock) and Delta (a
    // plant) would narrow or empty it if they counted.
    a.wvKEEP[0] = {6.0L, 7.5L, 0};
    a.wvKEEP[1] = {22, 28, 1};
    a.wvKEEP[2] = {0, 12, 2}; // a minimum of 0 takes no part
    TFPIItem &b = addSpecies(tank.Invertdata, 2, "Beta", 5);
    b.wvKEEP[0] = {6.5L, 8.0L, 0};
    b.wvKEEP[1] = {18, 24, 1};
    b.wvKEEP[3] = {10, 20, 3};
    // Sold out, and a plant: neither counts.
    addSpecies(tank.Fishdata, 0, "Gamma", 0).wvKEEP[0] = {7.9L, 9.0L, 0};
    addSpecies(tank.Plantdata, 1, "Delta", 4).wvKEEP[0] = {4.0L, 5.0L, 0};
    TFPIItem &c = addSpecies(tank.Fishdata, 0, "Epsilon", 2);
    c.wvKEEP[3] = {2, 8, 3};
    // Temperatures are shown in °F: the common 22–24 °C becomes 22 × 1.8 + 32 = 71.6 and 24 × 1.8
    // + 32 = 75.2.
    tank.BackupSettings.TempUnit = 1;
    tank.BackupSettings.UpdateUnitTexts();

    const auto rows = CommonWaterRanges(tank);
    EXPECT_EQ(rows[0].Label, QStringLiteral("pH"));
    EXPECT_TRUE(rows[0].Found);
    EXPECT_EQ(rows[0].MinText, QStringLiteral("6,50"));
    EXPECT_EQ(rows[0].MaxText, QStringLiteral("7,50"));
    // Temperature in °F: 22 °C .. 24 °C.
    EXPECT_EQ(rows[1].MinText, QStringLiteral("71,60"));
    EXPECT_EQ(rows[1].MaxText, QStringLiteral("75,20"));
    // Only Alpha gives slot 2 a range, and its minimum of 0 is skipped, so no lower bound is found
    // and -99999 is shown.
    EXPECT_EQ(rows[2].MinText, QStringLiteral("-99999,00"));
    EXPECT_EQ(rows[2].MaxText, QStringLiteral("12,00"));
    // GH 10..20 and 2..8 have nothing in common.
    EXPECT_FALSE(rows[3].Found);
    // When nothing overlaps, both bounds show "-".
    EXPECT_EQ(rows[3].MinText, QStringLiteral("-"));
    EXPECT_EQ(rows[3].MaxText, QStringLiteral("-"));
    // The note lists each species' range with its unit, one per CRLF-separated line.
    EXPECT_EQ(rows[3].Note,
              QStringLiteral("Fehler, kein gemeinsamer Wertebereich gefunden:"
                             "\r\nBeta 10,00 - 20,00 dGH\r\nEpsilon 2,00 - 8,00 dGH"));
}

} // namespace
} // namespace korvane::test
