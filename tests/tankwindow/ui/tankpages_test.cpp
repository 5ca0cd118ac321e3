/*
 * Drives the aquarium window's pages through their widgets, as a user would. Each test builds a
 * TTankform and fills its TTank, either directly or through the record and appointment editors. It
 * then checks the page widgets, the document, the program schedule and the files written. Modal
 * editors, message boxes and file dialogs are answered from queues set up beforehand
 * (answerEditors, dialogs.answerNext, FileDialogs::queueChoice), so each answer must be queued
 * before the action that opens its dialog. Panel widths flow from the splitters into the document
 * and back on reopening, and several tests check that loading and resizing do not mark the
 * document modified.
 */
#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "costs/ui/costitemeditform.h"
#include "document/tank.h"
#include "operations/documentoperations.h"
#include "operations/scheduleoperations.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "schedule/ui/schedulecalendar.h"
#include "schedule/ui/scheduleeditform.h"
#include "tankwindow/ui/costspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/schedulepage.h"
#include "tankwindow/ui/stockpage.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;
using Answer = korvane::UserDialogs::Answer;

namespace {

// Helpers for building windows and cost records and for reading list columns. The temporary home
// directory, the queued dialog answers and the settings come from test::PageTest.
class TankPagesTest : public test::PageTest {
protected:
    // A new aquarium in a window of its own (no application window).
    std::unique_ptr<TTankform> newWindow() {
        // A null parent makes the form a top-level window, so close() and isVisible() can be
        // checked on it directly.
        auto form = std::make_unique<TTankform>(nullptr);
        // The untitled name is what caption() reports until the first native save.
        form->newDocument(QStringLiteral("UNBENANNT1"));
        // The tank name appears in the close prompt ("Datei Riff …") and in the editor's tank
        // label "(Riff)".
        form->tank().Name = QStringLiteral("Riff");
        // A width of 1000 is what gives the cost panel its starting width of 500 in the resize
        // test.
        form->resize(1000, 700);
        return form;
    }

    static TCostItem &addCost(TCostList<"IncomeItem"> &list, QDate date, long double amount,
                              const char *text, int account) {
        // Appends straight to the document list without an editor or operation; the tests select
        // the cost page afterwards, so the lists are filled with these records.
        TCostItem &item = list.Add();
        // The day number may carry a fraction; the income test adds 0.9 to one record to move it
        // later within the same day.
        item.Date = toDayNumber(date);
        item.Amount = amount;
        item.Text = QString::fromUtf8(text);
        item.AccountIndex = account;
        return item;
    }

    static QStringList column(const QTreeWidget *list, int column) {
        // Texts come back in display order, so comparing the list checks the sort order as well as
        // the content.
        QStringList texts;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            texts << list->topLevelItem(r)->text(column);
        return texts;
    }

    // Sends a press and a release to the widget; the lists react to Insert (new), Return (edit)
    // and Delete.
    static void pressKey(QWidget *widget, Qt::Key key) { QTest::keyClick(widget, key); }

    // What a drag of the handle by the user does.
    static void dragSplitter(PanelSplitter *splitter, int leftWidth) {
        // The right pane gets whatever is left after the handle, so the left pane is asked for
        // exactly leftWidth.
        splitter->setSizes({leftWidth, splitter->width() - splitter->handleWidth() - leftWidth});
        // Fails the test if the layout clamped the requested width, for example to a minimum.
        ASSERT_EQ(splitter->sizes().constFirst(), leftWidth);
        // QSplitter emits splitterMoved only for handle drags, not for setSizes, so the signal is
        // emitted here to reach the page's handler as a real drag would.
        emit splitter->splitterMoved(leftWidth, 1);
    }

    static QTreeWidgetItem *rowWithText(QTreeWidget *list, int column, const QString &text) {
        // Returns the first matching row, or nullptr when no row has that text.
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            if (list->topLevelItem(r)->text(column) == text)
                return list->topLevelItem(r);
        return nullptr;
    }
};

// ---------------------------------------------------------------------------
// Whole round: new aquarium, entries through the editors, save, reopen.

TEST_F(TankPagesTest, EntriesPageAndWidthsSurviveSavingAndReopening) {
    // Everything this test enters must come back unchanged after saving and opening the file in a
    // second window.
    auto form = newWindow();
    form->show();

    // An expense through the record editor, started with the Insert key.
    form->setCurrentPage(TTankform::CostsPage);
    // The editor's answer is registered first; the Insert key press opens the editor and runs this
    // handler.
    answerEditors<TCostItemEditForm>([](TCostItemEditForm &editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Ausgaben bearbeiten"));
        EXPECT_EQ(editor.currencyLabel()->text(), QStringLiteral("EUR"));
        editor.dateEdit()->setDate(QDate(2024, 3, 5));
        // The amount uses a decimal comma and shows as "49,90 EUR" in the list.
        editor.amountEdit()->setText(QStringLiteral("49,90"));
        // Combo row 3 is stored as AccountIndex 7, as checked after reopening, so rows of the
        // account box do not equal account indices.
        editor.accountBox()->setCurrentIndex(3);
        editor.textEdit()->setText(QStringLiteral("Heizstab"));
        editor.saveButton()->click();
    });
    QTreeWidget *expenses = form->costsPage()->list(TCostsPage::Expense);
    pressKey(expenses, Qt::Key_Insert);
    ASSERT_EQ(form->tank().Expensedata.Count(), 1);
    // Saving a record marks its account as in use in the program settings.
    EXPECT_TRUE(AppSettings().CostAccounts->Items(3).Inuse);
    EXPECT_EQ(column(expenses, 2), QStringList{"49,90 EUR"});

    // An appointment for this aquarium only.
    form->setCurrentPage(TTankform::SchedulePage);
    answerEditors<TScheduleEditForm>([](TScheduleEditForm &editor) {
        EXPECT_TRUE(editor.allTanksButton()->isChecked()); // preset
        editor.captionEdit()->setText(QStringLiteral("Filter reinigen"));
        // The record is tied to this tank only, so it lands in the tank's Scheduledata and the
        // program schedule stays empty.
        editor.kindButton(1)->setChecked(true);
        editor.countEdit(1)->setText(QStringLiteral("10"));
        editor.currentTankButton()->setChecked(true);
        editor.saveButton()->click();
    });
    form->schedulePage()->newButton()->click();
    ASSERT_EQ(form->tank().Scheduledata.Count(), 1);
    EXPECT_EQ(AppSchedule().Count(), 0);

    // The user drags the tree's splitter.
    form->setCurrentPage(TTankform::StockPage);
    // The drag must reach the document's stored width, not just the widget.
    dragSplitter(form->stockPage()->splitter(), 260);
    EXPECT_EQ(form->panelWidth(TTankform::StockPanel), 260);
    form->setCurrentPage(TTankform::CostsPage);
    // The cost panel keeps its default width; it is recorded so the reopened window can be
    // compared with it.
    const int costWidth = form->panelWidth(TTankform::CostsPanel);

    const QString path = home.path(QStringLiteral("riff.kvn"));
    // Format 1 writes the native .kvn file. An untitled window asks for a name even with
    // SaveTank(false), which consumes this choice.
    FileDialogs::queueChoice({path, 1});
    ASSERT_TRUE(form->SaveTank(false));
    EXPECT_FALSE(FileDialogs::hasQueuedChoices());
    EXPECT_FALSE(form->isModified());
    // After the first native save, the caption changes from the untitled name to the file name.
    EXPECT_EQ(form->caption(), QStringLiteral("riff.kvn"));

    TTankform reopened(nullptr);
    // Opening restores the document, the last page and both panel widths, and leaves the window
    // unmodified.
    ASSERT_TRUE(reopened.openDocument(path));
    EXPECT_FALSE(reopened.isModified());
    EXPECT_EQ(reopened.currentPage(), TTankform::CostsPage);
    EXPECT_EQ(reopened.panelWidth(TTankform::StockPanel), 260);
    EXPECT_EQ(reopened.panelWidth(TTankform::CostsPanel), costWidth);
    const TTank &tank = reopened.tank();
    ASSERT_EQ(tank.Expensedata.Count(), 1);
    EXPECT_EQ(tank.Expensedata.Items(0).Text, QStringLiteral("Heizstab"));
    // Combo row 3 from the editor comes back as account 7.
    EXPECT_EQ(tank.Expensedata.Items(0).AccountIndex, 7);
    EXPECT_EQ(tank.Expensedata.Items(0).Date, toDayNumber(QDate(2024, 3, 5)));
    ASSERT_EQ(tank.Scheduledata.Count(), 1);
    EXPECT_EQ(tank.Scheduledata.Items(0).Caption, QStringLiteral("Filter reinigen"));
    EXPECT_EQ(tank.Scheduledata.Items(0).FCount, 10);
    EXPECT_EQ(tank.Scheduledata.Items(0).Tankname, QStringLiteral("Riff"));
    // The page was refreshed while loading.
    EXPECT_EQ(column(reopened.costsPage()->list(TCostsPage::Expense), 1), QStringList{"Heizstab"});
    // The stored 260 is applied to the stock splitter once the window is shown at this size and
    // the page is selected.
    reopened.resize(1000, 700);
    reopened.show();
    reopened.setCurrentPage(TTankform::StockPage);
    EXPECT_EQ(reopened.stockPage()->splitter()->sizes().constFirst(), 260);
    // The whole round must pass without any message box.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(TankPagesTest, StoredWidthsBelowTheMinimumsAreRaised) {
    struct Case {
        int stored[4];
        int expected[4];
    };
    // Each stored width below its minimum is raised: 99 and 1 become 100, and 349 becomes 350.
    // Widths at or above the minimums, such as 180 or 420, are kept as stored.
    const Case cases[] = {
        {{0, 0, 0, 0}, {100, 100, 100, 350}},
        {{99, 50, 1, 349}, {100, 100, 100, 350}},
        {{180, 250, 300, 420}, {180, 250, 300, 420}},
    };
    for (const Case &c : cases) {
        // Each case writes a fresh tank to the same file, overwriting the previous one.
        TTank tank;
        tank.FPISplit = c.stored[0];
        tank.Eventsplit = c.stored[1];
        tank.StatsSplit = c.stored[2];
        tank.CostSplit = c.stored[3];
        const QString path = home.path(QStringLiteral("widths.kvn"));
        ASSERT_EQ(tank.SaveToFile(path, TankFileFormat::Native), SaveResult::Saved);
        TTankform form(nullptr);
        ASSERT_TRUE(form.openDocument(path));
        // Panel index 3 is the costs panel, whose splitter is also checked to use the raised
        // width.
        for (int panel = 0; panel < 4; ++panel)
            EXPECT_EQ(form.panelWidth(static_cast<TTankform::Panel>(panel)), c.expected[panel])
                << "panel " << panel << " stored " << c.stored[panel];
        EXPECT_EQ(form.costsPage()->splitter()->leftWidth(), c.expected[3]);
    }
}

TEST_F(TankPagesTest, CancelledCloseKeepsWindowAndModifiedFlag) {
    auto form = newWindow();
    form->show();
    // Only the page change makes the document modified, which is what makes close() ask before
    // closing.
    form->setCurrentPage(TTankform::NotesPage); // a page change marks the document
    ASSERT_TRUE(form->isModified());

    // Cancel refuses the close; the window stays visible and keeps its modified flag.
    dialogs.answerNext(Answer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isModified());
    // A window without a file names the tank alone.
    EXPECT_EQ(dialogs.texts(), QStringList{"Datei Riff wurde geändert, möchten Sie speichern?"});

    // Yes, then the save dialog is cancelled: still open and modified.
    dialogs.answerNext(Answer::Yes);
    // An empty choice cancels the save dialog after "Yes", so there is nothing saved and the close
    // is refused.
    FileDialogs::queueChoice({});
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isModified());

    // No: closes without saving.
    dialogs.answerNext(Answer::No);
    EXPECT_TRUE(form->close());
}

TEST_F(TankPagesTest, SavingAsXmlWritesACopyAndLeavesTheWindowsFileAlone) {
    auto form = newWindow();
    form->show();
    form->setCurrentPage(TTankform::NotesPage);
    ASSERT_TRUE(form->isModified());
    // Only the first five bytes are read, which is enough to tell the XML output from the native
    // format.
    const auto startsAsXml = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.read(5) == "<?xml";
    };

    // Untitled: the XML file is written, the window stays untitled and modified.
    FileDialogs::queueChoice({home.path(QStringLiteral("riff")), 2});
    ASSERT_TRUE(form->SaveTank(true));
    EXPECT_TRUE(startsAsXml(home.path(QStringLiteral("riff.xml"))));
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("riff.kvn"))));
    EXPECT_TRUE(form->filePath().isEmpty());
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->caption(), QStringLiteral("UNBENANNT1"));

    // Saved natively, then exported again under the name the dialog made
    // with the native default suffix: the XML goes into riff.xml.
    FileDialogs::queueChoice({home.path(QStringLiteral("riff")), 1});
    ASSERT_TRUE(form->SaveTank(true));
    const QString native = home.path(QStringLiteral("riff.kvn"));
    EXPECT_EQ(form->filePath(), native);
    EXPECT_FALSE(form->isModified());
    QFile nativeFile(native);
    ASSERT_TRUE(nativeFile.open(QIODevice::ReadOnly));
    const QByteArray nativeBytes = nativeFile.readAll();
    nativeFile.close();
    // The old export is removed so that the next check proves the XML is written again.
    QFile::remove(home.path(QStringLiteral("riff.xml")));

    // A notes change through run() makes the window modified again before the export.
    form->run(new TChangeNotesOperation(form->tank(), form->notifier(), QStringLiteral("neu")));
    // Choosing the native path together with the XML format writes riff.xml beside it; riff.kvn
    // must keep its earlier bytes.
    FileDialogs::queueChoice({native, 2});
    ASSERT_TRUE(form->SaveTank(true));
    EXPECT_TRUE(startsAsXml(home.path(QStringLiteral("riff.xml"))));
    ASSERT_TRUE(nativeFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(nativeFile.readAll(), nativeBytes);
    EXPECT_EQ(form->filePath(), native);
    EXPECT_FALSE(form->isUntitled());
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->caption(), QStringLiteral("riff.kvn"));

    // Closing with "Yes" and an XML choice does not count as saved.
    auto untitled = newWindow();
    // A second, untitled window, so the close prompt leads to a save dialog.
    untitled->show();
    untitled->setCurrentPage(TTankform::NotesPage);
    dialogs.answerNext(Answer::Yes);
    // An XML choice while closing writes zu.xml but leaves the window unsaved, so the close is
    // refused.
    FileDialogs::queueChoice({home.path(QStringLiteral("zu")), 2});
    EXPECT_FALSE(untitled->close());
    EXPECT_TRUE(untitled->isVisible());
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("zu.xml"))));
    dialogs.answerNext(Answer::No);
    EXPECT_TRUE(untitled->close());
}

// ---------------------------------------------------------------------------
// "Einnahmen / Ausgaben"

TEST_F(TankPagesTest, IncomeListShowsRecordsAndSortsByEachColumn) {
    auto form = newWindow();
    TTank &tank = form->tank();
    const QDate day(2024, 5, 17);
    addCost(tank.Incomedata, day, 5, "Bärbling", 0);
    // Account 99 has no entry and shows as "UNBEKANNT".
    addCost(tank.Incomedata, day, 20, "Ableger", 99); // unknown account
    addCost(tank.Incomedata, day.addDays(-3), 100, "Zuchtpaar", 1);
    // The fraction moves Bärbling later on the same day. It still sorts after Ableger, because
    // equal dates are ordered by amount, 20 before 5.
    tank.Incomedata.Items(0).Date += 0.9; // later on the same day; still the same date

    form->setCurrentPage(TTankform::CostsPage);
    QTreeWidget *list = form->costsPage()->list(TCostsPage::Income);
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Datum"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Beschreibung"));
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Summe"));
    EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Konto"));

    // Date, newest first; the same date by amount, the larger first.
    EXPECT_EQ(column(list, 1), QStringList({"Ableger", "Bärbling", "Zuchtpaar"}));
    EXPECT_EQ(column(list, 0), QStringList({"17.05.2024", "17.05.2024", "14.05.2024"}));
    EXPECT_EQ(column(list, 2), QStringList({"20,00 EUR", "5,00 EUR", "100,00 EUR"}));
    EXPECT_EQ(column(list, 3), QStringList({"UNBEKANNT", "Fische", "Pflanzen"}));
    // RecordRole keeps the record's position in Incomedata. Bärbling is shown in row 1 but is
    // record 0, so editing and deleting go through this value, not through the row number.
    EXPECT_EQ(list->topLevelItem(1)->data(0, TCostsPage::RecordRole).toInt(), 0);
    // The tooltip on the account column repeats the record's description.
    EXPECT_EQ(list->topLevelItem(1)->toolTip(3), QStringLiteral("Bärbling"));
    EXPECT_TRUE(list->topLevelItem(0)->textAlignment(2) & Qt::AlignRight);

    // Column 1 sorts descriptions alphabetically, and column 2 sorts amounts largest first (100,
    // 20, 5). Column 3 sorts account names: Fische, Pflanzen, UNBEKANNT.
    const struct {
        int column;
        QStringList texts;
    } sorts[] = {
        {1, {"Ableger", "Bärbling", "Zuchtpaar"}},
        {2, {"Zuchtpaar", "Ableger", "Bärbling"}},
        {3, {"Bärbling", "Zuchtpaar", "Ableger"}},
    };
    for (const auto &s : sorts) {
        // Emitting sectionClicked has the same effect as a click on that header section.
        emit list->header()->sectionClicked(s.column);
        EXPECT_EQ(form->costsPage()->sortColumn(TCostsPage::Income), s.column);
        EXPECT_EQ(column(list, 1), s.texts) << "column " << s.column;
    }
    // The other list keeps its own order.
    EXPECT_EQ(form->costsPage()->sortColumn(TCostsPage::Expense), 0);
    // With entries there is something to print.
    EXPECT_TRUE(form->costsPage()->printButton()->isEnabled());
}

TEST_F(TankPagesTest, DescriptionColumnFollowsTheListWidth) {
    auto form = newWindow();
    form->show();
    form->setCurrentPage(TTankform::CostsPage);
    QTreeWidget *list = form->costsPage()->list(TCostsPage::Income);
    // The first splitter position gives a wide list and the second a narrow one, so both branches
    // of the width rule are checked.
    for (const int panel : {700, 380}) {
        form->costsPage()->splitter()->setLeftWidth(panel);
        // Resize events must be handled before the list width and column width are read.
        QCoreApplication::processEvents();
        // Lists wider than 420 give the description their width minus 300, for example 600 gives
        // 300; narrower lists fix it at 120.
        const int expected = list->width() > 420 ? list->width() - 300 : 120;
        EXPECT_EQ(list->columnWidth(1), expected) << "list width " << list->width();
    }
    // The last step used the narrow panel, so the description column stays at the fixed 120.
    EXPECT_EQ(list->columnWidth(1), 120);
}

TEST_F(TankPagesTest, ResizingTheWindowGivesTheIncomePanelHalfItsWidth) {
    // A new window starts with half its width.
    auto form = newWindow();
    form->show();
    // Half of the 1000-pixel window.
    EXPECT_EQ(form->panelWidth(TTankform::CostsPanel), 500);
    // Clears the modified flag, so the final check shows that resizing does not mark the document.
    form->markSaved();
    form->resize(1200, 700);
    // Resizing recomputes the panel width as half the window: 1200 gives 600.
    EXPECT_EQ(form->panelWidth(TTankform::CostsPanel), 600);
    EXPECT_EQ(form->costsPage()->splitter()->leftWidth(), 600);
    EXPECT_FALSE(form->isModified());

    // An opened window shows the width of its document until it is resized.
    TTank tank;
    tank.CostSplit = 420;
    const QString path = home.path(QStringLiteral("breit.kvn"));
    ASSERT_EQ(tank.SaveToFile(path), SaveResult::Saved);
    TTankform opened(nullptr);
    ASSERT_TRUE(opened.openDocument(path));
    opened.resize(1000, 700);
    opened.show();
    // Before any resize, the stored 420 is kept even though half of 1000 would be 500.
    EXPECT_EQ(opened.panelWidth(TTankform::CostsPanel), 420);
    opened.setCurrentPage(TTankform::CostsPage);
    opened.markSaved();
    EXPECT_EQ(opened.costsPage()->splitter()->sizes().constFirst(), 420);
    // The first resize replaces the stored width: 900 gives 450.
    opened.resize(900, 700);
    EXPECT_EQ(opened.panelWidth(TTankform::CostsPanel), 450);
    EXPECT_EQ(opened.costsPage()->splitter()->sizes().constFirst(), 450);
    EXPECT_FALSE(opened.isModified());
}

TEST_F(TankPagesTest, CostCommandsEditAndDeleteTheChosenRecord) {
    auto form = newWindow();
    form->show();
    TTank &tank = form->tank();
    addCost(tank.Incomedata, QDate(2024, 1, 2), 8, "Garnelen", 2);
    addCost(tank.Incomedata, QDate(2024, 1, 9), 12.5L, "Schnecken", 2);
    form->setCurrentPage(TTankform::CostsPage);
    form->markSaved();
    TCostsPage *page = form->costsPage();
    QTreeWidget *list = page->list(TCostsPage::Income);
    // Without a selected row there is nothing to edit.
    EXPECT_FALSE(page->editButton(TCostsPage::Income)->isEnabled());

    // Enter edits the selected row (the newest: "Schnecken", record 1).
    list->setCurrentItem(list->topLevelItem(0));
    ASSERT_TRUE(page->editButton(TCostsPage::Income)->isEnabled());
    answerEditors<TCostItemEditForm>([](TCostItemEditForm &editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Einnahmen bearbeiten"));
        EXPECT_EQ(editor.textEdit()->text(), QStringLiteral("Schnecken"));
        editor.amountEdit()->setText(QStringLiteral("15"));
        editor.saveButton()->click();
    });
    // Return opens the editor for the selected row, and the edit goes to record 1.
    pressKey(list, Qt::Key_Return);
    EXPECT_EQ(tank.Incomedata.Items(1).Amount, 15.0L);
    EXPECT_TRUE(form->isModified());
    // Saving marks account 2 as in use, just as a new record does.
    EXPECT_TRUE(AppSettings().CostAccounts->Items(2).Inuse);

    // A cancelled new entry adds nothing.
    answerEditors<TCostItemEditForm>([](TCostItemEditForm &editor) {
        editor.textEdit()->setText(QStringLiteral("verworfen"));
        editor.cancelButton()->click();
    });
    page->newButton(TCostsPage::Income)->click();
    EXPECT_EQ(tank.Incomedata.Count(), 2);

    // Delete asks with date, amount and currency; No keeps, Yes removes.
    list->setCurrentItem(list->topLevelItem(1)); // "Garnelen", record 0
    // "No" to the delete question keeps the record.
    dialogs.answerNext(Answer::No);
    pressKey(list, Qt::Key_Delete);
    EXPECT_EQ(tank.Incomedata.Count(), 2);
    dialogs.answerNext(Answer::Yes);
    // The delete button asks the same question as the Delete key.
    page->deleteButton(TCostsPage::Income)->click();
    ASSERT_EQ(tank.Incomedata.Count(), 1);
    EXPECT_EQ(tank.Incomedata.Items(0).Text, QStringLiteral("Schnecken"));
    // The first message, answered "No", already showed the date, the formatted amount and the
    // currency.
    EXPECT_EQ(dialogs.texts().constFirst(),
              QStringLiteral("Soll dieser Einnahmen-Eintrag vom 02.01.2024 (8,00 EUR) mit allen "
                             "Daten gelöscht werden?"));
    EXPECT_EQ(column(list, 1), QStringList{"Schnecken"});

    // A row whose record has gone is refused.
    dialogs.clear();
    list->setCurrentItem(list->topLevelItem(0));
    // Clearing the list under the page leaves the selected row pointing at a record that no longer
    // exists.
    tank.Incomedata.Clear();
    page->editEntry(TCostsPage::Income);
    page->deleteEntry(TCostsPage::Income);
    // Edit and delete both report the same range error instead of acting on the missing record.
    EXPECT_EQ(dialogs.texts(), QStringList({"Error: Index of Incomelist out of range",
                                            "Error: Index of Incomelist out of range"}));
}

// ---------------------------------------------------------------------------
// "Termine"

TEST_F(TankPagesTest, AppointmentListMarksDaysAndKeepsAutomaticRowsReadOnly) {
    auto form = newWindow();
    form->show();
    TTank &tank = form->tank();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // The last water change is 14 days before the first of the month, with a 14-day interval. Due
    // days fall on the 1st and the 15th of this month.
    tank.Date = toDayNumber(first.addDays(-14)); // water change every 14 days
    tank.Waterchange = 14;
    TScheduleitem &once = tank.Scheduledata.Add();
    once.Caption = QStringLiteral("Osmoseanlage");
    once.Text = QStringLiteral("Membran prüfen");
    once.Kind = 0;
    once.StartDate = toDayNumber(first.addMonths(1).addDays(2));
    // NoEndDate means the appointment does not end.
    once.EndDate = NoEndDate;

    form->setCurrentPage(TTankform::SchedulePage);
    TSchedulePage *page = form->schedulePage();
    QTreeWidget *list = page->list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Document appointments show their Kind in column 0. The computed water change shows "AUTO"
    // and comes after them.
    EXPECT_EQ(column(list, 0), QStringList({"0", "AUTO"}));
    EXPECT_EQ(column(list, 1), QStringList({"Osmoseanlage", "Wasserwechsel"}));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Membran prüfen"));
    // The recurrence column uses DescribeRecurrence; a one-time appointment starts with "Am ".
    EXPECT_EQ(list->topLevelItem(0)->text(3), DescribeRecurrence(once));
    EXPECT_TRUE(list->topLevelItem(0)->text(3).startsWith(QStringLiteral("Am ")));
    EXPECT_TRUE(list->topLevelItem(1)->toolTip(1).startsWith(QStringLiteral(
        "AUTO-TERMIN: Dieser Termin wurde automatisch anhand der Terminberechnung")));

    // Calendars: this month and the next; the due days are bold.
    QCalendarWidget *c1 = page->calendar(0);
    QCalendarWidget *c2 = page->calendar(1);
    EXPECT_EQ(c1->monthShown(), today.month());
    EXPECT_EQ(c2->monthShown(), first.addMonths(1).month());
    const auto bold = [](QCalendarWidget *c, QDate d) {
        return c->dateTextFormat(d).fontWeight() == QFont::Bold;
    };
    EXPECT_TRUE(bold(c1, first));             // water change
    EXPECT_TRUE(bold(c1, first.addDays(14))); // water change
    EXPECT_FALSE(bold(c1, first.addDays(1)));
    EXPECT_TRUE(bold(c2, first.addMonths(1).addDays(2))); // the appointment

    // Turning the first calendar moves the second and marks again.
    const QDate later = first.addMonths(1);
    // Turning the first calendar also moves the second to the month after it. The new month gets
    // its marks, including the appointment's day.
    c1->setCurrentPage(later.year(), later.month());
    EXPECT_EQ(c2->monthShown(), later.addMonths(1).month());
    EXPECT_TRUE(bold(c1, later.addDays(2)));

    // An AUTO row can be selected (the calendar jumps) but not edited or deleted.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_FALSE(page->editButton()->isEnabled());
    EXPECT_FALSE(page->deleteButton()->isEnabled());
    // Selecting the AUTO row moves the calendar to the first of the month, a water-change day.
    EXPECT_EQ(c1->selectedDate(), first);
    pressKey(list, Qt::Key_Delete);
    pressKey(list, Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Selecting the appointment jumps to its day; its row gets the mark.
    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(page->editButton()->isEnabled());
    // Selecting the appointment moves the first calendar to its day, and the second follows one
    // month later.
    EXPECT_EQ(c1->selectedDate(), first.addMonths(1).addDays(2));
    EXPECT_EQ(c2->monthShown(), first.addMonths(2).month());
    // Only the selected row carries the icon.
    EXPECT_FALSE(list->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(list->topLevelItem(1)->icon(0).isNull());

    // Delete asks first.
    dialogs.answerNext(Answer::Yes);
    // Delete asks first; "Yes" removes the record and leaves only the AUTO row.
    pressKey(list, Qt::Key_Delete);
    EXPECT_EQ(dialogs.texts(), QStringList{"Soll dieser Termin gelöscht werden?"});
    EXPECT_EQ(tank.Scheduledata.Count(), 0);
    EXPECT_EQ(column(list, 0), QStringList{"AUTO"});
}

TEST_F(TankPagesTest, AppointmentsForAllTanksGoToTheSavedProgramSchedule) {
    auto form = newWindow();
    form->show();
    form->setCurrentPage(TTankform::SchedulePage);
    form->markSaved();
    TSchedulePage *page = form->schedulePage();

    // New, "Alle Aquarien" (preset).
    answerEditors<TScheduleEditForm>([](TScheduleEditForm &editor) {
        EXPECT_EQ(editor.tankLabel()->text(), QStringLiteral("(Riff)"));
        editor.captionEdit()->setText(QStringLiteral("Vorräte prüfen"));
        editor.saveButton()->click();
    });
    // The spy is attached before the Insert key press, so it sees the single outsideChange emitted
    // for the new appointment.
    QSignalSpy outside(form.get(), &TTankform::outsideChange);
    pressKey(page->list(), Qt::Key_Insert);
    ASSERT_EQ(AppSchedule().Count(), 1);
    EXPECT_EQ(AppSchedule().Items(0).Tankname, QStringLiteral("ALLE"));
    EXPECT_EQ(form->tank().Scheduledata.Count(), 0);
    // No change of this aquarium, nothing to undo; the caption says so.
    EXPECT_FALSE(form->isModified());
    EXPECT_FALSE(form->undoStack()->canUndo());
    ASSERT_EQ(outside.count(), 1);
    EXPECT_EQ(outside.at(0).at(0).toString(),
              QStringLiteral("Termin für alle Aquarien hinzufügen (nicht rückgängig zu machen)"));

    // Edited from "Aktuelles Aquarium" to "Alle Aquarien": it moves.
    TScheduleitem &own = form->tank().Scheduledata.Add();
    own.Caption = QStringLiteral("Licht");
    own.Tankname = QStringLiteral("Riff");
    own.Tankfile = QStringLiteral("/x/riff.kvn");
    own.EndDate = NoEndDate;
    page->FillScheduleList();
    page->list()->setCurrentItem(rowWithText(page->list(), 1, QStringLiteral("Licht")));
    answerEditors<TScheduleEditForm>([](TScheduleEditForm &editor) {
        EXPECT_TRUE(editor.currentTankButton()->isChecked());
        editor.allTanksButton()->setChecked(true);
        editor.saveButton()->click();
    });
    // Switching to "all tanks" moves the record: it leaves the tank, which marks the document, and
    // is appended to the program schedule.
    page->editButton()->click();
    EXPECT_EQ(form->tank().Scheduledata.Count(), 0);
    EXPECT_TRUE(form->isModified());
    ASSERT_EQ(AppSchedule().Count(), 2);
    const TScheduleitem &moved = AppSchedule().Items(1);
    EXPECT_EQ(moved.Caption, QStringLiteral("Licht"));
    // The moved record is flagged as belonging to the program schedule, and its tank name and tank
    // file are cleared.
    EXPECT_TRUE(moved.IsAppSchedule);
    EXPECT_TRUE(moved.Tankname.isEmpty());
    EXPECT_TRUE(moved.Tankfile.isEmpty());

    // The program schedule file holds both.
    TSchedule saved;
    // The program schedule file is read back from disk to prove that both appointments were
    // written to it.
    ASSERT_EQ(saved.LoadFromFile(processValues().ScheduleFileName), LoadResult::Loaded);
    ASSERT_EQ(saved.Count(), 2);
    EXPECT_EQ(saved.Items(0).Caption, QStringLiteral("Vorräte prüfen"));
    EXPECT_EQ(saved.Items(1).Caption, QStringLiteral("Licht"));
}

// The calendars are made when the page is first shown; until then the page
// and the window have the sizes they have with them, and a change of the
// schedule made before shows in them.
TEST_F(TankPagesTest, CalendarsMadeOnFirstShowKeepTheSizesAndTheMarks) {
    auto form = newWindow();
    TSchedulePage *page = form->schedulePage();
    // No calendar exists before the schedule page has been shown.
    EXPECT_TRUE(page->findChildren<QCalendarWidget *>().isEmpty());
    // The size hints are recorded before the calendars exist, to compare them afterwards.
    const QSize windowHint = form->sizeHint();
    const QSize windowMinimum = form->minimumSizeHint();
    const QSize pageHint = page->sizeHint();
    const QSize pageMinimum = page->minimumSizeHint();

    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    auto item = std::make_unique<TScheduleitem>();
    item->Caption = QStringLiteral("Filter");
    item->Kind = 0; // once
    item->StartDate = toDayNumber(first.addDays(3));
    item->EndDate = NoEndDate;
    // The appointment is added while the calendars do not yet exist; they must still mark its day
    // once created.
    form->run(new TAddAppointmentOperation(form->tank(), form->notifier(), std::move(item)));

    form->show();
    // Switching away and back shows the schedule page, which creates both calendars.
    form->setCurrentPage(TTankform::StockPage);
    form->setCurrentPage(TTankform::SchedulePage);
    QCalendarWidget *calendar = page->calendar(0);
    ASSERT_EQ(page->findChildren<QCalendarWidget *>().size(), 2);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_TRUE(page->calendar(1)->isVisible());
    EXPECT_TRUE(isMarkedDay(*calendar, first.addDays(3)));
    EXPECT_FALSE(isMarkedDay(*calendar, first.addDays(4)));
    // Creating the calendars changes no size hint of the page or the window.
    EXPECT_EQ(page->sizeHint(), pageHint);
    EXPECT_EQ(page->minimumSizeHint(), pageMinimum);
    EXPECT_EQ(form->sizeHint(), windowHint);
    EXPECT_EQ(form->minimumSizeHint(), windowMinimum);
}

TEST_F(TankPagesTest, AppointmentAddedAfterOpeningOnThatPageMarksTheDocument) {
    // A document that opens on its appointment page is not modified; adding
    // an appointment to it must be.
    TTank stored;
    // The stored last page makes the document open on the appointment page without being marked
    // modified.
    stored.Lastpage = TTankform::SchedulePage;
    const QString path = home.path(QStringLiteral("termine.kvn"));
    ASSERT_EQ(stored.SaveToFile(path, TankFileFormat::Native), SaveResult::Saved);
    TTankform form(nullptr);
    ASSERT_TRUE(form.openDocument(path));
    ASSERT_EQ(form.currentPage(), TTankform::SchedulePage);
    ASSERT_FALSE(form.isModified());
    answerEditors<TScheduleEditForm>([](TScheduleEditForm &editor) {
        editor.captionEdit()->setText(QStringLiteral("Wasser testen"));
        editor.currentTankButton()->setChecked(true);
        editor.saveButton()->click();
    });
    // Starting a new appointment directly, rather than through a key or button, must still mark
    // the document.
    form.schedulePage()->newAppointment();
    EXPECT_EQ(form.tank().Scheduledata.Count(), 1);
    EXPECT_TRUE(form.isModified());
    // An appointment for the current tank records the file path the window was opened from.
    EXPECT_EQ(form.tank().Scheduledata.Items(0).Tankfile, path);
}

// ---------------------------------------------------------------------------
// "Tiere&&Pflanzen"

TEST_F(TankPagesTest, SpeciesTreeGroupsSpeciesWithStockAndShowsTheirViews) {
    auto form = newWindow();
    TTank &tank = form->tank();
    // Builds a species of the given kind with both names and appends it to the list, returning the
    // stored item.
    auto addSpecies = [](TFPI &list, int kind, const char *lat, const char *com) -> TFPIItem & {
        auto species = std::make_unique<TFPIItem>(kind);
        species->LatName = QString::fromUtf8(lat);
        species->ComName = QString::fromUtf8(com);
        return list.Add(std::move(species));
    };
    TFPIItem &betta = addSpecies(tank.Fishdata, 0, "Betta splendens", "Kampffisch");
    addSpecies(tank.Fishdata, 0, "Ancistrus sp.", "Zwergantennenwels");
    addSpecies(tank.Plantdata, 1, "Anubias barteri", "Speerblatt");
    // A stock entry under Betta; it appears in the tree as a child node of the species.
    TStockListItem &stock = betta.StockList.Add();
    stock.Date = toDayNumber(QDate(2024, 4, 1));
    stock.mQty = 1;

    form->setCurrentPage(TTankform::StockPage);
    QTreeWidget *tree = form->stockPage()->tree();
    // One root with three groups; the "Wirbellose" group is shown even though it has no species.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Tiere und Pflanzen"));
    ASSERT_EQ(root->childCount(), 3);
    QTreeWidgetItem *fish = root->child(0);
    EXPECT_EQ(fish->text(0), QStringLiteral("Fische"));
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Pflanzen"));
    EXPECT_EQ(root->child(2)->text(0), QStringLiteral("Wirbellose"));
    // Sorted by Latin name (name mode 0); the document keeps its order and
    // each node the position of its species there.
    ASSERT_EQ(fish->childCount(), 2);
    EXPECT_EQ(fish->child(0)->text(0), QStringLiteral("Ancistrus sp."));
    EXPECT_EQ(fish->child(1)->text(0), QStringLiteral("Betta splendens"));
    EXPECT_EQ(tank.Fishdata.Items(0).LatName, QStringLiteral("Betta splendens"));
    EXPECT_EQ(fish->child(0)->data(0, TStockPage::IndexRole).toInt(), 1);
    EXPECT_EQ(fish->child(1)->data(0, TStockPage::IndexRole).toInt(), 0);
    ASSERT_EQ(fish->child(1)->childCount(), 1);
    QTreeWidgetItem *stockNode = fish->child(1)->child(0);
    EXPECT_EQ(stockNode->text(0), QStringLiteral("Besatz vom 01.04.2024"));
    // KindRole tells the node types apart; this node is a fish stock entry.
    EXPECT_EQ(stockNode->data(0, TStockPage::KindRole).toInt(), TStockPage::FishStockNode);
    EXPECT_TRUE(root->isExpanded() && fish->isExpanded());
    // After a fill, the root is selected and shows Frtempl.htm.
    EXPECT_EQ(tree->currentItem(), root);
    EXPECT_EQ(form->stockPage()->shownTemplate(), QStringLiteral("Frtempl.htm"));

    // Each node type shows its own template: group nodes, species nodes and stock nodes each use a
    // different file.
    const struct {
        QTreeWidgetItem *node;
        const char *templateFile;
    } views[] = {
        {root->child(1), "pmtempl.htm"}, {fish->child(1), "fdtempl.htm"},
        {stockNode, "fstempl.htm"},      {root->child(1)->child(0), "pdtempl.htm"},
        {root->child(2), "imtempl.htm"},
    };
    for (const auto &v : views) {
        tree->setCurrentItem(v.node);
        EXPECT_EQ(form->stockPage()->shownTemplate(), QString::fromLatin1(v.templateFile));
    }
    tree->setCurrentItem(fish->child(1));
    // The view shows the template filled with the selected species' data.
    EXPECT_TRUE(form->stockPage()->view()->toPlainText().contains(QStringLiteral("Betta")));
    EXPECT_TRUE(dialogs.shown().isEmpty()); // every template was found

    // A refill keeps the selected position, or that of the parent.
    tree->setCurrentItem(stockNode);
    // A refill with these arguments keeps the stock node selected, along with its template.
    form->FillStockTree(true, false);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Besatz vom 01.04.2024"));
    EXPECT_EQ(form->stockPage()->shownTemplate(), QStringLiteral("fstempl.htm"));
    // With the second argument true, the selection goes to the stock node's parent species.
    form->FillStockTree(true, true);
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Betta splendens"));

    // Name mode 1: common names, sorted by them.
    AppSettings().NameSettings = 1;
    form->FillStockTree(false, false);
    // A refill with the first argument false puts the selection back on the root.
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    QTreeWidgetItem *fishAgain = tree->topLevelItem(0)->child(0);
    EXPECT_EQ(fishAgain->child(0)->text(0), QStringLiteral("Kampffisch"));
    EXPECT_EQ(fishAgain->child(1)->text(0), QStringLiteral("Zwergantennenwels"));
}

TEST_F(TankPagesTest, MovingTheTreeSplitterMarksTheDocumentUnlessLoading) {
    auto form = newWindow();
    form->show();
    form->setCurrentPage(TTankform::StockPage);
    form->markSaved();
    PanelSplitter *splitter = form->stockPage()->splitter();
    // While Loading is set, a splitter move does not mark the document.
    form->tank().Loading = true;
    emit splitter->splitterMoved(150, 1);
    EXPECT_FALSE(form->isModified());
    form->tank().Loading = false;
    // Once loading has ended, a drag marks the document and stores the width.
    dragSplitter(splitter, 210);
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->panelWidth(TTankform::StockPanel), 210);
}

} // namespace
