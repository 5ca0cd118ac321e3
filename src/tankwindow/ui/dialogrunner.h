#pragma once

#include <functional>

class QDialog;

namespace korvane::ui {

// Runs the modal editors of the tank window's pages. Normally the dialog is
// executed; tests install a runner that fills in the dialog, presses its
// buttons and returns the dialog's result without blocking.
using DialogRunner = std::function<int(QDialog &dialog)>;

// Runs the dialog through the installed runner, else with exec().
int runDialog(QDialog &dialog);
// Installs a runner; an empty function restores exec().
void setDialogRunner(DialogRunner runner);

} // namespace korvane::ui
