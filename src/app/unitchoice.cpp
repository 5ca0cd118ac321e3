#include "app/unitchoice.h"

#include "app/processvalues.h"
#include "settings/appsettings.h"
#include "settings/defaultcaptions.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"

#include <QSettings>

namespace korvane {

namespace {

QString iniFileName() {
    return processValues().IniFolder + QStringLiteral("korvane.ini");
}

const QString unitsKey = QStringLiteral("INTERNATIONALSETTINGS/UNITS");

} // namespace

bool unitChoicePending() {
    return !QSettings(iniFileName(), QSettings::IniFormat).value(unitsKey, false).toBool();
}

void applyUnitChoice(TSettings &settings, UnitSystem choice) {
    switch (choice) {
    case UnitSystem::Imperial:
        settings.LengthUnit = 1;
        settings.VolUnit = 2;
        settings.TempUnit = 1;
        settings.HardnessUnit = 0;
        break;
    case UnitSystem::US:
        settings.LengthUnit = 1;
        settings.VolUnit = 1;
        settings.TempUnit = 1;
        settings.HardnessUnit = 0;
        break;
    case UnitSystem::Metric:
        break;
    }
    settings.UpdateUnitTexts();
    // Slot 100 is the computed CO2 value; its caption is not the user's.
    for (int i = 0; i < MeasurementSlotCount - 1; ++i) {
        auto &definition = settings.MSettings[static_cast<std::size_t>(i)];
        switch (MeasurementKindOf(definition.kind)) {
        case MeasurementKind::Temperature:
            definition.UnitCaption = settings.TempUnitText;
            break;
        case MeasurementKind::KH:
            definition.UnitCaption = settings.KHUnitText;
            break;
        case MeasurementKind::GH:
            definition.UnitCaption = settings.GHUnitText;
            break;
        default:
            break;
        }
    }
}

bool completeUnitChoice(UnitSystem choice) {
    applyUnitChoice(AppSettings(), choice);
    TranslateDefaultCaptions(AppSettings());
    const bool saved =
        AppSettings().SaveToFile(processValues().SettingsFileName) == SaveResult::Saved;
    QSettings ini(iniFileName(), QSettings::IniFormat);
    ini.setValue(unitsKey, true);
    ini.sync();
    return saved;
}

} // namespace korvane
