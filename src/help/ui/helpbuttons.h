#pragma once

#include <functional>

class QAbstractButton;

namespace korvane::ui {

// Makes a window's "Hilfe" button open the help on the topic of its help
// context. In a dialog, F1 does the same.
void ConnectHelpButton(QAbstractButton *button, int context);
// The same for a window whose context follows what it shows (the active
// page of a dialog); the function names the context when help is asked for.
void ConnectHelpButton(QAbstractButton *button, std::function<int()> context);

} // namespace korvane::ui
