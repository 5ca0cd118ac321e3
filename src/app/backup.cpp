#include "app/backup.h"

#include "app/processvalues.h"
#include "common/coretext.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "schedule/schedulescan.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "settings/settingsnotifier.h"
#include "storage/carefulsave.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <zip.h>

namespace korvane::backup {

namespace {

// The one drive of this platform and its root.
constexpr QChar Drive = u'C';
const QString DriveRoot = QStringLiteral("/");

struct ZipCloser {
    void operator()(zip_t *archive) const {
        if (archive)
            zip_discard(archive);
    }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

QString zipErrorText(zip_error_t *error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString zipErrorText(zip_t *archive) {
    return zipErrorText(zip_get_error(archive));
}

QString zipOpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

QString errorLine(const QString &reason, const QString &entry) {
    return QStringLiteral("Error:") + reason + QStringLiteral(" File: ") + entry;
}

QString programFolder() {
    return processValues().ProgramFolder;
}

// Inner archives of every drive letter left in the program folder (in any
// letter case, which a case-sensitive file system tells apart).
QStringList innerArchivesInProgramFolder() {
    static const QRegularExpression name(QStringLiteral("^[C-Z]KVNFX99\\.ZIP$"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList result;
    const QDir folder(programFolder());
    for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.match(file).hasMatch())
            result << folder.filePath(file);
    }
    return result;
}

void deleteInnerArchives() {
    for (const QString &file : innerArchivesInProgramFolder())
        QFile::remove(file);
}

void logStart(Monitor &monitor, const QString &archiveName) {
    monitor.logLine(QStringLiteral("Start backup: ") + archiveName);
    // In the program's language also when the command line writes the log.
    const QLocale locale = FormattingLocale(processValues().Language, QLocale::system());
    monitor.logLine(QStringLiteral("Date: ") + DateTimeText(QDateTime::currentDateTime(), locale));
    monitor.logLine(QStringLiteral("----------"));
}

int progressPercent(double fraction) {
    return qBound(0, static_cast<int>(fraction * 100.0 + 0.5), 100);
}

void reportCloseProgress(zip_t *, double progress, void *monitor) {
    static_cast<Monitor *>(monitor)->archiveProgress(progressPercent(progress));
}

// ---------------------------------------------------------------- backup

// Collects the files of one archive and writes it.
class ArchiveWriter {
public:
    ArchiveWriter(Monitor &monitor, bool &failed) : m_monitor(monitor), m_failed(failed) {}

    bool open(const QString &fileName) {
        int code = 0;
        m_archive.reset(zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE, &code));
        if (!m_archive) {
            m_monitor.logLine(errorLine(zipOpenErrorText(code), fileName));
            m_failed = true;
            return false;
        }
        m_monitor.archiveStarted(QFileInfo(fileName).fileName());
        zip_register_progress_callback_with_state(m_archive.get(), 0.01, reportCloseProgress,
                                                  nullptr, &m_monitor);
        return true;
    }

    // Adds a file under the given entry name. A file that cannot be read is
    // logged and left out.
    void add(const QString &file, const QString &entryName) {
        m_monitor.itemStarted(QFileInfo(file).fileName());
        QFile probe(file);
        if (!probe.open(QIODevice::ReadOnly)) {
            m_monitor.logLine(errorLine(probe.errorString(), entryName));
            m_failed = true;
            return;
        }
        probe.close();
        zip_source_t *source =
            zip_source_file(m_archive.get(), QFile::encodeName(file).constData(), 0, 0);
        if (!source || zip_file_add(m_archive.get(), entryName.toUtf8().constData(), source,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            m_monitor.logLine(errorLine(zipErrorText(m_archive.get()), entryName));
            m_failed = true;
        }
    }

    // The plain, visible files of a folder matching a mask (any letter
    // case), by name.
    void addMatching(const QString &folder, const QString &mask, const QString &entryFolder) {
        const QDir dir(folder);
        const QFileInfoList files = dir.entryInfoList(
            mask.isEmpty() ? QStringList() : QStringList{mask}, QDir::Files, QDir::Name);
        for (const QFileInfo &info : files)
            add(info.filePath(), entryFolder + info.fileName());
    }

    // Writes the archive; false (logged) when that fails.
    bool close(const QString &fileName) {
        const bool closed = zip_close(m_archive.get()) == 0;
        if (!closed) {
            m_monitor.logLine(errorLine(zipErrorText(m_archive.get()), fileName));
            m_failed = true;
            return false;
        }
        m_archive.release();
        m_monitor.archiveProgress(100);
        return true;
    }

private:
    Monitor &m_monitor;
    bool &m_failed;
    ZipArchive m_archive;
};

// A fresh name beside the target for the archive being built.
QString temporaryArchiveName(const QString &target) {
    const QFileInfo info(target);
    for (;;) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                             QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(),
                                                           8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(name))
            return name;
    }
}

// The search folders whose aquarium files go into the drive's inner
// archive: those that exist and are not the program folder.
QStringList foldersOutsideProgramFolder() {
    QStringList result;
    for (const QString &folder : ScheduleSearchFolders(programFolder(), AppSettings().Paths)) {
        if (!SameFile(folder, programFolder()))
            result << folder;
    }
    return result;
}

// Entry name of a file below the drive's root.
QString belowRoot(const QString &absolute) {
    return QDir(DriveRoot).relativeFilePath(absolute);
}

} // namespace

QString InnerArchiveName(QChar drive) {
    return QString(drive) + QStringLiteral("KVNFX99.ZIP");
}

bool CheckBackupTarget(const QString &archiveName) {
    const QString target = ResolvedWriteTarget(archiveName);
    const QFileInfo info(target);
    const QFileInfo folder(info.absolutePath());
    const bool replaceable = info.exists() ? info.isFile() && info.isWritable() : true;
    if (replaceable && folder.isDir() && folder.isWritable())
        return true;
    userDialogs().warn(
        CoreText::tr("Die Datei konnte nicht überschrieben werden, Sicherung wird abgebrochen."));
    return false;
}

BackupResult MakeBackup(const QString &archiveName, Monitor &monitor) {
    BusyScope busy;
    bool failed = false;
    const QString program = programFolder();
    deleteInnerArchives();

    logStart(monitor, archiveName);
    const WriteOutcome marker =
        WriteFileCarefully(program + QLatin1String(MarkerFileName), [](QIODevice &) {});
    if (!marker.written()) {
        monitor.logLine(errorLine(marker.error, QLatin1String(MarkerFileName)));
        failed = true;
    }

    // The search folders outside the program folder, into the drive's inner
    // archive.
    const QString innerName = InnerArchiveName(Drive);
    const QString innerFile = program + innerName;
    const QStringList folders = foldersOutsideProgramFolder();
    if (!folders.isEmpty()) {
        ArchiveWriter inner(monitor, failed);
        if (inner.open(innerFile)) {
            for (const QString &folder : folders) {
                monitor.logLine(QStringLiteral("Adding aquariumfiles from ") + folder);
                monitor.logLine(QStringLiteral("to archive: ") + innerName);
                const QDir dir(folder);
                for (const QFileInfo &info :
                     dir.entryInfoList({QStringLiteral("*.kvn")}, QDir::Files, QDir::Name))
                    inner.add(info.filePath(), belowRoot(dir.filePath(info.fileName())));
            }
            static_cast<void>(inner.close(innerFile)); // failure logged
        }
    }

    // The archive itself, built beside the target.
    const QString target = ResolvedWriteTarget(archiveName);
    const QString building = temporaryArchiveName(target);
    bool written = false;
    {
        ArchiveWriter outer(monitor, failed);
        monitor.logLine(QStringLiteral("Creating Backup Archive: ") + archiveName);
        if (outer.open(building)) {
            monitor.archiveStarted(QFileInfo(archiveName).fileName());
            monitor.logLine(QStringLiteral("Adding Korvane 4 signature"));
            if (marker.written())
                outer.add(program + QLatin1String(MarkerFileName), QLatin1String(MarkerFileName));
            monitor.logLine(QStringLiteral("Adding local aquarium files"));
            outer.addMatching(program, QStringLiteral("*.kvn"), QString());
            monitor.logLine(QStringLiteral("Adding local ini files"));
            outer.addMatching(program, QStringLiteral("*.ini"), QString());
            monitor.logLine(QStringLiteral("Adding local data and settings"));
            outer.addMatching(processValues().DataFolder, QString(), QStringLiteral("data/"));
            if (QFileInfo(innerFile).isFile()) {
                monitor.logLine(QStringLiteral("Adding aquariumfiles from ") + innerName);
                outer.add(innerFile, innerName);
            }
            written = outer.close(archiveName);
        }
    }
    deleteInnerArchives();

    if (written && !failed) {
        // Only a complete archive takes the target's place.
        if (std::rename(QFile::encodeName(building).constData(),
                        QFile::encodeName(target).constData()) != 0) {
            monitor.logLine(errorLine(QString::fromLocal8Bit(std::strerror(errno)), archiveName));
            failed = true;
        }
    } else {
        failed = true;
    }
    QFile::remove(building);

    monitor.itemStarted(QString());
    monitor.archiveStarted(QString());
    if (failed) {
        monitor.logLine(CoreText::tr("Datensicherung schlug fehl!"));
        return BackupResult::Failed;
    }
    monitor.logLine(CoreText::tr("Datensicherung war erfolgreich"));
    return BackupResult::Done;
}

// ---------------------------------------------------------------- restore

namespace {

// A link, a folder or any other entry that is not a plain file.
bool isSpecialEntry(zip_t *archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    const mode_t mode = attributes >> 16;
    // A type of 0 is an archiver that stored no type: a plain file.
    return (mode & S_IFMT) != 0 && (mode & S_IFMT) != S_IFREG;
}

// Whether an entry name is a plain relative path: no root, no drive, no
// "." or ".." parts, no backslashes.
bool isPlainRelativeName(const QString &name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.endsWith(u'/') || name.contains(u'\\') ||
        name.contains(u':') || name.contains(QChar(0)))
        return false;
    for (const QString &part : name.split(u'/')) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool hasSuffix(const QString &name, const char *suffix) {
    return name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) &&
           name.size() > static_cast<qsizetype>(qstrlen(suffix));
}

// Writes one entry of an open archive into a file with the careful save.
bool extractEntry(zip_t *archive, zip_uint64_t index, const QString &entryName,
                  const QString &target, Monitor &monitor) {
    monitor.itemStarted(QFileInfo(entryName).fileName());
    QDir().mkpath(QFileInfo(target).absolutePath());
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool sized = zip_stat_index(archive, index, 0, &stat) == 0 &&
                       (stat.valid & ZIP_STAT_SIZE) && stat.size > 0;
    const WriteOutcome outcome = WriteFileCarefully(target, [&](QIODevice &device) {
        std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(zip_fopen_index(archive, index, 0),
                                                                zip_fclose);
        if (!file)
            throw std::runtime_error(zipErrorText(archive).toStdString());
        char buffer[64 * 1024];
        zip_uint64_t done = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
            if (n < 0)
                throw std::runtime_error(
                    zipErrorText(zip_file_get_error(file.get())).toStdString());
            if (n == 0)
                break;
            if (device.write(buffer, n) != n)
                throw std::runtime_error(device.errorString().toStdString());
            done += static_cast<zip_uint64_t>(n);
            if (sized)
                monitor.itemProgress(progressPercent(double(done) / double(stat.size)));
        }
    });
    if (!outcome.written()) {
        monitor.logLine(errorLine(outcome.error, entryName));
        return false;
    }
    return true;
}

QString entryName(zip_t *archive, zip_uint64_t index) {
    const char *name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name) : QString();
}

void logSkipped(Monitor &monitor, const QString &name) {
    monitor.logLine(QStringLiteral("Skipped: ") + name);
}

// The folders aquarium files of the inner archive may go to: the search
// folders of the restored settings outside the program folder, in the form
// the backup stored them.
QStringList restoredSearchFolders() {
    QStringList result;
    for (const QString &path : AppSettings().Paths) {
        if (path.trimmed().isEmpty())
            continue;
        const QString folder = CanonicalFileName(path);
        if (!SameFile(folder, programFolder()))
            result << folder;
    }
    return result;
}

// Extracts the aquarium files of a drive's inner archive; false when one of
// them failed or the archive could not be read (logged).
bool restoreInnerArchive(const QString &innerFile, QChar drive, Monitor &monitor) {
    const QString name = InnerArchiveName(drive);
    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(innerFile).constData(), ZIP_RDONLY, &code));
    monitor.logLine(QStringLiteral("Loading Backup Archive: ") + name);
    if (!archive) {
        monitor.logLine(errorLine(zipOpenErrorText(code), name));
        return false;
    }
    monitor.archiveStarted(name);
    monitor.logLine(QStringLiteral("Extracting all aquariumfiles of drive ") + drive);
    const QStringList folders = restoredSearchFolders();
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const QString entry = entryName(archive.get(), index);
        const QString target = DriveRoot + entry;
        const bool wanted = isPlainRelativeName(entry) && !isSpecialEntry(archive.get(), index) &&
                            hasSuffix(QFileInfo(entry).fileName(), ".kvn") &&
                            folders.contains(QFileInfo(target).path());
        if (!wanted) {
            logSkipped(monitor, name + QStringLiteral(": ") + entry);
            continue;
        }
        ok = extractEntry(archive.get(), index, entry, target, monitor) && ok;
        monitor.archiveProgress(progressPercent(double(i + 1) / double(count)));
    }
    return ok;
}

} // namespace

RestoreResult RestoreBackup(const QString &archiveName, Monitor &monitor,
                            const RestoreOptions &options) {
    const QString program = programFolder();
    const QString failedLine = CoreText::tr("Datenwiederherstellung schlug fehl!");
    logStart(monitor, archiveName);

    int code = 0;
    ZipArchive archive(zip_open(QFile::encodeName(archiveName).constData(), ZIP_RDONLY, &code));
    monitor.logLine(QStringLiteral("Loading Backup Archive: ") + archiveName);
    if (!archive) {
        monitor.logLine(errorLine(zipOpenErrorText(code), archiveName));
        monitor.logLine(failedLine);
        return RestoreResult::Failed;
    }
    monitor.archiveStarted(QFileInfo(archiveName).fileName());

    if (zip_name_locate(archive.get(), "KVN4BACK.BAK", ZIP_FL_NOCASE) < 0) {
        userDialogs().inform(
            CoreText::tr("Die gewählte Datei ist keine Datensicherungsdatei vopn Korvane 4!"));
        return RestoreResult::NotABackup;
    }
    if (options.ask &&
        userDialogs().ask(CoreText::tr("Durch das Wiederherstellen werden die jetzigen Daten mit "
                                       "denen der Datensicherung überschrieben. Sind Sie sicher, "
                                       "daß Sie das möchten?")) != UserDialogs::Answer::Yes)
        return RestoreResult::Declined;
    // No window may save over a restored file afterwards.
    if (options.closeDocuments && !options.closeDocuments())
        return RestoreResult::Declined;

    BusyScope busy;
    monitor.logLine(QStringLiteral("Extracting all files and settings"));
    // Leftovers of an earlier run are never taken for this archive's.
    deleteInnerArchives();

    static const QRegularExpression innerPattern(QStringLiteral("^([C-Z])KVNFX99\\.ZIP$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    bool ok = true;
    QList<QChar> innerDrives;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const QString name = entryName(archive.get(), index);
        QString target;
        if (isPlainRelativeName(name) && !isSpecialEntry(archive.get(), index)) {
            const QStringList parts = name.split(u'/');
            const QRegularExpressionMatch inner = innerPattern.match(name);
            if (parts.size() == 1 &&
                name.compare(QLatin1String(MarkerFileName), Qt::CaseInsensitive) == 0) {
                target = program + QLatin1String(MarkerFileName);
            } else if (parts.size() == 1 && (hasSuffix(name, ".kvn") || hasSuffix(name, ".ini"))) {
                target = program + name;
            } else if (parts.size() == 2 &&
                       parts.first().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
                target = processValues().DataFolder + parts.last();
            } else if (inner.hasMatch()) {
                const QChar drive = inner.captured(1).at(0).toUpper();
                if (drive == Drive && !innerDrives.contains(drive)) {
                    target = program + InnerArchiveName(drive);
                    innerDrives << drive;
                }
            }
        }
        if (target.isEmpty()) {
            logSkipped(monitor, name);
            continue;
        }
        ok = extractEntry(archive.get(), index, name, target, monitor) && ok;
        monitor.archiveProgress(progressPercent(double(i + 1) / double(count)));
    }
    archive.reset();

    // The restored settings tell where the search folders' files go.
    if (QFileInfo::exists(processValues().SettingsFileName))
        ok = AppSettings().LoadFromFile(processValues().SettingsFileName) == LoadResult::Loaded &&
             ok;
    for (QChar drive : innerDrives) {
        const QString innerFile = program + InnerArchiveName(drive);
        if (QFileInfo(innerFile).isFile())
            ok = restoreInnerArchive(innerFile, drive, monitor) && ok;
    }
    deleteInnerArchives();
    if (QFileInfo::exists(processValues().ScheduleFileName))
        ok = AppSchedule().LoadFromFile(processValues().ScheduleFileName) == LoadResult::Loaded &&
             ok;
    // Whatever shows program settings follows the restored ones.
    NotifySettingsChanged();

    monitor.itemStarted(QString());
    monitor.archiveStarted(QString());
    if (!ok) {
        monitor.logLine(failedLine);
        return RestoreResult::Failed;
    }
    monitor.logLine(CoreText::tr("Datenwiederherstellung ist erfolgt."));
    return RestoreResult::Restored;
}

bool WriteBackupLog(const QStringList &lines) {
    const QString fileName = programFolder() + QLatin1String(LogFileName);
    QByteArray old;
    QFile previous(fileName);
    if (previous.open(QIODevice::ReadOnly))
        old = previous.readAll();
    previous.close();
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    bytes += QByteArray(LogSeparator) + '\n';
    bytes += old;
    const WriteOutcome outcome =
        WriteFileCarefully(fileName, [&bytes](QIODevice &device) { device.write(bytes); });
    if (!outcome.written()) {
        userDialogs().warn(outcome.error);
        return false;
    }
    return true;
}

} // namespace korvane::backup
