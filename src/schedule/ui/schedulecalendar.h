#pragma once

#include <QSize>
#include <functional>

class QCalendarWidget;
class QDate;
class QWidget;

namespace korvane::ui {

// The minimum size of such a calendar.
inline constexpr QSize ScheduleCalendarMinimumSize{300, 200};

// A month calendar of the appointment views: grid, Monday first, no week
// numbers, at least ScheduleCalendarMinimumSize.
QCalendarWidget *newScheduleCalendar(QWidget *parent);

// Marks (bold) every day of the calendar's shown month on which due says an
// appointment falls; the marks of other days are removed. due gets the day
// number of the day.
void markDueDays(QCalendarWidget &calendar, const std::function<bool(double day)> &due);

// Whether the day is marked as having an appointment.
bool isMarkedDay(const QCalendarWidget &calendar, const QDate &day);

} // namespace korvane::ui
