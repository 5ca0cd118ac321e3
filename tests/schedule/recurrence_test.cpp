#include "common/daynumber.h"
#include "schedule/schedule.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace korvane {
namespace {

double day(int y, int m, int d, int hour = 0) {
    return toDayNumber(QDate(y, m, d), QTime(hour, 0));
}

TScheduleitem item(int kind, double start, int count, int weekday = 0, int month = 0,
                   double end = NoEndDate) {
    TScheduleitem it;
    it.Kind = kind;
    it.StartDate = start;
    it.EndDate = end;
    it.FCount = count;
    it.Weekday = weekday;
    it.Month = month;
    return it;
}

struct DueCase {
    const char *what;
    TScheduleitem item;
    double day;
    bool due;
};

TEST(IsDueOn, RecurrenceRules) {
    // 1 March 2027 is a Monday; February 2027 has exactly four of every weekday.
    const DueCase cases[] = {
        {"once: on the start day", item(0, day(2027, 3, 1, 18), 0), day(2027, 3, 1, 6), true},
        {"once: the day after", item(0, day(2027, 3, 1), 0), day(2027, 3, 2), false},
        {"every 3 days: start day", item(1, day(2027, 3, 1), 3), day(2027, 3, 1), true},
        {"every 3 days: 2 March", item(1, day(2027, 3, 1), 3), day(2027, 3, 2), false},
        {"every 3 days: 3 March", item(1, day(2027, 3, 1), 3), day(2027, 3, 3), false},
        {"every 3 days: 4 March", item(1, day(2027, 3, 1), 3), day(2027, 3, 4), true},
        {"every 3 days: 7 March", item(1, day(2027, 3, 1), 3), day(2027, 3, 7), true},
        {"every 3 days: 28 February", item(1, day(2027, 3, 1), 3), day(2027, 2, 28), false},
        {"every 3 days: time of day ignored", item(1, day(2027, 3, 1, 18), 3), day(2027, 3, 4, 6),
         true},
        {"every 2 weeks on Wednesday: start Monday", item(2, day(2027, 3, 1), 2, 3),
         day(2027, 3, 1), false},
        {"every 2 weeks on Wednesday: first", item(2, day(2027, 3, 1), 2, 3), day(2027, 3, 3),
         true},
        {"every 2 weeks on Wednesday: one week on", item(2, day(2027, 3, 1), 2, 3),
         day(2027, 3, 10), false},
        {"every 2 weeks on Wednesday: two weeks on", item(2, day(2027, 3, 1), 2, 3),
         day(2027, 3, 17), true},
        {"weekly on Sunday, start Sunday", item(2, day(2027, 3, 7), 1, 0), day(2027, 3, 7), true},
        {"weekly on Sunday, next Sunday", item(2, day(2027, 3, 7), 1, 0), day(2027, 3, 14), true},
        {"weekly on Sunday, Saturday", item(2, day(2027, 3, 7), 1, 0), day(2027, 3, 13), false},
        {"day 31: 31 January", item(3, day(2027, 1, 1), 31), day(2027, 1, 31), true},
        {"day 31: 30 April", item(3, day(2027, 1, 1), 31), day(2027, 4, 30), true},
        {"day 31: 29 April", item(3, day(2027, 1, 1), 31), day(2027, 4, 29), false},
        {"day 31: 28 February", item(3, day(2027, 1, 1), 31), day(2027, 2, 28), true},
        {"day 31: 28 February, leap year", item(3, day(2027, 1, 1), 31), day(2028, 2, 28), true},
        {"day 31: 29 February, leap year", item(3, day(2027, 1, 1), 31), day(2028, 2, 29), false},
        {"day 29: 29 February, leap year", item(3, day(2027, 1, 1), 29), day(2028, 2, 29), true},
        {"day 29: 28 February, leap year", item(3, day(2027, 1, 1), 29), day(2028, 2, 28), false},
        {"day 29: 28 February", item(3, day(2027, 1, 1), 29), day(2027, 2, 28), true},
        {"day 0 of the month", item(3, day(2027, 1, 1), 0), day(2027, 1, 31), false},
        {"first Sunday", item(4, day(2027, 1, 1), 1, 0), day(2027, 3, 7), true},
        {"first Sunday: second one", item(4, day(2027, 1, 1), 1, 0), day(2027, 3, 14), false},
        {"fifth Monday exists", item(4, day(2027, 1, 1), 5, 1), day(2027, 3, 29), true},
        {"fifth Monday missing: 1 March", item(4, day(2027, 1, 1), 5, 1), day(2027, 3, 1), false},
        {"fifth Monday missing in February", item(4, day(2027, 1, 1), 5, 1), day(2027, 2, 22),
         false},
        {"yearly 15 March", item(5, day(2027, 1, 1), 15, 0, 3), day(2029, 3, 15), true},
        {"yearly 15 March: 15 April", item(5, day(2027, 1, 1), 15, 0, 3), day(2029, 4, 15), false},
        {"yearly 29 February, leap year", item(5, day(2027, 1, 1), 29, 0, 2), day(2028, 2, 29),
         true},
        {"yearly 29 February, other year", item(5, day(2027, 1, 1), 29, 0, 2), day(2027, 2, 28),
         false},
        {"yearly 31 April", item(5, day(2027, 1, 1), 31, 0, 4), day(2027, 4, 30), false},
        {"yearly without month", item(5, day(2027, 1, 1), 1, 0, 0), day(2027, 1, 1), false},
        {"bounded: end day", item(1, day(2027, 3, 1), 1, 0, 0, day(2027, 3, 10, 8)),
         day(2027, 3, 10, 20), true},
        {"bounded: day after end", item(1, day(2027, 3, 1), 1, 0, 0, day(2027, 3, 10)),
         day(2027, 3, 11), false},
        {"unbounded: a century later", item(1, day(2027, 3, 1), 1), day(2127, 3, 1), true},
        {"before start: monthly", item(3, day(2027, 3, 15), 10), day(2027, 3, 10), false},
        {"after start: monthly", item(3, day(2027, 3, 15), 10), day(2027, 4, 10), true},
        {"before start: yearly", item(5, day(2027, 3, 15), 1, 0, 1), day(2027, 1, 1), false},
        {"unknown kind", item(6, day(2027, 3, 1), 1), day(2027, 3, 1), false},
    };
    for (const DueCase &c : cases)
        EXPECT_EQ(IsDueOn(c.item, c.day), c.due) << c.what;
}

TEST(IsDueOn, IntervalsBelowOneAndBadFieldsAreNeverDue) {
    for (int kind : {1, 2})
        for (int count : {0, -1, -7}) {
            const TScheduleitem it = item(kind, day(2027, 3, 1), count, 3);
            for (int d = 0; d < 60; ++d)
                EXPECT_FALSE(IsDueOn(it, day(2027, 3, 1) + d)) << kind << " " << count;
        }
    EXPECT_FALSE(IsDueOn(item(2, day(2027, 3, 1), 1, 9), day(2027, 3, 8)));
    EXPECT_FALSE(IsDueOn(item(5, day(2027, 1, 1), 1, 0, 13), day(2028, 1, 1)));
    EXPECT_FALSE(IsDueOn(item(1, std::numeric_limits<double>::quiet_NaN(), 1), day(2027, 1, 1)));
    EXPECT_FALSE(IsDueOn(item(1, 1e300, 1), day(2027, 1, 1)));
}

TEST(DaysInMonth, GregorianLengths) {
    const struct {
        int year, month, days;
    } cases[] = {{2027, 1, 31}, {2027, 2, 28}, {2028, 2, 29}, {1900, 2, 28},
                 {2000, 2, 29}, {2027, 4, 30}, {2027, 12, 31}};
    for (const auto &c : cases)
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(CollectDue, ListsDueItemsWithTheirPositions) {
    TSchedule schedule;
    schedule.Add() = item(0, day(2027, 3, 1), 0);
    schedule.Add() = item(0, day(2027, 3, 2), 0);
    schedule.Add() = item(1, day(2027, 2, 27), 2);

    DueList result;
    ASSERT_TRUE(CollectDue(schedule, day(2027, 3, 1, 12), result));
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].Text, "0");
    EXPECT_EQ(result[0].Item, &schedule.Items(0));
    EXPECT_EQ(result[1].Text, "2");
    EXPECT_EQ(result[1].Item, &schedule.Items(2));
    EXPECT_EQ(schedule.Items(2).ListIndex, 2);

    EXPECT_FALSE(CollectDue(schedule, day(2027, 3, 4), result));
    EXPECT_TRUE(result.isEmpty());
}

TEST(AppendCopies, CopiesFieldsAndMarksOrigin) {
    TSchedule source;
    TScheduleitem &a = source.Add();
    a = item(5, day(2027, 1, 2), 6, 2, 7, day(2030, 1, 1));
    a.Date = day(2026, 12, 24);
    a.Caption = "Filter";
    a.Text = "Vorfilter";
    a.Tankfile = "/aq/becken.kvn";
    a.Tankname = "Becken 1";
    a.IsAppSchedule = true;
    a.IsAutoSchedule = true;
    a.ListIndex = 9;
    TScheduleitem &b = source.Add();
    b.Caption = "Zweiter";
    b.Tankname = "Becken 2";

    TSchedule target;
    target.Add().Caption = "schon da";
    AppendCopies(target, source, true, "Wohnzimmer", true);
    AppendCopies(target, source, false, QString(), false);
    ASSERT_EQ(target.Count(), 5);

    const TScheduleitem &copy = target.Items(1);
    EXPECT_NE(&copy, &a);
    EXPECT_EQ(copy.Kind, 5);
    EXPECT_EQ(copy.Date, a.Date);
    EXPECT_EQ(copy.Caption, "Filter");
    EXPECT_EQ(copy.Text, "Vorfilter");
    EXPECT_EQ(copy.Tankfile, "/aq/becken.kvn");
    EXPECT_EQ(copy.Tankname, "Wohnzimmer");
    EXPECT_TRUE(copy.IsAppSchedule);
    EXPECT_TRUE(copy.IsAutoSchedule);
    EXPECT_EQ(copy.StartDate, a.StartDate);
    EXPECT_EQ(copy.EndDate, a.EndDate);
    EXPECT_EQ(copy.Weekday, 2);
    EXPECT_EQ(copy.Month, 7);
    EXPECT_EQ(copy.FCount, 6);
    EXPECT_EQ(copy.ListIndex, 0);
    EXPECT_TRUE(copy.IsCurrentTank);
    EXPECT_EQ(copy.SourceIndex, 0);
    EXPECT_EQ(target.Items(2).SourceIndex, 1);
    EXPECT_EQ(target.Items(2).Tankname, "Wohnzimmer");

    EXPECT_EQ(target.Items(3).Tankname, "Becken 1");
    EXPECT_EQ(target.Items(4).Tankname, "Becken 2");
    EXPECT_EQ(target.Items(3).SourceIndex, -1);
    EXPECT_FALSE(target.Items(3).IsCurrentTank);
}

TEST(AppendCopies, OfAListToItselfDoublesItOnce) {
    TSchedule schedule;
    schedule.Add().Caption = "a";
    schedule.Add().Caption = "b";
    AppendCopies(schedule, schedule, true, QString(), false);
    ASSERT_EQ(schedule.Count(), 4);
    EXPECT_EQ(schedule.Items(3).Caption, "b");
}

TEST(DescribeRecurrence, TextsPerKind) {
    const QLocale locale = QLocale::system();
    const double start = day(2027, 3, 1);
    const QString startText = locale.toString(QDate(2027, 3, 1), QLocale::ShortFormat);
    const struct {
        TScheduleitem item;
        QString text;
    } cases[] = {
        {item(0, start, 0), "Am " + startText},
        {item(1, start, 3), "Alle 3 Tage beginnend am " + startText},
        {item(2, start, 2, 0), "Alle 2 Wochen an einem " + locale.dayName(7)},
        {item(2, start, 2, 3), "Alle 2 Wochen an einem " + locale.dayName(3)},
        {item(3, start, 15), "Jeden 15 Tag im Monat"},
        {item(4, start, 2, 6), "Jeden 2. " + locale.dayName(6) + " im Monat"},
        {item(5, start, 6, 0, 1), "An jedem 6 " + locale.monthName(1) + " im Jahr"},
        {item(5, start, 24, 0, 12), "An jedem 24 " + locale.monthName(12) + " im Jahr"},
        {item(9, start, 1), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DescribeRecurrence(c.item), c.text);
    EXPECT_FALSE(locale.monthName(12).isEmpty());
}

} // namespace
} // namespace korvane
