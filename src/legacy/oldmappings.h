#pragma once

// The two small text files that tell the conversion of old aquariums how
// the old cost categories and own events map to the current settings: one
// decimal whole number per line.

#include <QList>
#include <QString>

namespace korvane {

// "oldacc.dat": line k (from 0) is the account index for old cost
// category k, -1 for none. At most this many lines are read.
inline constexpr int OldAccountTableSize = 201;
// An entry of the account table that no line filled.
inline constexpr int OldAccountUnset = -2;
// "oldevnt.dat": line k (from 1) is the event index for old own event k.
inline constexpr int OldOwnEventCount = 11;

QString OldAccountsFileName(); // ProgramFolder + "oldacc.dat"
QString OldEventsFileName();   // ProgramFolder + "oldevnt.dat"

enum class OldMappingResult {
    Read,
    Missing, // no such file
    Damaged, // a line that is no whole number (account table only)
};

// Fills table (resized to OldAccountTableSize, unset entries
// OldAccountUnset) from the file. On Damaged the lines before the bad one
// are kept.
[[nodiscard]] OldMappingResult ReadOldAccounts(const QString &fileName, QList<int> &table);
// Fills table (resized to OldOwnEventCount; index 0 is own event 1). A line
// that is no number, or a missing line, gives -1.
[[nodiscard]] OldMappingResult ReadOldEvents(const QString &fileName, QList<int> &table);

// Writes the lines of either file (one number per line) through the careful
// save; false with the reason in error when it could not be written.
[[nodiscard]] bool WriteOldMapping(const QString &fileName, const QList<int> &lines,
                                   QString *error = nullptr);

} // namespace korvane
