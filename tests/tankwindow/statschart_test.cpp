#include "settings/eventsymbols.h"
#include "tankwindow/chartscale.h"
#include "tankwindow/statschart.h"
#include "tankwindow/statstesting.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// --- scale ------------------------------------------------------------------

TEST(ChartScale, ValueScaleTable) {
    struct Case {
        double smallest, largest;
        ChartScale expected;
    };
    const Case cases[] = {
        // All values 7.0: widened to 6.8..7.2, then 6.78..7.221, made nice.
        {7.0, 7.0, {6.7, 7.3, 0.1, 1}},
        // Labels of a step of 0.01 need two decimals (7.05 stays 7,05).
        {7.0, 7.05, {6.99, 7.06, 0.01, 2}},
        {4.0, 6.0, {3.5, 6.5, 0.5, 1}},
        {0.0, 100.0, {-20, 120, 20, 1}},
        // A negative minimum is not lowered.
        {-3.0, 48.0, {-10, 60, 10, 1}},
        {1200.0, 1500.0, {1100, 1600, 100, 1}},
    };
    for (const Case &c : cases) {
        const ChartScale scale = ValueScale(c.smallest, c.largest);
        SCOPED_TRACE(testing::Message() << c.smallest << ".." << c.largest);
        EXPECT_NEAR(scale.Min, c.expected.Min, 1e-9);
        EXPECT_NEAR(scale.Max, c.expected.Max, 1e-9);
        EXPECT_NEAR(scale.Step, c.expected.Step, 1e-12);
        EXPECT_EQ(scale.Decimals, c.expected.Decimals);
    }
}

TEST(ChartScale, NiceStepsAndMeetingBounds) {
    struct Case {
        double min, max, step;
    };
    // Ratio of the interval to its power of ten: above 6 doubles the power,
    // up to 1.2 a fifth, up to 2.5 a half, otherwise the power itself.
    const Case cases[] = {{0, 7, 2}, {0, 1.1, 0.2}, {0, 2.4, 0.5}, {0, 4, 1}, {0, 0.0024, 0.0005}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_NEAR(NiceScale(c.min, c.max).Step, c.step, 1e-12);
    }
    // Bounds on the same multiple move apart by one step.
    const ChartScale same = NiceScale(5, 5);
    EXPECT_GT(same.Max, same.Min);
    EXPECT_NEAR(same.Max - same.Min, same.Step, 1e-15);
    // Decimals follow the finest label, never the count of non-zero digits.
    EXPECT_EQ(ScaleDecimals(7.0, 7.1, 0.05), 2);
    EXPECT_EQ(ScaleDecimals(6.7, 7.3, 0.1), 1);
    EXPECT_EQ(ScaleDecimals(0, 0.003, 0.0005), 4);
    EXPECT_EQ(ScaleDecimals(0, 100, 20), 1);
}

// --- period and rows ---------------------------------------------------------

TEST_F(StatsTest, PeriodAndRowsUseTheDocumentsSettings) {
    addEvent(Day0, 0.5, {{0, 6.8}, {1, 24}});
    addEvent(Day0 + 1, 0.5, {{0, 7.0}});
    addEvent(Day0 + 2, 0.5, {{0, 7.2}, {2, 5}});
    addEvent(Day0 - 5, 0.5, {}); // no values: not part of the statistics
    addEvent(Day0 + 9, 0.5, {{2, 6}});

    EXPECT_EQ(FirstStatsDate(tank, Day0), Day0);
    EXPECT_EQ(LastStatsDate(tank), Day0 + 9);
    const StatsPeriod all = StatsPeriodOf(tank, 0, Day0 + 100, Day0);
    EXPECT_EQ(all.Start, Day0);
    EXPECT_EQ(all.End, Day0 + 10);
    EXPECT_EQ(all.Days, 10);
    // An end picker before the last value ends the period after its day.
    const StatsPeriod early = StatsPeriodOf(tank, 0, Day0 + 2 + 0.7, Day0);
    EXPECT_EQ(early.End, Day0 + 3);

    // The rows are the captioned slots of the document's own settings (the
    // program settings have none).
    tank.StatsSettings.ChecklistData[2] = false;
    const std::vector<StatsRow> rows = StatsChecklist(tank, early);
    // The computed CO2 always has its row, after the settings' slots.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].Slot, 100);
    EXPECT_EQ(rows[3].Caption, QStringLiteral("Calc CO2"));
    EXPECT_EQ(rows[0].Caption, QStringLiteral("pH"));
    EXPECT_TRUE(rows[0].Enabled && rows[0].Checked);
    EXPECT_EQ(rows[0].Color, PhColour);
    // A single temperature in the period: disabled.
    EXPECT_EQ(rows[1].Slot, 1);
    EXPECT_FALSE(rows[1].Enabled);
    // Two KH values only when the period reaches day 9; unticked by the state.
    EXPECT_FALSE(rows[2].Enabled);
    EXPECT_TRUE(StatsChecklist(tank, all)[2].Enabled);
    EXPECT_FALSE(StatsChecklist(tank, all)[2].Checked);

    // Temperatures and hardness are shown in the document's units.
    tank.BackupSettings.TempUnit = 1;
    tank.BackupSettings.HardnessUnit = 1;
    EXPECT_NEAR(DisplayValue(tank.Settings(), 1, 100), 100 / 0.55555 + 32, 1e-9);
    EXPECT_NEAR(DisplayValue(tank.Settings(), 2, 10), 178.575, 1e-9);
    EXPECT_NEAR(DisplayValue(tank.Settings(), 0, 7), 7, 1e-12);
}

// --- drawing -----------------------------------------------------------------

TEST_F(StatsTest, ChartDrawsBandAndCurvesWhereTheGeometrySays) {
    addEvent(Day0, 0.5, {{0, 6.8}, {2, 5}});
    addEvent(Day0 + 1, 0.5, {{0, 7.0}, {2, 4}});
    addEvent(Day0 + 2, 0.5, {{0, 7.2}, {2, 6}});
    tank.WaterValues[0] = {6.9L, 7.5L, 0};
    tank.StatsSettings.ChecklistData[3] = false; // no computed CO2 curve

    // Three days at zoom 10 in a 600 pixel box are stretched twentyfold.
    const StatsChart chart = draw(600, 300);
    const ChartGeometry &g = chart.Geometry;
    EXPECT_DOUBLE_EQ(g.Stretch, 20);
    EXPECT_EQ(g.Width, 650);
    EXPECT_EQ(g.Height, 280);
    ASSERT_EQ(chart.Chart.size(), QSize(650, 280));
    EXPECT_EQ(g.xOf(Day0 + 3), 600);
    EXPECT_EQ(g.xOf(Day0 + 0.5), 100);
    ASSERT_EQ(chart.Curves.size(), 2u);
    const ChartScale ph = chart.Curves[0].Scale;
    EXPECT_NEAR(ph.Min, 6.7, 1e-9);
    EXPECT_NEAR(ph.Max, 7.3, 1e-9);

    // The band: green inside the target range, pink below it.
    const QImage &image = chart.Chart;
    EXPECT_EQ(image.pixelColor(50, g.yOf(7.15, ph)), QColor(240, 255, 240));
    EXPECT_EQ(image.pixelColor(50, g.yOf(6.75, ph)), QColor(255, 240, 240));
    // A silver line at every step of the highlighted scale.
    EXPECT_EQ(image.pixelColor(50, g.yOf(7.0, ph)), QColor(0xC0, 0xC0, 0xC0));
    // Nothing above the plot area, and the time axis is black.
    EXPECT_EQ(image.pixelColor(50, g.Top - 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, g.AxisLine), QColor(Qt::black));

    // The highlighted curve passes its points and the middle of the Bézier
    // segment between them.
    const QPoint first(100, g.yOf(6.8, ph));
    const QPoint second(300, g.yOf(7.0, ph));
    EXPECT_TRUE(hasColourNear(image, first, PhColour));
    EXPECT_TRUE(hasColourNear(image, second, PhColour));
    EXPECT_TRUE(hasColourNear(image, QPoint(200, (first.y() + second.y()) / 2), PhColour));
    // The thin KH curve at its own points, on its own scale.
    const ChartScale kh = chart.Curves[1].Scale;
    EXPECT_TRUE(hasColourNear(image, QPoint(100, g.yOf(5, kh)), KhColour));
    EXPECT_TRUE(hasColourNear(image, QPoint(300, g.yOf(4, kh)), KhColour));
    EXPECT_FALSE(hasColourNear(image, QPoint(100, g.yOf(4, kh)), KhColour));

    // The axis strip carries one coloured axis per curve.
    ASSERT_FALSE(chart.Axis.isNull());
    bool phAxis = false;
    for (int x = 0; x < chart.Axis.width(); ++x)
        phAxis = phAxis || chart.Axis.pixelColor(x, (g.Top + g.AxisLine) / 2) == PhColour;
    EXPECT_TRUE(phAxis);
}

TEST_F(StatsTest, NoDaysNoDrawingAndLabelSpacingNeverZero) {
    // A document without events draws nothing.
    EXPECT_TRUE(draw(600, 300).Chart.isNull());

    addEvent(Day0, 0.5, {{0, 6.8}});
    addEvent(Day0 + 4, 0.5, {{0, 7.0}});
    // A date sample narrower than the zoom would give a spacing of 0 days:
    // every day gets its red tick instead of dividing by zero.
    options.DateSample.clear();
    options.Zoom = 100;
    const StatsChart chart = draw(100, 200);
    const ChartGeometry &g = chart.Geometry;
    for (int n = 0; n <= 4; ++n)
        EXPECT_EQ(chart.Chart.pixelColor(g.xOf(Day0 + 5 - n), g.AxisLine + 3), QColor(Qt::red))
            << n;
}

TEST_F(StatsTest, TooLargeChartIsRefusedWithoutAllocating) {
    addEvent(Day0, 0.5, {{0, 6.8}});
    addEvent(Day0 + 7300, 0.5, {{0, 7.0}});
    options.Zoom = 100;
    const StatsChart huge = draw(800, 600);
    EXPECT_TRUE(huge.TooLarge);
    EXPECT_TRUE(huge.Chart.isNull());
    EXPECT_EQ(ChartTooLargeMessage(), QStringLiteral("Nicht genug Speicher für diesen Vorgang, "
                                                     "bitte wählen Sie einen kleineren Zoom-Wert "
                                                     "aus."));
    options.Zoom = 1;
    const StatsChart small = draw(800, 600);
    EXPECT_FALSE(small.TooLarge);
    EXPECT_EQ(small.Chart.width(), 7301 + 50);
}

TEST_F(StatsTest, APartLooksLikeTheSameRegionOfTheWholeChart) {
    // Three months of bumpy values (long curves, stroked in several runs),
    // a weekly water change and the values written at the curves.
    for (int day = 0; day < 90; ++day) {
        TEventItem &event = addEvent(Day0 + day, 0.25 + (day % 3) * 0.2,
                                     {{0, 6.8 + 0.4 * std::sin(day * 0.7)}, {2, 4 + day % 5}});
        if (day % 7 == 0)
            event.UserEvents.Add().ApplyKind(*tank.BackupSettings.ESettings, EventWaterChange);
    }
    tank.WaterValues[0] = {6.9L, 7.5L, 0};
    options.ShowEvents = true;
    options.ShowMNumbers = true;
    const StatsChart whole = draw(600, 300);
    ASSERT_FALSE(whole.Chart.isNull());
    const StatsChart prepared = PrepareStatsChart(tank, options);
    EXPECT_TRUE(prepared.Chart.isNull());
    EXPECT_EQ(prepared.Axis, whole.Axis);
    ASSERT_EQ(prepared.Targets.size(), whole.Targets.size());
    for (std::size_t i = 0; i < whole.Targets.size(); ++i) {
        EXPECT_EQ(prepared.Targets[i].Pos, whole.Targets[i].Pos) << i;
        EXPECT_EQ(prepared.Targets[i].Hint, whole.Targets[i].Hint) << i;
    }

    const int w = whole.Chart.width();
    const int h = whole.Chart.height();
    for (const QRect part : {QRect(0, 0, 200, h), QRect(333, 17, 250, 150),
                             QRect(w - 400, 0, 400, h), QRect(w - 13, h - 40, 13, 40)}) {
        const QImage drawn = DrawStatsChartPart(tank, options, prepared, part);
        ASSERT_EQ(drawn.size(), part.size());
        EXPECT_EQ(drawn, whole.Chart.copy(part)) << part.x() << "," << part.y();
    }
}

// --- symbols -----------------------------------------------------------------

TEST_F(StatsTest, SymbolsGiveHitTargetsAndHints) {
    addEvent(Day0, 0.5, {{0, 6.8}});
    TEventItem &change = addEvent(Day0 + 1, 0.5, {{0, 7.0}});
    TUsereventItem &water = change.UserEvents.Add();
    water.ApplyKind(*tank.BackupSettings.ESettings, EventWaterChange);
    water.Wateramount = 50;
    water.ROWateramount = 10;
    // A user event whose kind is gone keeps its own caption and flag.
    TUsereventItem &old = change.UserEvents.Add();
    old.EventIndex = 77;
    old.Caption = QStringLiteral("Altes Ereignis");
    old.ShowInStats = true;
    // The kind decides: filter cleaning is not shown in the statistics.
    TUsereventItem &filter = change.UserEvents.Add();
    filter.ApplyKind(*tank.BackupSettings.ESettings, EventFilterCleaning);
    filter.ShowInStats = true;
    tank.BackupSettings.VolUnit = 1; // gallons
    tank.BackupSettings.UpdateUnitTexts();

    options.ShowEvents = true;
    const StatsChart chart = draw(600, 300);
    const ChartGeometry &g = chart.Geometry;
    ASSERT_EQ(chart.Targets.size(), 2u);
    const ChartHitTarget &first = chart.Targets[0];
    EXPECT_EQ(first.Pos, QPoint(g.xOf(Day0 + 1.5) - 7, g.Top));
    EXPECT_EQ(first.Event, &change);
    EXPECT_EQ(first.ItemIndex, 0);
    EXPECT_EQ(first.Hint, QStringLiteral("16.01.2025 - 12:00:00\r\n\r\nWasserwechsel:"
                                         "\r\n13,23 Gal\r\n2,65 Gal"));
    EXPECT_EQ(ChartHintText(first),
              first.Hint +
                  QStringLiteral("\r\n\r\nDoppelklicken um zu diesem Eintrag zu wechseln"));
    const ChartHitTarget &second = chart.Targets[1];
    EXPECT_EQ(second.Pos, first.Pos + QPoint(0, 15));
    EXPECT_EQ(second.Hint, QStringLiteral("16.01.2025 - 12:00:00\r\n\r\nAltes Ereignis:"));
    // The kind's symbol is drawn inside its frame.
    const QImage symbol = chart.Chart.copy(QRect(first.Pos + QPoint(2, 2), QSize(15, 15)));
    QImage expected(15, 15, symbol.format());
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, StandardEventSymbols().at(0));
    // (The next symbol's frame, 15 pixels lower, covers the last rows.)
    EXPECT_EQ(symbol.copy(0, 0, 15, 12), expected.copy(0, 0, 15, 12));

    // Squares of 16 pixels; where two overlap, the later one answers.
    EXPECT_EQ(HitTargetAt(chart.Targets, first.Pos), &first);
    EXPECT_EQ(HitTargetAt(chart.Targets, first.Pos + QPoint(15, 14)), &first);
    EXPECT_EQ(HitTargetAt(chart.Targets, first.Pos + QPoint(15, 15)), &second);
    EXPECT_EQ(HitTargetAt(chart.Targets, first.Pos + QPoint(16, 3)), nullptr);
    EXPECT_EQ(HitTargetAt(chart.Targets, first.Pos - QPoint(1, 0)), nullptr);

    // Without "Ereignisse einblenden" there are neither symbols nor targets.
    options.ShowEvents = false;
    EXPECT_TRUE(draw(600, 300).Targets.empty());
}

} // namespace
} // namespace korvane::test
