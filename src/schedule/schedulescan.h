#pragma once

#include "schedule/schedule.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace korvane {

class TTank;

// The document of an open tank window whose file is the given one, or
// nullptr. The scan asks with canonical file names (CanonicalFileName);
// compare them with SameFile.
using TOpenDocumentLookup = std::function<TTank *(const QString &fileName)>;

// The name that tells whether two names mean the same file or folder:
// symbolic links resolved, "." and ".." removed; for a name that does not
// exist, its cleaned absolute form. Empty for an empty name.
QString CanonicalFileName(const QString &fileName);
// Whether both names mean the same existing or not yet existing file.
bool SameFile(const QString &a, const QString &b);

// The folders the planner and the alert scan: the program folder, then the
// search folders in order, each folder once however often and in whatever
// spelling it is listed (canonical path). Folders that do not exist are left
// out. Every folder is given in canonical form.
QStringList ScheduleSearchFolders(const QString &programFolder, const QStringList &paths);

// The aquarium files ("*.kvn", any letter case, no subfolders) of the
// folders in scan order: folder by folder, by name within a folder; a file
// reached twice (through a link) is listed once. Canonical names.
QStringList ScheduleScanFiles(const QStringList &folders);

// The five lists of the planner and the alert. All own their items.
struct TScheduleLists {
    TSchedule program;   // copies of the program schedule, SourceIndex = position
    TSchedule tank;      // copies of the active document's schedule
    TSchedule others;    // the schedules of the other aquarium files
    TSchedule automatic; // automatic appointments: the active document's, then the others'
    TSchedule view;      // the lists above, merged
    // Files of the last scan that could not be read (already reported).
    QStringList Unreadable;

    // Replaces the program copy by copies of the program schedule.
    void FillProgram(const TSchedule &appSchedule);
    // Replaces the tank copy by the document's schedule (Tankname = its
    // Name, SourceIndex = position, IsCurrentTank) and starts the automatic
    // list afresh with the document's automatic appointments. Call before
    // ScanFolders.
    void FillActive(TTank &document);
    // Appends the schedules and automatic appointments of every aquarium file
    // of the folders except the active ones (no index, Tankname = the file's
    // Name). A file open in a window (lookup) is taken from that window's
    // document, not read again. Files that do not load are skipped and
    // reported together once the scan is done (one message per kind of
    // failure, naming the files). Busy cursor; window messages are processed
    // between folders.
    void ScanFolders(const QStringList &folders, const QString &activeFile,
                     const TOpenDocumentLookup &openDocuments);
    void ScanFolders(const QStringList &folders, const QStringList &activeFiles,
                     const TOpenDocumentLookup &openDocuments);
    // Rebuilds the view from the lists chosen, in the order program, tank,
    // others, automatic: program and tank copies keep their SourceIndex,
    // the tank copies their IsCurrentTank; the others get SourceIndex -1.
    void RebuildView(bool withProgram = true, bool withTank = true, bool withOthers = true,
                     bool withAutomatic = true);

    // The whole filling the alert and the planner do on opening: program
    // copy, the active document (may be nullptr; activeFile is its file), the
    // scan of the folders and the view of all four lists.
    void Fill(const TSchedule &appSchedule, TTank *active, const QString &activeFile,
              const QStringList &folders, const TOpenDocumentLookup &openDocuments);
};

} // namespace korvane
