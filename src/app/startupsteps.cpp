#include "app/startupsteps.h"

#include "app/processvalues.h"
#include "platform/registry.h"

#include <QFileInfo>
#include <QSettings>

namespace korvane {

QString versionThreeFolder() {
    platform::Registry registry(platform::Registry::Root::LocalMachine);
    if (!registry.openKey(QStringLiteral("\\software\\korvane software\\korvane3\\installdir"), false))
        return {};
    QString folder = registry.readString(QString()).value_or(QString());
    if (folder.isEmpty())
        return {};
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString versionThreeFolderToOffer() {
    const QSettings ini(processValues().IniFolder + QStringLiteral("korvane.ini"),
                        QSettings::IniFormat);
    if (!ini.value(QStringLiteral("CONVERTOLDSETTINGS/SHOW"), true).toBool() ||
        ini.value(QStringLiteral("CONVERTOLDSETTINGS/DONE"), false).toBool())
        return {};
    const QString folder = versionThreeFolder();
    if (folder.isEmpty() || !QFileInfo::exists(folder + QStringLiteral("korvane.ini")))
        return {};
    return folder;
}

bool recordInstallDir() {
    QString folder = processValues().ProgramFolder;
    if (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
        folder.chop(1);
    platform::Registry registry(platform::Registry::Root::LocalMachine);
    if (!registry.openKey(QStringLiteral("\\software\\korvane software\\korvane4"), true))
        return false;
    // Every start after the first finds the folder recorded already.
    if (registry.readString(QStringLiteral("InstallDir")) == folder)
        return true;
    return registry.writeString(QStringLiteral("InstallDir"), folder);
}

} // namespace korvane
