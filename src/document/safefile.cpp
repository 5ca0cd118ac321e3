#include "document/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace korvane {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QFileDevice::Permissions newFilePermissions() {
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}

} // namespace

TSafeFileWriter::TSafeFileWriter(const QString &target) : m_target(target) {}

TSafeFileWriter::~TSafeFileWriter() {
    Discard();
}

bool TSafeFileWriter::Open(QString *error) {
    Discard();
    const QFileInfo info(m_target);
    auto file = std::make_unique<QTemporaryFile>(info.absolutePath() + QLatin1Char('/') +
                                                 info.fileName() + QStringLiteral(".XXXXXX"));
    file->setAutoRemove(false);
    if (!file->open()) {
        if (error)
            *error = file->errorString();
        return false;
    }
    m_tempName = file->fileName();
    m_file = std::move(file);
    m_failed = false;
    return true;
}

QIODevice *TSafeFileWriter::Device() {
    return m_file.get();
}

bool TSafeFileWriter::Finish(QString *error) {
    if (!m_file) {
        if (error)
            *error = QCoreApplication::translate("Korvane", "Die Datei wurde nicht geöffnet.");
        return false;
    }
    bool ok = m_file->error() == QFileDevice::NoError && m_file->flush();
    if (ok && ::fsync(m_file->handle()) != 0) {
        ok = false;
        if (error)
            *error = systemError();
    } else if (!ok && error) {
        *error = m_file->errorString();
    }
    m_file->close();
    if (ok && m_file->error() != QFileDevice::NoError) {
        ok = false;
        if (error)
            *error = m_file->errorString();
    }
    m_file.reset();
    m_failed = !ok;
    return ok;
}

bool TSafeFileWriter::Commit(QString *error) {
    if (m_tempName.isEmpty() || m_file || m_failed) {
        if (error)
            *error = QCoreApplication::translate("Korvane",
                                                 "Die Datei wurde nicht vollständig geschrieben.");
        return false;
    }
    const QFileInfo target(m_target);
    QFile::setPermissions(m_tempName,
                          target.exists() ? target.permissions() : newFilePermissions());
    if (std::rename(QFile::encodeName(m_tempName).constData(),
                    QFile::encodeName(m_target).constData()) != 0) {
        if (error)
            *error = systemError();
        return false;
    }
    m_tempName.clear();
    return true;
}

void TSafeFileWriter::Discard() {
    m_file.reset();
    if (!m_tempName.isEmpty())
        QFile::remove(m_tempName);
    m_tempName.clear();
}

bool CopyFileSafely(const QString &source, const QString &target, QString *error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    TSafeFileWriter writer(target);
    if (!writer.Open(error))
        return false;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            if (error)
                *error = in.errorString();
            return false;
        }
        if (n == 0)
            break;
        if (writer.Device()->write(buffer, n) != n) {
            if (error)
                *error = writer.Device()->errorString();
            return false;
        }
    }
    return writer.Finish(error) && writer.Commit(error);
}

} // namespace korvane
