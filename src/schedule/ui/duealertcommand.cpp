/*
 * Connects the application window's due-alert command to TDueAlertForm. FillDueAlert fills the
 * form's lists from the program schedule, the active tank window and the search folders, taking
 * files that are already open from their windows. It then fills the form's due list from today on.
 * ShowDueAlert runs the dialog only when something was found and otherwise shows a plain message.
 */
#include "schedule/ui/duealertcommand.h"

#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "schedule/appschedule.h"
#include "schedule/ui/duealertform.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>

namespace korvane::ui {

bool FillDueAlert(TDueAlertForm &alert, TMainForm &form) {
    TTankform *active = form.activeTankWindow();
    // Finds the window of a file through the main form; a file that is not open gives nullptr and
    // is read from disk by the scan.
    const TOpenDocumentLookup openDocuments = [&form](const QString &file) -> TTank * {
        TTankform *window = form.tankWindowOfFile(file);
        return window ? &window->tank() : nullptr;
    };
    alert.lists().Fill(
        AppSchedule(), active ? &active->tank() : nullptr, active ? active->filePath() : QString(),
        ScheduleSearchFolders(processValues().ProgramFolder, AppSettings().Paths), openDocuments);
    // The form's Fill reads the merged view, so it must run after lists().Fill.
    return alert.Fill(todayDayNumber(), AppSettings().PreviewDays);
}

void ShowDueAlert(TMainForm &form) {
    TDueAlertForm alert(&form);
    if (FillDueAlert(alert, form))
        runDialog(alert);
    else
        userDialogs().inform(TDueAlertForm::nothingFoundText());
}

void InstallDueAlertCommand(TMainForm &form, QAction *action) {
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &form, [&form] { ShowDueAlert(form); });
}

} // namespace korvane::ui
