/*
 * Tests the stock and species editors against a real tank window through the entry points
 * EditStockEntry and EditSpecies. A dialog runner hands each modal dialog to the handler the test
 * set for its type. Checks cover the events, expenses and income a stock change books, and that
 * each saved edit is a single undo step. They also check that cancelled, refused or unchanged
 * edits leave the stored document byte for byte as before. The fixture fixes today's date so dates
 * that default to today are predictable, and compares documents through a serialized snapshot that
 * includes the cost accounts.
 */
#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "operations/operation.h"
#include "settings/settings.h"
#include "species/fishdb.h"
#include "species/plantdb.h"
#include "species/speciesdb.h"
#include "species/ui/speciespicker.h"
#include "stock/ui/deletereasonform.h"
#include "stock/ui/specieseditform.h"
#include "stock/ui/stockedit.h"
#include "stock/ui/stocklisteditform.h"
#include "storage/bexbinarystreamdata.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/pictureeditdialog.h"
#include "tankwindow/ui/pictureeditor.h"
#include "tankwindow/ui/tankform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;

namespace {

// Reported as the current day while each test runs, through the override set in SetUp and cleared
// in TearDown.
const QDate Today(2026, 3, 14);

// A window with one fish species "Paracheirodon innesi" holding one stock
// entry of 2 males at 3.00 each, entered on 1 March 2026. Modal dialogs are
// answered by the handlers a test sets; a dialog without a handler is
// cancelled.
class StockEditorTest : public test::PageTest {
protected:
    // The window starts as a new document holding one fish species with one entry. The stored
    // pointer to the species stays valid because the list keeps the item it was given.
    void SetUp() override {
        PageTest::SetUp();
        setTodayOverride(Today);
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        TFPIItem &fish = form->tank().Fishdata.Add(std::make_unique<TFPIItem>(0));
        fish.LatName = QStringLiteral("Paracheirodon innesi");
        fish.ComName = QStringLiteral("Neon");
        TStockListItem &entry = fish.StockList.Add();
        entry.Date = toDayNumber(QDate(2026, 3, 1));
        entry.mQty = 2;
        entry.mPrice = 3.0;
        species = &fish;
        // The runner receives every dialog instead of running it, so a dialog's result is whatever
        // its handler left. Each reason dialog's mode is logged before its handler runs, so tests
        // can check which question was asked even without a handler.
        setDialogRunner([this](QDialog &dialog) {
            if (auto *reason = dynamic_cast<TDeleteReasonForm *>(&dialog)) {
                reasonModes << reason->mode();
                if (onReason)
                    onReason(*reason);
            } else if (auto *stock = dynamic_cast<TStockEditFormBase *>(&dialog)) {
                if (onStock)
                    onStock(*stock);
            } else if (auto *editor = dynamic_cast<TSpeciesEditForm *>(&dialog)) {
                if (onSpecies)
                    onSpecies(*editor);
            } else if (auto *picture = dynamic_cast<TPictureEditDialog *>(&dialog)) {
                picture->nameEdit()->setText(QStringLiteral("Neon"));
                picture->saveButton()->click();
            } else {
                // Any other dialog type fails the test rather than being silently cancelled.
                ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
            }
            return dialog.result();
        });
    }

    // Clears the date override and destroys the window before the base teardown, so the next test
    // starts without this test's date or window.
    void TearDown() override {
        setTodayOverride(QDate());
        form.reset();
        PageTest::TearDown();
    }

    // The document and the accounts of its settings, as stored.
    QByteArray snapshot() const {
        // Writes the document tree and the cost accounts in their stored binary form and
        // concatenates them, so equal snapshots mean nothing that is stored has changed.
        TBexBinaryStreamData document;
        form->tank().WriteToTree(document);
        TBexBinaryStreamData accounts;
        form->tank().Settings().CostAccounts->WriteToTag(accounts);
        return document.SaveToBytes() + accounts.SaveToBytes();
    }

    // The cell must already hold an item; only its text is replaced.
    static void setCell(QTableWidget *grid, int row, int column, const QString &text) {
        grid->item(row, column)->setText(text);
    }

    // Looks an account up by its number rather than its position, and gives null when there is
    // none.
    static const TCostAccountItem *account(const TTank &tank, int number) {
        const TCostAccountList &accounts = *tank.Settings().CostAccounts;
        const int index = accounts.IndexOfAccount(number);
        return index < 0 ? nullptr : &accounts.Items(index);
    }

    std::unique_ptr<TTankform> form;
    TFPIItem *species = nullptr;
    // Handlers for the next stock, reason or species dialog; while one is empty, its dialog is
    // left unaccepted.
    std::function<void(TStockEditFormBase &)> onStock;
    std::function<void(TDeleteReasonForm &)> onReason;
    std::function<void(TSpeciesEditForm &)> onSpecies;
    // The mode of each reason dialog shown, in order.
    QList<TDeleteReasonForm::Mode> reasonModes;
};

// Raising the males from 2 to 5 at 3.00 each, with purchase as the reason, books an event with the
// difference 3 and an expense of 3 × 3.00 = 9.00. All of this is one undo step that restores the
// snapshot exactly.
TEST_F(StockEditorTest, RaisingMalesWithPurchaseIsOneUndoableOperation) {
    const QByteArray before = snapshot();
    const int eventsBefore = form->tank().Eventdata.Count();
    onStock = [](TStockEditFormBase &window) {
        auto &animals = dynamic_cast<TStocklisteditform &>(window);
        EXPECT_EQ(animals.detailsGrid()->item(0, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(animals.detailsGrid()->item(0, 2)->text(), QStringLiteral("3,00"));
        EXPECT_EQ(window.dateEdit()->text(), QStringLiteral("01.03.2026"));
        EXPECT_TRUE(window.deleteButton()->isVisibleTo(&window));
        setCell(animals.detailsGrid(), 0, 0, QStringLiteral("5"));
        window.saveButton()->click();
    };
    onReason = [](TDeleteReasonForm &reason) {
        // The reason dialog defaults its date to the stock entry's date, and the event and expense
        // take that date.
        EXPECT_EQ(reason.dateEdit()->date(), QDate(2026, 3, 1)); // the entry's date
        reason.setReason(TDeleteReasonForm::Purchase);
        reason.notesEdit()->setPlainText(QStringLiteral("Zoo Meier"));
        reason.okButton()->click();
    };

    // Returns true because the edit was saved; a raise asks the reason in Add mode.
    ASSERT_TRUE(EditStockEntry(*form, *species, 0));
    ASSERT_EQ(reasonModes, QList<TDeleteReasonForm::Mode>{TDeleteReasonForm::Mode::Add});
    const TTank &tank = form->tank();
    EXPECT_EQ(form->undoStack()->count(), 1);
    EXPECT_EQ(species->StockList.Items(0).mQty, 5);
    ASSERT_EQ(tank.Eventdata.Count(), eventsBefore + 1);
    const TEventItem &event = tank.Eventdata.Items(tank.Eventdata.Count() - 1);
    EXPECT_EQ(event.Date, toDayNumber(QDate(2026, 3, 1)));
    ASSERT_EQ(event.UserEvents.Count(), 1);
    const TUsereventItem &added = event.UserEvents.Items(0);
    EXPECT_EQ(added.EventIndex, 4);
    EXPECT_EQ(added.Value, 3);
    // The comment lists the change for each class, then a blank line, then the notes typed in the
    // reason dialog.
    EXPECT_EQ(added.Comment,
              QStringLiteral("3 Männchen\r\n0 Weibchen\r\n0 Jungtiere\r\n\r\nZoo Meier"));
    EXPECT_EQ(added.Latname, QStringLiteral("Paracheirodon innesi"));
    ASSERT_EQ(tank.Expensedata.Count(), 1);
    // (5 − 2) males × 3.00 gives 9.00.
    EXPECT_DOUBLE_EQ(static_cast<double>(tank.Expensedata.Items(0).Amount), 9.0);
    EXPECT_EQ(tank.Expensedata.Items(0).AccountIndex, 0);
    EXPECT_EQ(tank.Expensedata.Items(0).Date, toDayNumber(QDate(2026, 3, 1)));
    ASSERT_NE(account(tank, 0), nullptr);
    // Booking the expense marks the account as in use; undo reverts this too, since the snapshot
    // includes the accounts.
    EXPECT_TRUE(account(tank, 0)->Inuse);

    // Undo returns to the clean state and the exact stored bytes; redo reapplies the same count
    // and the single expense.
    form->undoStack()->undo();
    EXPECT_TRUE(snapshot() == before) << "the document changed";
    EXPECT_TRUE(form->undoStack()->isClean());
    form->undoStack()->redo();
    EXPECT_EQ(species->StockList.Items(0).mQty, 5);
    EXPECT_EQ(form->tank().Expensedata.Count(), 1);
}

// Add mode preselects purchase and hides the sale field. Remove mode preselects death and enables
// the sale field only while sale is chosen.
TEST_F(StockEditorTest, ReasonDialogModesAndSaleField) {
    TDeleteReasonForm add(TDeleteReasonForm::Mode::Add, QDate(2026, 1, 2), QStringLiteral("EUR"));
    EXPECT_EQ(add.windowTitle(),
              QStringLiteral("Besatz wurde bearbeitet - Ein Ereignis kann erzeugt werden."));
    EXPECT_EQ(add.reasonGroup()->title(), QStringLiteral("Grund für das Hinzufügen"));
    EXPECT_TRUE(add.reasonButton(TDeleteReasonForm::Purchase)->isChecked());
    EXPECT_EQ(add.reasonButton(TDeleteReasonForm::NoReason)->text(),
              QStringLiteral("Keine Angabe (Ein Neubesatz-Ereignis wird angelegt)"));
    EXPECT_FALSE(add.saleEdit()->isVisibleTo(&add));
    EXPECT_EQ(add.noEventButton()->text(), QStringLiteral("&kein Ereignis erzeugen"));
    EXPECT_EQ(add.dateEdit()->text(), QStringLiteral("02.01.2026"));

    TDeleteReasonForm remove(TDeleteReasonForm::Mode::Remove, QDate(2026, 1, 2),
                             QStringLiteral("EUR"));
    EXPECT_EQ(remove.reasonGroup()->title(), QStringLiteral("Gründe für das Löschen"));
    EXPECT_TRUE(remove.reasonButton(TDeleteReasonForm::Death)->isChecked());
    EXPECT_EQ(remove.saleLabel()->text(), QStringLiteral("Bei Verkauf hier Erlös eintragen:"));
    EXPECT_FALSE(remove.saleEdit()->isEnabled());
    remove.reasonButton(TDeleteReasonForm::Sold)->click();
    EXPECT_TRUE(remove.saleEdit()->isEnabled());
    remove.saleEdit()->setText(QStringLiteral("12,5"));
    remove.reasonButton(TDeleteReasonForm::GivenAway)->click();
    EXPECT_FALSE(remove.saleEdit()->isEnabled());
    // The typed amount stays when the field is disabled again.
    EXPECT_DOUBLE_EQ(remove.saleAmount(), 12.5);
}

// Lowering the males from 2 to 1 asks in Remove mode. Choosing no event keeps the new count but
// books neither an event nor income, even with a sale amount typed.
TEST_F(StockEditorTest, NoEventKeepsTheChangedEntryWithoutEventOrCost) {
    const int eventsBefore = form->tank().Eventdata.Count();
    onStock = [](TStockEditFormBase &window) {
        setCell(dynamic_cast<TStocklisteditform &>(window).detailsGrid(), 0, 0,
                QStringLiteral("1"));
        window.saveButton()->click();
    };
    onReason = [](TDeleteReasonForm &reason) {
        reason.reasonButton(TDeleteReasonForm::Sold)->click();
        reason.saleEdit()->setText(QStringLiteral("4"));
        reason.noEventButton()->click();
    };
    ASSERT_TRUE(EditStockEntry(*form, *species, 0));
    EXPECT_EQ(reasonModes, QList<TDeleteReasonForm::Mode>{TDeleteReasonForm::Mode::Remove});
    EXPECT_EQ(species->StockList.Items(0).mQty, 1);
    EXPECT_EQ(form->tank().Eventdata.Count(), eventsBefore);
    EXPECT_EQ(form->tank().Incomedata.Count(), 0);
}

// Deleting the whole entry asks for confirmation first. The reason dialog then defaults to today
// rather than the entry's date, and a sale of 5 books an event and income of 5.00 dated today.
TEST_F(StockEditorTest, SellingOneWithTheWholeEntryDeleted) {
    onStock = [this](TStockEditFormBase &window) {
        dialogs.answerNext(UserDialogs::Answer::Yes);
        window.deleteButton()->click();
    };
    onReason = [](TDeleteReasonForm &reason) {
        EXPECT_EQ(reason.dateEdit()->date(), Today);
        reason.reasonButton(TDeleteReasonForm::Sold)->click();
        reason.saleEdit()->setText(QStringLiteral("5"));
        reason.okButton()->click();
    };
    ASSERT_TRUE(EditStockEntry(*form, *species, 0));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral(
                  "Hiermit löschen Sie den Besatzeintrag. Möchten Sie fortfahren??")});
    EXPECT_EQ(species->StockList.Count(), 0);
    const TTank &tank = form->tank();
    const TUsereventItem &sold =
        tank.Eventdata.Items(tank.Eventdata.Count() - 1).UserEvents.Items(0);
    EXPECT_EQ(sold.EventIndex, 12);
    // The deletion comment lists only the classes that held animals, here the 2 males.
    EXPECT_EQ(sold.Comment, QStringLiteral("Gelöscht:\r\n2 Männchen\r\n"));
    EXPECT_DOUBLE_EQ(sold.Soldamount, 5.0);
    ASSERT_EQ(tank.Incomedata.Count(), 1);
    EXPECT_EQ(tank.Incomedata.Items(0).Date, toDayNumber(Today));
    EXPECT_DOUBLE_EQ(static_cast<double>(tank.Incomedata.Items(0).Amount), 5.0);
}

// Each bad cell makes save show a message and leave the window unaccepted, so EditStockEntry
// returns false. No reason is asked, and nothing reaches the document or the undo stack.
TEST_F(StockEditorTest, RefusedCountsAndCells) {
    struct Case {
        int column;
        const char *text;
        const char *message;
    };
    // Column 0 holds a count, column 2 a price and column 3 a length; text with two commas is not
    // read as a number.
    const Case cases[] = {
        {0, "-1", "Die Anzahl darf nicht negativ sein."},
        {2, "abc", "abc ist keine Zahl, bitte korrigieren Sie die eingabe"},
        {3, "1,2,3", "1,2,3 ist keine Zahl, bitte korrigieren Sie die eingabe"},
    };
    const QByteArray before = snapshot();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing the record for each case makes last() this case's message.
        dialogs.clear();
        bool accepted = true;
        onStock = [&](TStockEditFormBase &window) {
            auto *grid = dynamic_cast<TStocklisteditform &>(window).detailsGrid();
            setCell(grid, 0, c.column, QString::fromUtf8(c.text));
            window.saveButton()->click();
            accepted = window.result() == QDialog::Accepted;
        };
        EXPECT_FALSE(EditStockEntry(*form, *species, 0));
        EXPECT_FALSE(accepted);
        ASSERT_FALSE(dialogs.texts().isEmpty());
        EXPECT_EQ(dialogs.texts().last(), QString::fromUtf8(c.message));
        EXPECT_TRUE(reasonModes.isEmpty());
    }
    EXPECT_TRUE(snapshot() == before) << "the document changed";
    EXPECT_EQ(form->undoStack()->count(), 0);
}

// Changing only prices and lengths saves the entry without asking a reason or booking anything.
// Cells left untouched, or set to their shown text, keep their stored, more precise values.
TEST_F(StockEditorTest, PricesAndLengthsAloneBookNothing) {
    // More digits than the window shows; untouched cells keep them.
    species->StockList.Items(0).fPrice = 1.005;
    species->StockList.Items(0).jLength = 1.234;
    species->StockList.Items(0).fLength = 2.0;
    onStock = [](TStockEditFormBase &window) {
        auto *grid = dynamic_cast<TStocklisteditform &>(window).detailsGrid();
        // Rows 0, 1 and 2 are males, females and juveniles; column 2 is the price and column 3 the
        // length.
        setCell(grid, 0, 2, QStringLiteral("3,50"));
        setCell(grid, 1, 3, QString());                // an empty length is 0
        // The juvenile length 1.234 is shown with fewer digits, and writing that same text back
        // counts as unchanged, so 1.234 survives.
        setCell(grid, 2, 3, grid->item(2, 3)->text()); // set to what it shows
        window.saveButton()->click();
    };
    const int eventsBefore = form->tank().Eventdata.Count();
    ASSERT_TRUE(EditStockEntry(*form, *species, 0));
    EXPECT_TRUE(reasonModes.isEmpty());
    EXPECT_DOUBLE_EQ(species->StockList.Items(0).mPrice, 3.5);
    EXPECT_EQ(species->StockList.Items(0).fPrice, 1.005);
    EXPECT_EQ(species->StockList.Items(0).jLength, 1.234);
    EXPECT_EQ(species->StockList.Items(0).fLength, 0);
    EXPECT_EQ(form->tank().Eventdata.Count(), eventsBefore);
    EXPECT_EQ(form->tank().Expensedata.Count(), 0);
}

// Adds stock in the open species editor: count males bought at price,
// with the event dated date.
void buyInEditor(TSpeciesEditForm &editor, std::function<void(TStockEditFormBase &)> &onStock,
                 std::function<void(TDeleteReasonForm &)> &onReason, int count, QDate date) {
    // Sets the first row's count and a price of 1,00 in the stock window. It then accepts the
    // reason dialog with its default reason and the given date.
    onStock = [count](TStockEditFormBase &window) {
        auto *grid = dynamic_cast<TStocklisteditform &>(window).detailsGrid();
        grid->item(0, 0)->setText(QString::number(count));
        grid->item(0, 2)->setText(QStringLiteral("1,00"));
        window.saveButton()->click();
    };
    onReason = [date](TDeleteReasonForm &reason) {
        reason.dateEdit()->setDate(date);
        reason.okButton()->click();
    };
    // The stock and reason dialogs open from this click. Their handlers are replaced before each
    // click, so each call books its own count and date.
    editor.newStockButton()->click();
}

// Cancelling the species editor discards a purchase already made inside it. The pending event, the
// new stock row and the typed name never reach the species or the document.
TEST_F(StockEditorTest, EditorCancelLeavesSpeciesAndDocument) {
    const QByteArray before = snapshot();
    QList<TStockEvent> seen;
    onSpecies = [&](TSpeciesEditForm &editor) {
        editor.latNameEdit()->setText(QStringLiteral("Paracheirodon simulans"));
        buyInEditor(editor, onStock, onReason, 4, Today);
        // The event carries the name typed so far; the species keeps its own.
        ASSERT_EQ(editor.pending().Events.size(), 1u);
        EXPECT_EQ(editor.pending().Events.front().UserEvent.Latname,
                  QStringLiteral("Paracheirodon simulans"));
        EXPECT_EQ(species->LatName, QStringLiteral("Paracheirodon innesi"));
        EXPECT_EQ(species->StockList.Count(), 1);
        // The grid holds the original entry plus the new one. The summary adds 2 + 4 = 6 males and
        // 2 × 3.00 + 4 × 1.00 = 10.00.
        EXPECT_EQ(editor.stockGrid()->rowCount(), 2);
        EXPECT_EQ(editor.stockSummary()->text(), QStringLiteral("M:6 W:0 J:0 (10,00 EUR)"));
        editor.cancelButton()->click();
    };
    EXPECT_FALSE(EditSpecies(*form, species, 0));
    EXPECT_TRUE(snapshot() == before) << "the document changed";
    EXPECT_EQ(form->undoStack()->count(), 0);
}

// Three purchases, two dated today and one earlier, become two events. The two from today share
// one event holding one user event each, in purchase order. Each purchase books its own expense,
// and the whole save is one undo step.
TEST_F(StockEditorTest, StockChangesOfOneDayShareOneEvent) {
    const int eventsBefore = form->tank().Eventdata.Count();
    const QByteArray before = snapshot();
    onSpecies = [&](TSpeciesEditForm &editor) {
        buyInEditor(editor, onStock, onReason, 3, Today);
        buyInEditor(editor, onStock, onReason, 2, Today);
        buyInEditor(editor, onStock, onReason, 1, QDate(2026, 2, 20));
        editor.saveButton()->click();
    };
    ASSERT_TRUE(EditSpecies(*form, species, 0));
    const TTank &tank = form->tank();
    EXPECT_EQ(form->undoStack()->count(), 1);
    ASSERT_EQ(tank.Eventdata.Count(), eventsBefore + 2);
    const TEventItem &today = tank.Eventdata.Items(eventsBefore);
    EXPECT_EQ(today.Date, toDayNumber(Today));
    ASSERT_EQ(today.UserEvents.Count(), 2);
    EXPECT_EQ(today.UserEvents.Items(0).Value, 3);
    EXPECT_EQ(today.UserEvents.Items(1).Value, 2);
    EXPECT_EQ(tank.Eventdata.Items(eventsBefore + 1).Date, toDayNumber(QDate(2026, 2, 20)));
    EXPECT_EQ(tank.Expensedata.Count(), 3);
    // The one existing entry plus the three bought.
    EXPECT_EQ(species->StockList.Count(), 4);

    form->undoStack()->undo();
    EXPECT_TRUE(snapshot() == before) << "the document changed";
}

// With non-metric units set, saving the editor unchanged must leave every stored value as it was,
// not round-tripped through the unit conversions. EditSpecies returns false then, although save
// was clicked.
TEST_F(StockEditorTest, UnchangedSaveKeepsStoredValuesInOtherUnits) {
    TSettings &settings = form->tank().Settings();
    settings.TempUnit = 1;
    settings.LengthUnit = 1;
    settings.HardnessUnit = 1;
    settings.UpdateUnitTexts();
    species->MinTankLength = 100; // shown as 39 inches
    species->wvKEEP[1] = {24, 28, 1};
    species->wvKEEP[3] = {5, 12.5L, 3};
    species->Sex = QStringLiteral("Männchen schlanker\r\nWeibchen runder");
    species->URLDATA[3] = {QStringLiteral("Bild"), QStringLiteral("http://example.org")};
    const QByteArray before = snapshot();

    onSpecies = [](TSpeciesEditForm &editor) {
        EXPECT_EQ(editor.minLengthEdit()->text(), QStringLiteral("39"));
        // 24 °C shows as 24 × 1.8 + 32 = 75.20 °F in the first keep row.
        EXPECT_EQ(editor.keepGrid()->item(0, 1)->text(), QStringLiteral("75,20"));
        EXPECT_EQ(editor.urlGrid()->item(3, 0)->text(), QStringLiteral("http://example.org"));
        editor.saveButton()->click();
    };
    EXPECT_FALSE(EditSpecies(*form, species, 0));
    EXPECT_TRUE(snapshot() == before) << "the document changed";

    // An edited cell is read; the others stay exactly.
    onSpecies = [](TSpeciesEditForm &editor) {
        editor.keepGrid()->item(0, 1)->setText(QStringLiteral("77"));
        editor.saveButton()->click();
    };
    ASSERT_TRUE(EditSpecies(*form, species, 0));
    // Only the edited cell is converted back, 77 °F becoming (77 − 32) × 0.55555 °C. The maximum
    // 28, the other keep row, the tank length and the text stay as stored.
    EXPECT_DOUBLE_EQ(static_cast<double>(species->wvKEEP[1].Min), (77 - 32) * 0.55555);
    EXPECT_EQ(species->wvKEEP[1].Max, 28);
    EXPECT_EQ(species->wvKEEP[3].Max, 12.5L);
    EXPECT_EQ(species->MinTankLength, 100);
    EXPECT_EQ(species->Sex, QStringLiteral("Männchen schlanker\r\nWeibchen runder"));
}

// Pictures are added and removed on the editor's copy of the species. A new picture reaches the
// species only on save, and a deletion confirmed in the editor is dropped by cancel.
TEST_F(StockEditorTest, PicturesAreAddedAndRemovedOnTheCopy) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString file = home.path(QStringLiteral("neon.jpg"));
    ASSERT_TRUE(image.save(file));
    onSpecies = [&](TSpeciesEditForm &editor) {
        TPictureEditor *pictures = editor.pictureEditor();
        EXPECT_FALSE(pictures->deleteButton()->isEnabled());
        // Queues the file chooser's answer for the next click on new.
        FileDialogs::queueChoice({file, 1});
        pictures->newButton()->click();
        FileDialogs::queueChoice({QString(), 1}); // cancelled
        pictures->newButton()->click();
        ASSERT_EQ(pictures->list()->count(), 1);
        EXPECT_EQ(species->Imagelist.Count(), 0);
        editor.saveButton()->click();
    };
    ASSERT_TRUE(EditSpecies(*form, species, 0));
    ASSERT_EQ(species->Imagelist.Count(), 1);
    EXPECT_EQ(species->Imagelist.Items(0).FileName, file);
    // The name comes from the picture dialog handler in SetUp, and the date is today.
    EXPECT_EQ(species->Imagelist.Items(0).Name, QStringLiteral("Neon"));
    EXPECT_EQ(species->Imagelist.Items(0).Date, currentDayNumber());
    EXPECT_TRUE(species->Imagelist.Items(0).HasPicture());

    onSpecies = [&](TSpeciesEditForm &editor) {
        TPictureEditor *pictures = editor.pictureEditor();
        EXPECT_EQ(pictures->currentIndex(), 0);
        dialogs.answerNext(UserDialogs::Answer::Yes);
        pictures->deleteButton()->click();
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Soll dieses Bild gelöscht werden?"));
        EXPECT_EQ(pictures->list()->count(), 0);
        editor.cancelButton()->click();
    };
    EXPECT_FALSE(EditSpecies(*form, species, 0));
    EXPECT_EQ(species->Imagelist.Count(), 1);
}

// Editing with no species and kind 2 creates an invertebrate in the editor titled Tierdaten.
// Saving adds it with the checked flag and one bought entry, and books the expense under account 2
// with the Latin name as its text.
TEST_F(StockEditorTest, NewSpeciesIsAddedAndItsPurchaseBooked) {
    onSpecies = [&](TSpeciesEditForm &editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Tierdaten"));
        editor.latNameEdit()->setText(QStringLiteral("Caridina multidentata"));
        editor.flagBox(3)->setChecked(true); // "Schwarm"
        buyInEditor(editor, onStock, onReason, 10, Today);
        editor.saveButton()->click();
    };
    ASSERT_TRUE(EditSpecies(*form, nullptr, 2));
    const TTank &tank = form->tank();
    ASSERT_EQ(tank.Invertdata.Count(), 1);
    const TFPIItem &added = tank.Invertdata.Items(0);
    EXPECT_EQ(added.Kind, 2);
    EXPECT_EQ(added.LatName, QStringLiteral("Caridina multidentata"));
    EXPECT_TRUE(added.kpSWARM);
    EXPECT_EQ(added.StockList.Count(), 1);
    ASSERT_EQ(tank.Expensedata.Count(), 1);
    EXPECT_EQ(tank.Expensedata.Items(0).AccountIndex, 2);
    EXPECT_EQ(tank.Expensedata.Items(0).Text, QStringLiteral("Caridina multidentata"));
    const TEventItem &event = tank.Eventdata.Items(tank.Eventdata.Count() - 1);
    EXPECT_EQ(event.UserEvents.Items(event.UserEvents.Count() - 1).EventIndex, 6);
}

// The editors look the species and entry up in the document. A species that is not in it, or an
// entry index past the list, opens no dialog and returns false.
TEST_F(StockEditorTest, EntriesAreFoundByIdentityAndEditedAsTheirList) {
    // An entry that is no longer in the document opens nothing.
    TFPIItem stale(0);
    stale.StockList.Add();
    onStock = [](TStockEditFormBase &) { ADD_FAILURE() << "opened for a stale entry"; };
    onSpecies = [](TSpeciesEditForm &) { ADD_FAILURE() << "opened for a stale entry"; };
    EXPECT_FALSE(EditStockEntry(*form, stale, 0));
    EXPECT_FALSE(EditSpecies(*form, &stale, 0));
    EXPECT_FALSE(EditStockEntry(*form, *species, 1));

    // An invertebrate read with an unknown kind is edited and saved as one.
    auto odd = std::make_unique<TFPIItem>(-1);
    odd->LatName = QStringLiteral("Neritina");
    TFPIItem &snail = form->tank().Invertdata.Add(std::move(odd));
    onSpecies = [](TSpeciesEditForm &editor) {
        EXPECT_NE(dynamic_cast<TFishEditForm *>(&editor), nullptr);
        editor.saveButton()->click();
    };
    ASSERT_TRUE(EditSpecies(*form, &snail, 0));
    EXPECT_EQ(snail.Kind, 2);
}

// A plant entry uses the plant stock window with a single count and price. 10 × 1.50 gives the
// 15.00 summary and expense, booked under account 1.
TEST_F(StockEditorTest, PlantStockOfTenAtOneFifty) {
    auto plant = std::make_unique<TFPIItem>(1);
    plant->LatName = QStringLiteral("Anubias nana");
    TFPIItem &added = form->tank().Plantdata.Add(std::move(plant));
    onSpecies = [&](TSpeciesEditForm &editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Pflanzendaten"));
        onStock = [](TStockEditFormBase &window) {
            auto &plants = dynamic_cast<TPlant_Stocklisteditform &>(window);
            plants.countEdit()->setText(QStringLiteral("10"));
            plants.priceEdit()->setText(QStringLiteral("1,50"));
            window.saveButton()->click();
        };
        onReason = [](TDeleteReasonForm &reason) { reason.okButton()->click(); };
        editor.newStockButton()->click();
        EXPECT_EQ(editor.stockSummary()->text(), QStringLiteral("10 Stück (15,00 EUR)"));
        editor.saveButton()->click();
    };
    ASSERT_TRUE(EditSpecies(*form, &added, 1));
    const TTank &tank = form->tank();
    const TEventItem &event = tank.Eventdata.Items(tank.Eventdata.Count() - 1);
    EXPECT_EQ(event.UserEvents.Items(event.UserEvents.Count() - 1).EventIndex, 5);
    ASSERT_EQ(tank.Expensedata.Count(), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(tank.Expensedata.Items(0).Amount), 15.0);
    EXPECT_EQ(tank.Expensedata.Items(0).AccountIndex, 1);
}

TEST_F(StockEditorTest, ImportFromDatabaseFillsTheColumnsOfItsKind) {
    // Both animal databases hold the same record; its picture lies only in
    // the invertebrates' picture folder.
    for (TSpeciesGroup group : {TSpeciesGroup::Fish, TSpeciesGroup::Invertebrates}) {
        TFishDB db;
        TFishDBitem &record = db.Add();
        record.LatName = QStringLiteral("Neocaridina davidi");
        record.pHMin = 6.5f;
        record.pHMax = 7.5f;
        record.GHMin = 6;
        record.GHMax = 15;
        record.MinTankLength = 2.5f;
        record.Swarm = true;
        record.Picture = QStringLiteral("garnele.jpg");
        ASSERT_TRUE(db.Save(SpeciesDbPath(group)).ok());
    }
    // The picture exists only in the invertebrate picture folder, so only the kind 2 import finds
    // it.
    QDir().mkpath(processValues().InvertImageFolder);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(processValues().InvertImageFolder + QStringLiteral("garnele.jpg")));
    SetRecordPickerForTests([](TSpeciesGroup) { return 0; });

    struct Case {
        int kind;
        const char *kh; // the KH column after the import
        int pictures;
    };
    // The KH column shows 0,00 for kind 0 and 6,00 for kind 2. The GH column shows 6,00 for both,
    // and the minimum length 2.5 is shown and stored as 2.
    for (const Case c : {Case{0, "0,00", 0}, Case{2, "6,00", 1}}) {
        SCOPED_TRACE(c.kind);
        TFishEditForm editor(form->tank(), nullptr, c.kind);
        editor.importButton()->click();
        EXPECT_EQ(editor.latNameEdit()->text(), QStringLiteral("Neocaridina davidi"));
        EXPECT_EQ(editor.keepGrid()->item(0, 3)->text(), QStringLiteral("6,00"));
        EXPECT_EQ(editor.keepGrid()->item(0, 2)->text(), QString::fromUtf8(c.kh));
        EXPECT_EQ(editor.minLengthEdit()->text(), QStringLiteral("2"));
        EXPECT_TRUE(editor.flagBox(3)->isChecked());
        EXPECT_EQ(editor.pictureEditor()->list()->count(), c.pictures);
        editor.saveButton()->click();
        // takeContent() hands over the edited species after save: wvKEEP[3] carries the record's
        // GH maximum 15, and wvKEEP[0] its pH minimum 6.5.
        const std::unique_ptr<TFPIItem> content = editor.takeContent();
        EXPECT_EQ(content->wvKEEP[3].Max, 15);
        EXPECT_EQ(content->wvKEEP[0].Min, 6.5L);
        EXPECT_EQ(content->MinTankLength, 2);
        ASSERT_EQ(content->Imagelist.Count(), c.pictures);
        if (c.pictures > 0) {
            EXPECT_EQ(content->Imagelist.Items(0).Date, currentDayNumber());
        }
    }
    // Resets the picker set above with an empty function.
    SetRecordPickerForTests({});

    // Imports a plant record into an existing plant that already has two flags set. The six flag
    // boxes are then compared as one list, and the record's light minimum of 20 shows in keep
    // column 4.
    TPlantDBitem plant;
    plant.LatName = QStringLiteral("Anubias nana");
    plant.PlantKind = 1;
    plant.PlantPlace = 2;
    plant.LightMin = 20;
    TFPIItem existing(1);
    existing.pkSWIM = true;
    existing.ppBACK = true;
    TPlantEditForm editor(form->tank(), &existing);
    editor.importPlantRecord(plant);
    QList<bool> checked;
    for (int i = 0; i < TSpeciesEditForm::FlagCount; ++i)
        checked << editor.flagBox(i)->isChecked();
    EXPECT_EQ(checked, (QList<bool>{false, true, false, false, false, true}));
    EXPECT_EQ(editor.keepGrid()->item(0, 4)->text(), QStringLiteral("20,00"));
}

} // namespace
