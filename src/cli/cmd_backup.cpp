// korvane4-cli backup OUT.zip: the backup of the installation (KORVANE_HOME or
// the tool's own folder) as the program's command makes it.
// korvane4-cli restore IN.zip: restores such a backup without asking; an
// archive without the marker entry is refused and nothing is written.
// Both print the log, write it to "backup.log" as the program's log window
// does and exit 1 when the log ends with a failure.
#include "app/backup.h"
#include "app/installation.h"
#include "app/processvalues.h"
#include "cli/command.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QFileInfo>

namespace {

using namespace korvane;

class PrintingMonitor final : public backup::Monitor {
public:
    explicit PrintingMonitor(QTextStream &out) : m_out(out) {}
    void logLine(const QString &line) override {
        m_lines << line;
        m_out << line << '\n';
    }
    const QStringList &lines() const { return m_lines; }

private:
    QTextStream &m_out;
    QStringList m_lines;
};

void loadInstallation() {
    installation::setupPaths();
    resetAppSettings();
    if (QFileInfo::exists(processValues().SettingsFileName))
        static_cast<void>(AppSettings().LoadFromFile(processValues().SettingsFileName));
    releaseAppSchedule();
    if (QFileInfo::exists(processValues().ScheduleFileName))
        static_cast<void>(AppSchedule().LoadFromFile(processValues().ScheduleFileName));
}

int runBackup(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        err << "usage: korvane4-cli backup OUT.zip\n";
        return 2;
    }
    loadInstallation();
    const QString archive = QFileInfo(args.first()).absoluteFilePath();
    if (!backup::CheckBackupTarget(archive))
        return 1;
    PrintingMonitor monitor(out);
    const backup::BackupResult result = backup::MakeBackup(archive, monitor);
    const bool logged = backup::WriteBackupLog(monitor.lines());
    return result == backup::BackupResult::Done && logged ? 0 : 1;
}

int runRestore(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        err << "usage: korvane4-cli restore IN.zip\n";
        return 2;
    }
    loadInstallation();
    const QString archive = QFileInfo(args.first()).absoluteFilePath();
    PrintingMonitor monitor(out);
    backup::RestoreOptions options;
    options.ask = false;
    const backup::RestoreResult result = backup::RestoreBackup(archive, monitor, options);
    if (result == backup::RestoreResult::NotABackup)
        return 1; // refused with its message; nothing is written
    const bool logged = backup::WriteBackupLog(monitor.lines());
    return result == backup::RestoreResult::Restored && logged ? 0 : 1;
}

const cli::CommandRegistration backupRegistration{
    {QStringLiteral("backup"), QStringLiteral("backup OUT.zip"), runBackup}};
const cli::CommandRegistration restoreRegistration{
    {QStringLiteral("restore"), QStringLiteral("restore IN.zip"), runRestore}};

} // namespace
