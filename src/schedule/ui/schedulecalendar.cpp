/*
 * Creates the month calendars of the appointment views and marks due days in bold. isMarkedDay
 * reads the marks back by font weight, so bold is the only sign of a marked day.
 */
#include "schedule/ui/schedulecalendar.h"

#include "common/daynumber.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

namespace korvane::ui {

QCalendarWidget *newScheduleCalendar(QWidget *parent) {
    auto *calendar = new QCalendarWidget(parent);
    calendar->setGridVisible(true);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setMinimumSize(ScheduleCalendarMinimumSize);
    return calendar;
}

void markDueDays(QCalendarWidget &calendar, const std::function<bool(double day)> &due) {
    // A null date with an empty format clears the formats of all dates, which removes the marks of
    // earlier months.
    calendar.setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    // Walks from the first of the shown month until the month changes, which covers 28 to 31 days.
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        if (due(toDayNumber(day)))
            calendar.setDateTextFormat(day, bold);
}

bool isMarkedDay(const QCalendarWidget &calendar, const QDate &day) {
    return calendar.dateTextFormat(day).fontWeight() == QFont::Bold;
}

} // namespace korvane::ui
