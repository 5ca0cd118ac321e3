#pragma once

#include "document/speciesgroup.h"
#include "species/fishdb.h"
#include "species/plantdb.h"

#include <functional>
#include <optional>

class QWidget;

namespace korvane::ui {

// Lets the user pick a record of the installed fish or invertebrate
// database: opens the browser with "&Import" and returns the record
// selected when "&Import" ended it; nothing after "&Abbrechen", without a
// selection, or when the database is missing or unreadable (its message
// has been shown; no window is closed). The browser writes its database
// back when it closes, as it always does.
std::optional<TFishDBitem> PickAnimalRecord(TSpeciesGroup group, QWidget *parent);
// The same for the plant database.
std::optional<TPlantDBitem> PickPlantRecord(QWidget *parent);

// Test seam: instead of showing a browser, the pickers ask this function
// for the position of the record to pick in the installed database of the
// group (-1: nothing), load the database and return that record. An empty
// function restores the browser.
void SetRecordPickerForTests(std::function<int(TSpeciesGroup)> picker);

} // namespace korvane::ui
