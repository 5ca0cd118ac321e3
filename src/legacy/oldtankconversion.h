#pragma once

// Turning a version 3 aquarium into a current document: tank data and
// ranges, appliances, costs, appointments, species with one stock entry per
// batch, and events with their user events. The account and own-event
// tables say how old cost categories and own events map to the current
// settings.

#include <QList>
#include <QString>

namespace korvane {

class TTank;
struct TOldTank;

// The two tables of the conversion: account index per old cost category
// (OldAccountUnset where no line gave one) and event index per old own
// event 1..11 (-1: none).
struct OldMappings {
    QList<int> Accounts;
    QList<int> OwnEvents;
};

// Reads the two mapping files. A missing or damaged file is reported to the
// user; the conversion then goes on with what could be read. Without an
// events file no own event has a mapping.
OldMappings LoadOldMappings(const QString &accountsFile, const QString &eventsFile);

// Fills an empty document from a read version 3 aquarium. The document uses
// the program settings, takes its user event captions from them and is
// marked as converted.
void ConvertOldTank(const TOldTank &old, const OldMappings &mappings, TTank &tank);

// Reads and converts a version 3 file with the mapping files given. A file
// that cannot be read completely (wrong header, too new, damaged) is
// reported with the reader's message and gives false; the document is then
// left as it was.
bool ConvertOldTankFile(TTank &tank, const QString &fileName, const QString &accountsFile,
                        const QString &eventsFile);

// Makes the document loader convert version 3 files, with the mapping files
// of the program folder.
void InstallOldTankConverter();

} // namespace korvane
