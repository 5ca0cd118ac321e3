#pragma once

#include "reports/reportcontext.h"
#include "tankwindow/eventrules.h"

namespace korvane {

class TSettings;
class TTank;

// What the print commands of an aquarium put into the report context. The
// ranges are the period dialogs' days, both included; the context gets the
// first day and the day after the last day.

// Event print ("EVENTDE"): the document, the period and whether the user
// events are printed.
void PrepareEventPrint(TReportContext &context, TTank &tank, const DateRange &range,
                       bool printUserEvents);
// Measurement print ("MEASUREDE"): the document, the period and the slots.
void PrepareMeasurementPrint(TReportContext &context, TTank &tank, const DateRange &range,
                             const std::array<bool, ReportMeasureSlotCount> &selection);
// Income and expense print ("COSTSDE"): the document and the period.
void PrepareCostPrint(TReportContext &context, TTank &tank, const DateRange &range);

// The slots ticked when no choice is remembered: the first 13 whose
// measurement definition has a caption.
std::array<bool, ReportMeasureSlotCount> DefaultMeasureSelection(const TSettings &settings);

// The days the income and expense print proposes: from the earliest entry
// of both lists (now when none is earlier) to now.
DateRange ProposedCostPrintRange(const TTank &tank, double now);

} // namespace korvane
