/*
 * Runs the schedule report over a schedule view. It puts the view and today's whole day number
 * into the report context and clears the plan day appointments, then builds the report named
 * SCHEDULEDE. Afterwards it takes the view out of the context and clears the appointments again,
 * so the context carries plan data only while BuildReport runs.
 */
#include "reports/planview.h"

#include "common/daynumber.h"
#include "reports/reportbuilder.h"
#include "reports/reportcontext.h"
#include "schedule/schedule.h"

#include <QTextDocument>

namespace korvane {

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
