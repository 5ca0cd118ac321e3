#pragma once

#include "storage/carefulsave.h"

#include <QString>

namespace korvane {

class SettingsDraft;
class TSettings;

// "&Speichern" of the settings dialog: puts the draft into the settings,
// saves them to the settings file (a failure is reported by the save) and
// tells every open view that the settings changed. The change is not on
// any undo stack: the file is written at once.
[[nodiscard]] SaveResult StoreProgramSettings(const SettingsDraft &draft, TSettings &settings,
                                              const QString &fileName);

} // namespace korvane
