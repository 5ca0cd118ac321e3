/*
 * Fills the report context for the event, measurement and cost prints of one aquarium document and
 * works out the defaults those prints propose. Each Prepare function turns the dialog's inclusive
 * day range into a start day and an exclusive end day with PrintPeriod, then stores them with the
 * document pointer. Event and measurement prints share the event period fields; the cost print has
 * its own.
 */
#include "reports/printcontext.h"

#include "common/daynumber.h"
#include "document/tank.h"
#include "settings/settings.h"

#include <algorithm>

namespace korvane {

void PrepareEventPrint(TReportContext &context, TTank &tank, const DateRange &range,
                       bool printUserEvents) {
    const ReportPeriod period = PrintPeriod(range);
    context.Tank = &tank;
    context.EventPeriodStart = period.Start;
    context.EventPeriodEnd = period.EndExclusive;
    context.PrintUserEvents = printUserEvents;
}

void PrepareMeasurementPrint(TReportContext &context, TTank &tank, const DateRange &range,
                             const std::array<bool, ReportMeasureSlotCount> &selection) {
    const ReportPeriod period = PrintPeriod(range);
    context.Tank = &tank;
    context.EventPeriodStart = period.Start;
    context.EventPeriodEnd = period.EndExclusive;
    context.MeasureSelection = selection;
}

void PrepareCostPrint(TReportContext &context, TTank &tank, const DateRange &range) {
    const ReportPeriod period = PrintPeriod(range);
    context.Tank = &tank;
    context.CostPeriodStart = period.Start;
    context.CostPeriodEnd = period.EndExclusive;
}

std::array<bool, ReportMeasureSlotCount> DefaultMeasureSelection(const TSettings &settings) {
    std::array<bool, ReportMeasureSlotCount> selection{};
    int ticked = 0;
    // Slots are visited in order and the loop stops once ReportMeasureColumnCount are ticked;
    // slots with an empty caption are skipped, so with captions only in slots 0, 2 and 3 exactly
    // those three are ticked.
    for (int slot = 0; slot < ReportMeasureSlotCount && ticked < ReportMeasureColumnCount; ++slot)
        if (!settings.MSettings[static_cast<std::size_t>(slot)].Caption.isEmpty()) {
            selection[static_cast<std::size_t>(slot)] = true;
            ++ticked;
        }
    return selection;
}

DateRange ProposedCostPrintRange(const TTank &tank, double now) {
    double first = now;
    // first starts at now, so entries dated after now never move the start; with both lists empty
    // the range is the single day of now.
    for (const TCostItem &c : tank.Incomedata)
        first = std::min(first, c.Date);
    for (const TCostItem &c : tank.Expensedata)
        first = std::min(first, c.Date);
    // Both ends are cut to whole day numbers.
    return {wholeDays(first), wholeDays(now)};
}

} // namespace korvane
