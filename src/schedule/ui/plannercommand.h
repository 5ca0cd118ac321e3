#pragma once

class QAction;

namespace korvane::ui {

class TMainForm;

// Enables the application window's command "Terminplaner" (F9) and lets it
// open the planner.
void InstallPlannerCommand(TMainForm &form, QAction *action);

// The planner on copies of the program schedule, of the active tank
// window's appointments (with its automatic ones) and of the aquarium files
// in the search folders. On "&Speichern" the program schedule is replaced
// and saved to its file, and the active document's schedule is replaced by
// one undoable step of its window (only when it changed); "&Abbrechen"
// changes nothing. True when the planner was saved.
bool ShowSchedulePlanner(TMainForm &form);

} // namespace korvane::ui
