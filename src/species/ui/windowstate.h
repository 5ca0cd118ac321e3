#pragma once

#include <QString>

class QWidget;

namespace korvane::ui {

// Position, size and state (normal, maximized) of a window in a section of
// "korvane.ini".
// Restoring centres the window on its parent when the section holds
// nothing usable.
void RestoreWindowState(QWidget &window, const QString &section);
void SaveWindowState(const QWidget &window, const QString &section);

} // namespace korvane::ui
