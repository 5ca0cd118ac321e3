#include "operations/settingsoperations.h"

#include "settings/settingsdraft.h"
#include "settings/settingsnotifier.h"

namespace korvane {

SaveResult StoreProgramSettings(const SettingsDraft &draft, TSettings &settings,
                                const QString &fileName) {
    draft.Store(settings);
    const SaveResult result = settings.SaveToFile(fileName);
    // The settings in memory have changed even when the file could not be
    // written; the views show what is in effect.
    NotifySettingsChanged();
    return result;
}

} // namespace korvane
