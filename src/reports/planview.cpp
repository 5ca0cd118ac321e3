#include "reports/planview.h"

#include "common/daynumber.h"
#include "document/tank.h"
#include "reports/reportbuilder.h"
#include "reports/reportcontext.h"
#include "schedule/appschedule.h"
#include "schedule/autoappointments.h"
#include "schedule/schedule.h"

#include <QTextDocument>

namespace korvane {

void FillPlanView(TSchedule &view, TTank *current) {
    AppendCopies(view, AppSchedule(), true, QString(), false);
    if (!current)
        return;
    AppendCopies(view, current->Scheduledata, true, current->Name, true);
    TSchedule automatic;
    GenerateAutoAppointments(*current, &automatic);
    AppendCopies(view, automatic, false, QString(), true);
}

std::unique_ptr<QTextDocument> BuildPlanReport(const ReportProject &project,
                                               TReportContext &context, TSchedule &view,
                                               double today) {
    context.PlanView = &view;
    context.PlanToday = wholeDays(today);
    context.PlanDayAppointments.clear();
    std::unique_ptr<QTextDocument> document =
        BuildReport(project, QStringLiteral("SCHEDULEDE"), context);
    context.PlanView = nullptr;
    context.PlanDayAppointments.clear();
    return document;
}

} // namespace korvane
