#pragma once

class QAction;

namespace korvane::ui {

class TMainForm;

// Connects the command "Einstellungen" (F12) of the application window to
// the settings dialog, and makes the window's tank windows refresh whenever
// the program settings were stored.
void InstallSettingsCommand(TMainForm &mainForm, QAction *options);

// Shows the settings dialog on the program settings.
void ShowSettingsDialog(TMainForm &mainForm);

} // namespace korvane::ui
