#pragma once

#include <QString>
#include <memory>

class QTextDocument;

namespace korvane {

class ReportProject;
class TSchedule;
struct TReportContext;

// Runs the report "SCHEDULEDE" over the view for the 30 days from today:
// the view and the day are put into the context for the run only; afterwards
// the plan items of the context are empty again. Null when the project has
// no such report.
std::unique_ptr<QTextDocument> BuildPlanReport(const ReportProject &project,
                                               TReportContext &context, TSchedule &view,
                                               double today);

} // namespace korvane
