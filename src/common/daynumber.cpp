#include "common/daynumber.h"

#include <cmath>

namespace korvane {

namespace {

const QDate epoch(1899, 12, 30);
constexpr double msPerDay = 86400000.0;
constexpr qint64 msPerDayInt = 86400000;

// Splits a day number into whole days and milliseconds of the day, carrying
// a time that rounds up to 24:00 into the next day.
bool split(DayNumber day, qint64 &days, qint64 &ms) {
    if (!std::isfinite(day) || std::fabs(day) > 1e9)
        return false;
    const double whole = std::trunc(day);
    days = static_cast<qint64>(whole);
    ms = std::llround(std::fabs(day - whole) * msPerDay);
    if (ms >= msPerDayInt) {
        ms -= msPerDayInt;
        // The time counts forward within its day for negative days as well,
        // so 24:00 is midnight of the following calendar day in both cases.
        days += 1;
    }
    return true;
}

} // namespace

DayNumber toDayNumber(const QDate &date) {
    if (!date.isValid())
        return 0.0;
    return static_cast<double>(epoch.daysTo(date));
}

DayNumber toDayNumber(const QDate &date, const QTime &time) {
    const double days = toDayNumber(date);
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / msPerDay : 0.0;
    return days < 0 ? days - fraction : days + fraction;
}

DayNumber toDayNumber(const QDateTime &dateTime) {
    return toDayNumber(dateTime.date(), dateTime.time());
}

QDate dateOf(DayNumber day) {
    qint64 days = 0;
    qint64 ms = 0;
    if (!split(day, days, ms))
        return {};
    return epoch.addDays(days);
}

QTime timeOf(DayNumber day) {
    qint64 days = 0;
    qint64 ms = 0;
    if (!split(day, days, ms))
        return {};
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime toDateTime(DayNumber day) {
    const QDate date = dateOf(day);
    if (!date.isValid())
        return {};
    return QDateTime(date, timeOf(day));
}

DayNumber wholeDays(DayNumber day) {
    return std::trunc(day);
}

double timeFraction(DayNumber day) {
    return std::fabs(day - std::trunc(day));
}

namespace {

QDate &clockOverride() {
    static QDate today;
    return today;
}

} // namespace

void setTodayOverride(const QDate &today) {
    clockOverride() = today;
}

QDate todayOverride() {
    return clockOverride();
}

DayNumber currentDayNumber() {
    if (clockOverride().isValid())
        return toDayNumber(clockOverride());
    return toDayNumber(QDateTime::currentDateTime());
}

DayNumber todayDayNumber() {
    if (clockOverride().isValid())
        return toDayNumber(clockOverride());
    return toDayNumber(QDate::currentDate());
}

} // namespace korvane
