#pragma once

namespace korvane {

class TSchedule;

// The program schedule (appointments valid for all tanks). The first call
// creates it empty; start-up then loads it from the schedule file.
TSchedule &AppSchedule();
// Frees the program schedule; the next AppSchedule() creates a new empty one.
void releaseAppSchedule();

} // namespace korvane
