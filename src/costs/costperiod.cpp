#include "costs/costperiod.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/localeformat.h"

#include <QRegularExpression>

namespace korvane {

namespace {

DayRange days(const QDate &first, const QDate &afterLast) {
    DayRange range{toDayNumber(first), toDayNumber(afterLast), false};
    // A range given backwards holds no day.
    if (range.end < range.start)
        range.end = range.start;
    return range;
}

QDate quarterStart(int year, int quarter) {
    return QDate(year, 3 * (quarter - 1) + 1, 1);
}

// The days of the choices both evaluations share.
DayRange calendarDays(const CostPeriod &period) {
    switch (period.kind) {
    case PeriodKind::Year:
        return days(QDate(period.year, 1, 1), QDate(period.year + 1, 1, 1));
    case PeriodKind::Month: {
        const QDate first(period.year, period.month, 1);
        return days(first, first.addMonths(1));
    }
    case PeriodKind::Quarter: {
        const QDate first = quarterStart(period.year, period.quarter);
        return days(first, first.addMonths(3));
    }
    case PeriodKind::Range:
        return days(period.from, period.to.addDays(1));
    case PeriodKind::Total:
        break;
    }
    return {};
}

} // namespace

DayRange RunningCostDays(const CostPeriod &period, const QDate &today, bool extrapolate) {
    const QDate tomorrow = today.addDays(1);
    switch (period.kind) {
    case PeriodKind::Total:
        return DayRange{0, toDayNumber(tomorrow), true};
    case PeriodKind::Year:
        if (period.year == today.year() && !extrapolate)
            return days(QDate(period.year, 1, 1), tomorrow);
        break;
    default:
        break;
    }
    return calendarDays(period);
}

DayRange IncomeExpenseDays(const CostPeriod &period) {
    if (period.kind == PeriodKind::Total)
        return DayRange{0, toDayNumber(QDate(3001, 1, 1)), false};
    return calendarDays(period);
}

QString QuarterNumeral(int quarter) {
    static const char *const numerals[] = {"I", "II", "III", "IV"};
    return quarter >= 1 && quarter <= 4 ? QString::fromLatin1(numerals[quarter - 1]) : QString();
}

QString IncomeExpenseTitle(const CostPeriod &period, const QLocale &locale) {
    switch (period.kind) {
    case PeriodKind::Total:
        return CoreText::tr("Alle Einträge");
    case PeriodKind::Year:
        return CoreText::tr("Einträge des Jahres %1").arg(period.year);
    case PeriodKind::Month:
        return CoreText::tr("Einträge des Monats %1")
            .arg(locale.standaloneMonthName(period.month, QLocale::LongFormat));
    case PeriodKind::Quarter:
        return CoreText::tr("Einträge des %1 Quartals").arg(QuarterNumeral(period.quarter));
    case PeriodKind::Range:
        return CoreText::tr("Einträge von %1 bis %2")
            .arg(DateText(period.from, locale), DateText(period.to, locale));
    }
    return {};
}

std::optional<CostPeriod> ParseCostPeriod(const QString &text) {
    CostPeriod period;
    if (text == QLatin1String("total"))
        return period;
    static const QRegularExpression form(
        QStringLiteral("^(?:year:(\\d{4})|month:(\\d{4})-(\\d{2})|quarter:(\\d{4})-([1-4])|"
                       "range:(\\d{4}-\\d{2}-\\d{2}):(\\d{4}-\\d{2}-\\d{2}))$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    if (m.capturedLength(1) > 0) {
        period.kind = PeriodKind::Year;
        period.year = m.captured(1).toInt();
    } else if (m.capturedLength(2) > 0) {
        period.kind = PeriodKind::Month;
        period.year = m.captured(2).toInt();
        period.month = m.captured(3).toInt();
        if (period.month < 1 || period.month > 12)
            return std::nullopt;
    } else if (m.capturedLength(4) > 0) {
        period.kind = PeriodKind::Quarter;
        period.year = m.captured(4).toInt();
        period.quarter = m.captured(5).toInt();
    } else {
        period.kind = PeriodKind::Range;
        period.from = QDate::fromString(m.captured(6), Qt::ISODate);
        period.to = QDate::fromString(m.captured(7), Qt::ISODate);
        if (!period.from.isValid() || !period.to.isValid())
            return std::nullopt;
    }
    if (period.kind != PeriodKind::Range && period.year < 1)
        return std::nullopt;
    return period;
}

} // namespace korvane
