#include "costs/aquariumfiles.h"

#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace korvane {

namespace {

QString folderKey(const QString &folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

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

QStringList AquariumSearchFolders(const QString &programFolder, const QStringList &paths) {
    QStringList folders{programFolder};
    QSet<QString> seen{folderKey(programFolder)};
    for (const QString &path : paths) {
        if (path.trimmed().isEmpty())
            continue;
        const QString key = folderKey(path);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        folders.append(path);
    }
    return folders;
}

QStringList AquariumFiles(const QStringList &folders) {
    QStringList files;
    for (const QString &folder : folders) {
        QDir dir(folder);
        dir.setNameFilters({QStringLiteral("*.kvn")});
        // Without QDir::CaseSensitive the mask ignores letter case.
        dir.setFilter(QDir::Files);
        dir.setSorting(QDir::Name);
        for (const QFileInfo &info : dir.entryInfoList())
            files.append(info.absoluteFilePath());
    }
    return files;
}

QStringList AllAquariumFiles() {
    return AquariumFiles(AquariumSearchFolders(processValues().ProgramFolder, AppSettings().Paths));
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
