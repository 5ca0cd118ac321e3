#include "settings/settingsnotifier.h"

namespace korvane {

TSettingsNotifier &settingsNotifier() {
    static TSettingsNotifier notifier;
    return notifier;
}

void NotifySettingsChanged() {
    emit settingsNotifier().changed();
}

} // namespace korvane
