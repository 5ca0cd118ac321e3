#include "app/ui/numedit.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using korvane::ui::TNumEdit;

namespace {

const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);

struct Field {
    Field(const QLocale &locale, bool isInt, int digits = 2) {
        edit.setLocale(locale);
        edit.setIsInt(isInt);
        edit.setNumDigits(digits);
        edit.show();
    }
    TNumEdit edit;
};

const char *name(const QLocale &locale) {
    return locale == german ? "de" : "en";
}

} // namespace

TEST(TNumEdit, TypingLetsOnlyNumbersThrough) {
    enum Selection { None, All, Part };
    struct Case {
        const QLocale &locale;
        bool isInt;
        const char *before;
        Selection selection;
        const char *typed;
        const char *after;
    };
    const Case cases[] = {
        {german, false, "", None, "12,5", "12,5"},
        {german, false, "", None, "12.5", "125"},
        {english, false, "", None, "12.5", "12.5"},
        {english, false, "", None, "12,5", "125"},
        {german, true, "", None, "12,5", "125"},
        {english, true, "", None, "12.5", "125"},
        {german, false, "", None, "1,5,2", "1,52"},
        {english, false, "", None, "a1 b2+3e4/", "1234"},
        // the minus sign only into an empty field or over the whole text
        {german, false, "", None, "-5-", "-5"},
        {german, false, "12", None, "-", "12"},
        {german, false, "12", All, "-", "-"},
        {english, true, "12", All, "-3", "-3"},
        {german, false, "12", Part, "-", "12"},
        // a separator typed over a selection that holds the old one is refused too
        {german, false, "1,5", All, ",", "1,5"},
    };
    for (const auto &c : cases) {
        Field field(c.locale, c.isInt);
        TNumEdit &edit = field.edit;
        edit.setText(QString::fromLatin1(c.before));
        if (c.selection == All)
            edit.selectAll();
        else if (c.selection == Part)
            edit.setSelection(0, 1);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.after))
            << name(c.locale) << " '" << c.before << "' + '" << c.typed << "'";
    }
}

TEST(TNumEdit, EditingKeysWorkAndADisabledFieldTakesNothing) {
    Field field(german, false);
    TNumEdit &edit = field.edit;
    edit.setText(QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("-7"));
    EXPECT_EQ(edit.text(), QStringLiteral("-7"));

    edit.setEnabled(false);
    QTest::keyClicks(&edit, QStringLiteral("8"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("-7"));
}

TEST(TNumEdit, ReadingNormalisesRoundsAndRepairs) {
    struct Case {
        const QLocale &locale;
        bool isInt;
        int digits;
        const char *text;
        double number;
        const char *shownAfter;
    };
    const Case cases[] = {
        {german, false, 2, "3.5", 3.5, "3,5"},
        {german, false, 2, "1.2.3", 0, "0"},
        {german, true, 2, "", 0, "0"},
        {german, false, 3, "", 0, "0"},
        {german, false, 2, "2,346", 2.35, "2,346"},
        {german, false, 3, "0,0004", 0, "0,0004"},
        {german, false, 3, "2,3456", 2.346, "2,3456"},
        {german, false, 7, "2,3456", 2.35, "2,3456"}, // other digit counts mean two
        {german, true, 2, "12,7", 13, "12,7"},
        {german, true, 2, "2,5", 2, "2,5"},
        {german, true, 2, "3.5", 4, "3,5"},
        {german, true, 2, "-2,5", -2, "-2,5"},
        {german, false, 2, "-0,001", 0, "-0,001"},
        {german, false, 2, "1.000", 1, "1,000"},
        {german, false, 2, "abc", 0, "0"},
        {german, false, 2, "-", 0, "0"},
        {english, false, 2, "3,5", 3.5, "3.5"},
        {english, false, 2, "2.346", 2.35, "2.346"},
        {english, false, 2, "1,000.5", 0, "0"},
        {english, true, 2, "", 0, "0"},
        {english, false, 2, "1e400", 0, "0"},
    };
    for (const auto &c : cases) {
        Field field(c.locale, c.isInt, c.digits);
        field.edit.setText(QString::fromLatin1(c.text));
        const double number = field.edit.Number();
        EXPECT_DOUBLE_EQ(number, c.number) << name(c.locale) << " '" << c.text << "'";
        EXPECT_FALSE(std::signbit(number) && number == 0) << c.text;
        EXPECT_EQ(field.edit.text(), QString::fromLatin1(c.shownAfter))
            << name(c.locale) << " '" << c.text << "'";
    }
}

TEST(TNumEdit, WritingShowsTheFieldsDecimals) {
    struct Case {
        const QLocale &locale;
        bool isInt;
        int digits;
        double value;
        const char *shown;
        double readBack;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {german, false, 2, 3.14159, "3,14", 3.14},
        {german, false, 3, 2.5, "2,500", 2.5},
        {german, false, 5, 2.5, "2,50", 2.5},
        {english, false, 3, 0.0625, "0.063", 0.063},
        {english, false, 3, 0.1235, "0.123", 0.123}, // just below the half in binary
        {english, false, 2, -1234.5, "-1234.50", -1234.5},
        {german, true, 2, 2.5, "2", 2},
        {german, true, 2, 3.5, "4", 4},
        {english, true, 2, -7.5, "-8", -8},
        {german, false, 2, nan, "0", 0},
        {german, true, 2, 1e30, "0", 0},
    };
    for (const auto &c : cases) {
        Field field(c.locale, c.isInt, c.digits);
        field.edit.setNumber(c.value);
        EXPECT_EQ(field.edit.text(), QString::fromLatin1(c.shown)) << c.value;
        EXPECT_DOUBLE_EQ(field.edit.Number(), c.readBack) << c.value;
    }
}

TEST(TNumEdit, NtextNormalisesBothWays) {
    Field field(german, false);
    field.edit.setNtext(QStringLiteral("3.75"));
    EXPECT_EQ(field.edit.text(), QStringLiteral("3,75"));
    field.edit.setText(QStringLiteral("4.25"));
    EXPECT_EQ(field.edit.Ntext(), QStringLiteral("4,25"));
    EXPECT_EQ(field.edit.text(), QStringLiteral("4,25"));

    Field english_field(english, false);
    english_field.edit.setNtext(QStringLiteral("3,75"));
    EXPECT_EQ(english_field.edit.Ntext(), QStringLiteral("3.75"));
}
