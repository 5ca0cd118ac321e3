/*
 * Tests the schedule planner dialog opened from the main window (F9, or ShowSchedulePlanner). The
 * planner shows two month calendars whose days are marked from four lists: program schedule,
 * active tank, other aquariums and automatic appointments, each with its own check box. Clicking a
 * day fills a list of that day's appointments, showing where each comes from and whether it may be
 * edited. Editing, inserting and deleting act on the planner's own copies. Only Save writes them
 * back: the program schedule goes to its file, and the active tank changes through one undoable
 * step. The tests script the planner and every appointment editor through setDialogRunner and
 * answer confirmations through the fake dialogs.
 */
#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "schedule/ui/plannercommand.h"
#include "schedule/ui/schedulecalendar.h"
#include "schedule/ui/scheduleeditform.h"
#include "schedule/ui/scheduleplannerform.h"
#include "storage/bexbinarystreamdata.h"
#include "support/failingdevice.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;

namespace {

// The month in which the fixture's today, 1 March 2027, falls.
QDate march(int d) {
    return QDate(2027, 3, d);
}

void addOnce(TSchedule &schedule, const char *caption, QDate day, bool appSchedule,
             const QString &tankName) {
    TScheduleitem &it = schedule.Add();
    it.Kind = 0;
    it.StartDate = toDayNumber(day);
    it.EndDate = NoEndDate;
    it.Caption = QString::fromUtf8(caption);
    it.IsAppSchedule = appSchedule;
    it.Tankname = tankName;
}

// Serialises a schedule, so a document can be compared byte for byte before and after the planner
// runs.
QByteArray scheduleBytes(const TSchedule &schedule) {
    TBexBinaryStreamData tree;
    schedule.WriteToTag(tree);
    return tree.SaveToBytes();
}

QStringList captions(const TSchedule &schedule) {
    QStringList result;
    for (int i = 0; i < schedule.Count(); ++i)
        result << schedule.Items(i).Caption;
    return result;
}

// Today is 1 March 2027. The program schedule holds "Futter kaufen" on 5
// March. The active aquarium "Riff" (in the program folder) changes its
// water every 7 days from 1 March and has "Düngen" on 3 March, written
// elsewhere with the program flag and first in its list, and "Filter
// reinigen" on 3 March. The aquarium "Nachbar" beside it has "Nachbar
// füttern" on 4 March, also carrying the program flag.
class PlannerTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Today is fixed before anything is saved or opened, so water-change dates are counted
        // from 1 March.
        setTodayOverride(march(1));
        addOnce(AppSchedule(), "Futter kaufen", march(5), true, QStringLiteral("ALLE"));
        // The program schedule is written to its file, and the bytes are kept to prove later that
        // a cancelled or failed save left the file alone.
        ASSERT_EQ(AppSchedule().SaveToFile(processValues().ScheduleFileName), SaveResult::Saved);
        programFile = test::fileBytes(processValues().ScheduleFileName);

        TTank neighbour;
        neighbour.Name = QStringLiteral("Nachbar");
        // No water change, so the neighbour adds no automatic appointments and 4 March is marked
        // only by the other-aquariums list.
        neighbour.Waterchange = 0;
        addOnce(neighbour.Scheduledata, "Nachbar füttern", march(4), true, QString());
        ASSERT_EQ(neighbour.SaveToFile(home.path(QStringLiteral("nachbar.kvn"))),
                  SaveResult::Saved);

        TTank riff;
        riff.Name = QStringLiteral("Riff");
        riff.Date = toDayNumber(march(1));
        riff.Waterchange = 7;
        addOnce(riff.Scheduledata, "Düngen", march(3), true, QStringLiteral("Riff"));
        addOnce(riff.Scheduledata, "Filter reinigen", march(3), false, QStringLiteral("Riff"));
        riffPath = home.path(QStringLiteral("riff.kvn"));
        ASSERT_EQ(riff.SaveToFile(riffPath), SaveResult::Saved);

        mainForm = std::make_unique<TMainForm>();
        mainForm->show();
        // Opening riff.kvn makes it the active tank window.
        window = mainForm->OpenTank(riffPath, true);
        ASSERT_NE(window, nullptr);
        // Messages from the main window's start must not count against the dialog texts the tests
        // check.
        dialogs.clear(); // what the start of the main window had to say
        documentBefore = scheduleBytes(window->tank().Scheduledata);
    }

    void TearDown() override {
        // The main window and its tank windows are destroyed before today is reset and the base
        // fixture tears down.
        mainForm.reset();
        setTodayOverride(QDate());
        PageTest::TearDown();
    }

    // The planner is handled by onPlanner, every appointment editor it opens
    // by onEditor.
    void script(std::function<void(TSchedulePlannerForm &)> onPlanner,
                std::function<void(TScheduleEditForm &)> onEditor = {}) {
        // Dispatches by dialog type. Returning dialog.result() lets the button the handler clicked
        // decide whether the planner or editor was accepted. Any other dialog fails the test.
        setDialogRunner([onPlanner, onEditor](QDialog &dialog) {
            if (auto *planner = dynamic_cast<TSchedulePlannerForm *>(&dialog))
                onPlanner(*planner);
            else if (auto *editor = dynamic_cast<TScheduleEditForm *>(&dialog); editor && onEditor)
                onEditor(*editor);
            else
                ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return dialog.result();
        });
    }

    // A click on a day of a calendar.
    static void clickDay(TSchedulePlannerForm &planner, int which, QDate day) {
        // Setting the date alone does not emit clicked, so the click that fills the day list is
        // sent by hand.
        planner.calendar(which)->setSelectedDate(day);
        emit planner.calendar(which)->clicked(day);
    }

    // The rows of the day list as "Betreff|Aquarium|AUTO|Editierbar".
    static QStringList rows(const TSchedulePlannerForm &planner) {
        QStringList result;
        const QTreeWidget *list = planner.list();
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            const QTreeWidgetItem *row = list->topLevelItem(r);
            result << QStringList{row->text(0), row->text(1), row->text(2), row->text(3)}.join(
                u'|');
        }
        return result;
    }

    static void selectRow(TSchedulePlannerForm &planner, const QString &caption) {
        // Exactly one row must match, so a duplicated or vanished row fails here instead of
        // editing the wrong appointment.
        const auto found = planner.list()->findItems(caption, Qt::MatchExactly, 0);
        ASSERT_EQ(found.size(), 1) << caption.toStdString();
        planner.list()->setCurrentItem(found.constFirst());
    }

    QAction *plannerAction() const {
        // Returns the F9 action, or null if none has that shortcut.
        for (QAction *action : mainForm->findChildren<QAction *>())
            if (action->shortcut() == QKeySequence(Qt::Key_F9))
                return action;
        return nullptr;
    }

    std::unique_ptr<TMainForm> mainForm;
    TTankform *window = nullptr;
    QString riffPath;
    QByteArray programFile;
    QByteArray documentBefore;
};

TEST_F(PlannerTest, MarksFollowTheCheckBoxes) {
    struct Case {
        int check;         // the list switched off
        int calendar;      // where the day is shown
        QDate onlyThat;    // marked only because of that list
        QList<QDate> kept; // marked by other lists
    };
    // Check boxes 0 to 3 are program, active tank, other aquariums and automatic. The water change
    // every 7 days from 1 March marks 8 March, and 5 April (35 days on) in the second calendar.
    const Case cases[] = {
        {0, 0, march(5), {march(3), march(4), march(8)}},
        {1, 0, march(3), {march(4), march(5), march(8)}},
        {2, 0, march(4), {march(3), march(5), march(8)}},
        {3, 0, march(8), {march(3), march(4), march(5)}},
        {3, 1, QDate(2027, 4, 5), {march(3), march(4), march(5)}},
    };
    script([&](TSchedulePlannerForm &planner) {
        EXPECT_EQ(planner.calendar(0)->monthShown(), 3);
        EXPECT_EQ(planner.calendar(1)->monthShown(), 4);
        EXPECT_FALSE(isMarkedDay(*planner.calendar(0), march(2)));
        for (const Case &c : cases) {
            SCOPED_TRACE(c.onlyThat.toString(Qt::ISODate).toStdString());
            QCalendarWidget *calendar = planner.calendar(c.calendar);
            EXPECT_TRUE(isMarkedDay(*calendar, c.onlyThat));
            planner.listCheck(c.check)->setChecked(false);
            EXPECT_FALSE(isMarkedDay(*calendar, c.onlyThat));
            for (const QDate &kept : c.kept)
                EXPECT_TRUE(isMarkedDay(*planner.calendar(0), kept));
            planner.listCheck(c.check)->setChecked(true);
            EXPECT_TRUE(isMarkedDay(*calendar, c.onlyThat));
        }
        // Navigation: the second calendar follows, both are marked anew.
        planner.navigationButton(3)->click();
        EXPECT_EQ(planner.calendar(0)->yearShown(), 2028);
        EXPECT_EQ(planner.calendar(1)->monthShown(), 4);
        EXPECT_FALSE(isMarkedDay(*planner.calendar(0), QDate(2028, 3, 5)));
        EXPECT_TRUE(isMarkedDay(*planner.calendar(0), QDate(2028, 3, 6))); // 53 weeks on
        // A month back moves both calendars, and the second one stays one month after the first.
        planner.navigationButton(1)->click();
        EXPECT_EQ(planner.calendar(0)->monthShown(), 2);
        EXPECT_EQ(planner.calendar(1)->monthShown(), 3);
        EXPECT_EQ(planner.calendar(1)->yearShown(), 2028);
        // Back to today: the first calendar selects 1 March 2027 and the second shows April again,
        // with its marks redrawn.
        planner.todayButton()->click();
        EXPECT_EQ(planner.calendar(0)->selectedDate(), march(1));
        EXPECT_EQ(planner.calendar(1)->monthShown(), 4);
        EXPECT_TRUE(isMarkedDay(*planner.calendar(1), QDate(2027, 4, 5)));
        planner.cancelButton()->click();
    });
    ASSERT_NE(plannerAction(), nullptr);
    ASSERT_TRUE(plannerAction()->isEnabled());
    plannerAction()->trigger();
}

TEST_F(PlannerTest, DayListShowsWhereRowsComeFromAndWhichMayBeEdited) {
    struct Case {
        int calendar;
        QDate day;
        QStringList rows;
        bool lastEditable;
        const char *hint; // of the last row
    };
    // "Riff*" and "JA" mark rows of the active tank or the program schedule, which may be edited.
    // Automatic rows and rows of other aquariums say "NEIN" and carry a tooltip explaining why. A
    // day without rows shows a single placeholder row.
    const Case cases[] = {
        {0, march(1), {"Wasserwechsel|Riff|AUTO|NEIN"}, false, "AUTO-TERMIN: "},
        {0, march(3), {"Düngen|Riff*|--|JA", "Filter reinigen|Riff*|--|JA"}, true, ""},
        {0, march(4), {"Nachbar füttern|Nachbar|--|NEIN"}, false, "NICHT AKTUELLES AQUARIUM: "},
        {0, march(5), {"Futter kaufen|ALLE|--|JA"}, true, ""},
        {0, march(2), {"Keine Termine gefunden|||"}, false, ""},
        {1, QDate(2027, 4, 5), {"Wasserwechsel|Riff|AUTO|NEIN"}, false, "AUTO-TERMIN: "},
    };
    script([&](TSchedulePlannerForm &planner) {
        EXPECT_EQ(planner.windowTitle(), QStringLiteral("Terminplaner"));
        EXPECT_EQ(planner.selectedCalendar(), 0);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
            clickDay(planner, c.calendar, c.day);
            EXPECT_EQ(planner.selectedCalendar(), c.calendar);
            EXPECT_EQ(rows(planner), c.rows);
            QTreeWidgetItem *last =
                planner.list()->topLevelItem(planner.list()->topLevelItemCount() - 1);
            // After a click, the last row of the day is the current one, so the edit and delete
            // buttons follow that row.
            EXPECT_EQ(planner.list()->currentItem(), last);
            const QString hint = QString::fromUtf8(c.hint);
            if (hint.isEmpty())
                EXPECT_TRUE(last->toolTip(3).isEmpty());
            else
                EXPECT_TRUE(last->toolTip(3).startsWith(hint));
            EXPECT_EQ(planner.editButton()->isEnabled(), c.lastEditable);
            EXPECT_EQ(planner.deleteButton()->isEnabled(), c.lastEditable);
            if (c.lastEditable) {
                // Delete asks; "Nein" keeps the appointment.
                QTest::keyClick(planner.list(), Qt::Key_Delete);
                EXPECT_EQ(rows(planner), c.rows);
            } else {
                // Keys and double click do nothing on a row that cannot be
                // edited (an editor would fail the script).
                QTest::keyClick(planner.list(), Qt::Key_Delete);
                QTest::keyClick(planner.list(), Qt::Key_Return);
                emit planner.list()->itemDoubleClicked(last, 0);
            }
        }
        // The Return key pressed on the list must not have accepted the planner.
        EXPECT_EQ(planner.result(), QDialog::Rejected) << "Enter must not save the planner";
        planner.cancelButton()->click();
    });
    dialogs.answerNext(UserDialogs::Answer::No);
    dialogs.answerNext(UserDialogs::Answer::No);
    // Cancel returns false.
    EXPECT_FALSE(ShowSchedulePlanner(*mainForm));
    EXPECT_EQ(dialogs.texts(), QStringList(2, "Soll dieser Termin gelöscht werden?"));
}

TEST_F(PlannerTest, ProgramAppointmentMovedToTheTankIsSavedAsOneUndoableStep) {
    bool editorSawAllTanks = false;
    script(
        [&](TSchedulePlannerForm &planner) {
            clickDay(planner, 0, march(5));
            selectRow(planner, QStringLiteral("Futter kaufen"));
            // The editor starts with "all aquariums" checked because the appointment comes from
            // the program schedule. Switching it to the current tank moves the row to "Riff*".
            planner.editButton()->click();
            EXPECT_EQ(rows(planner), QStringList{"Futter kaufen|Riff*|--|JA"});
            planner.saveButton()->click();
        },
        [&](TScheduleEditForm &editor) {
            editorSawAllTanks = editor.allTanksButton()->isChecked();
            editor.currentTankButton()->setChecked(true);
            editor.saveButton()->click();
        });
    ASSERT_TRUE(ShowSchedulePlanner(*mainForm));
    EXPECT_TRUE(editorSawAllTanks);

    // The appointment has left the program schedule both in memory and in its file. The status bar
    // says this change cannot be undone.
    EXPECT_EQ(AppSchedule().Count(), 0);
    TSchedule saved;
    ASSERT_EQ(saved.LoadFromFile(processValues().ScheduleFileName), LoadResult::Loaded);
    EXPECT_EQ(saved.Count(), 0);
    EXPECT_EQ(mainForm->statusBar()->currentMessage(),
              QStringLiteral("Termine für alle Aquarien ersetzen (nicht rückgängig zu machen)"));

    const TSchedule &document = window->tank().Scheduledata;
    ASSERT_EQ(captions(document), QStringList({"Düngen", "Filter reinigen", "Futter kaufen"}));
    // The moved appointment is appended to the tank with the program flag cleared and the tank's
    // name and file set.
    const TScheduleitem &moved = document.Items(2);
    EXPECT_FALSE(moved.IsAppSchedule);
    EXPECT_EQ(moved.Tankname, QStringLiteral("Riff"));
    EXPECT_EQ(moved.Tankfile, riffPath);
    EXPECT_EQ(moved.StartDate, toDayNumber(march(5)));
    EXPECT_TRUE(document.Items(0).IsAppSchedule) << "the untouched appointment keeps its flag";

    // The tank change is one undo step. Undoing it restores the schedule bytes and the unmodified
    // state, and redo brings the third appointment back.
    QUndoStack *stack = window->undoStack();
    EXPECT_TRUE(window->isModified());
    EXPECT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->undoText(), QStringLiteral("Terminplan übernehmen"));
    stack->undo();
    EXPECT_EQ(scheduleBytes(window->tank().Scheduledata), documentBefore);
    EXPECT_FALSE(window->isModified());
    stack->redo();
    EXPECT_EQ(captions(window->tank().Scheduledata).size(), 3);
}

TEST_F(PlannerTest, AFailedWriteOfTheProgramScheduleKeepsTheOldFile) {
    script([&](TSchedulePlannerForm &planner) {
        clickDay(planner, 0, march(5));
        // The only row on 5 March is current, so Delete removes "Futter kaufen" once the question
        // is answered yes.
        QTest::keyClick(planner.list(), Qt::Key_Delete);
        planner.saveButton()->click();
    });
    dialogs.answerNext(UserDialogs::Answer::Yes);
    {
        // Writes to the program schedule file fail while this object exists. Exactly one write is
        // attempted during the save.
        const test::FailingWrites failing(processValues().ScheduleFileName, 8);
        ASSERT_TRUE(ShowSchedulePlanner(*mainForm));
        EXPECT_EQ(failing.count(), 1);
    }
    // The file keeps its old bytes, and the second message reports the failed save after the
    // delete question. The in-memory program schedule still lacks the appointment.
    EXPECT_EQ(test::fileBytes(processValues().ScheduleFileName), programFile);
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts().at(1).startsWith(QStringLiteral("Das Speichern schlug fehl!")));
    EXPECT_EQ(AppSchedule().Count(), 0);
    EXPECT_EQ(window->undoStack()->count(), 0) << "the document did not change";
}

TEST_F(PlannerTest, DeletionsThenCancelChangeNothing) {
    script([&](TSchedulePlannerForm &planner) {
        clickDay(planner, 0, march(3));
        selectRow(planner, QStringLiteral("Filter reinigen"));
        QTest::keyClick(planner.list(), Qt::Key_Delete);
        EXPECT_EQ(rows(planner), QStringList{"Düngen|Riff*|--|JA"});
        clickDay(planner, 0, march(5));
        planner.deleteButton()->click();
        EXPECT_EQ(rows(planner), QStringList{"Keine Termine gefunden|||"});
        // A deleted appointment also removes its mark from the calendar at once.
        EXPECT_FALSE(isMarkedDay(*planner.calendar(0), march(5)));
        planner.cancelButton()->click();
    });
    dialogs.answerNext(UserDialogs::Answer::Yes);
    dialogs.answerNext(UserDialogs::Answer::Yes);
    EXPECT_FALSE(ShowSchedulePlanner(*mainForm));
    EXPECT_EQ(dialogs.texts(), QStringList(2, "Soll dieser Termin gelöscht werden?"));

    // After Cancel, the program schedule, its file and the tank document are as before, with no
    // undo step and no modified flag.
    EXPECT_EQ(captions(AppSchedule()), QStringList{"Futter kaufen"});
    EXPECT_EQ(test::fileBytes(processValues().ScheduleFileName), programFile);
    EXPECT_EQ(scheduleBytes(window->tank().Scheduledata), documentBefore);
    EXPECT_FALSE(window->isModified());
    EXPECT_EQ(window->undoStack()->count(), 0);
}

// "Düngen" is the tank's first appointment and carries the program flag;
// the program's first appointment is "Futter kaufen". Editing and deleting
// "Düngen" must reach the tank only.
TEST_F(PlannerTest, TankAppointmentWithTheProgramFlagStaysOutOfTheProgramSchedule) {
    QString editorCaption;
    bool editorSawCurrentTank = false;
    script(
        [&](TSchedulePlannerForm &planner) {
            clickDay(planner, 0, march(3));
            selectRow(planner, QStringLiteral("Düngen"));
            // The editor opens with "Düngen" assigned to the current tank despite its program
            // flag, and is cancelled. The row is then deleted.
            planner.editButton()->click();
            selectRow(planner, QStringLiteral("Düngen"));
            planner.deleteButton()->click();
            EXPECT_EQ(rows(planner), QStringList{"Filter reinigen|Riff*|--|JA"});
            clickDay(planner, 0, march(5));
            EXPECT_EQ(rows(planner), QStringList{"Futter kaufen|ALLE|--|JA"});
            planner.saveButton()->click();
        },
        [&](TScheduleEditForm &editor) {
            editorCaption = editor.captionEdit()->text();
            editorSawCurrentTank = editor.currentTankButton()->isChecked();
            editor.cancelButton()->click();
        });
    dialogs.answerNext(UserDialogs::Answer::Yes);
    ASSERT_TRUE(ShowSchedulePlanner(*mainForm));
    EXPECT_EQ(editorCaption, QStringLiteral("Düngen"));
    EXPECT_TRUE(editorSawCurrentTank);

    EXPECT_EQ(captions(AppSchedule()), QStringList{"Futter kaufen"});
    TSchedule saved;
    ASSERT_EQ(saved.LoadFromFile(processValues().ScheduleFileName), LoadResult::Loaded);
    // The saved file equals the in-memory program schedule, which still holds only "Futter
    // kaufen". The empty status bar shows the program schedule was not changed.
    EXPECT_EQ(scheduleBytes(saved), scheduleBytes(AppSchedule()));
    EXPECT_EQ(captions(window->tank().Scheduledata), QStringList{"Filter reinigen"});
    EXPECT_TRUE(mainForm->statusBar()->currentMessage().isEmpty()) << "the program did not change";
}

TEST_F(PlannerTest, DoubleClickOnADayEntersAnAppointmentForThatDay) {
    script(
        [&](TSchedulePlannerForm &planner) {
            const QDate day(2027, 4, 9);
            planner.calendar(1)->setSelectedDate(day);
            // Activating a day, as a double click does, opens the editor with that day as its
            // start date. The new appointment is then listed and marked in the second calendar.
            emit planner.calendar(1)->activated(day);
            EXPECT_EQ(planner.selectedCalendar(), 1);
            EXPECT_EQ(rows(planner), QStringList{"Heizung prüfen|Riff*|--|JA"});
            EXPECT_TRUE(isMarkedDay(*planner.calendar(1), day));
            planner.saveButton()->click();
        },
        [&](TScheduleEditForm &editor) {
            EXPECT_EQ(editor.startDateEdit()->date(), QDate(2027, 4, 9));
            editor.captionEdit()->setText(QStringLiteral("Heizung prüfen"));
            editor.currentTankButton()->setChecked(true);
            editor.saveButton()->click();
        });
    ASSERT_TRUE(ShowSchedulePlanner(*mainForm));
    // Assigned to the current tank, the new appointment is appended to the tank and the program
    // schedule stays unchanged.
    EXPECT_EQ(captions(window->tank().Scheduledata),
              QStringList({"Düngen", "Filter reinigen", "Heizung prüfen"}));
    EXPECT_EQ(captions(AppSchedule()), QStringList{"Futter kaufen"});
}

} // namespace

// Without an active tank window the open aquarium is one of the others: its
// rows cannot be edited, and a new appointment belongs to all aquariums.
TEST_F(PlannerTest, WithoutAnActiveTankEverythingNewGoesToTheProgram) {
    // A second main window without any tank window, while the fixture's window on riff.kvn stays
    // open.
    TMainForm second;
    bool currentTankOffered = true;
    script(
        [&](TSchedulePlannerForm &planner) {
            clickDay(planner, 0, march(3));
            // Riff's rows lack the "*" and may not be edited. Insert opens the editor for a new
            // appointment.
            EXPECT_EQ(rows(planner),
                      QStringList({"Düngen|Riff|--|NEIN", "Filter reinigen|Riff|--|NEIN"}));
            EXPECT_FALSE(planner.editButton()->isEnabled());
            QTest::keyClick(planner.list(), Qt::Key_Insert);
            // View order: the program's appointments before the others'.
            EXPECT_EQ(rows(planner), QStringList({"Wasser testen|ALLE|--|JA", "Düngen|Riff|--|NEIN",
                                                  "Filter reinigen|Riff|--|NEIN"}));
            planner.saveButton()->click();
        },
        [&](TScheduleEditForm &editor) {
            // The current-tank choice is disabled, so the new appointment is saved to the program
            // schedule file after "Futter kaufen". The Riff document and its undo stack stay
            // untouched.
            currentTankOffered = editor.currentTankButton()->isEnabled();
            editor.captionEdit()->setText(QStringLiteral("Wasser testen"));
            editor.saveButton()->click();
        });
    ASSERT_TRUE(ShowSchedulePlanner(second));
    EXPECT_FALSE(currentTankOffered);
    TSchedule saved;
    ASSERT_EQ(saved.LoadFromFile(processValues().ScheduleFileName), LoadResult::Loaded);
    EXPECT_EQ(captions(saved), QStringList({"Futter kaufen", "Wasser testen"}));
    EXPECT_EQ(scheduleBytes(window->tank().Scheduledata), documentBefore);
    EXPECT_EQ(window->undoStack()->count(), 0);
}
