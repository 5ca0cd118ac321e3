// korvane4-cli due [--days N] [--scan] [FILE.kvn …]: the appointments due
// today and on the next N days (default: the look-ahead of the program
// settings), from the program schedule, the given aquarium files' schedules
// and their automatic maintenance appointments. With --scan the aquarium
// files of the program folder and the search folders are added as the
// due-appointment alert adds them (a given file is not read twice). One line
// per appointment and day, in the alert's order:
// YYYY-MM-DD<TAB>caption<TAB>tank name.
#include "app/installation.h"
#include "app/processvalues.h"
#include "cli/command.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "schedule/appschedule.h"
#include "schedule/autoappointments.h"
#include "schedule/duelist.h"
#include "schedule/schedule.h"
#include "schedule/schedulescan.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QFileInfo>
#include <optional>

namespace {

using namespace korvane;

int printDue(const QStringList &args, QTextStream &out, QTextStream &err) {
    std::optional<int> days;
    bool scan = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--days")) {
            bool ok = false;
            const int value = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok) {
                err << "usage: korvane4-cli due [--days N] [--scan] [FILE.kvn ...]\n";
                return 2;
            }
            days = value;
            ++i;
        } else if (args[i] == QLatin1String("--scan")) {
            scan = true;
        } else {
            files.append(args[i]);
        }
    }

    installation::setupPaths();
    resetAppSettings();
    if (QFileInfo::exists(processValues().SettingsFileName))
        static_cast<void>(AppSettings().LoadFromFile(processValues().SettingsFileName));
    releaseAppSchedule();
    if (QFileInfo::exists(processValues().ScheduleFileName))
        static_cast<void>(AppSchedule().LoadFromFile(processValues().ScheduleFileName));

    // The view the due-appointment alert builds: the program schedule, then
    // the tanks' own appointments, then the automatic ones. The given files
    // come first, as the alert's active aquarium does.
    TScheduleLists lists;
    lists.FillProgram(AppSchedule());
    int failures = 0;
    QStringList given;
    for (const QString &file : files) {
        TTank tank;
        if (!QFileInfo(file).isFile() || tank.LoadFromFile(file) != LoadResult::Loaded) {
            err << file << ": not loaded\n";
            ++failures;
            continue;
        }
        given.append(file);
        AppendCopies(lists.others, tank.Scheduledata, false, tank.Name, false);
        GenerateAutoAppointments(tank, &lists.automatic);
    }
    if (scan)
        lists.ScanFolders(ScheduleSearchFolders(processValues().ProgramFolder, AppSettings().Paths),
                          given, {});
    lists.RebuildView();

    const int lookAhead = days.value_or(AppSettings().PreviewDays);
    for (const QString &line : DueLines(lists.view, todayDayNumber(), lookAhead))
        out << line << '\n';
    return failures == 0 ? 0 : 1;
}

const cli::CommandRegistration registration{
    {QStringLiteral("due"), QStringLiteral("due [--days N] [--scan] [FILE.kvn ...]"), printDue}};

} // namespace
