/*
 * Checks ageText's German output across days, weeks, months and years plus months, at the
 * boundaries between them.
 */
#include "common/agetext.h"

#include <gtest/gtest.h>

using namespace korvane;

TEST(AgeText, DaysWeeksMonthsAndYears) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        double days;
        const char *text;
    } cases[] = {
        {13, "13 Tage"},
        {20, "2,9 Woch."},
        {90, "3,0 Mon."},
        {730, "2 J.+0,0 Mon."},
        {0, "0 Tage"},
        {14, "2,0 Woch."},
        {59, "8,4 Woch."},
        {60, "2,0 Mon."},
        {499, "16,6 Mon."},
        {500, "1 J.+4,5 Mon."},
        {1094, "2 J.+12,1 Mon."},
        {1095, "3 J.+0,0 Mon."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ageText(c.days, german), QString::fromLatin1(c.text)) << c.days;
    // An English locale changes only the decimal separator; the unit words stay German.
    EXPECT_EQ(ageText(20, QLocale(QLocale::English)), "2.9 Woch.");
}
