#pragma once

#include "reports/reportcontext.h"

#include <array>

class QAction;
class QWidget;

namespace korvane {
class TFPIItem;
enum class TSpeciesGroup;
} // namespace korvane

namespace korvane::ui {

class TMainForm;
class TTankform;

// The report context every print command fills before it runs a report; it
// lives as long as the program, and each command overwrites only what it
// needs.
TReportContext &PrintContext();

// What the print commands remember for the next print-out while the program
// runs: the first day not yet printed of the event and of the measurement
// print-outs (0: none), and the measurement kinds last ticked.
struct PrintMemory {
    double EventDate = 0;
    double MeasureDate = 0;
    std::array<bool, ReportMeasureSlotCount> MeasureSelection{};
};
PrintMemory &printMemory();

// The print commands. Those with a period dialog return without printing
// when it is cancelled.
void PrintTankData(TTankform &form);
void PrintNotes(TTankform &form);
void PrintCosts(TTankform &form);
void PrintEvents(TTankform &form);
void PrintMeasurements(TTankform &form);
void PrintSpecies(TTankform &form, const TFPIItem &species, TSpeciesGroup group);
// "30 Tage-Terminplan drucken": the appointments of the next 30 days, from
// the same lists as the due alert: the program schedule, the active
// window's aquarium (its own and its automatic appointments) and the
// aquarium files of the search folders.
void PrintSchedulePlan(QWidget *parent, TTankform *active);

// Connects the print commands of a tank window (menu, tank data and notes
// buttons, income and expense page, events page) and keeps their enabled
// states in step with the document.
void ConnectTankPrintCommands(TTankform &form);
// Connects and enables the application window's 30-day plan command.
void ConnectMainPrintCommands(TMainForm &form, QAction *printSchedules);
// Tells the user when the report project of the language is missing; the
// program runs on without reports.
void CheckReportProject();

} // namespace korvane::ui
