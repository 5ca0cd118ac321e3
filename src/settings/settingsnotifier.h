#pragma once

#include <QObject>

namespace korvane {

// Tells everything that shows program settings (units, measurement kinds,
// event kinds, accounts) that they were replaced, so that open views refresh.
class TSettingsNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

// The one notifier of the process.
TSettingsNotifier &settingsNotifier();
// Emits the notifier's changed(): call after the program settings were
// stored (settings dialog, settings import, restore).
void NotifySettingsChanged();

} // namespace korvane
