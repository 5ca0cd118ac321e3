#include "document/tankdata.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// The ranges "Werte aus den Einstellungen" proposes come from the first
// definition of each kind and are shown in the settings' units.
TEST(TankDataTest, SettingsProposeTheFirstRangeOfEachKindInDisplayUnits) {
    TSettings settings;
    for (MeasurementDefinition &definition : settings.MSettings)
        definition.kind = -1;
    const auto define = [&](int slot, int kind, long double min, long double max) {
        MeasurementDefinition &d = settings.MSettings[std::size_t(slot)];
        d.kind = kind;
        d.Minvalue = min;
        d.Maxvalue = max;
    };
    define(0, 0, 6.5L, 7.5L); // pH, as stored
    define(3, 1, 24, 26);     // temperature in °C
    define(4, 1, 10, 12);     // a second temperature: not used
    define(7, 2, 5, 8);       // KH in German degrees
    define(9, 15, 1, 2);      // "Sonstige": no target kind
    define(100, 13, 10, 30);  // the computed CO2 slot is no definition
    settings.TempUnit = 1;
    settings.HardnessUnit = 1;
    settings.UpdateUnitTexts();

    const auto ranges = SettingsTargetRanges(settings);
    ASSERT_TRUE(ranges[0] && ranges[1] && ranges[2]);
    EXPECT_EQ(ranges[0]->Min, 6.5L);
    EXPECT_EQ(ranges[0]->Max, 7.5L);
    EXPECT_EQ(ranges[1]->Min, 24 / 0.55555L + 32);
    EXPECT_EQ(ranges[1]->Max, 26 / 0.55555L + 32);
    EXPECT_EQ(ranges[2]->Min, 5 * 17.8575L);
    EXPECT_EQ(ranges[2]->Max, 8 * 17.8575L);
    for (int kind = 3; kind < TankTargetKindCount; ++kind)
        EXPECT_FALSE(ranges[std::size_t(kind)]) << kind;

    // Metric settings show the stored values.
    settings.TempUnit = 0;
    settings.HardnessUnit = 0;
    EXPECT_EQ(SettingsTargetRanges(settings)[1]->Min, 24);
    EXPECT_EQ(SettingsTargetRanges(settings)[2]->Max, 8);
}

} // namespace
} // namespace korvane
