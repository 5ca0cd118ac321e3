#pragma once

class QAction;
class QWidget;

namespace korvane::ui {

// The commands of the main window's "Hilfe" menu: "Korvane Hilfe anzeigen"
// (F1) opens the help window on its start page, "Korvane Homepage" the
// maker's home page in the system's browser. Installs the help window as
// the program's way of showing help while the main window lives.
void InstallHelpCommands(QWidget &mainWindow, QAction *showHelp, QAction *homepage);

} // namespace korvane::ui
