#pragma once

class QWidget;

namespace korvane::ui {

// Prints a picture of the window as it is shown, fitted to the page, after
// the printer dialog (run through the dialog runner).
void PrintWindowImage(QWidget *window);

} // namespace korvane::ui
