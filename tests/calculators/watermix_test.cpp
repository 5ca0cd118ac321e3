#include "calculators/watermix.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(WaterMix, RatioAndAmountsForEveryCase) {
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        float tap, osmosis, target, amount;
        MixCase kind;
        const char *ratio;
        const char *tapWater;
        const char *osmosisWater;
    } cases[] = {
        // hardness and conductivity start values
        {10, 0.1f, 4, 60, MixCase::Mixed, "Mischungsverhältnis 1 : 1,54", "23,64", "36,36"},
        {600, 100, 200, 60, MixCase::Mixed, "Mischungsverhältnis 1 : 4,00", "12,00", "48,00"},
        // wanted above the tap water or below the osmosis water
        {10, 0.1f, 12, 60, MixCase::Impossible, "Nicht möglich", "?", "?"},
        {10, 2, 1, 60, MixCase::Impossible, "Nicht möglich", "?", "?"},
        {10, 10.5f, 10.2f, 60, MixCase::Impossible, "Nicht möglich", "?", "?"},
        // one water alone; the tap case wins even over a larger osmosis value
        {10, 2, 2, 60, MixCase::OsmosisOnly, "Mischungsverhältnis 0 : 1", "0", "60,00"},
        {10, 15, 10, 60, MixCase::TapOnly, "Mischungsverhältnis 1 : 0", "60,00", "0"},
    };
    for (const Case &c : cases) {
        const MixResult result = MixWater(c.tap, c.osmosis, c.target, c.amount);
        EXPECT_EQ(result.kind, c.kind) << c.tap << ' ' << c.osmosis << ' ' << c.target;
        EXPECT_EQ(MixRatioText(result, german), QString::fromUtf8(c.ratio));
        EXPECT_EQ(MixAmountText(result, result.tapAmount, true, german),
                  QString::fromLatin1(c.tapWater));
        EXPECT_EQ(MixAmountText(result, result.osmosisAmount, false, german),
                  QString::fromLatin1(c.osmosisWater));
        if (c.kind != MixCase::Impossible) {
            EXPECT_NEAR(result.tapAmount + result.osmosisAmount, c.amount, 1e-9);
        }
    }
}

// Mixed water has the wanted value: tap × T + osmosis × O = total × S.
TEST(WaterMix, MixedAmountsGiveTheWantedValue) {
    const MixResult result = MixWater(14.5f, 0.5f, 6, 80);
    ASSERT_EQ(result.kind, MixCase::Mixed);
    EXPECT_NEAR((result.tapAmount * 14.5 + result.osmosisAmount * 0.5) / 80, 6, 1e-6);
    EXPECT_EQ(MixRatioText(result, QLocale::c()), QStringLiteral("Mischungsverhältnis 1 : 1.55"));
}

} // namespace
} // namespace korvane
