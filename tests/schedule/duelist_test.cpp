#include "common/daynumber.h"
#include "schedule/duelist.h"
#include "schedule/schedule.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

double day(int m, int d, int hour = 0) {
    return toDayNumber(QDate(2027, m, d), QTime(hour, 0));
}

TScheduleitem &add(TSchedule &view, int kind, double start, int count, const QString &caption,
                   const QString &tank) {
    TScheduleitem &it = view.Add();
    it.Kind = kind;
    it.StartDate = start;
    it.EndDate = NoEndDate;
    it.FCount = count;
    it.Caption = caption;
    it.Tankname = tank;
    return it;
}

TEST(DueLines, OneLinePerAppointmentAndDayInViewOrder) {
    TSchedule view;
    add(view, 1, day(3, 1), 1, "Füttern", "ALLE");
    add(view, 0, day(3, 11, 17), 0, "Filter", "Becken 1");
    add(view, 0, day(3, 20), 0, "zu spät", "Becken 1");

    // Started in the afternoon: the whole of today counts.
    EXPECT_EQ(
        DueLines(view, day(3, 10, 15), 2),
        (QStringList{QString::fromUtf8("2027-03-10\tFüttern\tALLE"),
                     QString::fromUtf8("2027-03-11\tFüttern\tALLE"), "2027-03-11\tFilter\tBecken 1",
                     QString::fromUtf8("2027-03-12\tFüttern\tALLE")}));
    EXPECT_EQ(DueLines(view, day(3, 10, 15), 0),
              QStringList{QString::fromUtf8("2027-03-10\tFüttern\tALLE")});
    EXPECT_EQ(DueLines(view, day(3, 10), -4), DueLines(view, day(3, 10), 0));
    EXPECT_TRUE(DueLines(view, day(2, 1), 5).isEmpty());
}

TEST(DueRows, RememberThePositionInTheViewAndTheDay) {
    TSchedule view;
    add(view, 0, day(3, 12), 0, "Filter", "Becken 1");
    add(view, 1, day(3, 1), 2, "Düngen", "ALLE");

    const QList<DueRow> rows = DueRows(view, day(3, 10, 8), 2);
    struct Expected {
        const char *caption;
        int listIndex;
        int offset;
    };
    const Expected expected[] = {{"Düngen", 1, 1}, {"Filter", 0, 2}};
    ASSERT_EQ(rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i].Item, &view.Items(expected[i].listIndex)) << i;
        EXPECT_EQ(rows[i].ListIndex, expected[i].listIndex) << i;
        EXPECT_EQ(rows[i].Offset, expected[i].offset) << i;
        EXPECT_EQ(rows[i].Item->Caption, QString::fromUtf8(expected[i].caption)) << i;
    }
}

} // namespace
} // namespace korvane
