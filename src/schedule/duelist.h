#pragma once

#include <QList>
#include <QStringList>

namespace korvane {

class TSchedule;
class TScheduleitem;

// One row of the due-appointment list: the appointment (not owned, an item
// of the view), its position in the view and how many days after today it
// falls due.
struct DueRow {
    TScheduleitem *Item = nullptr;
    int ListIndex = 0;
    int Offset = 0;
};

// The appointments of the view that fall due on the day of today and on each
// of the following days (negative counts as 0), day by day in view order. An
// appointment due on several of these days gives one row per day.
QList<DueRow> DueRows(TSchedule &view, double today, int days);

// The same rows as lines "YYYY-MM-DD<TAB>caption<TAB>tank name".
QStringList DueLines(TSchedule &view, double today, int days);

} // namespace korvane
