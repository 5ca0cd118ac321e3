#pragma once

#include <QStringList>

namespace korvane {

class TSchedule;

// The appointments of the view that fall due on the day of today and on each
// of the following days (negative counts as 0), day by day in view order:
// one line "YYYY-MM-DD<TAB>caption<TAB>tank name" per appointment and day.
QStringList DueLines(TSchedule &view, double today, int days);

} // namespace korvane
