/*
 * Tests the due-appointment alert and the ways the main window opens it. TDueAlertForm::Fill lists
 * every appointment of the view that falls due from today through the look-ahead days, one row per
 * due day. The selected row drives the caption and text shown below the list. The main window's
 * F10 command gathers the program schedule, the active tank, the open windows and the other
 * aquarium files before showing the alert. At start-up, the "-s" option and the
 * ShowSchedulesOnStartup setting each show the alert, and "-t" ends the program once the start-up
 * windows close. The tests fix today with setTodayOverride and capture every dialog through
 * setDialogRunner, so nothing waits for the user.
 */
#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "schedule/appschedule.h"
#include "schedule/ui/duealertform.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace korvane::ui {
namespace {

using test::FakeUserDialogs;

// The fixed "today" that every test works from; day() offsets are counted from it.
const QDate Today(2027, 3, 1);

double day(int offset) {
    return toDayNumber(Today.addDays(offset));
}

// With count left at 0, the appointment is a single one on its start day, as the "vorbei" and
// "Licht" rows below show.
TScheduleitem &addAppointment(TSchedule &schedule, const QString &caption, int kind, int start,
                              int count = 0) {
    TScheduleitem &it = schedule.Add();
    it.Kind = kind;
    it.FCount = count;
    it.StartDate = day(start);
    it.EndDate = NoEndDate;
    it.Caption = caption;
    return it;
}

// Reads each top-level row as "caption|tank|when", the three columns the alert shows.
QStringList rowsOf(const TDueAlertForm &alert) {
    QStringList rows;
    const QTreeWidget *list = alert.dueList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        rows << row->text(0) + u'|' + row->text(1) + u'|' + row->text(2);
    }
    return rows;
}

class DueAlert : public ::testing::Test {
protected:
    // The installation paths are set up after the template is copied into the temporary home, and
    // the settings and program schedule are reset before each test.
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
        releaseAppSchedule();
        setTodayOverride(Today);
    }
    // Restores the real date and the default dialog runner so later tests see neither this
    // fixture's today nor its recorder.
    void TearDown() override {
        setTodayOverride({});
        setDialogRunner({});
        releaseAppSchedule();
        resetAppSettings();
    }

    // Records the rows of every alert the command runs.
    void recordAlerts() {
        // The runner replaces the modal run of the dialog. It records the rows and returns
        // Rejected at once, as if the user had closed the alert.
        setDialogRunner([this](QDialog &dialog) {
            auto *alert = qobject_cast<TDueAlertForm *>(&dialog);
            EXPECT_NE(alert, nullptr);
            if (alert)
                shownAlerts.append(rowsOf(*alert));
            return int(QDialog::Rejected);
        });
    }

    QString writeTank(const QString &fileName, const QString &name, const QString &caption) {
        TTank tank;
        tank.Name = name;
        // Automatic schedules are switched off so the written tank contributes only its one
        // appointment, which falls due today.
        tank.Calcschedules = false;
        addAppointment(tank.Scheduledata, caption, 0, 0).Tankname = name;
        const QString path = home.path(fileName);
        EXPECT_EQ(tank.SaveToFile(path), SaveResult::Saved);
        return path;
    }

    test::TempInstallation home;
    FakeUserDialogs dialogs;
    QList<QStringList> shownAlerts;
};

TEST_F(DueAlert, ListsEachDueDayOfTheLookAhead) {
    struct Case {
        int previewDays;
        QString label;
        QStringList rows;
    };
    // The appointment of kind 1 with count 1 started ten days ago, and the rows show it due on
    // every day of the look-ahead. The single appointment one day back ("vorbei") is never listed.
    const QString daily = QStringLiteral("Füttern|ALLE|");
    // A negative look-ahead behaves like 0. With 2 days, "Licht" on day 3 is left out, and it
    // appears only once the look-ahead reaches 3.
    const Case cases[] = {
        {0, "Gefundene Termine für die nächsten 0 Tage", {daily + "Heute", "Filter|Becken|Heute"}},
        {-3, "Gefundene Termine für die nächsten 0 Tage", {daily + "Heute", "Filter|Becken|Heute"}},
        {2,
         "Gefundene Termine für die nächsten 2 Tage",
         {daily + "Heute", "Filter|Becken|Heute", daily + "In 1 Tagen", daily + "In 2 Tagen"}},
        {3,
         "Gefundene Termine für die nächsten 3 Tage",
         {daily + "Heute", "Filter|Becken|Heute", daily + "In 1 Tagen", daily + "In 2 Tagen",
          daily + "In 3 Tagen", "Licht|Becken|In 3 Tagen"}},
    };
    for (const Case &c : cases) {
        TDueAlertForm alert;
        TSchedule &view = alert.lists().view;
        TScheduleitem &feed = addAppointment(view, "Füttern", 1, -10, 1);
        feed.Tankname = "ALLE";
        feed.IsAppSchedule = true;
        addAppointment(view, "Filter", 0, 0).Tankname = "Becken";
        addAppointment(view, "Licht", 0, 3).Tankname = "Becken";
        addAppointment(view, "vorbei", 0, -1).Tankname = "Becken";

        // Started late in the day: the whole of today counts.
        EXPECT_TRUE(alert.Fill(day(0) + 0.9, c.previewDays)) << c.previewDays;
        EXPECT_EQ(alert.lookAheadLabel()->text(), c.label);
        EXPECT_EQ(rowsOf(alert), c.rows) << c.previewDays;
    }
}

TEST_F(DueAlert, DetailsFollowTheSelectedRow) {
    TDueAlertForm alert;
    TSchedule &view = alert.lists().view;
    // Five days ahead lies outside a one-day look-ahead, so the first row, and the current one, is
    // "Wasser testen".
    addAppointment(view, "Ohne Termin", 0, 5);
    addAppointment(view, "Wasser testen", 0, 0).Text = "pH und KH messen";
    addAppointment(view, "Dünger", 0, 1).Text = "10 ml\nEisen";
    ASSERT_TRUE(alert.Fill(day(0), 1));

    EXPECT_EQ(alert.dueList()->currentItem(), alert.dueList()->topLevelItem(0));
    EXPECT_EQ(alert.captionLabel()->text(), "Wasser testen");
    EXPECT_TRUE(alert.captionLabel()->font().bold());
    EXPECT_EQ(alert.textView()->toPlainText(), "pH und KH messen");
    EXPECT_TRUE(alert.textView()->isReadOnly());

    alert.dueList()->setCurrentItem(alert.dueList()->topLevelItem(1));
    EXPECT_EQ(alert.captionLabel()->text(), QString::fromUtf8("Dünger"));
    EXPECT_EQ(alert.textView()->toPlainText(), "10 ml\nEisen");

    // Clearing the selection empties both detail fields instead of keeping the last row's text.
    alert.dueList()->setCurrentItem(nullptr);
    EXPECT_TRUE(alert.captionLabel()->text().isEmpty());
    EXPECT_TRUE(alert.textView()->toPlainText().isEmpty());

    EXPECT_EQ(alert.windowTitle(), "Korvane Termine - Erinnerung");
    EXPECT_EQ(alert.closeButton()->text(), QString::fromUtf8("&Schließen"));
    EXPECT_FALSE(alert.banner()->pixmap().isNull());

    // Nothing due: no rows and empty details.
    TDueAlertForm empty;
    addAppointment(empty.lists().view, "Ohne Termin", 0, 5);
    // Fill returns false when no row is due, and the details stay empty.
    EXPECT_FALSE(empty.Fill(day(0), 4));
    EXPECT_EQ(empty.dueList()->topLevelItemCount(), 0);
    EXPECT_TRUE(empty.captionLabel()->text().isEmpty());
}

TEST_F(DueAlert, CommandShowsProgramActiveOtherAndOpenAquariums) {
    AppSettings().PreviewDays = 1;
    // Program appointment due tomorrow; with PreviewDays 1 it is the last day the alert covers.
    TScheduleitem &all = addAppointment(AppSchedule(), "Futter kaufen", 0, 1);
    all.IsAppSchedule = true;
    all.Tankname = "ALLE";
    const QString active = writeTank("aktiv.kvn", "Aktiv", "Aktiv reinigen");
    const QString open = writeTank("offen.kvn", "Offen", "Offen reinigen");
    writeTank("zu.kvn", "Geschlossen", "Geschlossen reinigen");
    // A search folder that is the program folder again changes nothing.
    AppSettings().Paths = {home.folder(), home.folder() + "data/.."};

    TMainForm form;
    TTankform *openWindow = form.OpenTank(open, true);
    ASSERT_NE(openWindow, nullptr);
    // Only the open window knows this appointment.
    addAppointment(openWindow->tank().Scheduledata, "Nur im Fenster", 0, 1).Tankname = "Offen";
    ASSERT_NE(form.OpenTank(active, true), nullptr);
    ASSERT_EQ(form.activeTankWindow()->filePath(), active);

    // The first action is only a fallback so that command is never null. The ASSERT below checks
    // that the F10 action was really found.
    QAction *command = form.findChild<QAction *>();
    for (QAction *a : form.findChildren<QAction *>())
        if (a->shortcut() == QKeySequence(Qt::Key_F10))
            command = a;
    ASSERT_EQ(command->shortcut(), QKeySequence(Qt::Key_F10));
    ASSERT_TRUE(command->isEnabled());

    recordAlerts();
    command->trigger();
    ASSERT_EQ(shownAlerts.size(), 1);
    // Rows are grouped by due day. Today's rows run active tank, then the open aquarium, then the
    // closed file; tomorrow's rows list the program appointment before the open window's extra
    // one.
    EXPECT_EQ(shownAlerts[0],
              (QStringList{"Aktiv reinigen|Aktiv|Heute", "Offen reinigen|Offen|Heute",
                           "Geschlossen reinigen|Geschlossen|Heute",
                           "Futter kaufen|ALLE|In 1 Tagen", "Nur im Fenster|Offen|In 1 Tagen"}));
    // Any warning, for example about an unreadable file, would make the test fail and print its
    // text.
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

TEST_F(DueAlert, StartUpShowsTheAlertOrSaysNothingIsDue) {
    recordAlerts();
    {
        // Nothing due: only the message, for "-s" and "-t" alike.
        TMainForm form;
        // With no tank and nothing due, the option brings only the "Keine Termine gefunden"
        // message and no alert.
        form.startUp({"-S"});
        form.startUp({"-t"});
        EXPECT_TRUE(shownAlerts.isEmpty());
        EXPECT_EQ(dialogs.texts(),
                  (QStringList{"Keine Termine gefunden", "Keine Termine gefunden"}));
    }
    dialogs.clear();

    const QString tank = writeTank("becken.kvn", "Becken", "Filter reinigen");
    struct Case {
        const char *what;
        QStringList arguments;
        bool atStart;
        int alerts;
    };
    // The option and the setting each show the alert, so together they show it twice. The tank
    // file given on the command line is opened in every case.
    const Case cases[] = {
        {"no option, no setting", {}, false, 0},
        {"-s", {"-s"}, false, 1},
        {"the setting", {}, true, 1},
        {"-s and the setting", {"-s"}, true, 2},
    };
    for (const Case &c : cases) {
        shownAlerts.clear();
        AppSettings().ShowSchedulesOnStartup = c.atStart;
        TMainForm form;
        form.startUp(c.arguments + QStringList{tank});
        EXPECT_EQ(shownAlerts.size(), c.alerts) << c.what;
        for (const QStringList &rows : shownAlerts)
            EXPECT_EQ(rows, QStringList{"Filter reinigen|Becken|Heute"}) << c.what;
        EXPECT_EQ(form.tankWindowCount(), 1) << c.what;
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DueAlert, OptionTEndsTheProgramAfterTheLastStartUpWindow) {
    writeTank("becken.kvn", "Becken", "Filter reinigen");
    AppSettings().ShowSchedulesOnStartup = true;
    int alerts = 0;
    // Every alert runs a loop of its own, as a modal window does.
    setDialogRunner([&](QDialog &) {
        ++alerts;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        return int(QDialog::Rejected);
    });
    TMainForm form;
    form.startUp({"-t"});
    // Two alerts: one from the setting, one from the "-t" option.
    EXPECT_EQ(alerts, 2);
    // The program's loop ends by itself; the guard only stops a failure.
    QTimer guard;
    guard.setSingleShot(true);
    // After 20 seconds the guard exits with 2, so a program that fails to quit makes the test fail
    // instead of hanging it.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    guard.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
} // namespace korvane::ui
