/*
 * Tests the settings dialog TSettingsForm in the program's GUI, on top of the PageTest fixture
 * with its temporary installation, scripted dialogs and editor answers. The fixture fills the
 * program settings with standard and user event kinds, standard and user cost accounts and a
 * temperature slot. Tests drive the grid pickers, check boxes, list editors, search folder list
 * and presets, then call save and check that only saved changes reach AppSettings. Further tests
 * check that open tank windows redraw with new units and that the import pickers offer the
 * accounts and measurement kinds.
 */
#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "app/ui/numedit.h"
#include "document/tank.h"
#include "document/tankitems.h"
#include "platform/accessrights.h"
#include "settings/ui/accessrightspage.h"
#include "settings/ui/costaccountform.h"
#include "settings/ui/eventkindform.h"
#include "settings/ui/importpickers.h"
#include "settings/ui/settingsform.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/pictureeditdialog.h"
#include "tankwindow/ui/pictureeditor.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace korvane {
namespace {

using ui::TSettingsForm;

// Program settings with the 17 standard event kinds and two of the user's,
// 15 standard accounts and one of the user's, and a temperature slot.
class SettingsFormTest : public test::PageTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, since it sets up the installation that AppSettings
        // and processValues refer to.
        PageTest::SetUp();
        QDir().mkpath(processValues().DataFolder);
        TSettings &s = AppSettings();
        // Cleared so that the account list holds exactly the 16 accounts added below.
        s.CostAccounts->Clear();
        // Ids 0 to 16 with matching symbol indexes stand for the 17 standard kinds; the user's
        // kinds 101 and 102 follow at rows 17 and 18.
        for (int id = 0; id <= 16; ++id) {
            TUsereventItem &kind = s.ESettings->Add();
            kind.EventIndex = id;
            kind.Caption = QStringLiteral("Standard %1").arg(id);
            kind.EventImageIndex = id;
        }
        for (int id : {101, 102}) {
            TUsereventItem &kind = s.ESettings->Add();
            kind.EventIndex = id;
            kind.Caption = QStringLiteral("Eigenes %1").arg(id);
        }
        for (int number = 0; number < 15; ++number)
            s.CostAccounts->Add().AccountIndex = number;
        TCostAccountItem &own = s.CostAccounts->Add();
        own.AccountIndex = 101;
        own.Caption = QStringLiteral("Futter");
        // The counters equal the highest user ids, so new ids in the tests start at 103 for kinds
        // and 102 for accounts.
        s.UserEventIndex = 102;
        s.CostAccountIndex = 101;
        s.MSettings[1].kind = 1;
        s.MSettings[1].Caption = QStringLiteral("Temperatur");
        // The unit texts have to be current before the temperature slot copies the temperature
        // unit text.
        s.UpdateUnitTexts();
        s.MSettings[1].UnitCaption = s.TempUnitText;
    }

    // The drop-down the grid opened over a cell.
    static QComboBox *openPicker(TSettingsForm &form, int row, int column) {
        // Making the cell current and then editing it opens the column's delegate editor inside
        // the grid's viewport, where findChild finds it; null means no picker was opened.
        form.grid()->setCurrentCell(row, column);
        form.grid()->editItem(form.grid()->item(row, column));
        return form.grid()->viewport()->findChild<QComboBox *>();
    }

    static void select(QTreeWidget *list, int row) {
        list->setCurrentItem(list->topLevelItem(row));
    }
};

TEST_F(SettingsFormTest, PagesInOrderWithAccessRightsOnlyForAdministrators) {
    TSettingsForm form(AppSettings());
    QStringList titles = {QStringLiteral("Allgemeine Optionen"),
                          QStringLiteral("Messwerte"),
                          QStringLiteral("Ereignisvorlagen"),
                          QStringLiteral("Ereignis-Symbole"),
                          QStringLiteral("Kosten-Konten"),
                          QStringLiteral("Einheiten"),
                          QStringLiteral("Suchpfade")};
    // The access page is only built when the current user may manage access, so the expected
    // titles depend on the same check.
    if (platform::mayManageAccess())
        titles << QStringLiteral("Zugriffsrechte");
    QStringList shown;
    for (int i = 0; i < form.pages()->count(); ++i)
        shown << form.pages()->tabText(i);
    EXPECT_EQ(shown, titles);
    EXPECT_EQ(form.pages()->widget(TSettingsForm::AccessPage) != nullptr &&
                  qobject_cast<ui::TAccessRightsPage *>(
                      form.pages()->widget(TSettingsForm::AccessPage)) != nullptr,
              platform::mayManageAccess());
}

TEST_F(SettingsFormTest, KindPickerTakesOnlyAPickedEntry) {
    // Kind 0 is stored first so each case can see whether the picker's selection of 9 was taken or
    // dropped.
    AppSettings().MSettings[0].kind = 0; // pH
    enum class Action { Escape, Leave, Pick };
    const std::pair<Action, int> cases[] = {
        {Action::Escape, 0}, {Action::Leave, 0}, {Action::Pick, 9}};
    // A new form is built per case; since Escape and Leave save kind 0 back, each case starts from
    // the same stored kind.
    for (const auto &[action, expected] : cases) {
        TSettingsForm form(AppSettings());
        form.show();
        form.pages()->setCurrentIndex(TSettingsForm::MeasurementPage);
        QComboBox *picker = openPicker(form, 0, TSettingsForm::KindColumn);
        ASSERT_NE(picker, nullptr);
        // The picker offers 16 kinds, matching kinds 0 to 15.
        EXPECT_EQ(picker->count(), 16);
        picker->setCurrentIndex(9);
        switch (action) {
        case Action::Escape:
            QTest::keyClick(picker, Qt::Key_Escape);
            break;
        case Action::Leave:
            // What the view does when the picker loses the focus.
            emit form.kindDelegate()->commitData(picker);
            emit form.kindDelegate()->closeEditor(picker);
            break;
        case Action::Pick:
            emit picker->activated(9);
            break;
        }
        EXPECT_EQ(form.grid()->item(0, TSettingsForm::KindColumn)->text(),
                  processValues().MeasurementKindNames.at(expected));
        form.save();
        EXPECT_EQ(AppSettings().MSettings[0].kind, expected) << static_cast<int>(action);
    }
}

TEST_F(SettingsFormTest, ColourPickerSetsTheCellColour) {
    AppSettings().MSettings[3].Color = 0x123456;
    TSettingsForm form(AppSettings());
    form.show();
    QComboBox *picker = openPicker(form, 3, TSettingsForm::ColourColumn);
    ASSERT_NE(picker, nullptr);
    // The colour of its own is offered and selected.
    EXPECT_EQ(picker->currentData().value<std::uint32_t>(), 0x123456u);
    const int red = picker->findText(QStringLiteral("Rot"));
    ASSERT_GE(red, 0);
    picker->setCurrentIndex(red);
    // Setting the index alone changes nothing; the activated signal writes the colour into the
    // cell.
    emit picker->activated(red);
    EXPECT_EQ(form.grid()->item(3, TSettingsForm::ColourColumn)->background().color(),
              QColor(255, 0, 0));
    form.save();
    // The stored value is checked as 0x0000FF while the cell shows QColor(255, 0, 0), so the
    // settings and the cell hold the colour in different forms.
    EXPECT_EQ(AppSettings().MSettings[3].Color, 0x0000FFu);
}

TEST_F(SettingsFormTest, RangeCellsThatAreNoNumberBecomeZero) {
    TSettingsForm form(AppSettings());
    const std::pair<const char *, const char *> cases[] = {
        {"abc", "0,00"}, {"", "0,00"}, {"6,5", "6,5"}};
    for (const auto &[typed, shown] : cases) {
        for (int column : {TSettingsForm::MinColumn, TSettingsForm::MaxColumn}) {
            QTableWidgetItem *cell = form.grid()->item(2, column);
            // Setting the text triggers the repair at once, so the cell shows the repaired text
            // without any save.
            cell->setText(QString::fromUtf8(typed));
            EXPECT_EQ(cell->text(), QString::fromUtf8(shown)) << typed;
        }
    }
    form.save();
    // The last case left 6,5 in the row, which save stores as 6.5.
    EXPECT_EQ(AppSettings().MSettings[2].Minvalue, 6.5L);
}

TEST_F(SettingsFormTest, StandardEditingIsWarnedAboutAndUnlocksEditingOnly) {
    TSettingsForm form(AppSettings());
    // Another check box asks nothing (an unscripted question would fail).
    form.resizeImagesBox()->setChecked(true);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Row 16 is the last standard kind and row 14 the last standard account, so editing and
    // deleting are locked there.
    select(form.kindList(), 16);
    select(form.accountList(), 14);
    for (int button : {1, 2}) {
        EXPECT_FALSE(form.kindButton(button)->isEnabled());
        EXPECT_FALSE(form.accountButton(button)->isEnabled());
    }
    // Answering No unchecks the box again and keeps the locks.
    dialogs.answerNext(UserDialogs::Answer::No);
    form.standardEditingBox()->setChecked(true);
    EXPECT_FALSE(form.standardEditingBox()->isChecked());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QStringLiteral("Das Einschalten ermöglich die Bearbeitung der Standardereignisse")));

    dialogs.answerNext(UserDialogs::Answer::Yes);
    form.standardEditingBox()->setChecked(true);
    EXPECT_TRUE(form.standardEditingBox()->isChecked());
    EXPECT_TRUE(form.kindButton(1)->isEnabled());
    EXPECT_TRUE(form.accountButton(1)->isEnabled());
    // Unlocking allows editing standard entries, but deleting stays disabled for them.
    EXPECT_FALSE(form.kindButton(2)->isEnabled());
    EXPECT_FALSE(form.accountButton(2)->isEnabled());

    // Rows 17 and 15 are the user's own kind and account, which may be deleted.
    select(form.kindList(), 17);
    select(form.accountList(), 15);
    EXPECT_TRUE(form.kindButton(2)->isEnabled());
    EXPECT_TRUE(form.accountButton(2)->isEnabled());
}

TEST_F(SettingsFormTest, EventKindsAreAddedEditedAndDeletedOnTheCopy) {
    TImageItem &symbol = AppSettings().Imagelist->Add();
    // The picture's id is above the counter of 100, so new symbol ids have to look past the
    // counter.
    symbol.ImageIndex = 140; // above the symbol counter
    AppSettings().EventimagesIndex = 100;
    TSettingsForm form(AppSettings());
    form.pages()->setCurrentIndex(TSettingsForm::EventKindPage);
    ASSERT_EQ(form.kindList()->topLevelItemCount(), 19);

    answerEditors<ui::TEventKindForm>([](ui::TEventKindForm &editor) {
        // The symbol list holds the 17 standard symbols followed by the one picture, so row 17
        // picks the picture with id 140.
        EXPECT_EQ(editor.symbolList()->count(), 18);
        editor.captionEdit()->setText(QStringLiteral("Eisendünger"));
        editor.unitEdit()->setText(QStringLiteral("ml"));
        editor.hasValueBox()->setChecked(true);
        editor.symbolList()->setCurrentRow(17);
        editor.saveButton()->click();
    });
    form.newKind();
    ASSERT_EQ(form.kindList()->topLevelItemCount(), 20);
    // Column 3 shows whether the kind carries a value.
    EXPECT_EQ(form.kindList()->topLevelItem(19)->text(3), QStringLiteral("JA"));

    // Deleting asks; No keeps the kind.
    select(form.kindList(), 17);
    dialogs.answerNext(UserDialogs::Answer::No);
    form.deleteKind();
    dialogs.answerNext(UserDialogs::Answer::Yes);
    form.deleteKind();
    EXPECT_EQ(dialogs.texts(),
              QStringList(2, QStringLiteral("Soll dieses Benutzerereignis gelöscht werden?")));
    // Nothing reaches the settings before "Speichern".
    EXPECT_EQ(AppSettings().ESettings->Count(), 19);

    form.save();
    const TUsereventlist &kinds = *AppSettings().ESettings;
    ASSERT_EQ(kinds.Count(), 19);
    const TUsereventItem &added = kinds.Items(18);
    EXPECT_EQ(added.Caption, QStringLiteral("Eisendünger"));
    // The counter was 102, so the new kind gets 103, and the kind at position 17 is now 102 since
    // 101 was deleted.
    EXPECT_EQ(added.EventIndex, 103);
    EXPECT_EQ(added.EventImageIndex, 140);
    EXPECT_TRUE(added.HasValue);
    EXPECT_EQ(kinds.Items(17).EventIndex, 102);
    // The next symbol gets an id above the pictures already there.
    EXPECT_EQ(AppSettings().EventimagesIndex, 140);
}

TEST_F(SettingsFormTest, NewEventSymbolsTakeAnIdAboveEveryPicture) {
    // A picture with an id above the counter (written by an older program).
    AppSettings().Imagelist->Add().ImageIndex = 140;
    AppSettings().EventimagesIndex = 100;
    const QString file = home.path(QStringLiteral("symbol.jpg"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));

    TSettingsForm form(AppSettings());
    form.pages()->setCurrentIndex(TSettingsForm::SymbolPage);
    // The queued choice answers the file dialog that NewPicture opens, and the picture editor is
    // saved unchanged.
    ui::FileDialogs::queueChoice({file, 1});
    answerEditors<ui::TPictureEditDialog>(
        [](ui::TPictureEditDialog &editor) { editor.saveButton()->click(); });
    form.symbolEditor()->NewPicture();
    form.save();

    const TKVNImageList &symbols = *AppSettings().Imagelist;
    ASSERT_EQ(symbols.Count(), 2);
    // max(100, 140) + 1 = 141, so the new picture neither collides with 140 nor takes 101.
    EXPECT_EQ(symbols.Items(1).ImageIndex, 141);
    EXPECT_EQ(AppSettings().EventimagesIndex, 141);
}

TEST_F(SettingsFormTest, AccountNumbersInUseAreRefusedOnCreationAndOnEdit) {
    TSettingsForm form(AppSettings());
    QStringList tries = {QStringLiteral("7"), QStringLiteral("101"), QStringLiteral("200")};
    int accepted = 0;
    ui::setDialogRunner([&](QDialog &dialog) {
        auto &editor = dynamic_cast<ui::TCostAccountForm &>(dialog);
        // The dialog proposes the counter of 101 plus one.
        EXPECT_EQ(editor.numberEdit()->Ntext(), QStringLiteral("102"));
        editor.captionEdit()->setText(QStringLiteral("Licht"));
        // The numbers are tried in turn until one is accepted: 7 is a standard account and 101 the
        // user's, so each shows a refusal and only 200 is accepted.
        for (const QString &number : tries) {
            editor.numberEdit()->setNtext(number);
            editor.saveButton()->click();
            if (dialog.result() == QDialog::Accepted) {
                ++accepted;
                break;
            }
        }
        return dialog.result();
    });
    form.newAccount();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(dialogs.texts(),
              QStringList(2, QStringLiteral("Diese Kontonummer wird bereits verwendet!")));
    ASSERT_EQ(form.accountList()->topLevelItemCount(), 17);
    EXPECT_EQ(form.accountList()->topLevelItem(16)->text(3), QStringLiteral("200"));

    // Editing the user's account: another account's number is refused, its
    // own is kept.
    dialogs.clear();
    // Row 15 is the user's account 101; 200 is now taken by the account just added, so it is
    // refused and the unchanged 101 is accepted.
    select(form.accountList(), 15);
    tries = {QStringLiteral("200"), QStringLiteral("101")};
    ui::setDialogRunner([&](QDialog &dialog) {
        auto &editor = dynamic_cast<ui::TCostAccountForm &>(dialog);
        for (const QString &number : tries) {
            editor.numberEdit()->setNtext(number);
            editor.saveButton()->click();
            if (dialog.result() == QDialog::Accepted)
                break;
        }
        return dialog.result();
    });
    form.editAccount();
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Diese Kontonummer wird bereits verwendet!")});

    form.save();
    const TCostAccountList &accounts = *AppSettings().CostAccounts;
    ASSERT_EQ(accounts.Count(), 17);
    EXPECT_EQ(accounts.Items(15).AccountIndex, 101);
    EXPECT_EQ(accounts.Items(16).AccountIndex, 200);
    EXPECT_EQ(accounts.Items(16).Caption, QStringLiteral("Licht"));
    // The account counter follows the highest number handed out.
    EXPECT_EQ(AppSettings().CostAccountIndex, 200);
}

TEST_F(SettingsFormTest, SearchFoldersAreKeptAsChosenAndOnlyOnSave) {
    QDir(home.folder()).mkpath(QStringLiteral("Aquarien"));
    const QString folder = home.path(QStringLiteral("Aquarien"));
    {
        // The first form is cancelled, so the folder it listed must not reach the settings.
        TSettingsForm form(AppSettings());
        ui::FileDialogs::queueChoice({folder, 1});
        form.newPath();
        EXPECT_EQ(form.pathList()->count(), 1);
        form.cancelButton()->click();
    }
    EXPECT_TRUE(AppSettings().Paths.isEmpty());

    TSettingsForm form(AppSettings());
    ui::FileDialogs::queueChoice({folder, 1});
    form.newPath();
    // The same folder with a trailing slash is refused as a duplicate, and an empty choice is a
    // cancelled dialog, so the list keeps one entry.
    ui::FileDialogs::queueChoice({folder + QStringLiteral("/"), 1});
    form.newPath();
    ui::FileDialogs::queueChoice({QString(), 1}); // cancelled
    form.newPath();
    EXPECT_EQ(form.pathList()->count(), 1);
    // The delete button follows the list, which now has an entry.
    EXPECT_TRUE(form.deletePathButton()->isEnabled());
    form.save();
    EXPECT_EQ(AppSettings().Paths, QStringList{folder});
}

TEST_F(SettingsFormTest, OpenTankWindowsFollowNewUnits) {
    ui::TMainForm main;
    ui::TTankform *window = main.OpenTank(home.path(QStringLiteral("Becken.kvn")), false);
    ASSERT_NE(window, nullptr);
    // Change through the document's own operations is not needed: the
    // program settings are the tank's effective settings.
    ASSERT_TRUE(window->tank().Useappsettings);
    window->tank().Volume = 378;
    TEventItem &event = window->tank().Eventdata.Add();
    event.Date = 46000;
    event.Values[1] = 25;
    window->eventsPage()->FillEventList();
    window->ShowTankSheet();
    auto *pages = window->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(pages, nullptr);
    auto *sheet = pages->widget(ui::TTankform::TankPage)->findChild<ui::TemplateView *>();
    ASSERT_NE(sheet, nullptr);
    // The tank sheet is drawn once with metric units before the settings change.
    EXPECT_TRUE(sheet->toPlainText().contains(QStringLiteral("378,00 L")));

    ASSERT_TRUE(main.actionOptions()->isEnabled());
    // Triggering the options action opens the settings dialog, which this script answers by
    // applying the preset and saving.
    answerEditors<TSettingsForm>([](TSettingsForm &form) {
        form.applyPreset(UnitPreset::American);
        form.saveButton()->click();
    });
    main.actionOptions()->trigger();

    EXPECT_EQ(AppSettings().VolUnit, 1);
    EXPECT_EQ(AppSettings().MSettings[1].UnitCaption, QStringLiteral("°F"));
    // The same sheet object redraws with the new volume unit without being reopened.
    EXPECT_TRUE(sheet->toPlainText().contains(QStringLiteral("100,00 Gal")))
        << sheet->toPlainText().toStdString();
    window->eventsPage()->selectEvent(&event);
    EXPECT_TRUE(window->eventsPage()->view()->toPlainText().contains(QStringLiteral("°F")))
        << window->eventsPage()->view()->toPlainText().toStdString();
    // Only the display changes; the stored event value stays 25.
    EXPECT_EQ(window->tank().Eventdata.Items(0).Values[1], 25);
}

TEST_F(SettingsFormTest, ImportPickersOfferAccountsAndKinds) {
    // Position 15 is the user's account 101, which the picker lists as number and caption.
    AppSettings().CostAccounts->Items(15).Caption = QStringLiteral("Futter");
    {
        ui::TCostAccountPicker picker(AppSettings());
        EXPECT_EQ(picker.accountBox()->count(), 16);
        EXPECT_EQ(picker.accountBox()->currentIndex(), 0);
        EXPECT_EQ(picker.accountBox()->itemText(15), QStringLiteral("101 - Futter"));
    }
    const std::pair<const char *, std::optional<std::int32_t>> accountCases[] = {
        {"Konto übernehmen", 101}, {"Sonstiges Konto", std::nullopt}};
    for (const auto &[button, expected] : accountCases) {
        // The button to press is found by comparing its text with the case's button text.
        answerEditors<ui::TCostAccountPicker>([b = QString::fromUtf8(button)](auto &picker) {
            picker.accountBox()->setCurrentIndex(15);
            (b == picker.takeButton()->text() ? picker.takeButton() : picker.otherButton())
                ->click();
        });
        // Taking the account returns the number of the selected entry; the other button returns no
        // account.
        EXPECT_EQ(ui::ChooseCostAccount(AppSettings()), expected) << button;
    }

    answerEditors<ui::TMeasurementKindPicker>([](ui::TMeasurementKindPicker &picker) {
        // The measured name is shown read-only, and the kind list starts at its first entry.
        EXPECT_TRUE(picker.nameField()->isReadOnly());
        EXPECT_EQ(picker.nameField()->text(), QStringLiteral("Nitrat"));
        EXPECT_EQ(picker.kindBox()->count(), 16);
        EXPECT_EQ(picker.kindBox()->currentIndex(), 0);
        picker.kindBox()->setCurrentIndex(9);
        picker.okButton()->click();
    });
    // The kind returned is the index picked in the box.
    EXPECT_EQ(ui::ChooseMeasurementKind(QStringLiteral("Nitrat")), 9);
}

} // namespace
} // namespace korvane
