/*
 * Wires the settings command into the application window. The command's action is enabled and
 * opens the modal settings dialog on AppSettings(). Every changed signal of the settings notifier
 * then calls followSettings on each tank window of the main form. Both connections use the main
 * form as their context, so they end when the form is destroyed.
 */
#include "settings/ui/settingscommands.h"

#include "app/ui/mainform.h"
#include "settings/appsettings.h"
#include "settings/settingsnotifier.h"
#include "settings/ui/settingsform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>

namespace korvane::ui {

void InstallSettingsCommand(TMainForm &mainForm, QAction *options) {
    options->setEnabled(true);
    QObject::connect(options, &QAction::triggered, &mainForm,
                     [&mainForm] { ShowSettingsDialog(mainForm); });
    QObject::connect(&settingsNotifier(), &TSettingsNotifier::changed, &mainForm, [&mainForm] {
        // The list is fetched anew on each signal, so tank windows opened later are included too.
        for (TTankform *window : mainForm.tankWindows())
            window->followSettings();
    });
}

void ShowSettingsDialog(TMainForm &mainForm) {
    // The dialog lives on the stack for its run. Storing the settings happens inside it when
    // "Speichern" is pressed, not here.
    TSettingsForm dialog(AppSettings(), &mainForm);
    runDialog(dialog);
}

} // namespace korvane::ui
