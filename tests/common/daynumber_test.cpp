#include "common/daynumber.h"

#include <gtest/gtest.h>
#include <limits>

using namespace korvane;

TEST(DayNumber, CountsDaysSince18991230WithTimeAsFraction) {
    struct Case {
        QDate date;
        QTime time;
        DayNumber day;
    };
    const Case cases[] = {
        {{1899, 12, 30}, {0, 0}, 0.0},
        {{1899, 12, 31}, {12, 0}, 1.5},
        {{1900, 1, 1}, {0, 0}, 2.0},
        {{2000, 1, 1}, {6, 0}, 36526.25},
        {{2026, 12, 15}, {18, 0}, 46371.75},
        // before the epoch the time still counts away from zero
        {{1899, 12, 29}, {6, 0}, -1.25},
        {{1800, 1, 1}, {18, 0}, -36522.75},
    };
    for (const auto &c : cases) {
        const QString label = c.date.toString(Qt::ISODate);
        EXPECT_DOUBLE_EQ(toDayNumber(c.date, c.time), c.day) << label.toStdString();
        EXPECT_DOUBLE_EQ(toDayNumber(QDateTime(c.date, c.time)), c.day) << label.toStdString();
        EXPECT_EQ(dateOf(c.day), c.date) << label.toStdString();
        EXPECT_EQ(timeOf(c.day), c.time) << label.toStdString();
        EXPECT_EQ(toDateTime(c.day), QDateTime(c.date, c.time)) << label.toStdString();
    }
}

TEST(DayNumber, WholeDayCutDropsTheTime) {
    EXPECT_EQ(wholeDays(36526.75), 36526.0);
    EXPECT_EQ(wholeDays(-1.25), -1.0);
    EXPECT_EQ(dateOf(wholeDays(-1.25)), QDate(1899, 12, 29));
    EXPECT_DOUBLE_EQ(timeFraction(-1.25), 0.25);
    EXPECT_DOUBLE_EQ(timeFraction(36526.75), 0.75);
    EXPECT_EQ(toDayNumber(QDate(2000, 1, 1)), 36526.0);
}

TEST(DayNumber, MillisecondsRoundTripAndMidnightCarries) {
    const QDateTime stamp(QDate(2024, 2, 29), QTime(23, 59, 59, 999));
    EXPECT_EQ(toDateTime(toDayNumber(stamp)), stamp);
    // A fraction a hair below one day is midnight of the next day.
    EXPECT_EQ(toDateTime(36526.0 + 0.9999999999), QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
    EXPECT_EQ(toDateTime(-1.9999999999), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(DayNumber, UnusableValuesGiveInvalidResults) {
    EXPECT_FALSE(toDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(dateOf(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(timeOf(1e300).isValid());
    EXPECT_EQ(toDayNumber(QDate()), 0.0);
}

TEST(DayNumber, ASetTodayReplacesTheClockUntilCleared) {
    const QDate day(2031, 7, 4);
    setTodayOverride(day);
    EXPECT_EQ(todayOverride(), day);
    EXPECT_EQ(todayDayNumber(), toDayNumber(day));
    EXPECT_EQ(currentDayNumber(), toDayNumber(day)); // 0:00 of that day
    setTodayOverride(QDate());
    EXPECT_FALSE(todayOverride().isValid());
    EXPECT_EQ(dateOf(todayDayNumber()), QDate::currentDate());
    EXPECT_GE(currentDayNumber(), todayDayNumber());
}
