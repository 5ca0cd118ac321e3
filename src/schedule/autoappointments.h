#pragma once

namespace korvane {

class TTank;
class TSchedule;

// Appends the maintenance appointments computed from the tank's data and
// appliances to the target (water changes, lamp changes, filter, pump and
// appliance cleanings). Sorts the tank's events in place when they are
// consulted. Does nothing when the tank does not compute appointments or
// there is no target.
void GenerateAutoAppointments(TTank &document, TSchedule *target);

} // namespace korvane
