/*
 * Wires the main window's help menu. It makes the shared help window the handler for every help
 * request. When the main window is destroyed, it frees that window and clears the handler.
 */
#include "help/ui/helpcommands.h"

#include "help/helpcontexts.h"
#include "help/homepage.h"
#include "help/ui/helpwindow.h"

#include <QAction>
#include <QWidget>

namespace korvane::ui {

void InstallHelpCommands(QWidget &mainWindow, QAction *showHelp, QAction *homepage) {
    // The handler opens the shared window on the given context and creates it on first use.
    help::SetHelpHandler([](int context) { THelpWindow::showContext(context); });
    // No receiver object is given, so this runs whenever the main window goes, whatever else is
    // still alive.
    QObject::connect(&mainWindow, &QObject::destroyed, [] {
        THelpWindow::closeShared();
        help::SetHelpHandler({});
    });

    showHelp->setEnabled(true);
    QObject::connect(showHelp, &QAction::triggered, &mainWindow,
                     [] { help::ShowHelp(help::Context::Contents); });
    homepage->setEnabled(true);
    QObject::connect(homepage, &QAction::triggered, &mainWindow,
                     [] { static_cast<void>(help::OpenHomepage()); }); // the browser reports
}

} // namespace korvane::ui
