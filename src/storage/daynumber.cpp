#include "storage/daynumber.h"

#include <cmath>

namespace korvane {

namespace {
const QDate Epoch(1899, 12, 30);
constexpr double MSecsPerDay = 86400000.0;
} // namespace

double DayNumberFromDate(const QDate &date) {
    return date.isValid() ? static_cast<double>(Epoch.daysTo(date)) : 0.0;
}

double DayNumberFromDateTime(const QDateTime &dateTime) {
    if (!dateTime.isValid())
        return 0.0;
    const double days = DayNumberFromDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / MSecsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

QDate DateFromDayNumber(double dayNumber) {
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 1e8)
        return QDate();
    return Epoch.addDays(static_cast<qint64>(std::trunc(dayNumber)));
}

QDateTime DateTimeFromDayNumber(double dayNumber) {
    QDate date = DateFromDayNumber(dayNumber);
    if (!date.isValid())
        return QDateTime();
    const double fraction = std::fabs(dayNumber - std::trunc(dayNumber));
    auto msecs = static_cast<qint64>(std::llround(fraction * MSecsPerDay));
    if (msecs >= static_cast<qint64>(MSecsPerDay)) {
        msecs = 0;
        date = date.addDays(dayNumber >= 0 ? 1 : -1);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

} // namespace korvane
