#include "common/moneytext.h"
#include "common/numbertext.h"

#include <gtest/gtest.h>
#include <limits>

using namespace korvane;

namespace {
const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);
} // namespace

TEST(NumberText, FixedPointWithEightSignificantDigits) {
    struct Case {
        double value;
        int decimals;
        const char *german;
        const char *english;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {3.14159, 2, "3,14", "3.14"},
        {0, 3, "0,000", "0.000"},
        {7, 0, "7", "7"},
        {-1.5, 0, "-2", "-2"},
        // at most 8 significant digits, padded with zeros up to the decimals
        {1234.56789, 5, "1234,56790", "1234.56790"},
        {1234567.891, 2, "1234567,90", "1234567.90"},
        {12345678.4, 0, "12345678", "12345678"},
        {0.000000001234, 12, "0,000000001234", "0.000000001234"},
        // exact halves round away from zero, the binary value decides otherwise
        {0.125, 2, "0,13", "0.13"},
        {-0.125, 2, "-0,13", "-0.13"},
        {2.675, 2, "2,67", "2.67"},
        {99.995, 2, "100,00", "100.00"},
        {1.005, 2, "1,00", "1.00"},
        {9.9999999, 2, "10,00", "10.00"},
        {0.006, 2, "0,01", "0.01"},
        {0.0004, 2, "0,00", "0.00"},
        // zero after rounding carries no sign
        {-0.001, 2, "0,00", "0.00"},
        {-0.4, 0, "0", "0"},
        // beyond 8 integer digits the text turns scientific
        {123456789, 2, "1,2345679E8", "1.2345679E8"},
        {99999999.7, 0, "1E8", "1E8"},
        {-2.5e15, 1, "-2,5E15", "-2.5E15"},
        {nan, 2, "0", "0"},
        {inf, 1, "0", "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numberText(c.value, c.decimals, german), QString::fromUtf8(c.german))
            << c.value << " with " << c.decimals;
        EXPECT_EQ(numberText(c.value, c.decimals, english), QString::fromUtf8(c.english))
            << c.value << " with " << c.decimals;
    }
}

TEST(NumberText, MoneyHasTwoDecimalsOrZero) {
    EXPECT_EQ(moneyText(2.5, german), "2,50");
    EXPECT_EQ(moneyText(-1234.567, english), "-1234.57");
    EXPECT_EQ(moneyText(std::numeric_limits<double>::quiet_NaN(), german), NotFormattableText());
    EXPECT_EQ(moneyText(-std::numeric_limits<double>::infinity(), german), NotFormattableText());
}

TEST(NumberText, NormalisesTheOtherSeparator) {
    struct Case {
        const char *text;
        const char *german;
        const char *english;
    };
    const Case cases[] = {
        {"3.5", "3,5", "3.5"},      {"3,5", "3,5", "3.5"}, {"1.2.3", "12.3", "1.2.3"},
        {"1,2,3", "1,2,3", "12,3"}, {".5", ",5", ".5"},    {"", "", ""},
        {"12", "12", "12"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(normaliseDecimalSeparator(QString::fromLatin1(c.text), german), c.german)
            << c.text;
        EXPECT_EQ(normaliseDecimalSeparator(QString::fromLatin1(c.text), english), c.english)
            << c.text;
    }
}

TEST(NumberText, ParsesOnlyTheLocaleSeparatorAndFiniteNumbers) {
    struct Case {
        const char *text;
        const QLocale &locale;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"3,5", german, true, 3.5}, {" -0,25 ", german, true, -0.25}, {"3.5", english, true, 3.5},
        {"3.5", german, false, 0},  {"1.000", german, false, 0},      {"1,000", english, false, 0},
        {"12.3", german, false, 0}, {"", german, false, 0},           {"abc", english, false, 0},
        {"inf", english, false, 0}, {"nan", english, false, 0},       {"1e400", english, false, 0},
    };
    for (const auto &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(parseNumber(QString::fromLatin1(c.text), &ok, c.locale), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}
