// What the print commands put into the report context.
#include "reports/reportfixture.h"

#include "reports/printcontext.h"

namespace korvane::test {
namespace {

using PrintContext = ReportTest;

// The range runs from 9:30 on 1 March to 18:00 on 10 March. The event print drops the start's time
// of day and moves the end to midnight of 11 March, so the whole last day lies inside the period.
TEST_F(PrintContext, PeriodsRunToTheDayAfterTheLastDay) {
    const DateRange range{day(2025, 3, 1, 9, 30), day(2025, 3, 10, 18, 0)};
    TReportContext fresh;
    PrepareEventPrint(fresh, tank, range, false);
    EXPECT_EQ(fresh.Tank, &tank);
    EXPECT_EQ(fresh.EventPeriodStart, day(2025, 3, 1));
    EXPECT_EQ(fresh.EventPeriodEnd, day(2025, 3, 11));
    EXPECT_FALSE(fresh.PrintUserEvents);
    // Each print keeps what it does not set.
    PrepareCostPrint(fresh, tank, {day(2024, 1, 1), day(2024, 12, 31)});
    // The cost print follows the same rule: 31 Dec 2024 becomes 1 Jan 2025. The next check shows
    // that the event period set by the earlier print is left as it was.
    EXPECT_EQ(fresh.CostPeriodEnd, day(2025, 1, 1));
    EXPECT_EQ(fresh.EventPeriodEnd, day(2025, 3, 11));
    std::array<bool, ReportMeasureSlotCount> chosen{};
    chosen[3] = true;
    PrepareMeasurementPrint(fresh, tank, range, chosen);
    EXPECT_EQ(fresh.MeasureSelection, chosen);
    // PrintUserEvents still holds the false from the event print, because the measurement print
    // does not set it.
    EXPECT_FALSE(fresh.PrintUserEvents);
}

TEST_F(PrintContext, DefaultMeasurementsAreTheFirstThirteenWithACaption) {
    // Slots 0..3 have captions; add captions to 10..19 and leave 4..9 empty.
    for (int slot = 10; slot < 20; ++slot)
        define(slot, 15, "Wert", "W", "");
    const auto selection = DefaultMeasureSelection(AppSettings());
    std::vector<int> ticked;
    for (int slot = 0; slot < ReportMeasureSlotCount; ++slot)
        if (selection[static_cast<std::size_t>(slot)])
            ticked.push_back(slot);
    // Slots 4..9 have no caption, so the thirteen captioned slots counted from 0 are 0..3 and
    // 10..18. Slot 19 has a caption but comes after the thirteenth, so it stays unticked.
    EXPECT_EQ(ticked, (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(PrintContext, CostPrintProposesEarliestEntryToNow) {
    const double now = day(2026, 12, 15, 14, 0);
    // With no cost entries yet, From is midnight of the day of now.
    EXPECT_EQ(ProposedCostPrintRange(tank, now).From, day(2026, 12, 15));
    tank.Expensedata.Add().Date = day(2025, 6, 1, 8, 0);
    tank.Incomedata.Add().Date = day(2024, 2, 3, 12, 0);
    // From becomes the earliest entry date across expenses and incomes, cut to its day, and To is
    // the day of now. The 2027 income lies after now and changes neither end.
    tank.Incomedata.Add().Date = day(2027, 1, 1); // later than now
    const DateRange range = ProposedCostPrintRange(tank, now);
    EXPECT_EQ(range.From, day(2024, 2, 3));
    EXPECT_EQ(range.To, day(2026, 12, 15));
}

} // namespace
} // namespace korvane::test
