#pragma once

#include <QDateTime>

namespace korvane {

// Dates and times in files are day numbers: days since 1899-12-30, the
// fraction being the time of day (for days before that date the integer part
// is negative and the fraction still counts forwards from midnight).
double DayNumberFromDateTime(const QDateTime &dateTime);
QDateTime DateTimeFromDayNumber(double dayNumber); // local time, millisecond precision
double DayNumberFromDate(const QDate &date);
QDate DateFromDayNumber(double dayNumber);

} // namespace korvane
