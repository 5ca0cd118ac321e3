#pragma once

class QAction;

namespace korvane::ui {

class TMainForm;
class TBackupProgressForm;

// Enables the application window's commands "Daten sichern" and "Daten
// wiederherstellen" and connects them.
void InstallBackupCommands(TMainForm &form, QAction *backupAction, QAction *restoreAction);

// "Daten sichern": closes the open aquariums (after asking), asks for the
// archive's name and writes the backup with its progress window. Returns
// the window (it stays until the user closes it), or nullptr when the
// command ended before it.
TBackupProgressForm *BackupCommand(TMainForm &form);
// "Daten wiederherstellen": asks for the archive and restores it with its
// progress window; every open aquarium is closed first (each asks about its
// unsaved changes). Returns the window, or nullptr when cancelled.
TBackupProgressForm *RestoreCommand(TMainForm &form);

} // namespace korvane::ui
