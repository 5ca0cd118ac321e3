/*
 * Exercises the cost, schedule, notes and view-state operations through a QUndoStack against a
 * fixture document, comparing serialized snapshots before, after, on undo and on redo. snapshot()
 * covers the tank and also the program settings' accounts and the program schedule, because some
 * operations reach outside the document. Every case runs once with the program settings and once
 * with the document's own, and each run expects one changed signal per push, undo and redo.
 * Further tests cover moving an appointment into the program schedule file, merging note edits, a
 * view change nested in another operation, the clean state around a save, and a program
 * appointment that is saved at once.
 */
#include "app/installation.h"
#include "app/processvalues.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "operations/costoperations.h"
#include "operations/documentoperations.h"
#include "operations/scheduleoperations.h"
#include "schedule/appschedule.h"
#include "settings/appsettings.h"
#include "storage/bexbinarystreamdata.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace korvane {
namespace {

// A document with two incomes, one expense, two appointments and notes,
// using the program settings or its own, with the accounts 0 "Fische" (in
// use) and 7 "Technik" (not yet).
class OperationsTest : public ::testing::Test {
protected:
    // Paths are set up first, then the document is built using the program settings.
    void SetUp() override {
        installation::setupPaths();
        resetDocument(true);
    }

    // Program settings and schedule are reset first so nothing leaks from a previous case.
    // tank.Settings() yields the account list that the Useappsettings flag selects, so the two
    // accounts land either in the program settings or in the document's own; the backup accounts
    // are cleared first so neither mode starts with leftovers.
    void resetDocument(bool useAppSettings) {
        resetAppSettings();
        releaseAppSchedule();
        tank.Useappsettings = useAppSettings;
        tank.BackupSettings.CostAccounts->Clear();
        TCostAccountList &accounts = *tank.Settings().CostAccounts;
        TCostAccountItem &fish = accounts.Add();
        fish.AccountIndex = 0;
        fish.Caption = QStringLiteral("Fische");
        fish.Inuse = true;
        TCostAccountItem &technik = accounts.Add();
        technik.AccountIndex = 7;
        technik.Caption = QStringLiteral("Technik");

        tank.Incomedata.Clear();
        tank.Expensedata.Clear();
        tank.Scheduledata.Clear();
        // Writes a default view state into the tank, so the view-state case starts from known
        // values.
        TViewState().StoreInto(tank);
        // Dates are day numbers, and all three costs use account 0, the only account marked in
        // use.
        addCost(tank.Incomedata, 45000, 8, "Garnelen", 0);
        addCost(tank.Incomedata, 45010, 12.5L, "Schnecken", 0);
        addCost(tank.Expensedata, 45005, 49.9L, "Heizstab", 0);
        addAppointment("Filter", 1);
        addAppointment("Licht", 2);
        tank.Notes = QStringLiteral("alt");
    }

    void TearDown() override {
        releaseAppSchedule();
        resetAppSettings();
    }

    // A template lets one helper fill both the income and the expense list.
    template <class List>
    static void addCost(List &list, double date, long double amount, const char *text,
                        int account) {
        TCostItem &item = list.Add();
        item.Date = date;
        item.Amount = amount;
        item.Text = QString::fromUtf8(text);
        item.AccountIndex = account;
    }

    void addAppointment(const char *caption, int kind) {
        TScheduleitem &item = tank.Scheduledata.Add();
        item.Caption = QString::fromUtf8(caption);
        item.Kind = kind;
        item.FCount = 3;
        item.StartDate = 45000;
        item.EndDate = NoEndDate;
        item.Tankname = QStringLiteral("Riff");
        item.Tankfile = QStringLiteral("/becken/riff.kvn");
    }

    // Everything an operation may touch: the stored document, the program
    // settings' accounts and the program schedule.
    QByteArray snapshot() const {
        // The three serializations are concatenated, so a change in any one of them, such as an
        // appointment moved into the program schedule, makes the snapshots differ.
        TBexBinaryStreamData document;
        tank.WriteToTree(document);
        TBexBinaryStreamData accounts;
        AppSettings().CostAccounts->WriteToTag(accounts);
        TBexBinaryStreamData program;
        AppSchedule().WriteToTag(program);
        return document.SaveToBytes() + accounts.SaveToBytes() + program.SaveToBytes();
    }

    // Returns a fresh cost dated 45100 for operations that take ownership; the caller picks the
    // account to test its in-use marking.
    static std::unique_ptr<TCostItem> cost(const char *text, long double amount, int account) {
        auto item = std::make_unique<TCostItem>();
        item->Date = 45100;
        item->Amount = amount;
        item->Text = QString::fromUtf8(text);
        item->AccountIndex = account;
        return item;
    }

    // Looks the account up by its number, not its list position, in whichever settings the tank
    // uses; account 7 sits at position 1.
    static bool accountInUse(const TTank &t, int number) {
        const TCostAccountList &accounts = *t.Settings().CostAccounts;
        return accounts.Items(accounts.IndexOfAccount(number)).Inuse;
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
    TTank tank;
    TDocumentNotifier notifier;
};

TEST_F(OperationsTest, EachOperationAppliesUndoesAndRedoes) {
    using Make = std::function<QUndoCommand *(TTank &, TDocumentNotifier *)>;
    using Check = std::function<void(const TTank &)>;
    struct Case {
        const char *caption;
        DocumentPart part;
        Make make;
        Check applied;
    };
    // edited and newValues live in the test body and are captured by reference by the cases that
    // use them.
    TScheduleitem edited;
    edited.Caption = QStringLiteral("Licht aus");
    edited.Kind = 0;
    edited.StartDate = 45200;
    edited.EndDate = NoEndDate;
    edited.Tankname = QStringLiteral("Riff");
    edited.Tankfile = QStringLiteral("/becken/riff.kvn");
    // newValues copies the temporary item, which is freed at the end of the statement.
    TCostItem newValues = *cost("Garnelen (Nachzucht)", 9.5L, 7);

    // caption must equal the undo text of the operation, and part is the document part every
    // changed signal must report.
    const Case cases[] = {
        {"Ausgabe hinzufügen", DocumentPart::Costs,
         [](TTank &t, TDocumentNotifier *n) {
             return new TAddCostOperation(t, n, CostSide::Expense, cost("Pumpe", 30, 7));
         },
         [](const TTank &t) {
             ASSERT_EQ(t.Expensedata.Count(), 2);
             EXPECT_EQ(t.Expensedata.Items(1).Text, QStringLiteral("Pumpe"));
             // Account 7 starts unused, so adding a cost on it marks it; the snapshot comparison
             // after undo checks that the mark is cleared again.
             EXPECT_TRUE(accountInUse(t, 7));
         }},
        {"Ausgabe hinzufügen", DocumentPart::Costs,
         [](TTank &t, TDocumentNotifier *n) {
             // An account in use before stays in use after the undo.
             return new TAddCostOperation(t, n, CostSide::Expense, cost("Futter", 3, 0));
         },
         [](const TTank &t) { EXPECT_TRUE(accountInUse(t, 0)); }},
        {"Einnahme hinzufügen", DocumentPart::Costs,
         [](TTank &t, TDocumentNotifier *n) {
             // An account number the settings do not know marks nothing.
             return new TAddCostOperation(t, n, CostSide::Income, cost("Ableger", 4, 99));
         },
         [](const TTank &t) {
             ASSERT_EQ(t.Incomedata.Count(), 3);
             EXPECT_EQ(t.Incomedata.Items(2).AccountIndex, 99);
             // The unknown account 99 is kept on the item, and account 7 stays unused.
             EXPECT_FALSE(accountInUse(t, 7));
         }},
        {"Einnahme ändern", DocumentPart::Costs,
         [&](TTank &t, TDocumentNotifier *n) {
             return new TEditCostOperation(t, n, CostSide::Income, 0, newValues);
         },
         [&](const TTank &t) {
             // Only the edited entry changes, and its account 7 becomes in use.
             EXPECT_EQ(t.Incomedata.Items(0), newValues);
             EXPECT_EQ(t.Incomedata.Items(1).Text, QStringLiteral("Schnecken"));
             EXPECT_TRUE(accountInUse(t, 7));
         }},
        {"Einnahme löschen", DocumentPart::Costs,
         [](TTank &t, TDocumentNotifier *n) {
             return new TDeleteCostOperation(t, n, CostSide::Income, 0);
         },
         [](const TTank &t) {
             ASSERT_EQ(t.Incomedata.Count(), 1);
             EXPECT_EQ(t.Incomedata.Items(0).Text, QStringLiteral("Schnecken"));
         }},
        {"Ausgabe löschen", DocumentPart::Costs,
         [](TTank &t, TDocumentNotifier *n) {
             return new TDeleteCostOperation(t, n, CostSide::Expense, 0);
         },
         [](const TTank &t) { EXPECT_EQ(t.Expensedata.Count(), 0); }},
        {"Termin hinzufügen", DocumentPart::Schedule,
         [](TTank &t, TDocumentNotifier *n) {
             auto item = std::make_unique<TScheduleitem>();
             item->Caption = QStringLiteral("Düngen");
             return new TAddAppointmentOperation(t, n, std::move(item));
         },
         [](const TTank &t) {
             ASSERT_EQ(t.Scheduledata.Count(), 3);
             EXPECT_EQ(t.Scheduledata.Items(2).Caption, QStringLiteral("Düngen"));
         }},
        {"Termin ändern", DocumentPart::Schedule,
         [&](TTank &t, TDocumentNotifier *n) {
             // Replaces appointment 1, "Licht", with the values of edited.
             return new TEditAppointmentOperation(t, n, 1, edited);
         },
         [](const TTank &t) {
             EXPECT_EQ(t.Scheduledata.Items(1).Caption, QStringLiteral("Licht aus"));
             EXPECT_EQ(t.Scheduledata.Items(1).StartDate, 45200);
         }},
        {"Termin löschen", DocumentPart::Schedule,
         [](TTank &t, TDocumentNotifier *n) { return new TDeleteAppointmentOperation(t, n, 0); },
         [](const TTank &t) {
             ASSERT_EQ(t.Scheduledata.Count(), 1);
             EXPECT_EQ(t.Scheduledata.Items(0).Caption, QStringLiteral("Licht"));
         }},
        {"Termin verschieben", DocumentPart::Schedule,
         [&](TTank &t, TDocumentNotifier *n) {
             // Moves appointment 1 out of the tank into the program schedule and writes that file,
             // with edited as the values of the moved appointment.
             return new TMoveAppointmentToProgramOperation(t, n, 1, edited,
                                                           processValues().ScheduleFileName);
         },
         [](const TTank &t) {
             ASSERT_EQ(t.Scheduledata.Count(), 1);
             EXPECT_EQ(t.Scheduledata.Items(0).Caption, QStringLiteral("Filter"));
             ASSERT_EQ(AppSchedule().Count(), 1);
             const TScheduleitem &moved = AppSchedule().Items(0);
             EXPECT_EQ(moved.Caption, QStringLiteral("Licht aus"));
             // The moved copy is flagged as a program appointment and loses its tank name and
             // file.
             EXPECT_TRUE(moved.IsAppSchedule);
             EXPECT_TRUE(moved.Tankname.isEmpty() && moved.Tankfile.isEmpty());
         }},
        {"Terminplan übernehmen", DocumentPart::Schedule,
         [&](TTank &t, TDocumentNotifier *n) {
             // The new plan keeps a copy of "Licht" and adds edited, dropping "Filter"; the
             // program schedule stays empty.
             TSchedule planned;
             planned.Add(std::make_unique<TScheduleitem>(t.Scheduledata.Items(1)));
             planned.Add(std::make_unique<TScheduleitem>(edited));
             return new TReplaceScheduleOperation(t, n, std::move(planned));
         },
         [](const TTank &t) {
             ASSERT_EQ(t.Scheduledata.Count(), 2);
             EXPECT_EQ(t.Scheduledata.Items(0).Caption, QStringLiteral("Licht"));
             EXPECT_EQ(t.Scheduledata.Items(1).Caption, QStringLiteral("Licht aus"));
             EXPECT_EQ(AppSchedule().Count(), 0);
         }},
        {"Notizen ändern", DocumentPart::Notes,
         [](TTank &t, TDocumentNotifier *n) {
             return new TChangeNotesOperation(t, n, QStringLiteral("neu"));
         },
         [](const TTank &t) { EXPECT_EQ(t.Notes, QStringLiteral("neu")); }},
        {"Ansicht ändern", DocumentPart::ViewState,
         [](TTank &t, TDocumentNotifier *n) {
             // Both view states are taken from the tank as it stands, and only Lastpage and
             // CostSplit differ.
             TViewState after = TViewState::Of(t);
             after.Lastpage = 3;
             after.CostSplit = 420;
             return new TViewStateOperation(t, n, TViewState::Of(t), after);
         },
         [](const TTank &t) {
             EXPECT_EQ(t.Lastpage, 3);
             EXPECT_EQ(t.CostSplit, 420);
         }},
    };

    // Each case runs under both settings modes, because account marks go to different lists in
    // each.
    for (const bool useAppSettings : {true, false})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.caption);
            SCOPED_TRACE(useAppSettings ? "program settings" : "own settings");
            // Every run starts from a fresh document, settings and schedule, and from a fresh
            // stack whose clean index is 0.
            resetDocument(useAppSettings);
            const QByteArray before = snapshot();
            QUndoStack stack;
            // The spy is created after the reset, so it counts only this case's signals.
            QSignalSpy changes(&notifier, &TDocumentNotifier::changed);
            // Push runs redo once and emits the first changed signal.
            stack.push(c.make(tank, &notifier));
            EXPECT_EQ(stack.undoText(), QString::fromUtf8(c.caption));
            EXPECT_FALSE(stack.isClean());
            c.applied(tank);
            const QByteArray after = snapshot();
            EXPECT_NE(after, before);

            // Undoing back to index 0 must restore all three parts of the snapshot and reach the
            // clean state.
            stack.undo();
            EXPECT_EQ(snapshot(), before);
            EXPECT_TRUE(stack.isClean());
            stack.redo();
            EXPECT_EQ(snapshot(), after);
            EXPECT_FALSE(stack.isClean());
            c.applied(tank);

            // One signal each for push, undo and redo.
            ASSERT_EQ(changes.count(), 3);
            for (const auto &signal : changes)
                EXPECT_EQ(signal.at(0).value<DocumentPart>(), c.part);
        }
}

TEST_F(OperationsTest, MovedAppointmentLeavesAndReturnsToTheProgramScheduleFile) {
    // A copy of "Filter", used unchanged as the values of the moved appointment.
    TScheduleitem values = tank.Scheduledata.Items(0);
    const QString file = processValues().ScheduleFileName;
    QUndoStack stack;
    stack.push(new TMoveAppointmentToProgramOperation(tank, &notifier, 0, values, file));
    TSchedule saved;
    // The push has already written the program schedule file, so a fresh TSchedule loaded from it
    // sees the moved appointment.
    ASSERT_EQ(saved.LoadFromFile(file), LoadResult::Loaded);
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved.Items(0).Caption, QStringLiteral("Filter"));

    // Undo takes the appointment out of the file again.
    stack.undo();
    ASSERT_EQ(saved.LoadFromFile(file), LoadResult::Loaded);
    EXPECT_EQ(saved.Count(), 0);

    // A program schedule replaced meanwhile is left alone; the tank still
    // gets its appointment back, and a redo moves it again.
    stack.redo();
    // Stands for a program schedule replaced in the meantime: it is released and refilled with one
    // other appointment.
    releaseAppSchedule();
    AppSchedule().Add().Caption = QStringLiteral("Neu geladen");
    // Undo leaves the replaced schedule untouched but returns "Filter" to position 0 of the tank.
    stack.undo();
    ASSERT_EQ(AppSchedule().Count(), 1);
    EXPECT_EQ(AppSchedule().Items(0).Caption, QStringLiteral("Neu geladen"));
    ASSERT_EQ(tank.Scheduledata.Count(), 2);
    EXPECT_EQ(tank.Scheduledata.Items(0).Caption, QStringLiteral("Filter"));
    // Redo appends to whatever program schedule is current, so "Filter" lands at position 1.
    stack.redo();
    ASSERT_EQ(AppSchedule().Count(), 2);
    EXPECT_EQ(AppSchedule().Items(1).Caption, QStringLiteral("Filter"));
    EXPECT_EQ(tank.Scheduledata.Count(), 1);
}

TEST_F(OperationsTest, NotesChangesFoldIntoOneStepButNotAcrossTheSavedState) {
    QUndoStack stack;
    // Consecutive note changes merge into the top command, so three pushes leave one step holding
    // the latest text.
    for (const char *text : {"a", "ab", "abc"})
        stack.push(new TChangeNotesOperation(tank, &notifier, QString::fromLatin1(text)));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(tank.Notes, QStringLiteral("abc"));

    // A command at the clean state is not merged into, so the next change becomes a second step.
    stack.setClean();
    stack.push(new TChangeNotesOperation(tank, &notifier, QStringLiteral("abcd")));
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    // Undoing the unmerged step returns exactly to the saved text.
    EXPECT_TRUE(stack.isClean());
    EXPECT_EQ(tank.Notes, QStringLiteral("abc"));
    stack.undo();
    // The merged step undoes all three edits at once, back to the fixture's "alt".
    EXPECT_EQ(tank.Notes, QStringLiteral("alt"));
    EXPECT_FALSE(stack.isClean());
}

TEST_F(OperationsTest, AViewChangeAttachedToAnOperationIsUndoneWithIt) {
    const TViewState saved = TViewState::Of(tank);
    TViewState paged = saved;
    paged.Lastpage = 5;
    QUndoStack stack;
    auto *add = new TAddCostOperation(tank, &notifier, CostSide::Expense, cost("Futter", 3, 0));
    // Passing add as parent makes the view change a child command of the add, so the stack holds
    // one step with the parent's text.
    new TViewStateOperation(tank, &notifier, saved, paged, add);
    stack.push(add);
    EXPECT_EQ(stack.undoText(), QStringLiteral("Ausgabe hinzufügen"));
    EXPECT_EQ(tank.Lastpage, 5);
    EXPECT_EQ(tank.Expensedata.Count(), 2);
    stack.undo();
    // Undoing the parent also restores the saved view state.
    EXPECT_EQ(TViewState::Of(tank), saved);
    EXPECT_EQ(tank.Expensedata.Count(), 1);
    stack.redo();
    EXPECT_EQ(tank.Lastpage, 5);
}

TEST_F(OperationsTest, CleanStateFollowsUndoAndRedoAroundASave) {
    QUndoStack stack;
    stack.push(new TAddCostOperation(tank, &notifier, CostSide::Expense, cost("Futter", 3, 0)));
    // Deletes income 1, "Schnecken".
    stack.push(new TDeleteCostOperation(tank, &notifier, CostSide::Income, 1));
    // The clean index is 2, after both commands.
    stack.setClean(); // saved here
    stack.undo();
    EXPECT_FALSE(stack.isClean());
    EXPECT_EQ(tank.Incomedata.Count(), 2);
    stack.redo();
    // Redo returns to index 2, the saved state.
    EXPECT_TRUE(stack.isClean());
    // A new change after undoing below the saved state cannot reach it again.
    stack.undo();
    stack.undo();
    // After two undos the stack is at index 0, and pushing drops the commands above it, including
    // the saved state, so QUndoStack sets the clean index to -1.
    stack.push(new TChangeNotesOperation(tank, &notifier, QStringLiteral("x")));
    EXPECT_FALSE(stack.isClean());
    EXPECT_EQ(stack.cleanIndex(), -1);
}

TEST_F(OperationsTest, ProgramAppointmentIsSavedAndSaysItCannotBeUndone) {
    auto item = std::make_unique<TScheduleitem>();
    item->Caption = QStringLiteral("Vorräte prüfen");
    // The command is not pushed onto a stack; redo is called directly.
    TAddProgramAppointment add(std::move(item), processValues().ScheduleFileName);
    EXPECT_EQ(add.text(),
              QStringLiteral("Termin für alle Aquarien hinzufügen (nicht rückgängig zu machen)"));
    // The document's bytes before the call, to show that a program appointment leaves the tank
    // unchanged.
    const QByteArray document = [&] {
        TBexBinaryStreamData tree;
        tank.WriteToTree(tree);
        return tree.SaveToBytes();
    }();
    // redo adds the appointment to the program schedule and writes its file, and saved() is
    // expected to be true afterwards.
    add.redo();
    EXPECT_TRUE(add.saved());
    ASSERT_EQ(AppSchedule().Count(), 1);
    TSchedule saved;
    ASSERT_EQ(saved.LoadFromFile(processValues().ScheduleFileName), LoadResult::Loaded);
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved.Items(0).Caption, QStringLiteral("Vorräte prüfen"));
    TBexBinaryStreamData tree;
    tank.WriteToTree(tree);
    EXPECT_EQ(tree.SaveToBytes(), document);
}

} // namespace
} // namespace korvane
