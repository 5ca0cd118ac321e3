/*
 * Drives the aquarium window's events page through a real TTankform on the PageTest fixture. It
 * covers the event list, its text and kind filters, the event, item and filter dialogs, opening
 * files, and undo. Events are added straight to the tank's Eventdata, and the page is refilled
 * with FillEventList or by showing it, so each test controls what the list starts from. Modal
 * editors never block: answerEditors or setDialogRunner fills each one and presses a button as it
 * opens. dialogs.answerNext must script a message box answer before the action that asks. Most
 * checks compare addresses, so they prove rows and the selection refer to the tank's own event
 * objects.
 */
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "costs/ui/costitemeditform.h"
#include "document/tank.h"
#include "tankwindow/eventrules.h"
#include "tankwindow/ui/eventdialog.h"
#include "tankwindow/ui/eventfilterdialog.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/pictureeditor.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"
#include "tankwindow/ui/usereventdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;
using Answer = korvane::UserDialogs::Answer;

namespace {

// Program settings with pH, temperature and KH in slots 0..2 (nothing
// captioned after them), and the kinds water change, filter cleaning and,
// at position 12, sale.
class EventsPageTest : public test::PageTest {
protected:
    // Order matters here. PageTest::SetUp resets the program settings, so the slots and kinds must
    // be written after it, and the window is created only once they are in place.
    void SetUp() override {
        PageTest::SetUp();
        TSettings &s = AppSettings();
        // Every slot is first blanked with id -1, so only slots 0..2 carry a definition; the event
        // dialog test relies on this to get a grid of exactly three rows.
        for (auto &d : s.MSettings)
            d = MeasurementDefinition{-1, {}, {}, {}, 0, 0, 0};
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0};
        s.MSettings[1] = {1, "Temperatur", "Temp", "", 24, 27, 0};
        s.MSettings[2] = {2, "Karbonathärte", "KH", "", 4, 10, 0};
        s.ESettings->Clear();
        // One kind per standard index 0..LastStandardEventKind. Only 0 and 12 get real captions,
        // which the item dialog tests tell apart by; the rest read "Art 1", "Art 2" and so on.
        for (int id = 0; id <= LastStandardEventKind; ++id) {
            TUsereventItem &kind = s.ESettings->Add();
            kind.EventIndex = id;
            kind.Caption = id == 0    ? QStringLiteral("Wasserwechsel")
                           : id == 12 ? QStringLiteral("Verkauf")
                                      : QStringLiteral("Art %1").arg(id);
            kind.UnitCaption = QStringLiteral("Stk");
            // Kinds 0 to 3 carry no value; from 4 on an item of that kind holds one.
            kind.HasValue = id >= 4;
        }
        // Rebuilds the unit captions from the unit settings; tests that change TempUnit,
        // HardnessUnit or VolUnit call it again before opening a dialog.
        s.UpdateUnitTexts();
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        form->resize(1000, 700);
        form->show();
        // Tests start on the events page unless they switch away.
        form->setCurrentPage(TTankform::EventsPage);
    }

    // Appends straight to the tank's data without refilling the page, so callers call
    // FillEventList or showEvent themselves. Time is the fraction of a day: hour 8 gives 8 / 24 ≈
    // 0.333.
    TEventItem &addEvent(QDate date, int hour, const char *name) {
        TEventItem &event = form->tank().Eventdata.Add();
        event.Date = toDayNumber(date);
        event.Time = hour / 24.0;
        event.Name = QString::fromUtf8(name);
        return event;
    }

    TEventsPage &page() { return *form->eventsPage(); }

    // Event names in the model's row order, which in every list built here is newest date first.
    QStringList listedNames() {
        QStringList names;
        for (int r = 0; r < page().model()->rowCount(); ++r)
            names << page().model()->event(r)->Name;
        return names;
    }

    std::unique_ptr<TTankform> form;
};

// Rows and the selection hold the event itself: filtering, re-sorting after
// an edit and deleting always act on the event the user chose.
TEST_F(EventsPageTest, CommandsActOnTheChosenEventThroughFilterAndSort) {
    // Three events a month apart at the same hour, so only the date decides their order.
    TEventItem &old = addEvent({2026, 1, 5}, 8, "Alt Filter");
    TEventItem &chosen = addEvent({2026, 2, 5}, 8, "Filter gereinigt");
    TEventItem &newest = addEvent({2026, 3, 5}, 8, "Neu");
    page().FillEventList();
    EXPECT_EQ(listedNames(), (QStringList{"Neu", "Filter gereinigt", "Alt Filter"}));

    page().selectEvent(&chosen);
    // The leading and trailing spaces and the capitals in "  FILTER " still match both names
    // containing "Filter", while "Neu" drops out.
    answerEditors<TEventFilterDialog>([](TEventFilterDialog &dialog) {
        dialog.textEdit()->setText(QStringLiteral("  FILTER "));
        dialog.accept();
    });
    page().textFilter();
    EXPECT_TRUE(page().isFiltered());
    EXPECT_EQ(listedNames(), (QStringList{"Filter gereinigt", "Alt Filter"}));
    // Row 0 of the filtered list must give the chosen event, not "Neu", which stood at row 0
    // before filtering.
    page().list()->setCurrentIndex(page().model()->index(0, 0));
    ASSERT_EQ(page().selectedEvent(), &chosen);

    // The edit moves the event to the top of the order; it stays selected.
    answerEditors<TEventDialog>([](TEventDialog &dialog) {
        dialog.dateEdit()->setDate(QDate(2026, 4, 1));
        dialog.saveButton()->click();
    });
    // Return on the list opens the event dialog for the current row. The runner set just before
    // moves its date to 1 April, later than "Neu", and saves.
    QTest::keyClick(page().list(), Qt::Key_Return);
    EXPECT_EQ(chosen.Date, toDayNumber(QDate(2026, 4, 1)));
    // Only the chosen event's date changed.
    EXPECT_EQ(newest.Date, toDayNumber(QDate(2026, 3, 5)));
    EXPECT_EQ(page().selectedEvent(), &chosen);
    // Within the filter the chosen event was already first, so the visible order stays the same
    // although the full order changed.
    EXPECT_EQ(listedNames(), (QStringList{"Filter gereinigt", "Alt Filter"}));
    EXPECT_TRUE(page().view()->toPlainText().contains(QStringLiteral("Filter gereinigt")));

    // Delete asks with the event's date and removes exactly that event.
    dialogs.answerNext(Answer::Yes);
    // The Yes is queued before the key press because the question comes during it; the date in the
    // text is the edited one, written as 01.04.2026.
    QTest::keyClick(page().list(), Qt::Key_Delete);
    EXPECT_EQ(
        dialogs.texts().last(),
        QStringLiteral("Soll dieses Ereignis vom 01.04.2026 mit allen Daten gelöscht werden?"));
    ASSERT_EQ(form->tank().Eventdata.Count(), 2);
    EXPECT_EQ(&form->tank().Eventdata.Items(0), &old);
    EXPECT_EQ(&form->tank().Eventdata.Items(1), &newest);
    // With the chosen event gone, the selection moves to the one filtered row left, "Alt Filter".
    EXPECT_EQ(page().selectedEvent(), &old);

    // Jumping to an event the filter hides removes the filter.
    form->setCurrentPage(TTankform::TankPage);
    // "Neu" is hidden by the text filter, so showing it must both switch the page and drop the
    // filter to make its row current.
    form->showEvent(&newest);
    EXPECT_EQ(form->currentPage(), TTankform::EventsPage);
    EXPECT_FALSE(page().isFiltered());
    EXPECT_EQ(page().selectedEvent(), &newest);
    EXPECT_EQ(page().model()->event(page().list()->currentIndex().row()), &newest);

    // Undo brings the deleted event back as the same object.
    form->undoStack()->undo();
    // The deleted object returns at its old position 1 in Eventdata, and the unfiltered list is in
    // date order: 1 April, 5 March, 5 January.
    EXPECT_EQ(&form->tank().Eventdata.Items(1), &chosen);
    EXPECT_EQ(listedNames(), (QStringList{"Filter gereinigt", "Neu", "Alt Filter"}));
}

// An opened aquarium's list is filled when its page is shown, at once when
// the file was saved on that page: the file's last event is selected and
// shown, and no row of the aquarium the window showed before is left.
TEST_F(EventsPageTest, OpenedAquariumListsItsEventsWhenThePageIsShown) {
    // Each round first makes the events page current and gives it two old events. That way, both
    // the file saved on the tank page and the file saved on the events page replace a filled list
    // of another document.
    for (const int lastPage : {int(TTankform::TankPage), int(TTankform::EventsPage)}) {
        form->setCurrentPage(TTankform::EventsPage);
        addEvent(QDate(2026, 1, 5), 9, "Alt eins");
        addEvent(QDate(2026, 1, 6), 9, "Alt zwei");
        page().FillEventList();
        ASSERT_GE(listedNames().size(), 2);

        // A separate document with three events on 1..3 February, saved in the native format into
        // the temporary installation and opened in the same window.
        TTank other;
        const char *names[] = {"Neu eins", "Neu zwei", "Neu drei"};
        for (int i = 0; i < 3; ++i) {
            TEventItem &event = other.Eventdata.Add();
            event.Date = toDayNumber(QDate(2026, 2, 1 + i));
            event.Name = QString::fromUtf8(names[i]);
        }
        // Lastpage decides which page the window opens on, checked right after the open.
        other.Lastpage = lastPage;
        const QString path = home.path(QStringLiteral("neu.kvn"));
        ASSERT_EQ(other.SaveToFile(path, TankFileFormat::Native), SaveResult::Saved);
        ASSERT_TRUE(form->openDocument(path));
        ASSERT_EQ(form->currentPage(), lastPage);
        // Whichever page is shown, any row the model already holds must point into the new tank's
        // Eventdata; IndexOf below 0 would mean a row still refers to the replaced document.
        for (int r = 0; r < page().model()->rowCount(); ++r)
            EXPECT_GE(form->tank().Eventdata.IndexOf(page().model()->event(r)), 0)
                << "row " << r << " last page " << lastPage;

        form->setCurrentPage(TTankform::EventsPage);
        EXPECT_EQ(listedNames(), (QStringList{"Neu drei", "Neu zwei", "Neu eins"}));
        // Items(2) is both last in file order and the newest date, so it heads the list and is the
        // one selected.
        const TEventItem *last = &form->tank().Eventdata.Items(2);
        EXPECT_EQ(page().selectedEvent(), last);
        EXPECT_EQ(page().model()->event(page().list()->currentIndex().row()), last);
        EXPECT_TRUE(page().view()->toPlainText().contains(QStringLiteral("Neu drei")));
        EXPECT_TRUE(page().editButton()->isEnabled());
    }
}

TEST_F(EventsPageTest, DeletingTheLastEventLeavesAnEmptyListAndView) {
    TEventItem &only = addEvent({2026, 1, 5}, 8, "einzig");
    // showEvent fills the list and selects the event, so the view has text and edit is enabled
    // before the delete.
    form->showEvent(&only);
    EXPECT_FALSE(page().view()->toPlainText().isEmpty());
    EXPECT_TRUE(page().editButton()->isEnabled());
    dialogs.answerNext(Answer::Yes);
    // After the only event goes, edit and delete must be disabled and no selected event may be
    // left behind.
    page().deleteButton()->click();
    EXPECT_EQ(form->tank().Eventdata.Count(), 0);
    EXPECT_EQ(page().model()->rowCount(), 0);
    EXPECT_TRUE(page().view()->toPlainText().isEmpty());
    EXPECT_FALSE(page().editButton()->isEnabled());
    EXPECT_FALSE(page().deleteButton()->isEnabled());
    EXPECT_EQ(page().selectedEvent(), nullptr);
}

TEST_F(EventsPageTest, KindFilterWithoutMatchRestoresTheListAndSaysSo) {
    TEventItem &a = addEvent({2026, 1, 5}, 8, "a");
    // a has kinds 0 and 1, b only kind 0.
    a.UserEvents.Add().EventIndex = 0;
    a.UserEvents.Add().EventIndex = 1;
    TEventItem &b = addEvent({2026, 1, 6}, 8, "b");
    b.UserEvents.Add().EventIndex = 0;
    page().FillEventList();
    // Ticks the given kind rows and picks the match mode; the results below show that index 0
    // requires every ticked kind and index 1 any of them.
    const auto filterBy = [this](QList<int> rows, int match) {
        answerEditors<TEventFilterDialog>([rows, match](TEventFilterDialog &dialog) {
            for (int row : rows)
                dialog.kindList()->item(row)->setCheckState(Qt::Checked);
            dialog.matchChoice()->setCurrentIndex(match);
            dialog.accept();
        });
        page().kindFilter();
    };
    // Only a has both kinds 0 and 1.
    filterBy({0, 1}, 0); // and
    EXPECT_EQ(listedNames(), QStringList{"a"});
    filterBy({0, 1}, 1); // or
    EXPECT_EQ(listedNames(), (QStringList{"b", "a"}));
    // No event matches row 5 ticked alone, so the filter is not applied, the full list stays and a
    // message says so.
    filterBy({5}, 1);
    EXPECT_FALSE(page().isFiltered());
    EXPECT_EQ(listedNames(), (QStringList{"b", "a"}));
    EXPECT_EQ(dialogs.texts().last(),
              QStringLiteral("Keine Ereignisse mit diesen Parametern gefunden"));
}

// The grid shows slots up to the last captioned one; saving converts the
// edited cells from the display units and keeps everything else exactly.
TEST_F(EventsPageTest, DialogStoresEditedCellsAndKeepsTheRest) {
    // Non-default temperature and hardness units, so the grid must convert between stored and
    // shown values.
    AppSettings().TempUnit = 1;
    AppSettings().HardnessUnit = 1;
    AppSettings().UpdateUnitTexts();
    TEventItem event;
    event.Values[0] = 7.123456L;
    event.Values[1] = 24.99975L; // 77 °F
    event.Values[2] = 8;
    event.Values[57] = 3.25L; // a slot without a row
    // The dialog edits the event passed in; fields it does not show must survive the save
    // unchanged.
    TEventDialog dialog(form->tank(), event, nullptr);
    // Three rows, since only slots 0..2 are defined; slot 57 gets none.
    ASSERT_EQ(dialog.gridSlots(), 3);
    QTableWidget *grid = dialog.grid();
    // Three decimals with a German comma: 7.123456 shows as "7,123".
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("7,123"));
    // 24.99975 × 9 / 5 + 32 = 76.99955, shown to three decimals as "77,000".
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("77,000"));
    EXPECT_EQ(grid->item(1, 2)->text(), AppSettings().TempUnitText);
    EXPECT_EQ(grid->item(2, 2)->text(), AppSettings().KHUnitText);
    // The stored value checked below is 10, so 178.575 ppm here equals 10 of the stored unit.
    grid->item(2, 1)->setText(QStringLiteral("178.575")); // ppm, either decimal sign
    // An emptied cell stores NotMeasured, not 0.
    grid->item(0, 1)->setText(QString());
    dialog.nameEdit()->setText(QStringLiteral("Messung"));
    dialog.saveButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(event.Values[0], NotMeasured);
    // Not written back from "77,000", which would give 25, since the cell was not edited.
    EXPECT_EQ(event.Values[1], 24.99975L); // left as shown: unchanged
    EXPECT_NEAR(static_cast<double>(event.Values[2]), 10, 1e-12);
    // Slot 57 has no row and keeps its value exactly.
    EXPECT_EQ(event.Values[57], 3.25L);
    EXPECT_EQ(event.Name, QStringLiteral("Messung"));
}

// A sale asks for an income entry, which is booked with the event in one
// undoable step; the water change is entered in the volume unit.
TEST_F(EventsPageTest, SaleAndWaterChangeThroughTheItemDialog) {
    AppSettings().VolUnit = 1; // U.S. gallons
    AppSettings().UpdateUnitTexts();
    // Counts every modal dialog the runner answers: the event dialog, one item dialog per added
    // kind and the income form make four.
    int step = 0;
    ui::setDialogRunner([&step](QDialog &dialog) {
        ++step;
        if (auto *event = dynamic_cast<TEventDialog *>(&dialog)) {
            event->nameEdit()->setText(QStringLiteral("Pflege"));
            // Adds a water change (kind 0) and a sale (kind 12); each call opens a
            // TUserEventDialog, answered below, before the list is checked.
            event->newItem(0);
            event->newItem(12);
            EXPECT_EQ(event->itemList()->topLevelItemCount(), 2);
            // The water item shows the 10 typed in, with two decimals and in the chosen volume
            // unit, not the litres it stores.
            EXPECT_EQ(event->itemList()->topLevelItem(0)->text(1), QStringLiteral("10,00"));
            EXPECT_EQ(event->itemList()->topLevelItem(0)->text(2), AppSettings().VolumeUnitText);
            event->saveButton()->click();
        } else if (auto *item = dynamic_cast<TUserEventDialog *>(&dialog)) {
            // Item dialogs are told apart by the kind captions set in the fixture.
            if (item->captionLabel()->text() == QStringLiteral("Wasserwechsel")) {
                EXPECT_FALSE(item->waterBox()->isHidden());
                item->waterEdit()->setText(QStringLiteral("10"));
            } else {
                EXPECT_EQ(item->captionLabel()->text(), QStringLiteral("Verkauf"));
                EXPECT_FALSE(item->speciesBox()->isHidden());
                EXPECT_TRUE(item->waterBox()->isHidden());
                item->latinEdit()->setText(QStringLiteral("Betta splendens"));
                item->soldEdit()->setText(QStringLiteral("12,50"));
            }
            item->saveButton()->click();
        } else if (auto *income = dynamic_cast<TCostItemEditForm *>(&dialog)) {
            // The income form opens already holding the sale price.
            EXPECT_EQ(income->amountEdit()->text(), QStringLiteral("12,50"));
            income->saveButton()->click();
        }
        return dialog.result();
    });
    // Yes to the income question asked during the run below.
    dialogs.answerNext(Answer::Yes);
    // One call runs the whole chain of dialogs through the runner.
    page().newEvent();
    EXPECT_EQ(step, 4);
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral(
        "Es wurde etwas verkauft, soll ein Eintrag bei den Einnahmen vorgenommen werden?")));
    TTank &tank = form->tank();
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    const TEventItem &added = tank.Eventdata.Items(0);
    ASSERT_EQ(added.UserEvents.Count(), 2);
    // Stored in litres.
    EXPECT_EQ(added.UserEvents.Items(0).Wateramount, VolumeFromDisplay(AppSettings(), 10));
    // 10 U.S. gallons is about 37.85 litres, so more than 37 shows the 10 was converted.
    EXPECT_GT(added.UserEvents.Items(0).Wateramount, 37);
    EXPECT_EQ(added.UserEvents.Items(1).EventIndex, EventSale);
    EXPECT_EQ(added.UserEvents.Items(1).Latname, QStringLiteral("Betta splendens"));
    ASSERT_EQ(tank.Incomedata.Count(), 1);
    EXPECT_EQ(tank.Incomedata.Items(0).Amount, 12.5L);
    EXPECT_EQ(page().selectedEvent(), &added);
    // One undo removes both the event and the income entry, so they were booked as one step.
    form->undoStack()->undo();
    EXPECT_EQ(tank.Eventdata.Count(), 0);
    EXPECT_EQ(tank.Incomedata.Count(), 0);
}

// Kind 77 is not among the program's kinds, so the caption is marked with "**" and neither water
// nor species fields are shown.
TEST_F(EventsPageTest, ItemOfAKindThatIsGoneChangesKindOnlyWhenTheUserAgrees) {
    TUsereventItem item;
    item.EventIndex = 77;
    item.Caption = QStringLiteral("Alte Art");
    item.HasValue = true;
    item.Value = 4;
    TUserEventDialog dialog(form->tank(), item, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.captionLabel()->text(), QStringLiteral("**Alte Art"));
    EXPECT_TRUE(dialog.waterBox()->isHidden());
    EXPECT_TRUE(dialog.speciesBox()->isHidden());

    // No refuses the change of kind: the list goes back to row 0 and the old caption stays.
    dialogs.answerNext(Answer::No);
    dialog.kindList()->setCurrentRow(12);
    EXPECT_TRUE(dialogs.texts().last().startsWith(
        QStringLiteral("Dieses Ereignis besitzt keine angelegten Ereignisdaten")));
    EXPECT_EQ(dialog.kindList()->currentRow(), 0);
    EXPECT_EQ(dialog.captionLabel()->text(), QStringLiteral("**Alte Art"));

    // Yes takes kind 12's caption; on save index and caption change while the value 4 is kept.
    dialogs.answerNext(Answer::Yes);
    dialog.kindList()->setCurrentRow(12);
    EXPECT_EQ(dialog.captionLabel()->text(), QStringLiteral("Verkauf"));
    dialog.saveButton()->click();
    EXPECT_EQ(item.EventIndex, EventSale);
    EXPECT_EQ(item.Caption, QStringLiteral("Verkauf"));
    EXPECT_EQ(item.Value, 4);
}

} // namespace

namespace {

// The pictures page works on a copy: saving replaces the event's pictures,
// cancelling leaves them.
TEST_F(EventsPageTest, PicturesPageEditsACopyOfTheEventsPictures) {
    // Once cancelling and once saving the same deletion, each time on a fresh event.
    for (const bool save : {false, true}) {
        TEventItem event;
        event.Imagelist.Add().Name = QStringLiteral("Becken");
        event.Imagelist.Add().Name = QStringLiteral("Garnele");
        TEventDialog dialog(form->tank(), event, nullptr);
        // Two tabs; tab 1 holds the picture editor.
        ASSERT_EQ(dialog.pages()->count(), 2);
        EXPECT_EQ(dialog.pages()->tabText(1), QStringLiteral("Bilder zu diesem Ereignis"));
        dialog.pages()->setCurrentIndex(1);
        dialog.pictureEditor()->setCurrentIndex(0);
        // Yes confirms deleting picture 0, "Becken"; the event still holds both pictures until the
        // dialog closes.
        dialogs.answerNext(Answer::Yes);
        dialog.pictureEditor()->DeletePicture();
        EXPECT_EQ(event.Imagelist.Count(), 2);
        (save ? dialog.saveButton() : dialog.cancelButton())->click();
        // Saving leaves only "Garnele"; cancelling keeps both in their order.
        ASSERT_EQ(event.Imagelist.Count(), save ? 1 : 2) << save;
        EXPECT_EQ(event.Imagelist.Items(0).Name,
                  save ? QStringLiteral("Garnele") : QStringLiteral("Becken"));
    }
}

} // namespace
