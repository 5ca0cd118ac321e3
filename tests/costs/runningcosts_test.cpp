#include "costs/runningcosts.h"
#include "costtesting.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using test::addAppliance;
using test::addWaterChange;

CostPeriod year(int y) {
    CostPeriod p;
    p.kind = PeriodKind::Year;
    p.year = y;
    return p;
}
CostPeriod month(int y, int m) {
    CostPeriod p;
    p.kind = PeriodKind::Month;
    p.year = y;
    p.month = m;
    return p;
}
CostPeriod quarter(int y, int q) {
    CostPeriod p;
    p.kind = PeriodKind::Quarter;
    p.year = y;
    p.quarter = q;
    return p;
}
CostPeriod range(QDate from, QDate to) {
    CostPeriod p;
    p.kind = PeriodKind::Range;
    p.from = from;
    p.to = to;
    return p;
}

const QDate Today(2026, 7, 1);

// Every choice ends after its last day; the current year ends after today
// unless it is extrapolated.
TEST(RunningCostPeriod, ChoicesCoverWholeDays) {
    struct Case {
        const char *what;
        CostPeriod period;
        bool extrapolate;
        QDate first;
        int days;
    };
    const Case cases[] = {
        {"past year", year(2025), false, QDate(2025, 1, 1), 365},
        {"past leap year", year(2024), false, QDate(2024, 1, 1), 366},
        {"past year, extrapolation changes nothing", year(2025), true, QDate(2025, 1, 1), 365},
        {"current year up to today", year(2026), false, QDate(2026, 1, 1), 182},
        {"current year extrapolated", year(2026), true, QDate(2026, 1, 1), 365},
        {"February of a leap year", month(2024, 2), false, QDate(2024, 2, 1), 29},
        {"February", month(2026, 2), false, QDate(2026, 2, 1), 28},
        {"December", month(2025, 12), false, QDate(2025, 12, 1), 31},
        {"first quarter of a leap year", quarter(2024, 1), false, QDate(2024, 1, 1), 91},
        {"fourth quarter", quarter(2025, 4), false, QDate(2025, 10, 1), 92},
        {"range counts both end days", range(QDate(2026, 3, 1), QDate(2026, 3, 10)), false,
         QDate(2026, 3, 1), 10},
        {"range of one day", range(QDate(2026, 3, 1), QDate(2026, 3, 1)), false, QDate(2026, 3, 1),
         1},
        {"range given backwards", range(QDate(2026, 3, 10), QDate(2026, 3, 1)), false,
         QDate(2026, 3, 10), 0},
    };
    for (const Case &c : cases) {
        const DayRange r = RunningCostDays(c.period, Today, c.extrapolate);
        EXPECT_FALSE(r.fromOwnDate) << c.what;
        EXPECT_EQ(dateOf(r.start), c.first) << c.what;
        EXPECT_EQ(r.end - r.start, c.days) << c.what;
    }

    const DayRange total = RunningCostDays(CostPeriod{}, Today, false);
    EXPECT_TRUE(total.fromOwnDate);
    EXPECT_EQ(dateOf(total.end), Today.addDays(1));
}

// The income and expense report counts whole days: 23:59 on the last day
// is in, midnight of the next day is out; "Gesamt" reaches to the year 3000.
TEST(IncomeExpensePeriod, LastDayIsInTheDayAfterIsOut) {
    struct Case {
        const char *what;
        CostPeriod period;
        QDateTime inside;
        QDateTime outside;
    };
    const Case cases[] = {
        {"year", year(2025), QDateTime(QDate(2025, 12, 31), QTime(23, 59)),
         QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
        {"month", month(2024, 2), QDateTime(QDate(2024, 2, 29), QTime(23, 59)),
         QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
        {"quarter", quarter(2026, 2), QDateTime(QDate(2026, 6, 30), QTime(23, 59)),
         QDateTime(QDate(2026, 7, 1), QTime(0, 0))},
        {"range", range(QDate(2026, 3, 1), QDate(2026, 3, 10)),
         QDateTime(QDate(2026, 3, 10), QTime(23, 59)), QDateTime(QDate(2026, 3, 11), QTime(0, 0))},
        {"total", CostPeriod{}, QDateTime(QDate(3000, 12, 31), QTime(23, 59)),
         QDateTime(QDate(3001, 1, 1), QTime(0, 0))},
    };
    for (const Case &c : cases) {
        const DayRange r = IncomeExpenseDays(c.period);
        EXPECT_TRUE(r.contains(wholeDays(toDayNumber(c.inside)))) << c.what;
        EXPECT_FALSE(r.contains(wholeDays(toDayNumber(c.outside)))) << c.what;
    }
}

TEST(CostPeriodText, CommandLineFormsAndTitles) {
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char *text;
        const char *title; // nullptr: refused
    };
    const Case cases[] = {
        {"total", "Alle Einträge"},
        {"year:2025", "Einträge des Jahres 2025"},
        {"month:2026-03", "Einträge des Monats März"},
        {"quarter:2026-2", "Einträge des II Quartals"},
        {"range:2026-03-01:2026-03-10", "Einträge von 01.03.2026 bis 10.03.2026"},
        {"month:2026-13", nullptr},
        {"quarter:2026-5", nullptr},
        {"range:2026-02-30:2026-03-10", nullptr},
        {"year:26", nullptr},
        {"Year:2025", nullptr},
    };
    for (const Case &c : cases) {
        const auto period = ParseCostPeriod(QString::fromLatin1(c.text));
        ASSERT_EQ(period.has_value(), c.title != nullptr) << c.text;
        if (period) {
            EXPECT_EQ(IncomeExpenseTitle(*period, german), QString::fromUtf8(c.title)) << c.text;
        }
    }
}

// A 10 W filter running all day since before the year uses 0.24 kWh on
// each of the year's 365 days.
TEST(RunningCosts, ElectricityCountsEveryDayInService) {
    struct Case {
        const char *what;
        QDate since;
        CostPeriod period;
        long double kWh;
    };
    const Case cases[] = {
        {"whole past year", QDate(2020, 5, 1), year(2025), 87.60L},
        {"whole leap year", QDate(2020, 5, 1), year(2024), 87.84L},
        {"from its day in service on", QDate(2025, 12, 30), year(2025), 0.48L},
        {"into service on the last day", QDate(2025, 12, 31), year(2025), 0.24L},
        {"into service after the period", QDate(2026, 1, 1), year(2025), 0},
        {"current year up to today", QDate(2020, 5, 1), year(2026), 182 * 0.24L},
        {"range of ten days", QDate(2020, 5, 1), range(QDate(2026, 3, 1), QDate(2026, 3, 10)),
         2.40L},
        {"total from its own day to today", QDate(2026, 6, 22), CostPeriod{}, 2.40L},
    };
    for (const Case &c : cases) {
        TTank tank;
        addAppliance(tank.Filters, c.since, 10, 24);
        const Consumption use = TankConsumption(tank, c.period, Today, false);
        EXPECT_NEAR(static_cast<double>(use.kWh[0]), static_cast<double>(c.kWh), 1e-9) << c.what;
        EXPECT_NEAR(static_cast<double>(use.totalKWh()), static_cast<double>(c.kWh), 1e-9)
            << c.what;
    }
}

TEST(RunningCosts, ListsAreKeptApartAndRowsDoNotDependOnThePeriod) {
    TTank tank;
    tank.Name = QStringLiteral("Becken");
    addAppliance(tank.Filters, QDate(2020, 1, 1), 10, 24);
    addAppliance(tank.Lights, QDate(2020, 1, 1), 50, 10, 2).Name = QStringLiteral("LED");
    addAppliance(tank.Pumps, QDate(2020, 1, 1), 5, 24);
    addAppliance(tank.Heaters, QDate(2020, 1, 1), 100, 6);
    addAppliance(tank.AddAppliances, QDate(2030, 1, 1), 3, 24).Kind = QStringLiteral("Uhr");

    const Consumption use = TankConsumption(tank, range(Today, Today), Today, false);
    const long double perDay[] = {0.24L, 1.0L, 0.12L, 0.6L, 0};
    for (int list = 0; list < ApplianceListCount; ++list)
        EXPECT_NEAR(static_cast<double>(use.kWh[std::size_t(list)]),
                    static_cast<double>(perDay[list]), 1e-12)
            << list;

    // The appliance of 2030 counts nothing yet keeps its row.
    const std::vector<ApplianceRow> rows = ApplianceRows(tank);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].name, QStringLiteral("LED"));
    EXPECT_EQ(rows[1].qty, 2);
    EXPECT_NEAR(static_cast<double>(rows[1].kWhPerDay), 1.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(rows[1].kWhPerYear()), 365.0, 1e-9);
    EXPECT_EQ(rows[4].list, ApplianceList::Others);
    EXPECT_EQ(rows[4].kind, QStringLiteral("Uhr"));
    EXPECT_EQ(rows[4].tank, QStringLiteral("Becken"));
}

TEST(RunningCosts, WaterChangesWithAndWithoutOsmosis) {
    struct Case {
        const char *what;
        bool available;
        bool counted;
        long double osmosis;
        long double waste;
    };
    const Case cases[] = {
        {"osmosis counted", true, true, 20, 60},
        {"osmosis not counted", true, false, 0, 0},
        {"no osmosis unit", false, true, 0, 0},
    };
    EnergyPrices prices;
    prices.waterPerCubicMetre = 2;
    prices.wastePerCubicMetre = 3;
    for (const Case &c : cases) {
        TTank tank;
        tank.ROAvailable = c.available;
        tank.ROCalcWaterUsage = c.counted;
        tank.ROValue = 3;
        addWaterChange(tank, QDate(2026, 3, 10), 50, 20, QTime(23, 59));
        // Out of the range: the day after its last day, and another kind.
        addWaterChange(tank, QDate(2026, 3, 11), 40, 10, QTime(0, 0));
        tank.Eventdata.Items(0).UserEvents.Add().EventIndex = 3;

        const WaterUse water =
            TankConsumption(tank, range(QDate(2026, 3, 1), QDate(2026, 3, 10)), Today, false).water;
        EXPECT_EQ(water.tap, 50) << c.what;
        EXPECT_EQ(water.changes, 1) << c.what;
        EXPECT_EQ(water.osmosis, c.osmosis) << c.what;
        EXPECT_EQ(water.waste, c.waste) << c.what;
        EXPECT_NEAR(static_cast<double>(prices.water(water.total())),
                    static_cast<double>((50 + c.waste) * 5 / 1000), 1e-12)
            << c.what;
    }
}

// Extrapolation continues the year's recorded water changes at the tank's
// interval from tomorrow to the end of the year.
TEST(RunningCosts, ExtrapolationContinuesTheYearsWaterChanges) {
    auto tankWith = [](int interval) {
        auto tank = std::make_unique<TTank>();
        tank->Waterchange = interval;
        tank->ROAvailable = true;
        tank->ROCalcWaterUsage = true;
        tank->ROValue = 3;
        addWaterChange(*tank, QDate(2025, 12, 20), 500, 500); // last year: ignored
        addWaterChange(*tank, QDate(2026, 3, 1), 40, 10);
        addWaterChange(*tank, QDate(2026, 6, 1), 60, 30);
        addAppliance(tank->Filters, QDate(2020, 1, 1), 10, 24);
        return tank;
    };
    // From 2 July to 31 December: 183 days, one change every 14 days.
    const long double further = 183.0L / 14;
    struct Case {
        const char *what;
        int interval;
        CostPeriod period;
        QDate today;
        long double tap;
        long double osmosis;
        long double kWh;
    };
    const Case cases[] = {
        {"current year", 14, year(2026), Today, 100 + further * 50, 40 + further * 20, 87.60L},
        {"no interval", 0, year(2026), Today, 100, 40, 87.60L},
        {"on 1 January", 14, year(2026), QDate(2026, 1, 1), 0, 0, 87.60L},
        {"past year", 14, year(2025), Today, 500, 500, 87.60L},
        {"not a year", 14, quarter(2026, 1), Today, 40, 10, 90 * 0.24L},
    };
    for (const Case &c : cases) {
        const auto tank = tankWith(c.interval);
        const Consumption use = TankConsumption(*tank, c.period, c.today, true);
        EXPECT_NEAR(static_cast<double>(use.water.tap), static_cast<double>(c.tap), 1e-9) << c.what;
        EXPECT_NEAR(static_cast<double>(use.water.osmosis), static_cast<double>(c.osmosis), 1e-9)
            << c.what;
        EXPECT_NEAR(static_cast<double>(use.water.waste), static_cast<double>(3 * c.osmosis), 1e-9)
            << c.what;
        EXPECT_NEAR(static_cast<double>(use.totalKWh()), static_cast<double>(c.kWh), 1e-9)
            << c.what;
    }
    // No change recorded this year: nothing to go by.
    TTank empty;
    empty.Waterchange = 7;
    EXPECT_EQ(TankConsumption(empty, year(2026), Today, true).water.tap, 0);
}

} // namespace
} // namespace korvane
