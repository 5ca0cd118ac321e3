/*
 * Opens the schedule planner on copies and writes its result back. ShowSchedulePlanner fills a
 * PlannerSchedules from the program schedule, the active tank window and the search folders, then
 * runs the planner modally. When the planner is accepted, it replaces the program schedule. For an
 * active window whose schedule differs, it also replaces that window's schedule through one
 * operation run by the window.
 */
#include "schedule/ui/plannercommand.h"

#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "document/tank.h"
#include "operations/scheduleoperations.h"
#include "schedule/appschedule.h"
#include "schedule/plannerschedules.h"
#include "schedule/schedulescan.h"
#include "schedule/ui/scheduleplannerform.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QStatusBar>

namespace korvane::ui {

void InstallPlannerCommand(TMainForm &form, QAction *action) {
    action->setEnabled(true);
    // The returned result is discarded because the command needs none.
    QObject::connect(action, &QAction::triggered, &form,
                     [&form] { static_cast<void>(ShowSchedulePlanner(form)); });
}

bool ShowSchedulePlanner(TMainForm &form) {
    TTankform *window = form.activeTankWindow();
    TTank *active = window ? &window->tank() : nullptr;
    const QString activeFile = window ? window->filePath() : QString();

    PlannerSchedules schedules;
    if (active)
        schedules.setActiveTank(active->Name, activeFile);
    // Open windows are found by file name through the static FindOpenTankWindow.
    const TOpenDocumentLookup openDocuments = [](const QString &fileName) -> TTank * {
        TTankform *open = TMainForm::FindOpenTankWindow(fileName);
        return open ? &open->tank() : nullptr;
    };
    schedules.lists.Fill(AppSchedule(), active, activeFile,
                         ScheduleSearchFolders(processValues().ProgramFolder, AppSettings().Paths),
                         openDocuments);

    TSchedulePlannerForm planner(schedules, active, activeFile, &form);
    if (runDialog(planner) != QDialog::Accepted)
        return false;

    // Compared before the replacement runs, so the status message appears only for a real change.
    const bool programChanged = !SameSchedules(schedules.lists.program, AppSchedule());
    TReplaceProgramSchedule program(schedules.lists.program, processValues().ScheduleFileName);
    program.redo();
    // The program schedule is no part of a document's undo history.
    if (programChanged)
        form.statusBar()->showMessage(program.text(), 5000);
    if (window) {
        // PlainCopies turns the planner's tank copies back into a plain schedule. It is compared
        // with the document's schedule, and only a differing one is handed to the window as a
        // replace operation.
        TSchedule updated = PlainCopies(schedules.lists.tank);
        if (!SameSchedules(updated, window->tank().Scheduledata))
            window->run(new TReplaceScheduleOperation(window->tank(), window->notifier(),
                                                      std::move(updated)));
    }
    return true;
}

} // namespace korvane::ui
