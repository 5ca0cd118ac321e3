#include "support/testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace korvane::test {

void prepareProcessEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);

    // Lives until the process ends; removed by the operating system's
    // temporary-file cleanup if a test crashes.
    static QTemporaryDir sandbox;
    const QString root = sandbox.path();
    QDir().mkpath(root + "/config");
    QDir().mkpath(root + "/runtime");
    QFile::setPermissions(root + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/config"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + "/runtime"));
    qputenv("KORVANE_USER_REGISTRY", QFile::encodeName(root + "/config/registry-user.ini"));
}

TempInstallation::TempInstallation() : m_previousHome(qgetenv("KORVANE_HOME")) {
    EXPECT_TRUE(m_dir.isValid());
    QDir root(m_dir.path());
    for (const char *sub : {"data", "template/de", "template/en", "template/it", "fishimg",
                            "plantimg", "invertimg", "tips", "reports"})
        root.mkpath(QString::fromLatin1(sub));
    // The report projects as the build lays them out: the application window
    // reports missing ones as soon as it is created.
    const QDir built(QStringLiteral(KORVANE_TEST_INSTALLATION "/reports"));
    for (const QString &name : built.entryList({QStringLiteral("*.rav")}, QDir::Files))
        QFile::copy(built.filePath(name), root.filePath(QStringLiteral("reports/") + name));
    qputenv("KORVANE_HOME", QFile::encodeName(m_dir.path()));
}

TempInstallation::~TempInstallation() {
    if (m_previousHome.isEmpty())
        qunsetenv("KORVANE_HOME");
    else
        qputenv("KORVANE_HOME", m_previousHome);
}

QString TempInstallation::folder() const {
    return m_dir.path() + QLatin1Char('/');
}

void TempInstallation::writeFile(const QString &relative, const QByteArray &bytes) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    f.write(bytes);
}

void TempInstallation::copyFromSourceInstallation(const QString &relative) const {
    const QString source = QStringLiteral(KORVANE_SOURCE_INSTALLATION "/") + relative;
    const QFileInfo info(source);
    ASSERT_TRUE(info.exists()) << source.toStdString();
    if (info.isFile()) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile::remove(path(relative));
        ASSERT_TRUE(QFile::copy(source, path(relative))) << source.toStdString();
        return;
    }
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        copyFromSourceInstallation(relative + file.mid(source.size()));
    }
}

bool TempInstallation::exists(const QString &relative) const {
    return QFileInfo::exists(path(relative));
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFileBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

} // namespace korvane::test
