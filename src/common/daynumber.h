#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace korvane {

// A point in time as the program stores it: days since 1899-12-30 00:00,
// the fraction being the time of day. Days before that date count
// negative; their fraction still means the time of that day, so
// -1.25 is 1899-12-29 06:00 (the time is added away from zero).
using DayNumber = double;

// Day number of a date at midnight.
DayNumber toDayNumber(const QDate &date);
// Day number of a date and a time of day (milliseconds are kept).
DayNumber toDayNumber(const QDate &date, const QTime &time);
// Day number of the wall-clock date and time the value shows in its own
// time zone (no conversion to another zone).
DayNumber toDayNumber(const QDateTime &dateTime);

// The date a day number falls on (the whole-day cut, see wholeDays()).
QDate dateOf(DayNumber day);
// The time of day of a day number, rounded to the millisecond.
QTime timeOf(DayNumber day);
// The day number as a local date and time; an invalid QDateTime for values
// that are not finite or lie outside the range of QDate.
QDateTime toDateTime(DayNumber day);

// The whole-day cut: the day number of midnight of the same day
// (the fraction is dropped towards zero).
DayNumber wholeDays(DayNumber day);
// The time-of-day part alone (always >= 0 and < 1).
double timeFraction(DayNumber day);

// The current local date and time and today's date as day numbers. While a
// day is set with setTodayOverride, both are that day at 0:00.
DayNumber currentDayNumber();
DayNumber todayDayNumber();

// Fixes "today" for the whole process (the command line's --today, tests);
// an invalid date returns to the system clock.
void setTodayOverride(const QDate &today);
// The day set, invalid when the system clock is in use.
QDate todayOverride();

} // namespace korvane
