#pragma once

class QAction;

namespace korvane::ui {

class TDueAlertForm;
class TMainForm;

// Fills the alert's lists as the application window sees them: the program
// schedule, the active tank window's document, the aquarium files of the
// program folder and the search folders (open ones taken from their
// windows), and lists what is due from today on. True when anything is due.
bool FillDueAlert(TDueAlertForm &alert, TMainForm &form);

// The command "Fällige Termine zeigen": the alert, shown modally when
// anything is due, else only the message "Keine Termine gefunden".
void ShowDueAlert(TMainForm &form);

// Enables the command's action and connects it.
void InstallDueAlertCommand(TMainForm &form, QAction *action);

} // namespace korvane::ui
