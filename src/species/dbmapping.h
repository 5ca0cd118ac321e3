#pragma once

#include "document/tankitems.h"
#include "species/speciesdb.h"

#include <memory>

namespace korvane {

class TSettings;
class TTank;

// A new species entry copied from a database record: kind 0 for fish, 2 for
// invertebrates, 1 for plants. The record's picture, when its file exists
// and can be read, becomes the entry's one picture, dated now.
std::unique_ptr<TFPIItem> ImportSpecies(const TFishDBitem &record);
std::unique_ptr<TFPIItem> ImportSpecies(const TinvertDBitem &record);
std::unique_ptr<TFPIItem> ImportSpecies(const TPlantDBitem &record);

// The same, appended to the tank's fish, invertebrate or plant list; returns
// the new entry. Marking the document modified is left to its window.
TFPIItem &ImportIntoTank(TTank &tank, const TFishDBitem &record);
TFPIItem &ImportIntoTank(TTank &tank, const TinvertDBitem &record);
TFPIItem &ImportIntoTank(TTank &tank, const TPlantDBitem &record);

// Database records made from a species entry. Fish and invertebrates share
// one layout; the plant record's height text uses the length unit of the
// given settings.
TFishDBitem FishRecordFromSpecies(const TFPIItem &entry);
TPlantDBitem PlantRecordFromSpecies(const TFPIItem &entry, const TSettings &settings);

enum class ExportResult {
    Saved,     // the record was added and the database saved
    Cancelled, // the user declined because of a record of the same Latin name
    Failed,    // the database could not be read or written (already reported)
};

// Copies a species entry into the database of its kind in the data folder:
// asks once per record of the same Latin name (compared with a to z
// upper-cased) whether to add it all the same, then appends the new record,
// sorts by Latin name and saves. settings are the document's settings in
// effect (used for the plant height text).
ExportResult ExportSpeciesToDatabase(const TFPIItem &entry, const TSettings &settings);

// The duplicate question for a record of that Latin name.
QString duplicateSpeciesQuestion(const QString &latName);

} // namespace korvane
