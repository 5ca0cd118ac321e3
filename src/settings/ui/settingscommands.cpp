#include "settings/ui/settingscommands.h"

#include "app/ui/mainform.h"
#include "settings/appsettings.h"
#include "settings/settingsnotifier.h"
#include "settings/ui/settingsform.h"
#include "tankwindow/ui/costspage.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/schedulepage.h"
#include "tankwindow/ui/statspage.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>

namespace korvane::ui {

void InstallSettingsCommand(TMainForm &mainForm, QAction *options) {
    options->setEnabled(true);
    QObject::connect(options, &QAction::triggered, &mainForm,
                     [&mainForm] { ShowSettingsDialog(mainForm); });
    QObject::connect(&settingsNotifier(), &TSettingsNotifier::changed, &mainForm, [&mainForm] {
        for (TTankform *window : mainForm.tankWindows())
            RefreshForSettings(*window);
    });
}

void ShowSettingsDialog(TMainForm &mainForm) {
    TSettingsForm dialog(AppSettings(), &mainForm);
    runDialog(dialog);
}

void RefreshForSettings(TTankform &window) {
    window.ShowTankSheet();
    window.FillStockTree(true, false);
    window.eventsPage()->FillEventList();
    window.costsPage()->FillIncomeList();
    window.costsPage()->FillExpenseList();
    window.statsPage()->FillStatsChecklist();
    window.statsPage()->UpdateStatsExecute();
    window.schedulePage()->ShowSchedulePage();
}

} // namespace korvane::ui
