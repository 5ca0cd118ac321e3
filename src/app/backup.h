#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace korvane::backup {

// Backup and restore of the installation's data in one zip archive:
//
//   kvn4back.bak       empty marker; only an archive holding it is restored
//   *.kvn, *.ini       the files of that kind directly in the program folder
//   data/<file>        every plain file directly in the data folder
//   CKVNFX99.ZIP       inner archive of the drive (here the one drive "C",
//                      whose root is "/"): the aquarium files of the search
//                      folders that lie outside the program folder, stored
//                      with their paths below the root
//
// Both operations work on the installation of the process values (call
// installation::setupPaths() first) and report their steps to a monitor.

// Receives what a backup or restore reports while it runs.
class Monitor {
public:
    virtual ~Monitor() = default;
    // One line of the log.
    virtual void logLine(const QString &line) = 0;
    // The entry being processed (file name without folder).
    virtual void itemStarted(const QString &fileName) { (void)fileName; }
    // The archive being worked on (its file name).
    virtual void archiveStarted(const QString &fileName) { (void)fileName; }
    // Progress 0..100 of the current entry and of the whole archive.
    virtual void itemProgress(int percent) { (void)percent; }
    virtual void archiveProgress(int percent) { (void)percent; }
};

inline constexpr const char *MarkerFileName = "kvn4back.bak";
inline constexpr const char *ProposedArchiveName = "Kvnback.zip";
inline constexpr const char *LogFileName = "backup.log";
inline constexpr const char *LogSeparator = "##################################";

// Name of the inner archive of a drive: the letter followed by "KVNFX99.ZIP".
QString InnerArchiveName(QChar drive);

// Whether a backup may be written to this file: a new file in a writable
// folder, or an existing plain file that may be replaced. Otherwise shows
// "Die Datei konnte nicht überschrieben werden, Sicherung wird abgebrochen."
// and returns false.
[[nodiscard]] bool CheckBackupTarget(const QString &archiveName);

enum class BackupResult { Done, Failed };

// Writes the backup into archiveName. The archive is built in a temporary
// file beside the target and replaces it only when complete, so a failed
// backup leaves an earlier archive untouched. Inner archives left in the
// program folder by an earlier run are deleted first, and every inner
// archive is gone again when the backup ends. A file that cannot be read is
// logged ("Error: ... File: ...") and the log ends with a failure line.
[[nodiscard]] BackupResult MakeBackup(const QString &archiveName, Monitor &monitor);

enum class RestoreResult {
    Restored,   // every entry of the backup's layout was written
    NotABackup, // no marker entry: refused with a message, nothing written
    Declined,   // the user said No, or an open aquarium stayed open
    Failed,     // the archive could not be read, or entries failed (logged)
};

struct RestoreOptions {
    // Ask before the current data are overwritten (the CLI does not).
    bool ask = true;
    // Closes every open aquarium (each asking about its unsaved changes)
    // before anything is written; false stops the restore.
    std::function<bool()> closeDocuments;
};

// Restores a backup archive into the installation. Only the layout above is
// extracted: the marker, top-level "*.kvn" and "*.ini", "data/<file>" and
// the drive's inner archive, whose regular "*.kvn" files go back into the
// search folders of the restored settings. Anything else (absolute names,
// "..", links, folders, other files) is skipped and logged, never written.
// An inner archive is only ever taken from the chosen archive. Afterwards
// the program settings and the program schedule are read again from their
// restored files.
[[nodiscard]] RestoreResult RestoreBackup(const QString &archiveName, Monitor &monitor,
                                          const RestoreOptions &options = {});

// Puts a run's log lines in front of the program folder's "backup.log",
// separated from the older runs by the separator line. False (message shown)
// when the file cannot be written.
[[nodiscard]] bool WriteBackupLog(const QStringList &lines);

} // namespace korvane::backup
