#pragma once

#include "schedule/schedule.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace korvane {

class TTank;
class TFPIItem;

// Number of measurement chosen a measurement print can choose from (slot 100,
// the computed CO2, is never printed).
inline constexpr int ReportMeasureSlotCount = 100;
// At most this many chosen chosen are printed, one per value column.
inline constexpr int ReportMeasureColumnCount = 13;

// One row of the income and expense evaluation's result list: the account
// caption and its sub-texts (income text, expense text; missing ones are
// printed empty).
struct IncExpReportRow {
    QString Caption;
    QStringList SubTexts;
};

// What a print command hands to the report feeds before it runs a named
// report. A print command overwrites only what it needs; every other item
// keeps the value the last print gave it. Nothing here is owned or saved.
struct TReportContext {
    // The document whose data the feeds deliver (none: the income and
    // expense evaluation over all aquariums).
    TTank *Tank = nullptr;
    // The species entry of the species report.
    const TFPIItem *Species = nullptr;

    // Event and measurement prints: the first day and the day after the last
    // day (whole day numbers). An event belongs to the period when its day is
    // not before the start and before the end.
    double EventPeriodStart = 0;
    double EventPeriodEnd = 0;
    // Event print: whether the user events of each event are printed.
    bool PrintUserEvents = true;
    // Measurement print: which chosen 0..99 are printed (the first 13 ticked
    // ones in slot order are used).
    std::array<bool, ReportMeasureSlotCount> MeasureSelection{};

    // Income and expense print: first day and the day after the last day.
    double CostPeriodStart = 0;
    double CostPeriodEnd = 0;

    // Kept by the feeds while a report runs: the event whose detail rows are
    // fetched, and the plan day (0..29) whose appointments are fetched.
    std::int32_t CurrentEvent = 0;
    std::int32_t CurrentPlanDay = 0;

    // The 30-day plan: the combined view of all appointment lists (the due
    // alert's view), set only while the plan print runs; null otherwise, and
    // the day feed then writes nothing. PlanToday is the first day printed
    // (today's day number when the print started).
    TSchedule *PlanView = nullptr;
    double PlanToday = 0;
    // The appointments due on the current plan day (not owned).
    DueList PlanDayAppointments;

    // Income and expense evaluation: the period title and its result rows
    // (not owned; null when there are none).
    QString IncExpTitle;
    const QList<IncExpReportRow> *IncExpRows = nullptr;

    // Tells the measurement print to choose the given chosen (all others
    // cleared).
    void SelectMeasurements(std::initializer_list<int> chosen);
};

} // namespace korvane
