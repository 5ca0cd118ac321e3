#pragma once

#include <QIcon>

namespace korvane::ui {

// Small drawn symbols of the tank window's lists: fish (0), plant (1) and
// invertebrate (2) for the stock tree, and the appointment mark.
QIcon speciesGroupIcon(int group);
QIcon appointmentIcon();

} // namespace korvane::ui
