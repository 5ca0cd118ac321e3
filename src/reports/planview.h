#pragma once

#include <QString>
#include <memory>

class QTextDocument;

namespace korvane {

class ReportProject;
class TSchedule;
class TTank;
struct TReportContext;

// The appointments the 30-day plan prints, as one list: copies of the
// program schedule (their source positions kept), then, when an aquarium is
// active, copies of its own appointments (named after it and marked as taken
// from it) and its automatic maintenance appointments.
void FillPlanView(TSchedule &view, TTank *current);

// Runs the report "SCHEDULEDE" over the view for the 30 days from today:
// the view and the day are put into the context for the run only; afterwards
// the plan items of the context are empty again. Null when the project has
// no such report.
std::unique_ptr<QTextDocument> BuildPlanReport(const ReportProject &project,
                                               TReportContext &context, TSchedule &view,
                                               double today);

} // namespace korvane
