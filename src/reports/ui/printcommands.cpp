/*
 * Connects the print buttons and actions of the tank and main windows to report printing. Each
 * Print function fills the single process-wide TReportContext with the tank, a period, a species
 * or the schedule plan, then passes it to PrintReport with a report name. Fields that a print does
 * not set keep the values an earlier print left. Period reports first run a dialog, and cancelling
 * it prints nothing. printMemory keeps the last event and measurement ranges, and the last
 * measurement selection, between prints.
 */
#include "reports/ui/printcommands.h"

#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/speciesgroup.h"
#include "document/tank.h"
#include "operations/documentoperations.h"
#include "reports/ui/printperioddialogs.h"
#include "reports/ui/printrunner.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "schedule/schedulescan.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/eventrules.h"
#include "tankwindow/ui/costspage.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace korvane::ui {

namespace {

// The texts of this file, under one translation context.
struct PrintCommandsText {
    // Gives the struct a static tr() that translates under the "PrintCommands" context.
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)
};

// Starts at now, so a tank with no income or expenses gives today. Otherwise it returns the
// smallest date in both lists: with income on day 45000, an expense on day 44900 and now 45100,
// the result is 44900.
double earliestCostDate(const TTank &tank, double now) {
    double earliest = now;
    for (int i = 0; i < tank.Incomedata.Count(); ++i)
        earliest = std::min(earliest, tank.Incomedata.Items(i).Date);
    for (int i = 0; i < tank.Expensedata.Count(); ++i)
        earliest = std::min(earliest, tank.Expensedata.Items(i).Date);
    return earliest;
}

// The start and end days a period dialog shows for a remembered range.
void showRange(TPrintPeriodDialog &dialog, const DateRange &range) {
    dialog.setDates(dateOf(range.From), dateOf(range.To));
}

DateRange rangeOf(const TPrintPeriodDialog &dialog) {
    return {toDayNumber(dialog.startDate()), toDayNumber(dialog.endDate())};
}

// Event and measurement printing need at least one event; cost printing needs any income or
// expense. The actions are checked for null, but the buttons are not.
void updateStates(TTankform &form) {
    const TTank &tank = form.tank();
    const bool hasEvents = tank.Eventdata.Count() > 0;
    const bool hasCosts = tank.Incomedata.Count() + tank.Expensedata.Count() > 0;
    if (QAction *events = form.eventsPage()->printEventsAction())
        events->setEnabled(hasEvents);
    if (QAction *measurements = form.eventsPage()->printMeasurementsAction())
        measurements->setEnabled(hasEvents);
    form.eventsPage()->printButton()->setEnabled(hasEvents);
    form.costsPage()->printButton()->setEnabled(hasCosts);
}

} // namespace

// A function-local static, created on first use. Every print writes into this same object.
TReportContext &PrintContext() {
    static TReportContext context;
    return context;
}

// Shared by all tank windows, so a range remembered in one window is proposed in the others.
PrintMemory &printMemory() {
    static PrintMemory memory;
    return memory;
}

void PrintTankData(TTankform &form) {
    TReportContext &context = PrintContext();
    context.Tank = &form.tank();
    PrintReport(&form, QStringLiteral("TANKDE"), context);
}

void PrintNotes(TTankform &form) {
    const QString text = form.notesEdit()->toPlainText();
    // Empty notes print nothing and leave the document unchanged.
    if (text.isEmpty())
        return;
    // The report prints the document's notes: they must be the page's text.
    if (form.tank().Notes != text)
        form.run(new TChangeNotesOperation(form.tank(), form.notifier(), text));
    TReportContext &context = PrintContext();
    context.Tank = &form.tank();
    PrintReport(&form, QStringLiteral("NOTESDE"), context);
}

void PrintCosts(TTankform &form) {
    TTank &tank = form.tank();
    const double now = currentDayNumber();
    TCostPeriodDialog dialog(&form);
    // Proposes the range from the first income or expense up to today.
    dialog.setDates(dateOf(earliestCostDate(tank, now)), dateOf(now));
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // PrintPeriod turns the inclusive day range from the dialog into a start and an exclusive end.
    const ReportPeriod period = PrintPeriod(rangeOf(dialog));
    TReportContext &context = PrintContext();
    context.Tank = &tank;
    context.CostPeriodStart = period.Start;
    context.CostPeriodEnd = period.EndExclusive;
    PrintReport(&form, QStringLiteral("COSTSDE"), context);
}

void PrintEvents(TTankform &form) {
    TTank &tank = form.tank();
    PrintMemory &memory = printMemory();
    TEventPeriodDialog dialog(&form);
    showRange(dialog, ProposedPrintRange(tank, memory.EventDate));
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const DateRange range = rangeOf(dialog);
    // The range is stored only after the dialog is accepted; RememberedAfterPrint decides what to
    // keep from the dialog's remember choice.
    memory.EventDate = RememberedAfterPrint(range, dialog.rememberDate());
    const ReportPeriod period = PrintPeriod(range);
    TReportContext &context = PrintContext();
    context.Tank = &tank;
    context.EventPeriodStart = period.Start;
    context.EventPeriodEnd = period.EndExclusive;
    context.PrintUserEvents = dialog.printUserEvents();
    PrintReport(&form, QStringLiteral("EVENTDE"), context);
}

void PrintMeasurements(TTankform &form) {
    TTank &tank = form.tank();
    PrintMemory &memory = printMemory();
    // The dialog opens with the measurement selection of the previous print.
    TMeasurePeriodDialog dialog(AppSettings(), memory.MeasureSelection, &form);
    showRange(dialog, ProposedPrintRange(tank, memory.MeasureDate));
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const auto selection = dialog.selection();
    // The selection is stored in memory and in the context before the check below, so an empty
    // choice is also what the dialog shows next time.
    memory.MeasureSelection = selection;
    TReportContext &context = PrintContext();
    context.MeasureSelection = selection;
    // When no entry is true, the user is told and nothing prints; the date range is then not
    // remembered.
    if (std::find(selection.begin(), selection.end(), true) == selection.end()) {
        userDialogs().inform(PrintCommandsText::tr(
            "Es wurde keine Messwerte ausgewählt, es ist daher kein Druck möglich"));
        return;
    }
    const DateRange range = rangeOf(dialog);
    memory.MeasureDate = RememberedAfterPrint(range, dialog.rememberDate());
    const ReportPeriod period = PrintPeriod(range);
    context.Tank = &tank;
    // The measurement report takes its range from the event period fields of the context.
    context.EventPeriodStart = period.Start;
    context.EventPeriodEnd = period.EndExclusive;
    PrintReport(&form, QStringLiteral("MEASUREDE"), context);
}

void PrintSpecies(TTankform &form, const TFPIItem &species, TSpeciesGroup group) {
    TReportContext &context = PrintContext();
    context.Tank = &form.tank();
    context.Species = &species;
    // Plants map to PLANTDE, Invertebrates to INVERTDE, and any other group to FISHDE.
    const QString name = group == TSpeciesGroup::Plants          ? QStringLiteral("PLANTDE")
                         : group == TSpeciesGroup::Invertebrates ? QStringLiteral("INVERTDE")
                                                                 : QStringLiteral("FISHDE");
    PrintReport(&form, name, context);
}

void PrintSchedulePlan(QWidget *parent, TTankform *active) {
    // The lists of the due alert: program schedule, the active aquarium's
    // own and automatic appointments, and those of the aquarium files in the
    // search folders.
    TScheduleLists lists;
    // Without an active window, Fill gets no tank and an empty path.
    lists.Fill(AppSchedule(), active ? &active->tank() : nullptr,
               active ? active->filePath() : QString(),
               ScheduleSearchFolders(processValues().ProgramFolder, AppSettings().Paths),
               [](const QString &fileName) -> TTank * {
                   // Gives Fill the tank of a window that already has this file open, or null when
                   // no window does.
                   TTankform *window = TMainForm::FindOpenTankWindow(fileName);
                   return window ? &window->tank() : nullptr;
               });
    TReportContext &context = PrintContext();
    context.PlanView = &lists.view;
    context.PlanToday = todayDayNumber();
    // Cleared first so that appointments from an earlier plan print do not carry over into this
    // one.
    context.PlanDayAppointments.clear();
    PrintReport(parent, QStringLiteral("SCHEDULEDE"), context);
    // The plan's lists exist only while it is printed.
    context.PlanDayAppointments.clear();
    // lists is local, so leaving the pointer set would point at destroyed data after return.
    context.PlanView = nullptr;
}

void ConnectTankPrintCommands(TTankform &form) {
    TTankform *window = &form;
    // Only actions named "printTank" are wired, and null entries are skipped. The window is the
    // connection context, so the connection ends when the window is destroyed.
    for (QAction *action : form.fileMenuActions())
        if (action && action->objectName() == QLatin1String("printTank")) {
            action->setEnabled(true);
            QObject::connect(action, &QAction::triggered, window,
                             [window] { PrintTankData(*window); });
        }
    // These buttons are optional: they are wired only when a child of that name exists.
    if (auto *button = form.findChild<QPushButton *>(QStringLiteral("printTankButton"))) {
        button->setEnabled(true);
        QObject::connect(button, &QPushButton::clicked, window,
                         [window] { PrintTankData(*window); });
    }
    if (auto *button = form.findChild<QPushButton *>(QStringLiteral("printNotesButton"))) {
        button->setEnabled(true);
        QObject::connect(button, &QPushButton::clicked, window, [window] { PrintNotes(*window); });
    }
    // The cost and event controls are connected without a presence check.
    QObject::connect(form.costsPage()->printButton(), &QPushButton::clicked, window,
                     [window] { PrintCosts(*window); });
    QObject::connect(form.eventsPage()->printEventsAction(), &QAction::triggered, window,
                     [window] { PrintEvents(*window); });
    QObject::connect(form.eventsPage()->printMeasurementsAction(), &QAction::triggered, window,
                     [window] { PrintMeasurements(*window); });
    // The enabled states are refreshed on each document change and form state change, and once now
    // so they match the current data.
    QObject::connect(form.notifier(), &TDocumentNotifier::changed, window,
                     [window] { updateStates(*window); });
    QObject::connect(window, &TTankform::stateChanged, window, [window] { updateStates(*window); });
    updateStates(form);
}

void ConnectMainPrintCommands(TMainForm &form, QAction *printSchedules) {
    TMainForm *window = &form;
    printSchedules->setEnabled(true);
    QObject::connect(printSchedules, &QAction::triggered, window,
                     [window] { PrintSchedulePlan(window, window->activeTankWindow()); });
}

void CheckReportProject() {
    // Only informs the user; the caller goes on either way.
    if (!ReportProjectAvailable())
        userDialogs().inform(NoReportProjectText());
}

} // namespace korvane::ui
