#include "schedule/duelist.h"

#include "common/daynumber.h"
#include "schedule/schedule.h"

#include <algorithm>

namespace korvane {

QStringList DueLines(TSchedule &view, double today, int days) {
    QStringList lines;
    const double first = wholeDays(today);
    DueList due;
    for (int offset = 0; offset <= std::max(days, 0); ++offset) {
        const double day = first + offset;
        if (!CollectDue(view, day, due))
            continue;
        const QString date = dateOf(day).toString(Qt::ISODate);
        for (const DueEntry &entry : due)
            lines.append(date + QLatin1Char('\t') + entry.Item->Caption + QLatin1Char('\t') +
                         entry.Item->Tankname);
    }
    return lines;
}

} // namespace korvane
