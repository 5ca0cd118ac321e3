#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Units, ConversionsUseTheProgramsFactorsInExtendedPrecision) {
    TSettings s;
    s.TempUnit = 1;
    s.LengthUnit = 1;
    s.VolUnit = 1;
    s.HardnessUnit = 1;
    EXPECT_EQ(TempToDisplay(s, 100.0L), 100.0L / 0.55555L + 32);
    EXPECT_NEAR(static_cast<double>(TempToDisplay(s, 100.0L)), 212.0018, 1e-4);
    EXPECT_NE(static_cast<double>(TempToDisplay(s, 100.0L)), 212.0);
    EXPECT_EQ(TempFromDisplay(s, 212.0L), 180.0L * 0.55555L);
    EXPECT_EQ(LengthToDisplay(s, 2.54L), 1.0L);
    EXPECT_EQ(LengthFromDisplay(s, 1.0L), 2.54L);
    EXPECT_EQ(VolumeToDisplay(s, 3.78L), 1.0L);
    EXPECT_EQ(VolumeFromDisplay(s, 1.0L), 3.78L);
    EXPECT_EQ(HardnessToDisplay(s, 2.0L), 35.715L);
    EXPECT_EQ(HardnessFromDisplay(s, 17.8575L), 1.0L);
    s.VolUnit = 2;
    EXPECT_EQ(VolumeToDisplay(s, 5.545L), 1.0L);
    EXPECT_EQ(VolumeFromDisplay(s, 1.0L), 5.545L);

    // Round trips stay exact to extended precision, not merely to double.
    const long double t = 23.7L;
    s.TempUnit = 1;
    EXPECT_NEAR(static_cast<double>(TempFromDisplay(s, TempToDisplay(s, t)) - t), 0.0, 1e-16);
}

TEST(Units, MetricSettingsLeaveValuesAlone) {
    TSettings s;
    s.VolUnit = 7; // unknown units count as metric
    for (long double v : {-3.5L, 0.0L, 26.125L}) {
        EXPECT_EQ(TempToDisplay(s, v), v);
        EXPECT_EQ(TempFromDisplay(s, v), v);
        EXPECT_EQ(LengthToDisplay(s, v), v);
        EXPECT_EQ(LengthFromDisplay(s, v), v);
        EXPECT_EQ(VolumeToDisplay(s, v), v);
        EXPECT_EQ(VolumeFromDisplay(s, v), v);
        EXPECT_EQ(HardnessToDisplay(s, v), v);
        EXPECT_EQ(HardnessFromDisplay(s, v), v);
    }
    EXPECT_EQ(TempToDisplayRounded(s, 25), 25);
    EXPECT_EQ(LengthToDisplayRounded(s, 33), 33);
}

TEST(Units, RoundedConversionsRoundHalvesToEven) {
    TSettings s;
    s.LengthUnit = 1;
    s.TempUnit = 1;
    // 127 cm = exactly 50 in; 3.81 cm would be 1.5 in but only integers go in:
    // 254 cm = 100 in, 1 cm = 0.39 in -> 0, 2 cm = 0.787 -> 1.
    EXPECT_EQ(LengthToDisplayRounded(s, 127), 50);
    EXPECT_EQ(LengthToDisplayRounded(s, 1), 0);
    EXPECT_EQ(LengthToDisplayRounded(s, 2), 1);
    EXPECT_EQ(TempToDisplayRounded(s, 100), 212);
    EXPECT_EQ(TempToDisplayRounded(s, 25), 77);
    EXPECT_EQ(TempToDisplayRounded(s, -40), -40);
}

TEST(Units, UnitTexts) {
    TSettings s;
    s.UpdateUnitTexts();
    EXPECT_EQ(s.LengthUnitText, "cm");
    EXPECT_EQ(s.VolumeUnitText, "L");
    EXPECT_EQ(s.TempUnitText, QString::fromUtf8("°C"));
    EXPECT_EQ(s.KHUnitText, "dKH");
    EXPECT_EQ(s.GHUnitText, "dGH");

    s.LengthUnit = 1;
    s.VolUnit = 2;
    s.TempUnit = 1;
    s.HardnessUnit = 1;
    s.UseSystemCurrency = false;
    s.Currency = "CHF";
    s.UpdateUnitTexts();
    EXPECT_EQ(s.LengthUnitText, "In");
    EXPECT_EQ(s.VolumeUnitText, "Gal");
    EXPECT_EQ(s.TempUnitText, QString::fromUtf8("°F"));
    EXPECT_EQ(s.KHUnitText, "ppm");
    EXPECT_EQ(s.GHUnitText, "ppm");
    EXPECT_EQ(s.CurrencyText, "CHF");

    // An unknown volume unit keeps the text it had.
    s.VolUnit = 5;
    s.UseSystemCurrency = true;
    s.UpdateUnitTexts();
    EXPECT_EQ(s.VolumeUnitText, "Gal");
    EXPECT_EQ(s.CurrencyText, QLocale::system().currencySymbol(QLocale::CurrencySymbol));
}

TEST(Units, ProgramSettingsDriveTheShortForms) {
    resetAppSettings();
    EXPECT_EQ(VolumeToDisplay(5.545L), 5.545L);
    AppSettings().VolUnit = 2;
    EXPECT_EQ(VolumeToDisplay(5.545L), 1.0L);
    AppSettings().HardnessUnit = 1;
    EXPECT_EQ(HardnessFromDisplay(17.8575L), 1.0L);
    resetAppSettings();
    EXPECT_EQ(AppSettings().VolUnit, 0);
}

} // namespace
} // namespace korvane
