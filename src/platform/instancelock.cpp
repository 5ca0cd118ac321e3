#include "platform/instancelock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace korvane::platform {

QString InstanceLock::fileFor(const QString &name) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    // Keep the name usable as a file name.
    QString safe = name;
    for (QChar &c : safe)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return folder + QStringLiteral("/korvane4-") + safe + QStringLiteral(".lock");
}

InstanceLock::InstanceLock(const QString &name)
    : m_file(std::make_unique<QLockFile>(fileFor(name))) {
    // The holder runs for hours: only a dead holder makes the lock stale.
    m_file->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::tryLock() {
    if (m_file->isLocked())
        return true;
    return m_file->tryLock(0);
}

bool InstanceLock::isLocked() const {
    return m_file->isLocked();
}

void InstanceLock::unlock() {
    m_file->unlock();
}

} // namespace korvane::platform
