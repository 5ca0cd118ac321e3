#include "schedule/duelist.h"

#include "common/daynumber.h"
#include "schedule/schedule.h"

#include <algorithm>

namespace korvane {

QList<DueRow> DueRows(TSchedule &view, double today, int days) {
    QList<DueRow> rows;
    const double first = wholeDays(today);
    DueList due;
    for (int offset = 0; offset <= std::max(days, 0); ++offset) {
        if (!CollectDue(view, first + offset, due))
            continue;
        for (const DueEntry &entry : due)
            rows.append({entry.Item, entry.Item->ListIndex, offset});
    }
    return rows;
}

QStringList DueLines(TSchedule &view, double today, int days) {
    QStringList lines;
    const double first = wholeDays(today);
    for (const DueRow &row : DueRows(view, today, days)) {
        const QString date = dateOf(first + row.Offset).toString(Qt::ISODate);
        lines.append(date + QLatin1Char('\t') + row.Item->Caption + QLatin1Char('\t') +
                     row.Item->Tankname);
    }
    return lines;
}

} // namespace korvane
