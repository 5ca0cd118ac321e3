#pragma once

namespace korvane {

class TSettings;

// The program's own settings, alive for the whole run. The first call creates
// them with their creation values; start-up then loads them from the
// settings file.
TSettings &AppSettings();
// Replaces the program settings by a freshly created object (start-up and
// tests that need a clean state).
void resetAppSettings();

} // namespace korvane
