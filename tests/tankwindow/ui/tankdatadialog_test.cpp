/*
 * Tests the tank data dialog, the appliance list and editor, and the tank window command that runs
 * the dialog as one undoable step. TTankDataDialog and TApplianceDialog show stored metric values
 * in the display units of the program settings. A field that is not edited returns the stored
 * value with full precision, while an edited field is converted back from the display unit.
 * Invalid target cells are reported and block saving. TApplianceList adds, edits, moves and
 * deletes entries through editors answered by callbacks. TankDataCommandTest drives the dialog
 * from the form and checks the undo stack, the settings notice, the tank view and the schedule
 * page.
 */
#include "app/ui/numedit.h"
#include "common/numbertext.h"
#include "document/tank.h"
#include "document/tankdata.h"
#include "tankwindow/ui/appliancedialog.h"
#include "tankwindow/ui/appliancelist.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/schedulepage.h"
#include "tankwindow/ui/tankdatacommand.h"
#include "tankwindow/ui/tankdatadialog.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;
using Answer = korvane::UserDialogs::Answer;

namespace {

class TankDataDialogTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The tank values are chosen with more decimals than the dialog shows, so the tests can
        // tell a stored value apart from one that was read back from a rounded field.
        tank.Useappsettings = true;
        tank.Name = QStringLiteral("Riff");
        tank.Width = 60.3L;
        tank.Height = 40;
        tank.Depth = 35.7L;
        tank.Volume = 123.4L;
        tank.ROAvailable = true;
        tank.ROValue = 3.3;
        tank.ROAmount = 11.1;
        tank.WaterValues[0] = {6.8L, 7.4L, 0};
        tank.WaterValues[1] = {25, 27, 0};
        tank.WaterValues[2] = {4.2L, 8.1L, 0};
        TApplianceitem &filter = tank.Filters.Add();
        filter.Name = QStringLiteral("Außenfilter");
        filter.Power = 1000.7;
        filter.EPower = 11.3;
        filter.Ontime = 24;
        TApplianceitem &lamp = tank.Lights.Add();
        lamp.Name = QStringLiteral("T5");
        lamp.Power = 55.5;
    }

    void TearDown() override {
        // The volume calculator is global state set by one test, so it is cleared after every
        // test.
        setVolumeCalculator({});
        PageTest::TearDown();
    }

    // °F, inch, U.S. gallon and ppm in the program settings.
    static void useUsUnits() {
        TSettings &s = AppSettings();
        // Unit index 1 for temperature, length, volume and hardness; the conversions asserted
        // below (÷2.54, ÷3.78, °F, ×17.8575) follow from this choice.
        s.TempUnit = 1;
        s.LengthUnit = 1;
        s.VolUnit = 1;
        s.HardnessUnit = 1;
        s.UpdateUnitTexts();
    }

    static QTableWidgetItem *cell(TTankDataDialog &dialog, int kind, int row) {
        // Each grid holds 7 measurement kinds as columns, with the minimum in row 0 and the
        // maximum in row 1. For example, kind 3 in row 1 is grid 0, column 3, and kind 9 would be
        // grid 1, column 2.
        return dialog.targetGrid(kind / 7)->item(row, kind % 7);
    }

    TTank tank;
};

TEST_F(TankDataDialogTest, FieldsShowTheSettingsUnitsAndUntouchedOnesKeepTheStoredValue) {
    useUsUnits();
    {
        TTankDataDialog dialog(tank);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Aquarium Daten"));
        EXPECT_EQ(dialog.widthEdit()->text(), numberText(60.3 / 2.54, 2));
        // 123.4 litres divided by 3.78 gives 32.645…, which is shown with two decimals and a
        // decimal comma as 32,65.
        EXPECT_EQ(dialog.volumeEdit()->text(), QStringLiteral("32,65"));
        EXPECT_EQ(cell(dialog, 1, 0)->text(), numberText(25 / 0.55555 + 32, 3));
        EXPECT_EQ(cell(dialog, 2, 1)->text(), numberText(8.1 * 17.8575, 3));
        EXPECT_EQ(dialog.targetGrid(0)->horizontalHeaderItem(1)->text(),
                  QStringLiteral("Temp [°F]"));
        EXPECT_EQ(dialog.targetGrid(0)->horizontalHeaderItem(2)->text(),
                  QStringLiteral("KH [ppm]"));
        // Saved as shown, every value is the stored one with all its digits.
        dialog.saveButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        // SameAs holds only if no field was rounded through its display text, so unedited fields
        // must return the stored values.
        EXPECT_TRUE(dialog.takeValues()->SameAs(tank));
    }
    {
        // Edited fields are converted back; the others stay as they were.
        TTankDataDialog dialog(tank);
        dialog.widthEdit()->setText(QStringLiteral("30"));
        dialog.volumeEdit()->setText(QStringLiteral("10"));
        dialog.osmosisAmountEdit()->setText(QStringLiteral("1"));
        cell(dialog, 1, 0)->setText(QStringLiteral("77"));
        cell(dialog, 3, 1)->setText(QStringLiteral("178,575"));
        dialog.saveButton()->click();
        const auto values = dialog.takeValues();
        // 30 inches become 76.2 cm and 10 gallons become 37.8 litres. 77 °F becomes
        // (77-32)×0.55555, and 178,575 ppm divided by 17.8575 gives 10.
        EXPECT_EQ(values->Width, 30 * 2.54L);
        EXPECT_EQ(values->Volume, 10 * 3.78L);
        EXPECT_DOUBLE_EQ(values->ROAmount, 3.78);
        EXPECT_EQ(values->WaterValues[1].Min, (77 - 32) * 0.55555L);
        EXPECT_NEAR(static_cast<double>(values->WaterValues[3].Max), 10, 1e-12);
        // Height, depth, the temperature maximum, the KH minimum, ROValue and the filters were not
        // touched, so they keep the stored values exactly.
        EXPECT_EQ(values->Height, tank.Height);
        EXPECT_EQ(values->Depth, tank.Depth);
        EXPECT_EQ(values->WaterValues[1].Max, 27);
        EXPECT_EQ(values->WaterValues[2].Min, tank.WaterValues[2].Min);
        EXPECT_EQ(values->ROValue, 3.3);
        EXPECT_TRUE(SameRecords(values->Filters, tank.Filters));
    }
}

TEST_F(TankDataDialogTest, ApplianceEditorKeepsAnUntouchedPowerAndConvertsAnEditedOne) {
    useUsUnits();
    struct Case {
        ApplianceGroup group;
        TAppliance *list;
        const char *typed; // nullptr: left as shown
        double power;
    };
    // For filters, a typed 100 in gallons per hour is stored as 378. Light power is lm/W and is
    // stored as typed. Powers left as shown keep their stored value.
    const Case cases[] = {
        {ApplianceGroup::Filters, &tank.Filters, nullptr, 1000.7},
        {ApplianceGroup::Filters, &tank.Filters, "100", 378},
        {ApplianceGroup::Lights, &tank.Lights, nullptr, 55.5},
        {ApplianceGroup::Lights, &tank.Lights, "60", 60},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "as shown");
        TApplianceitem appliance = c.list->Items(0);
        TApplianceDialog dialog(c.group, appliance, AppSettings());
        if (c.typed)
            dialog.powerEdit()->setText(QString::fromLatin1(c.typed));
        dialog.saveButton()->click();
        EXPECT_DOUBLE_EQ(appliance.Power, c.power);
        // Fields that are not edited, such as EPower and Date, stay equal to those in the tank's
        // list.
        EXPECT_EQ(appliance.EPower, c.list->Items(0).EPower);
        EXPECT_EQ(appliance.Date, c.list->Items(0).Date);
    }
}

TEST_F(TankDataDialogTest, TargetCellsThatAreNoNumberAreReportedAndBlockSaving) {
    // A lone sign, an empty text, two points and two commas are each rejected as no number.
    for (const char *text : {"-", "", "1.2.3", "7,2,5"}) {
        SCOPED_TRACE(text);
        dialogs.clear();
        TTankDataDialog dialog(tank);
        // pH max, in the first grid.
        cell(dialog, 0, 1)->setText(QString::fromLatin1(text));
        // The report comes as soon as the cell text is set, not only when saving, and it quotes
        // the text that was entered.
        ASSERT_EQ(dialogs.texts(),
                  QStringList{QStringLiteral("%1 ist keine Zahl, bitte korrigieren Sie die eingabe")
                                  .arg(QString::fromLatin1(text))});
        // After the report, the dialog shows the targets page with the faulty cell, grid 0 at row
        // 1 and column 0, as current.
        EXPECT_EQ(dialog.pages()->currentIndex(), TTankDataDialog::TargetsPage);
        EXPECT_EQ(dialog.targetGrid(0)->currentRow(), 1);
        EXPECT_EQ(dialog.targetGrid(0)->currentColumn(), 0);
        dialog.pages()->setCurrentIndex(TTankDataDialog::GeneralPage);
        // Saving from another page is refused, switches back to the targets page and shows a
        // second report.
        dialog.saveButton()->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.pages()->currentIndex(), TTankDataDialog::TargetsPage);
        EXPECT_EQ(dialogs.texts().size(), 2);

        // Corrected (with either separator), it is taken.
        cell(dialog, 0, 1)->setText(QStringLiteral("7.25"));
        dialog.saveButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialogs.texts().size(), 2);
        EXPECT_EQ(dialog.takeValues()->WaterValues[0].Max, 7.25L);
    }
}

TEST_F(TankDataDialogTest, TargetsFromTheSettingsAreShownInDisplayUnits) {
    useUsUnits();
    TSettings &s = AppSettings();
    for (MeasurementDefinition &d : s.MSettings)
        d.kind = -1;
    s.MSettings[4] = {1, {}, {}, {}, 24, 26, 0};
    s.MSettings[5] = {2, {}, {}, {}, 5, 8, 0};
    TTankDataDialog dialog(tank);
    const QString phMin = cell(dialog, 0, 0)->text();

    // Answering No to the question keeps the cells as they were.
    dialogs.answerNext(Answer::No);
    dialog.takeTargetsFromSettings();
    EXPECT_EQ(cell(dialog, 1, 0)->text(), numberText(25 / 0.55555 + 32, 3));

    dialogs.answerNext(Answer::Yes);
    dialog.takeTargetsFromSettings();
    EXPECT_EQ(dialogs.shown().back().text,
              QStringLiteral("Sollen die Einstellungen mit den Maximal- und Minimalwerten der "
                             "Programmeinstellungen überschrieben werden?"));
    EXPECT_EQ(cell(dialog, 1, 0)->text(), numberText(24 / 0.55555 + 32, 3));
    EXPECT_EQ(cell(dialog, 2, 1)->text(), numberText(8 * 17.8575, 3));
    // No definition has kind 0, so the pH cells are left as they were.
    EXPECT_EQ(cell(dialog, 0, 0)->text(), phMin); // pH has no definition
    dialog.saveButton()->click();
    const auto values = dialog.takeValues();
    // The taken targets pass through the displayed text with three decimals, so they come back
    // only close to 24 and 8.
    EXPECT_NEAR(static_cast<double>(values->WaterValues[1].Min), 24, 1e-3);
    EXPECT_NEAR(static_cast<double>(values->WaterValues[2].Max), 8, 1e-4);
    EXPECT_EQ(values->WaterValues[0].Min, tank.WaterValues[0].Min);
}

TEST_F(TankDataDialogTest, VolumeButtonWaitsForTheToolAndKeepsItsExactResult) {
    useUsUnits();
    {
        TTankDataDialog dialog(tank);
        // Without a volume calculator, the button is disabled.
        EXPECT_FALSE(dialog.volumeButton()->isEnabled());
    }
    setVolumeCalculator([](QWidget *) { return std::optional<long double>(100.123L); });
    TTankDataDialog dialog(tank);
    ASSERT_TRUE(dialog.volumeButton()->isEnabled());
    dialog.volumeButton()->click();
    // The display shows the calculated litres in gallons with two decimals, but saving stores the
    // calculator's exact result, not the rounded text.
    EXPECT_EQ(dialog.volumeEdit()->text(), numberText(100.123 / 3.78, 2));
    dialog.saveButton()->click();
    EXPECT_EQ(dialog.takeValues()->Volume, 100.123L);
}

// ---------------------------------------------------------------------------
// Appliance lists

class ApplianceListTest : public TankDataDialogTest {
protected:
    // Names in list order, used to check adding, moving and deleting.
    static QStringList names(const TAppliance &list) {
        QStringList result;
        for (const TApplianceitem &a : list)
            result << a.Name;
        return result;
    }

    // The next editor gets that name and is saved (or cancelled).
    void nextEditorNamed(const char *name, bool save = true) {
        // The callback handles the next TApplianceDialog that is opened; the flag chooses between
        // the save and cancel buttons.
        answerEditors<TApplianceDialog>([name, save](TApplianceDialog &editor) {
            editor.nameEdit()->setText(QString::fromUtf8(name));
            (save ? editor.saveButton() : editor.cancelButton())->click();
        });
    }
};

TEST_F(ApplianceListTest, NewEditDeleteAndMoveWorkOnTheListAndKeepTheSelection) {
    TAppliance filters;
    TApplianceList page(ApplianceGroup::Filters, filters, AppSettings());
    // Edit and delete are disabled on an empty list, because no entry is selected.
    EXPECT_FALSE(page.editButton()->isEnabled());
    EXPECT_FALSE(page.deleteButton()->isEnabled());

    // A new appliance starts with the proposals of the editor.
    answerEditors<TApplianceDialog>([](TApplianceDialog &editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Filterdaten"));
        EXPECT_EQ(editor.quantityEdit()->text(), QStringLiteral("1"));
        EXPECT_EQ(editor.intervalEdit()->text(), QStringLiteral("14"));
        EXPECT_EQ(editor.ontimeEdit()->text(), QStringLiteral("24,00"));
        EXPECT_TRUE(editor.scheduleBox()->isChecked());
        editor.nameEdit()->setText(QStringLiteral("A"));
        editor.intervalEdit()->setText(QStringLiteral("28"));
        editor.saveButton()->click();
    });
    page.newButton()->click();
    ASSERT_EQ(filters.Count(), 1);
    // The typed interval of 28 replaces the proposed 14 and is stored in Change. The quantity
    // keeps its proposal of 1.
    EXPECT_EQ(filters.Items(0).Change, 28);
    EXPECT_EQ(filters.Items(0).Qty, 1);
    const QTreeWidgetItem *row = page.list()->topLevelItem(0);
    // Columns 0, 3, 8 and 9 show quantity, name, interval and the schedule flag ("JA").
    EXPECT_EQ(row->text(0), QStringLiteral("1"));
    EXPECT_EQ(row->text(3), QStringLiteral("A"));
    EXPECT_EQ(row->text(8), QStringLiteral("28"));
    EXPECT_EQ(row->text(9), QStringLiteral("JA"));
    EXPECT_EQ(page.currentIndex(), 0);

    for (const char *name : {"B", "C"}) {
        nextEditorNamed(name);
        page.newButton()->click();
    }
    nextEditorNamed("verworfen", false);
    // The Insert key also opens a new editor. That editor is cancelled, so the list stays at A, B,
    // C, with the last added entry selected.
    QTest::keyClick(page.list(), Qt::Key_Insert);
    EXPECT_EQ(names(filters), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(page.currentIndex(), 2);
    EXPECT_FALSE(page.downButton()->isEnabled());
    EXPECT_TRUE(page.upButton()->isEnabled());

    page.upButton()->click();
    // Each up click swaps the selected entry with the one above it and the selection moves along:
    // A,B,C becomes A,C,B and then C,A,B.
    page.upButton()->click();
    EXPECT_EQ(names(filters), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(page.currentIndex(), 0);
    EXPECT_FALSE(page.upButton()->isEnabled());
    page.downButton()->click();
    EXPECT_EQ(names(filters), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(page.list()->topLevelItem(1)->text(3), QStringLiteral("C"));
    EXPECT_EQ(page.currentIndex(), 1);

    nextEditorNamed("C2");
    // Return edits the selected entry, C at index 1. Its interval stays at the 14 that was
    // proposed when it was created.
    QTest::keyClick(page.list(), Qt::Key_Return);
    EXPECT_EQ(names(filters), (QStringList{"A", "C2", "B"}));
    EXPECT_EQ(filters.Items(1).Change, 14);

    dialogs.answerNext(Answer::No);
    // The Delete key asks for confirmation. With No, the list keeps its 3 entries; with Yes from
    // the button, the selected C2 is removed.
    QTest::keyClick(page.list(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("Soll dieses Gerät gelöscht werden?"));
    EXPECT_EQ(filters.Count(), 3);
    dialogs.answerNext(Answer::Yes);
    page.deleteButton()->click();
    EXPECT_EQ(names(filters), (QStringList{"A", "B"}));
}

TEST_F(ApplianceListTest, ColumnsAndEditorFollowTheGroup) {
    useUsUnits();
    struct Case {
        ApplianceGroup group;
        QString title;
        QString powerHeader; // empty: no power column
        bool powerShown;
    };
    const Case cases[] = {
        {ApplianceGroup::Filters, "Filterdaten", "Leistung [Gal/h]", true},
        {ApplianceGroup::Lights, "Beleuchtungsdaten", "Leistung [lm/W]", true},
        {ApplianceGroup::Pumps, "Pumpendaten", "Leistung [Gal/h]", true},
        {ApplianceGroup::Heaters, "Heizerdaten", {}, false},
        {ApplianceGroup::Others, "Daten eines zusätzlichen Gerätes", "Leistung [Gal/h]", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        TAppliance list;
        // 378 litres per hour appears as 100,00 in Gal/h. Lights have lm/W, which is not
        // converted, so they show 378,00.
        list.Add().Power = 378;
        TApplianceList page(c.group, list, AppSettings());
        QTreeWidgetItem *header = page.list()->headerItem();
        // Heaters have no power column and show 7 columns; the other groups show 10, with power in
        // column 5.
        EXPECT_EQ(page.list()->columnCount(), c.powerShown ? 10 : 7);
        if (c.powerShown) {
            EXPECT_EQ(header->text(5), c.powerHeader);
            EXPECT_EQ(page.list()->topLevelItem(0)->text(5), c.group == ApplianceGroup::Lights
                                                                 ? QStringLiteral("378,00")
                                                                 : QStringLiteral("100,00"));
        } else {
            EXPECT_EQ(header->text(5), QStringLiteral("Verbrauch [W]"));
        }
        TApplianceitem appliance = list.Items(0);
        TApplianceDialog editor(c.group, appliance, AppSettings());
        // The editor is shown so that isVisible reports on the fields that are hidden for each
        // group.
        editor.show();
        EXPECT_EQ(editor.windowTitle(), c.title);
        EXPECT_EQ(editor.powerEdit()->isVisible(), c.powerShown);
        EXPECT_EQ(editor.intervalEdit()->isVisible(), c.powerShown);
        EXPECT_EQ(editor.scheduleBox()->isVisible(), c.powerShown);
    }
}

// ---------------------------------------------------------------------------
// The command in the tank window

class TankDataCommandTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        form->resize(1000, 700);
        form->show();
    }

    QPushButton *editButton() const {
        // The button and the notice are found by their texts, because the form gives no direct
        // access to them.
        for (QPushButton *b : form->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Aquariumdaten bearbeiten"))
                return b;
        return nullptr;
    }
    QLabel *notice() const {
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->text().contains(QStringLiteral("getrennte Einstellungen")))
                return l;
        return nullptr;
    }
    TemplateView *tankView() const {
        // The view that shows the tank data sits in the tank page's tab.
        return form->findChild<QTabWidget *>()
            ->widget(TTankform::TankPage)
            ->findChild<TemplateView *>();
    }

    // The next dialog gets that name and the check box state, then is saved.
    void nextDialog(const char *name, bool programSettings, bool save = true) {
        answerEditors<TTankDataDialog>([=](TTankDataDialog &dialog) {
            dialog.nameEdit()->setText(QString::fromUtf8(name));
            dialog.programSettingsBox()->setChecked(programSettings);
            (save ? dialog.saveButton() : dialog.cancelButton())->click();
        });
    }

    std::unique_ptr<TTankform> form;
};

TEST_F(TankDataCommandTest, OwnSettingsStayOwnAndEveryOkIsOneUndoableStep) {
    TTank &tank = form->tank();
    // With the tank's own settings in use, the form shows the notice about separate settings.
    tank.Useappsettings = false; // a tank with settings of its own
    QPushButton *button = editButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    ASSERT_NE(notice(), nullptr);

    // Saved with the box left unchecked, the tank keeps its own settings.
    answerEditors<TTankDataDialog>([](TTankDataDialog &dialog) {
        EXPECT_FALSE(dialog.programSettingsBox()->isChecked());
        dialog.nameEdit()->setText(QStringLiteral("Malawi"));
        dialog.saveButton()->click();
    });
    button->click();
    EXPECT_FALSE(tank.Useappsettings);
    // Settings() returns the tank's BackupSettings while the tank keeps its own settings.
    EXPECT_EQ(&tank.Settings(), &tank.BackupSettings);
    EXPECT_EQ(tank.Name, QStringLiteral("Malawi"));
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_TRUE(tankView()->toPlainText().contains(QStringLiteral("Malawi")));
    // The save is one step on the undo stack. It marks the document modified and refreshes the
    // tank view.
    EXPECT_EQ(form->undoStack()->count(), 1);
    EXPECT_TRUE(form->isModified());

    // A double click on the view opens it as well; checking the box makes
    // the tank use the program settings.
    nextDialog("Malawi", true);
    // A double click on the tank view also opens the dialog. Checking the box switches the tank to
    // the program settings and hides the notice.
    emit tankView()->doubleClicked();
    EXPECT_TRUE(tank.Useappsettings);
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_EQ(form->undoStack()->count(), 2);

    form->undoStack()->undo();
    EXPECT_FALSE(tank.Useappsettings);
    EXPECT_TRUE(notice()->isVisible());
    form->undoStack()->undo();
    // Undoing both steps restores the tank name that newDocument gave, and the document is no
    // longer modified.
    EXPECT_EQ(tank.Name, QStringLiteral("UNBENANNT"));
    EXPECT_TRUE(tankView()->toPlainText().contains(QStringLiteral("UNBENANNT")));
    EXPECT_FALSE(form->isModified());

    // Cancel, or saving without a change, adds no step; the page is shown
    // anew either way.
    nextDialog("Tanganjika", false, false);
    button->click();
    nextDialog("UNBENANNT", false);
    button->click();
    EXPECT_EQ(tank.Name, QStringLiteral("UNBENANNT"));
    // Cancelling, or saving an unchanged name, pushes no command. Both undone steps stay on the
    // stack, and the index stays at 0.
    EXPECT_EQ(form->undoStack()->count(), 2);
    EXPECT_EQ(form->undoStack()->index(), 0);
    EXPECT_FALSE(form->isModified());
}

// The page on show follows a change of the tank data and its undo: here
// the appointments computed from the water change interval.
TEST_F(TankDataCommandTest, ThePageOnShowFollowsTheChangeAndItsUndo) {
    form->setCurrentPage(TTankform::SchedulePage);
    QTreeWidget *appointments = form->schedulePage()->list();
    // Returns column 3 of the row whose column 1 is the water change, or an empty text if there is
    // no such row.
    const auto waterChange = [&] {
        for (int r = 0; r < appointments->topLevelItemCount(); ++r)
            if (appointments->topLevelItem(r)->text(1) == QStringLiteral("Wasserwechsel"))
                return appointments->topLevelItem(r)->text(3);
        return QString();
    };
    ASSERT_TRUE(waterChange().startsWith(QStringLiteral("Alle 14 Tage")));
    answerEditors<TTankDataDialog>([](TTankDataDialog &dialog) {
        dialog.waterchangeEdit()->setText(QStringLiteral("7"));
        dialog.saveButton()->click();
    });
    // editTankData is called directly instead of through the button; the schedule page follows the
    // change, its undo and its redo while it is on show.
    ui::editTankData(*form);
    EXPECT_TRUE(waterChange().startsWith(QStringLiteral("Alle 7 Tage")));
    form->undoStack()->undo();
    EXPECT_TRUE(waterChange().startsWith(QStringLiteral("Alle 14 Tage")));
    form->undoStack()->redo();
    EXPECT_TRUE(waterChange().startsWith(QStringLiteral("Alle 7 Tage")));
}

} // namespace
