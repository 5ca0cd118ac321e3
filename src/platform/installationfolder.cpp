#include "platform/installationfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvane::platform {

namespace {

QString withSlash(const QString &folder) {
    QString result = QDir::cleanPath(QDir(folder).absolutePath());
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

} // namespace

QString installationFolder() {
    const QString home = qEnvironmentVariable("KORVANE_HOME");
    if (!home.isEmpty())
        return withSlash(home);
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    // No application object yet: ask the process file system.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        return withSlash(QFileInfo(exe).absolutePath());
    return withSlash(QDir::currentPath());
}

} // namespace korvane::platform
