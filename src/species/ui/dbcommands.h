#pragma once

#include "document/speciesgroup.h"

class QWidget;

namespace korvane::ui {

// The application window's database commands. A missing database is
// reported and nothing else happens; no window is closed.
//
// Opens the browser of a species database modally; it writes its database
// when it closes.
void OpenSpeciesDatabase(TSpeciesGroup group, QWidget *parent);
// Opens the name database window modally and, when it ended with OK and
// its file had been read, writes the list with the guarded save.
void OpenNameDatabase(QWidget *parent);

} // namespace korvane::ui
