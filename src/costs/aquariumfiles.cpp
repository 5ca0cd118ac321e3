#include "costs/aquariumfiles.h"

#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "schedule/schedulescan.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

namespace korvane {

namespace {

// Swallows what loading a file would say while it is installed.
class SilentDialogs final : public UserDialogs {
public:
    SilentDialogs() : m_previous(&userDialogs()) { setUserDialogs(this); }
    ~SilentDialogs() override { setUserDialogs(m_previous); }
    SilentDialogs(const SilentDialogs &) = delete;
    SilentDialogs &operator=(const SilentDialogs &) = delete;

    void inform(const QString &) override {}
    void warn(const QString &) override {}
    Answer ask(const Question &question) override { return question.escapeAnswer(); }

private:
    UserDialogs *m_previous;
};

} // namespace

QStringList AllAquariumFiles() {
    return ScheduleScanFiles(
        ScheduleSearchFolders(processValues().ProgramFolder, AppSettings().Paths));
}

void ForEachAquarium(const QStringList &files, const OpenDocumentLookup &lookup,
                     const std::function<void(const TTank &)> &visit) {
    for (const QString &file : files) {
        if (const TTank *open = lookup ? lookup(file) : nullptr) {
            visit(*open);
            continue;
        }
        TTank tank;
        LoadResult loaded = LoadResult::Failed;
        {
            const SilentDialogs quiet;
            loaded = tank.LoadFromFile(file);
        }
        if (loaded == LoadResult::Loaded)
            visit(tank);
    }
}

} // namespace korvane
