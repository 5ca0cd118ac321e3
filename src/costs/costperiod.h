#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace korvane {

// The period choices of the running costs and of the income and expense
// report.
enum class PeriodKind { Total, Year, Month, Quarter, Range };

struct CostPeriod {
    PeriodKind kind = PeriodKind::Total;
    int year = 0;    // Year, Month, Quarter
    int month = 1;   // Month: 1..12
    int quarter = 1; // Quarter: 1..4
    QDate from;      // Range: first day
    QDate to;        // Range: last day, included
};

// Whole days from start up to, not including, end (day numbers). With
// fromOwnDate set the start is left open: everything before end counts, and
// each appliance counts from the day it was put into service.
struct DayRange {
    double start = 0;
    double end = 0;
    bool fromOwnDate = false;

    bool contains(double day) const { return (fromOwnDate || day >= start) && day < end; }
};

// The days of the running costs. Every choice ends after its last day: a
// year holds 365 or 366 days, a month and a quarter all their days, a range
// both its end days; "Gesamt bis heute" and the current year without
// extrapolation end after today. extrapolate only lengthens the current
// year to its end.
DayRange RunningCostDays(const CostPeriod &period, const QDate &today, bool extrapolate);

// The days of the income and expense report: "Gesamt" reaches from day 0 to
// the end of the year 3000, the others as above (no extrapolation).
DayRange IncomeExpenseDays(const CostPeriod &period);

// The heading of the printed income and expense report for the period:
// "Alle Einträge", "Einträge des Jahres 2026", "Einträge des Monats März",
// "Einträge des II Quartals", "Einträge von 01.03.2026 bis 10.03.2026".
QString IncomeExpenseTitle(const CostPeriod &period, const QLocale &locale = QLocale());

// The quarter numeral "I" to "IV".
QString QuarterNumeral(int quarter);

// The period of the command line: total, year:YYYY, month:YYYY-MM,
// quarter:YYYY-Q, range:YYYY-MM-DD:YYYY-MM-DD; nothing for another text.
std::optional<CostPeriod> ParseCostPeriod(const QString &text);

} // namespace korvane
