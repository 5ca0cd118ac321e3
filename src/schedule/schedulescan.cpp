/*
 * Fills the planner's and the alert's schedule lists from the program schedule, the active
 * document and the aquarium files of the search folders, then merges them into one view. Folder
 * and file names are compared in canonical form, so a file or folder reached through another
 * spelling or a link is handled once. While a file loads, DialogsSwap installs a CollectingDialogs
 * as the global dialogs, so that file's messages are gathered instead of shown. Messages of failed
 * files are merged by text and kind into FailureReport entries and shown after the scan. Fill runs
 * FillProgram, FillActive, ScanFolders and RebuildView in that order; FillActive must come before
 * ScanFolders because it clears the automatic list the scan appends to.
 */
#include "schedule/schedulescan.h"

#include "common/userdialogs.h"
#include "document/tank.h"
#include "schedule/autoappointments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <utility>

namespace korvane {

namespace {

// Collects what the loader tells the user about one file, so that a scan of
// many broken files ends in one message per kind of failure instead of one
// box per file. Questions still reach the user.
class CollectingDialogs final : public UserDialogs {
public:
    // forward receives everything except inform and warn, and must outlive this object because
    // only a reference is kept.
    explicit CollectingDialogs(UserDialogs &forward) : m_forward(forward) {}

    // inform and warn only record the text with its kind (false for information, true for a
    // warning), in the order they arrive.
    void inform(const QString &text) override { m_messages.append({text, false}); }
    void warn(const QString &text) override { m_messages.append({text, true}); }
    // Questions are forwarded because the loader needs the answer at once; a recorded question
    // would have no answer to return.
    Answer ask(const Question &question) override { return m_forward.ask(question); }
    Answer askWaterValues(const WaterValuesQuestion &question) override {
        return m_forward.askWaterValues(question);
    }
    void beginProgress(const QString &caption) override { m_forward.beginProgress(caption); }
    void progressLine(const QString &line) override { m_forward.progressLine(line); }
    void endProgress() override { m_forward.endProgress(); }
    void beginBusy() override { m_forward.beginBusy(); }
    void endBusy() override { m_forward.endBusy(); }

    // The messages of one file, taken out.
    QList<std::pair<QString, bool>> take() { return std::exchange(m_messages, {}); }

private:
    UserDialogs &m_forward;
    QList<std::pair<QString, bool>> m_messages;
};

// Puts the collecting dialogs in place for its lifetime.
class DialogsSwap {
public:
    // Installs during at construction and puts after back at destruction, so the previous dialogs
    // return also when the scope is left by an exception.
    DialogsSwap(UserDialogs &during, UserDialogs &after) : m_after(after) {
        setUserDialogs(&during);
    }
    ~DialogsSwap() { setUserDialogs(&m_after); }
    // Copying is deleted so that only one destructor restores the dialogs.
    DialogsSwap(const DialogsSwap &) = delete;
    DialogsSwap &operator=(const DialogsSwap &) = delete;

private:
    UserDialogs &m_after;
};

// One message and the files it was given for.
struct FailureReport {
    // Reports are merged only when both text and warning match.
    QString text;
    bool warning = true;
    // Native-separator paths of the failed files that gave this message, in scan order.
    QStringList files;
};

// Adds the document's schedule to others without index or current-tank mark, labelled with the
// document's Name, and its automatic appointments to automatic; used for open windows and loaded
// files alike.
void appendFromDocument(TScheduleLists &lists, TTank &document) {
    AppendCopies(lists.others, document.Scheduledata, false, document.Name, false);
    GenerateAutoAppointments(document, &lists.automatic);
}

} // namespace

// A name reached through a symbolic link resolves to its target. For a name that does not exist
// canonicalFilePath is empty, so the cleaned absolute path is used; for example "a/../b.kvn"
// becomes the working folder plus "/b.kvn".
QString CanonicalFileName(const QString &fileName) {
    if (fileName.isEmpty())
        return {};
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// An empty a never matches, not even another empty name, although both canonical forms would be
// empty.
bool SameFile(const QString &a, const QString &b) {
    return !a.isEmpty() && CanonicalFileName(a) == CanonicalFileName(b);
}

QStringList ScheduleSearchFolders(const QString &programFolder, const QStringList &paths) {
    QStringList folders;
    // Blank entries, names that are not folders and folders already listed under their canonical
    // path are dropped. Because the program folder is added before the loop, it comes first.
    auto add = [&folders](const QString &folder) {
        if (folder.trimmed().isEmpty())
            return;
        const QFileInfo info(folder);
        if (!info.isDir())
            return;
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty() && !folders.contains(canonical))
            folders.append(canonical);
    };
    add(programFolder);
    for (const QString &path : paths)
        add(path);
    return folders;
}

// seen spans all folders, so a file reached from two folders keeps the position of its first one.
// The filter and QDir::Files keep subfolders out, and QDir::Name sorts the files within each
// folder.
QStringList ScheduleScanFiles(const QStringList &folders) {
    QStringList files;
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*.kvn")}, QDir::Files, QDir::Name);
        for (const QFileInfo &entry : entries) {
            const QString canonical = entry.canonicalFilePath();
            if (canonical.isEmpty() || seen.contains(canonical))
                continue;
            seen.insert(canonical);
            files.append(canonical);
        }
    }
    return files;
}

void TScheduleLists::FillProgram(const TSchedule &appSchedule) {
    program.Clear();
    // Program copies keep their index and belong to no tank, so the name is empty and the
    // current-tank flag is off.
    AppendCopies(program, appSchedule, true, QString(), false);
}

void TScheduleLists::FillActive(TTank &document) {
    tank.Clear();
    automatic.Clear();
    // Unlike the scanned copies, these keep their position index and carry the current-tank mark.
    // automatic is cleared first, so the active document's automatic appointments come before the
    // others'.
    AppendCopies(tank, document.Scheduledata, true, document.Name, true);
    GenerateAutoAppointments(document, &automatic);
}

void TScheduleLists::ScanFolders(const QStringList &folders, const QString &activeFile,
                                 const TOpenDocumentLookup &openDocuments) {
    // An empty activeFile means that there is no file to skip.
    ScanFolders(folders, activeFile.isEmpty() ? QStringList() : QStringList{activeFile},
                openDocuments);
}

void TScheduleLists::ScanFolders(const QStringList &folders, const QStringList &activeFiles,
                                 const TOpenDocumentLookup &openDocuments) {
    const BusyScope busy;
    // Unreadable is reset on every scan, so it only names the files of this call.
    Unreadable.clear();
    QSet<QString> skipped;
    // Skipped files are compared in canonical form, the same form ScheduleScanFiles returns.
    for (const QString &file : activeFiles)
        if (!file.isEmpty())
            skipped.insert(CanonicalFileName(file));

    // These are the dialogs in place before any swap; the messages of loaded files and the final
    // reports go there.
    UserDialogs &dialogs = userDialogs();
    CollectingDialogs collecting(dialogs);
    QList<FailureReport> failures;
    QSet<QString> seen;

    for (const QString &folder : folders) {
        // Each folder is listed on its own so that events can be processed between folders. seen
        // carries over between folders, so a file listed under two folders is still read once.
        for (const QString &file : ScheduleScanFiles({folder})) {
            if (skipped.contains(file) || seen.contains(file))
                continue;
            seen.insert(file);
            // An open window's document is used as it is, so unsaved changes count and no load
            // messages arise.
            if (TTank *open = openDocuments ? openDocuments(file) : nullptr) {
                appendFromDocument(*this, *open);
                continue;
            }
            TTank document;
            LoadResult result = LoadResult::Failed;
            {
                // The swap covers only LoadFromFile, so the loader's questions still reach the
                // user while its inform and warn calls are collected.
                const DialogsSwap swap(collecting, dialogs);
                result = document.LoadFromFile(file);
            }
            // take empties the collector whether or not the load succeeded, so the next file
            // starts with no messages.
            const auto messages = collecting.take();
            // Any result other than Loaded counts as a failure.
            if (result != LoadResult::Loaded) {
                Unreadable.append(file);
                for (const auto &[text, warning] : messages) {
                    // For example, two files that fail with the same warning text give one report
                    // listing both paths; a third file with another text gets its own report.
                    // Reports keep the order in which they first appeared.
                    auto same = std::find_if(failures.begin(), failures.end(),
                                             [&t = text, &w = warning](const FailureReport &f) {
                                                 return f.text == t && f.warning == w;
                                             });
                    if (same == failures.end())
                        same = failures.insert(failures.end(), FailureReport{text, warning, {}});
                    same->files.append(QDir::toNativeSeparators(file));
                }
                continue;
            }
            // A file that loaded may still have said something worth showing.
            for (const auto &[text, warning] : messages)
                warning ? dialogs.warn(text) : dialogs.inform(text);
            appendFromDocument(*this, document);
        }
        // Skipped when no application object exists.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }

    for (const FailureReport &failure : failures) {
        // Each report is shown once after all folders: its text, an empty line, then one file per
        // line.
        const QString text = failure.text + QStringLiteral("\n\n") + failure.files.join(u'\n');
        failure.warning ? dialogs.warn(text) : dialogs.inform(text);
    }
}

void TScheduleLists::RebuildView(bool withProgram, bool withTank, bool withOthers,
                                 bool withAutomatic) {
    // view is cleared first, so calling this again with other flags replaces the view instead of
    // adding to it.
    view.Clear();
    if (withProgram)
        AppendCopies(view, program, true, QString(), false);
    if (withTank)
        AppendCopies(view, tank, true, QString(), true);
    if (withOthers)
        AppendCopies(view, others, false, QString(), false);
    if (withAutomatic)
        AppendCopies(view, automatic, false, QString(), false);
}

void TScheduleLists::Fill(const TSchedule &appSchedule, TTank *active, const QString &activeFile,
                          const QStringList &folders, const TOpenDocumentLookup &openDocuments) {
    FillProgram(appSchedule);
    // These lists are cleared here because FillActive only runs when there is an active document;
    // without one, tank and automatic would keep their old content. activeFile is used for
    // skipping only together with an active document.
    tank.Clear();
    automatic.Clear();
    others.Clear();
    if (active)
        FillActive(*active);
    ScanFolders(folders, active ? activeFile : QString(), openDocuments);
    RebuildView();
}

} // namespace korvane
