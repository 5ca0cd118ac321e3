/*
 * Tests the stock count dialogs for deleting, moving, ordering and tank import. Each test builds
 * small tanks in memory, opens a form directly and checks its captions, list rows and enabled
 * states. It then simulates input and checks the values the form's getters report. Helpers add
 * species and dated stock entries to a tank, read a list widget's row texts and type into a number
 * edit. The import test swaps in its own UserDialogs to answer the move question and restores the
 * fixture's dialogs before the final copy-only check.
 */
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "stock/ui/stockcountpanel.h"
#include "stock/ui/stocklistdeleteform.h"
#include "stock/ui/stocklistmoveform.h"
#include "stock/ui/stocklistorderform.h"
#include "stock/ui/tankimportform.h"
#include "tankwindow/ui/pagetestfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

using namespace korvane;
using namespace korvane::ui;

namespace {

using StockDialogTest = test::PageTest;
using Class = TStockCountPanel::Class;

// Picks the tank's list by kind: 0 fish, 1 plants, any other value invertebrates. The new item is
// created with the same kind, and the returned reference points into the list that owns it.
TFPIItem &addSpecies(TTank &tank, int kind, const QString &latName) {
    TFPI &list = kind == 0 ? tank.Fishdata : kind == 1 ? tank.Plantdata : tank.Invertdata;
    TFPIItem &species = list.Add(std::make_unique<TFPIItem>(kind));
    species.LatName = latName;
    return species;
}

// Appends one stock entry dated by the day number of the given date, with male, female, juvenile
// and plant counts. The plant count defaults to 0 for animal entries.
TStockListItem &addStock(TFPIItem &species, QDate date, int m, int f, int j, int p = 0) {
    TStockListItem &entry = species.StockList.Add();
    entry.Date = toDayNumber(date);
    entry.mQty = m;
    entry.fQty = f;
    entry.jQty = j;
    entry.pQty = p;
    return entry;
}

// Collects the text of every row in order, so a whole list can be compared in one expectation; an
// empty list gives an empty QStringList.
QStringList rowTexts(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Clears first so the typed keys replace the old count instead of appending to it. Typing goes
// through key events, so the edit's own input limits apply, as the cases below rely on.
void typeInto(TNumEdit *edit, const QString &text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The second entry holds 3 males, 0 females and 2 juveniles. So only the male and juvenile edits
// are enabled, and typing is capped at what the entry holds.
TEST_F(StockDialogTest, DeleteDialogLimitsCountsToTheEntry) {
    TTank tank;
    PrepareNewTank(tank, QStringLiteral("Becken"));
    TFPIItem &fish = addSpecies(tank, 0, QStringLiteral("Paracheirodon innesi"));
    addStock(fish, QDate(2024, 3, 1), 1, 1, 1);
    addStock(fish, QDate(2025, 11, 30), 3, 0, 2);

    // The time of day in the passed day number is kept: the date edit shows only the day, and
    // date() later combines a new day with 14:30.
    TStocklistDeleteForm form(fish, tank, toDayNumber(QDate(2026, 12, 15), QTime(14, 30)));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Stückzahlen löschen"));
    EXPECT_EQ(form.okButton()->text(), QStringLiteral("&Löschen"));
    EXPECT_EQ(form.cancelButton()->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(form.helpButton()->text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(rowTexts(form.counts()->rows()),
              QStringList({"Besatz vom 01.03.2024", "Besatz vom 30.11.2025"}));
    EXPECT_EQ(form.dateEdit()->text(), QStringLiteral("15.12.2026"));
    EXPECT_EQ(form.currencyLabel()->text(), QStringLiteral("EUR"));
    EXPECT_FALSE(form.allBox()->isChecked());
    EXPECT_EQ(form.reason(), TStocklistDeleteForm::Death);
    // Animals: the animal group is in front, the plant group disabled.
    EXPECT_EQ(form.counts()->countGroups()->currentWidget(), form.counts()->animalGroup());
    EXPECT_FALSE(form.counts()->plantGroup()->isEnabled());

    form.selectEntry(1);
    EXPECT_EQ(form.selectedEntry(), 1);
    EXPECT_EQ(form.counts()->containedLabel(Class::Males)->text(), QStringLiteral("3"));
    EXPECT_EQ(form.counts()->countEdit(Class::Males)->text(), QStringLiteral("3"));
    EXPECT_TRUE(form.counts()->countEdit(Class::Males)->isEnabled());
    EXPECT_FALSE(form.counts()->countEdit(Class::Females)->isEnabled());
    EXPECT_TRUE(form.counts()->countEdit(Class::Juveniles)->isEnabled());

    struct Case {
        const char *typed;
        const char *shown;
        int read;
    };
    // Each case is the typed text, the text the edit shows afterwards and the value males()
    // reports. Typing 5 exceeds the 3 males held and shows 3, empty reads as 0, and a negative
    // count shows 0.
    const Case cases[] = {{"5", "3", 3}, {"2", "2", 2}, {"", "", 0}, {"-4", "0", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(form.counts()->countEdit(Class::Males), QString::fromLatin1(c.typed));
        EXPECT_EQ(form.counts()->countEdit(Class::Males)->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(form.males(), c.read);
    }
    // Another row shows its own counts again.
    form.selectEntry(0);
    EXPECT_EQ(form.males(), 1);
    EXPECT_TRUE(form.counts()->countEdit(Class::Females)->isEnabled());
    form.selectEntry(7); // no such entry: nothing changes
    EXPECT_EQ(form.selectedEntry(), 0);

    // The amount belongs to a sale and keeps its value.
    EXPECT_FALSE(form.amountEdit()->isEnabled());
    // Choosing sale enables the amount, and choosing death again disables it without clearing it.
    // So amount() still reads the typed 12,5 as 12.5, with the comma as decimal separator.
    form.reasons()->button(TStocklistDeleteForm::Sold)->click();
    EXPECT_TRUE(form.amountEdit()->isEnabled());
    form.amountEdit()->setText(QStringLiteral("12,5"));
    form.reasons()->button(TStocklistDeleteForm::Death)->click();
    EXPECT_FALSE(form.amountEdit()->isEnabled());
    EXPECT_DOUBLE_EQ(form.amount(), 12.5);

    // Only the day changes; the 14:30 from the construction time stays in the returned day number.
    form.dateEdit()->setDate(QDate(2026, 12, 1));
    EXPECT_DOUBLE_EQ(form.date(), toDayNumber(QDate(2026, 12, 1), QTime(14, 30)));
}

// A plant species holding 4 plants puts the plant group in front in both the delete and the move
// form. Neither form lets the typed count rise above the 4 held.
TEST_F(StockDialogTest, CountDialogsPutThePlantGroupInFrontForPlants) {
    TTank tank;
    PrepareNewTank(tank, QStringLiteral("Becken"));
    TFPIItem &plant = addSpecies(tank, 1, QStringLiteral("Anubias barteri"));
    addStock(plant, QDate(2025, 5, 2), 0, 0, 0, 4);
    TTank target;
    PrepareNewTank(target, QStringLiteral("Ziel"));
    addSpecies(target, 0, QStringLiteral("Betta splendens")); // a fish, not a plant

    TStocklistDeleteForm deleting(plant, tank, currentDayNumber());
    TStocklistmoveform moving(plant, target);
    for (TStockCountPanel *panel : {deleting.counts(), moving.counts()}) {
        EXPECT_EQ(panel->countGroups()->currentWidget(), panel->plantGroup());
        EXPECT_FALSE(panel->animalGroup()->isEnabled());
        EXPECT_EQ(panel->containedLabel(Class::Plants)->text(), QStringLiteral("4"));
        // Typing 9 is capped to the 4 plants held, so count() returns 4.
        typeInto(panel->countEdit(Class::Plants), QStringLiteral("9"));
        EXPECT_EQ(panel->count(Class::Plants), 4);
    }

    // The target has no plants: only the copy of the species can be chosen.
    EXPECT_EQ(moving.windowTitle(), QStringLiteral("Umsetzen - Stückzahl auswählen"));
    EXPECT_EQ(moving.okButton()->text(), QStringLiteral("&Umsetzen"));
    EXPECT_TRUE(moving.copyOption()->isChecked());
    EXPECT_FALSE(moving.assignOption()->isEnabled());
    EXPECT_FALSE(moving.targetList()->isEnabled());
    EXPECT_EQ(moving.targetList()->count(), 0);
    EXPECT_EQ(moving.targetOption(), TStocklistmoveform::CopySpecies);
    EXPECT_EQ(moving.targetSpecies(), -1);
}

// Only the target's fish are offered, in the target's order, and the target's plant is left out.
TEST_F(StockDialogTest, MoveDialogOffersTheTargetSpeciesOfTheKind) {
    TTank tank;
    PrepareNewTank(tank, QStringLiteral("Becken"));
    TFPIItem &fish = addSpecies(tank, 0, QStringLiteral("Paracheirodon innesi"));
    addStock(fish, QDate(2025, 1, 1), 4, 0, 0);
    addStock(fish, QDate(2025, 2, 1), 0, 6, 0);
    TTank target;
    PrepareNewTank(target, QStringLiteral("Ziel"));
    addSpecies(target, 1, QStringLiteral("Anubias barteri"));
    addSpecies(target, 0, QStringLiteral("Puntius tetrazona")).ComName =
        QStringLiteral("Sumatrabarbe");
    addSpecies(target, 0, QStringLiteral("Betta splendens"));

    TStocklistmoveform form(fish, target);
    EXPECT_EQ(form.selectedEntry(), 0); // the first row, shown
    EXPECT_EQ(form.males(), 4);
    EXPECT_FALSE(form.counts()->countEdit(Class::Females)->isEnabled());
    // The fish with a common name is still listed by its Latin name.
    EXPECT_EQ(rowTexts(form.targetList()), QStringList({"Puntius tetrazona", "Betta splendens"}));
    EXPECT_TRUE(form.assignOption()->isEnabled());
    EXPECT_FALSE(form.targetList()->isEnabled());

    // Assigning enables the target list, and targetSpecies() is the row in the offered list. Going
    // back to copy disables the list and returns -1 again.
    form.assignOption()->click();
    EXPECT_TRUE(form.targetList()->isEnabled());
    form.targetList()->setCurrentRow(1);
    EXPECT_EQ(form.targetOption(), TStocklistmoveform::AssignToTargetSpecies);
    EXPECT_EQ(form.targetSpecies(), 1);
    form.copyOption()->click();
    EXPECT_FALSE(form.targetList()->isEnabled());
    EXPECT_EQ(form.targetSpecies(), -1);

    // Selecting the second row through the list widget updates the counts just as selectEntry
    // does, here 0 males and 6 females.
    form.counts()->rows()->setCurrentRow(1);
    EXPECT_EQ(form.females(), 6);
    EXPECT_EQ(form.males(), 0);
    form.allBox()->setChecked(true);
    EXPECT_TRUE(form.moveAll());
}

// With NameSettings at 3, a species with a common name is listed as the common name followed by
// the Latin name in brackets. One without a common name shows only its Latin name.
TEST_F(StockDialogTest, OrderDialogListsTheGroupWithTheOwnSpecies) {
    TTank tank;
    PrepareNewTank(tank, QStringLiteral("Becken"));
    addSpecies(tank, 2, QStringLiteral("Neocaridina davidi")).ComName = QStringLiteral("Garnele");
    addSpecies(tank, 2, QStringLiteral("Clithon corona"));
    tank.Settings().NameSettings = 3;

    TStocklistOrderForm form(tank, tank.Invertdata);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Besatz zuordnen"));
    EXPECT_EQ(form.okButton()->text(), QStringLiteral("&Zuordnen"));
    EXPECT_EQ(rowTexts(form.speciesList()),
              QStringList({"Garnele (Neocaridina davidi)", "Clithon corona"}));
    // Until a row is selected, chosenSpecies() reads -1.
    EXPECT_EQ(form.chosenSpecies(), -1);
    form.speciesList()->setCurrentRow(1);
    EXPECT_EQ(form.chosenSpecies(), 1);
    form.okButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// With the move box checked, OK first asks a question through the user dialogs. A No keeps the
// dialog open with its selections, and a Yes accepts it.
TEST_F(StockDialogTest, ImportDialogAsksBeforeAMoveAndStaysOpenOnNo) {
    TTank source;
    PrepareNewTank(source, QStringLiteral("Quelle"));
    addSpecies(source, 0, QStringLiteral("Betta splendens"));
    addSpecies(source, 0, QStringLiteral("Danio rerio"));
    addSpecies(source, 2, QStringLiteral("Clithon corona"));

    TTankImportForm form(source);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Import / Umzug aus einem Becken"));
    EXPECT_EQ(form.okButton()->text(), QStringLiteral("Ausgewählte kopieren"));
    EXPECT_EQ(form.cancelButton()->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(form.helpButton()->text(), QStringLiteral("Hilfe"));
    EXPECT_EQ(form.sourceName()->text(), QStringLiteral("Quelle"));
    EXPECT_TRUE(form.sourceName()->font().bold());
    // List 0 holds the source's fish, list 1 is empty because the source has no plants, and list 2
    // holds the invertebrate.
    EXPECT_EQ(rowTexts(form.list(0)), QStringList({"Betta splendens", "Danio rerio"}));
    EXPECT_EQ(form.list(1)->count(), 0);
    EXPECT_FALSE(form.moveBox()->isChecked());
    EXPECT_FALSE(form.stockBox()->isChecked());
    EXPECT_FALSE(form.moveFrameShown());

    // Checks the second fish and the only invertebrate; checkedFish() and checkedInverts() later
    // report these row indexes.
    form.list(0)->item(1)->setCheckState(Qt::Checked);
    form.list(2)->item(0)->setCheckState(Qt::Checked);
    form.moveBox()->setChecked(true);

    // The frame is drawn exactly while the question is open.
    struct Watch : UserDialogs {
        TTankImportForm *form = nullptr;
        QList<bool> frameWhileAsked;
        Answer answer = Answer::No;
        QString text;
        void inform(const QString &) override {}
        void warn(const QString &) override {}
        // Records the question text and whether the move frame is shown at the moment of asking,
        // then returns the answer the test set.
        Answer ask(const Question &question) override {
            text = question.text;
            frameWhileAsked << form->moveFrameShown();
            return answer;
        }
    } watch;
    watch.form = &form;
    // Routes the form's question to the watcher; the fixture's dialogs are put back right after
    // the second click.
    setUserDialogs(&watch);
    form.okButton()->click();
    // The No answer closes nothing: result() still holds 0, the frame is hidden again and the
    // selections remain.
    EXPECT_EQ(form.result(), 0); // still open
    EXPECT_FALSE(form.moveFrameShown());
    EXPECT_EQ(form.checkedFish(), QList<int>{1});
    EXPECT_EQ(form.checkedInverts(), QList<int>{0});
    EXPECT_TRUE(form.moveSpecies());
    EXPECT_EQ(watch.text,
              QStringLiteral("Mit der jetzigen Einstellung werden die ausgewählten Tiere und "
                             "Pflanzen in das aktuelle Aquarium kopiert.\r\nDanach werden Sie aus "
                             "dem Quell-Aquarium gelöscht, die Einträge werden also "
                             "umgesetzt.\r\nMöchten Sie damit weiterverfahren?"));
    // A Yes on the second click accepts the dialog; the frame was shown during both questions.
    watch.answer = UserDialogs::Answer::Yes;
    form.okButton()->click();
    // Restores the fixture's dialogs before the copy-only form runs, so its record can be checked
    // for messages.
    setUserDialogs(&dialogs);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(watch.frameWhileAsked, QList<bool>({true, true}));
    EXPECT_FALSE(form.moveFrameShown());

    // Without the move box it closes at once.
    TTankImportForm copying(source);
    copying.okButton()->click();
    EXPECT_EQ(copying.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
