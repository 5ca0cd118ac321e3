/*
 * Tests the cost item editor and the appointment editor: how each fills its fields from a record,
 * checks the entries, and writes back into that record only when Save is clicked. Each test builds
 * the editor on a local record, drives its widgets directly and reads the record afterwards. The
 * fixture's dialogs object records any message shown.
 */
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "costs/ui/costitemeditform.h"
#include "document/tank.h"
#include "schedule/schedule.h"
#include "schedule/ui/scheduleeditform.h"
#include "tankwindow/ui/pagetestfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace korvane;
using namespace korvane::ui;

namespace {

using EditorTest = test::PageTest;

// Lists a combo box's item texts in order, so its whole contents compare in one check.
QStringList comboTexts(const QComboBox *box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// PrepareNewTank gives the tank the accounts 0, 1, 2 and 7, which the box lists as "index -
// caption".
TEST_F(EditorTest, CostEditorShowsTheRecordAndStoresWholeDays) {
    TTank tank;
    PrepareNewTank(tank, QStringLiteral("Becken"));
    TCostItem item;
    // The 10:00 time part is not shown, and saving leaves only the whole day.
    item.Date = toDayNumber(QDate(2023, 12, 31), QTime(10, 0));
    item.Amount = 12.5L;
    item.Text = QStringLiteral("Futter");
    item.AccountIndex = 7;

    // The editor writes into item itself, so the checks after saving read item directly.
    TCostItemEditForm editor(&tank, item);
    editor.setCurrencyLabel(QStringLiteral("EUR"));
    EXPECT_EQ(comboTexts(editor.accountBox()),
              QStringList({"0 - Fische", "1 - Pflanzen", "2 - Wirbellose", "7 - Technik"}));
    EXPECT_EQ(editor.accountBox()->currentText(), QStringLiteral("7 - Technik"));
    EXPECT_EQ(editor.dateEdit()->date(), QDate(2023, 12, 31));
    EXPECT_EQ(editor.dateEdit()->text(), QStringLiteral("31.12.2023")); // four-digit year
    EXPECT_EQ(editor.amountEdit()->text(), QStringLiteral("12,50"));
    EXPECT_EQ(editor.currencyLabel()->text(), QStringLiteral("EUR"));
    EXPECT_EQ(editor.textEdit()->text(), QStringLiteral("Futter"));
    EXPECT_TRUE(editor.helpButton()->isEnabled()); // the topic of the cost editor

    // "3,456" is stored rounded to two decimals, 3.46; index 1 of the account box is account 1.
    editor.amountEdit()->setText(QStringLiteral("3,456"));
    editor.accountBox()->setCurrentIndex(1);
    editor.textEdit()->setText(QStringLiteral("Pflanzen"));
    editor.saveButton()->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(item.Date, toDayNumber(QDate(2023, 12, 31))); // the time is cut off
    EXPECT_DOUBLE_EQ(static_cast<double>(item.Amount), 3.46);
    EXPECT_EQ(item.AccountIndex, 1);
    EXPECT_EQ(item.Text, QStringLiteral("Pflanzen"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// An unknown account and an unset date.
TEST_F(EditorTest, CostEditorWithoutKnownAccountOrDate) {
    TTank tank;
    PrepareNewTank(tank, QStringLiteral("Becken"));
    TCostItem item;
    // Account 42 is not in the box, so nothing is selected (index -1), and saving stores -1.
    item.AccountIndex = 42; // no such account
    item.Amount = 1.0049L;  // more digits than the field shows

    TCostItemEditForm editor(&tank, item);
    // With nothing selected and no date set, the date field shows today and saving stores today's
    // day number.
    EXPECT_EQ(editor.accountBox()->currentIndex(), -1);
    EXPECT_EQ(editor.dateEdit()->date(), QDate::currentDate());
    editor.saveButton()->click();
    EXPECT_EQ(item.AccountIndex, -1);
    EXPECT_EQ(item.Date, todayDayNumber());
    // An amount the user left alone keeps its digits.
    EXPECT_EQ(item.Amount, 1.0049L);

    // Cancel stores nothing.
    TCostItem other;
    // The text change below must not reach the record when Cancel is clicked.
    other.Text = QStringLiteral("bleibt");
    TCostItemEditForm cancelled(&tank, other);
    cancelled.textEdit()->setText(QStringLiteral("geändert"));
    cancelled.cancelButton()->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(other.Text, QStringLiteral("bleibt"));
}

// Without a tank the account box stays empty, and showing the editor produces two messages in this
// order.
TEST_F(EditorTest, CostEditorWithoutDocumentSaysSo) {
    TCostItem item;
    TCostItemEditForm editor(nullptr, item);
    EXPECT_EQ(editor.accountBox()->count(), 0);
    editor.show();
    EXPECT_EQ(dialogs.texts(), QStringList({"CostItemEditform: Worktank is not assigned!",
                                            "Worktank (Costitemeditform) is not assigned!"}));
}

// Each row sets a caption, a repeat kind and a count, then saves. An empty message means the entry
// must be accepted, and the kind and count are stored. Any other message must be the only one
// shown, and the item stays untouched.
TEST_F(EditorTest, AppointmentEditorChecksItsEntries) {
    struct Case {
        QString caption;
        int kind;
        QString count;
        QString message; // empty: accepted
    };
    const QString noTitle = QStringLiteral("Bitte geben Sie eine Überschrift ein.");
    const QString badCount = QStringLiteral("Wiederholungswert ist nicht korrekt");
    // Limits as tested: kind 1 rejects 0 and an empty field; kind 2 rejects 0 and takes 9. Kind 3
    // takes 31 but not 32, and kind 4 takes 5 but not 6 or 0. An empty caption fails first.
    const Case cases[] = {
        {"", 0, "1", noTitle},        {"Filter", 1, "0", badCount},  {"Filter", 2, "0", badCount},
        {"Filter", 2, "9", ""},       {"Filter", 3, "32", badCount}, {"Filter", 3, "31", ""},
        {"Filter", 4, "6", badCount}, {"Filter", 4, "5", ""},        {"Filter", 4, "0", badCount},
        {"Filter", 1, "", badCount}, // an empty field reads 0
    };
    // A new item and editor per case, so no case sees an earlier one's state.
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1, count '%2'").arg(c.kind).arg(c.count).toStdString());
        dialogs.clear();
        TScheduleitem item;
        item.EndDate = NoEndDate;
        // No tank and an empty file path.
        TScheduleEditForm editor(item, nullptr, {});
        editor.captionEdit()->setText(c.caption);
        editor.kindButton(c.kind)->setChecked(true);
        // Kind 0 has no count field, so a count is typed only for kinds 1 to 4.
        if (c.kind >= 1 && c.kind <= 4)
            editor.countEdit(c.kind)->setText(c.count);
        editor.saveButton()->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(editor.result(), QDialog::Accepted);
            EXPECT_TRUE(dialogs.shown().isEmpty());
            EXPECT_EQ(item.Kind, c.kind);
            EXPECT_EQ(item.FCount, c.count.toInt());
        } else {
            EXPECT_EQ(editor.result(), QDialog::Rejected);
            EXPECT_EQ(dialogs.texts(), QStringList{c.message});
            EXPECT_TRUE(item.Caption.isEmpty()); // nothing stored
        }
    }
}

// Opens a kind-4 item to check how every field is shown, then switches it to kind 5 and stores it.
// It is then reopened to switch it to kind 2 for all tanks.
TEST_F(EditorTest, AppointmentEditorFillsAndStoresEveryKindOfField) {
    TTank tank;
    tank.Name = QStringLiteral("Wohnzimmer");

    // Kind 4 (second Wednesday), bounded, for the current tank.
    TScheduleitem item;
    item.Kind = 4;
    item.FCount = 2;
    // Weekday 3 shows as QLocale().dayName(3), and the weekday boxes start with dayName(7),
    // Sunday.
    item.Weekday = 3;
    item.Caption = QStringLiteral("Dünger");
    item.Text = QStringLiteral("Zeile 1\nZeile 2");
    item.StartDate = toDayNumber(QDate(2024, 2, 10), QTime(13, 30));
    item.EndDate = toDayNumber(QDate(2024, 6, 30));
    // Kind 4 does not use Month, so it stays 9 after opening.
    item.Month = 9; // not used by kind 4: kept
    TScheduleEditForm editor(item, &tank, QStringLiteral("/becken/wohnzimmer.kvn"));
    EXPECT_TRUE(editor.kindButton(4)->isChecked());
    EXPECT_EQ(editor.countEdit(4)->text(), QStringLiteral("2"));
    EXPECT_EQ(editor.weekdayBox(4)->currentText(), QLocale().dayName(3));
    EXPECT_EQ(comboTexts(editor.weekdayBox(2)).first(), QLocale().dayName(7)); // Sunday first
    EXPECT_TRUE(editor.endsCheck()->isChecked());
    EXPECT_TRUE(editor.endDateEdit()->isEnabled());
    EXPECT_EQ(editor.endDateEdit()->date(), QDate(2024, 6, 30));
    EXPECT_EQ(editor.endDateEdit()->text(), QStringLiteral("30.06.2024"));
    EXPECT_TRUE(editor.currentTankButton()->isChecked());
    EXPECT_EQ(editor.tankLabel()->text(), QStringLiteral("(Wohnzimmer)"));
    EXPECT_EQ(editor.textEdit()->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));

    // Entering the field of kind 5 selects kind 5; February of the start
    // date's leap year has 29 days.
    QFocusEvent focusIn(QEvent::FocusIn);
    // Focusing the month box selects kind 5.
    QCoreApplication::sendEvent(editor.monthBox(), &focusIn);
    EXPECT_TRUE(editor.kindButton(5)->isChecked());
    // Index 1 is February. The start date lies in 2024, a leap year, so the day box offers 29 days
    // and starts on day 1.
    editor.monthBox()->setCurrentIndex(1);
    EXPECT_EQ(editor.dayBox()->count(), 29);
    EXPECT_EQ(editor.dayBox()->currentIndex(), 0);
    // Index 28 is day 29, stored as FCount 29 with Month 2.
    editor.dayBox()->setCurrentIndex(28);
    // Unticking the end check stores NoEndDate.
    editor.endsCheck()->setChecked(false);
    editor.saveButton()->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(item.Kind, 5);
    EXPECT_EQ(item.FCount, 29);
    EXPECT_EQ(item.Month, 2);
    EXPECT_EQ(item.Weekday, 3); // a field of another kind keeps its value
    // The 13:30 time of the start date is cut off on save.
    EXPECT_EQ(item.StartDate, toDayNumber(QDate(2024, 2, 10)));
    EXPECT_EQ(item.EndDate, NoEndDate);
    // "Current tank" stores the tank's file path and name and leaves IsAppSchedule false.
    EXPECT_FALSE(item.IsAppSchedule);
    EXPECT_EQ(item.Tankfile, QStringLiteral("/becken/wohnzimmer.kvn"));
    EXPECT_EQ(item.Tankname, QStringLiteral("Wohnzimmer"));

    // Opened again: kind 5 shows day and month; "Alle Aquarien" stores "ALLE".
    TScheduleEditForm again(item, &tank, QStringLiteral("/becken/wohnzimmer.kvn"));
    // Reopened as kind 5, month index 1 and day "29" are shown again.
    EXPECT_EQ(again.monthBox()->currentIndex(), 1);
    EXPECT_EQ(again.dayBox()->currentText(), QStringLiteral("29"));
    EXPECT_FALSE(again.endsCheck()->isChecked());
    EXPECT_FALSE(again.endDateEdit()->isEnabled());
    // With no end date, the disabled end field shows today's date.
    EXPECT_EQ(again.endDateEdit()->date(), QDate::currentDate());
    // "All tanks" sets IsAppSchedule, empties Tankfile and stores "ALLE" as the name. Month keeps
    // 2 because kind 2 does not use it.
    again.allTanksButton()->setChecked(true);
    again.kindButton(2)->setChecked(true);
    again.countEdit(2)->setText(QStringLiteral("3"));
    again.weekdayBox(2)->setCurrentIndex(0);
    again.saveButton()->click();
    ASSERT_EQ(again.result(), QDialog::Accepted);
    EXPECT_TRUE(item.IsAppSchedule);
    EXPECT_EQ(item.Tankfile, QString());
    EXPECT_EQ(item.Tankname, QStringLiteral("ALLE"));
    EXPECT_EQ(item.Kind, 2);
    EXPECT_EQ(item.FCount, 3);
    EXPECT_EQ(item.Weekday, 0);
    EXPECT_EQ(item.Month, 2);
}

// Without a tank the current-tank choice is disabled, so "all tanks" is checked even though
// IsAppSchedule is false.
TEST_F(EditorTest, AppointmentEditorWithoutTankWindowOffersOnlyAllTanks) {
    TScheduleitem item; // IsAppSchedule false, but there is no current tank
    TScheduleEditForm editor(item, nullptr, {});
    // With no tank there is no name to show, so the label is empty.
    EXPECT_FALSE(editor.currentTankButton()->isEnabled());
    EXPECT_TRUE(editor.allTanksButton()->isChecked());
    EXPECT_TRUE(editor.tankLabel()->text().isEmpty());
    // The day list starts with January.
    EXPECT_EQ(editor.dayBox()->count(), 31);
}

} // namespace
