#include "storage/carefulsave.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "storage/bexbinarystreamdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace korvane {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

WriteDeviceWrapper &deviceWrapper() {
    static WriteDeviceWrapper wrapper;
    return wrapper;
}

// Stands in front of the device a writer writes into and remembers the
// first write that did not take all its bytes, so that a writer that does
// not look at the results of its writes cannot hide a failure.
class CheckedDevice final : public QIODevice {
public:
    explicit CheckedDevice(QIODevice &inner) : m_inner(inner) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        if (m_failed)
            return -1;
        qint64 done = 0;
        while (done < size) {
            const qint64 n = m_inner.write(data + done, size - done);
            if (n <= 0) {
                m_failed = true;
                setErrorString(m_inner.errorString());
                return -1;
            }
            done += n;
        }
        return size;
    }

private:
    QIODevice &m_inner;
    bool m_failed = false;
};

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes a finished rename durable.
void syncFolder(const QString &folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool readAllBytes(const QString &fileName, QByteArray *bytes, QString *error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool overwriteInPlace(QFile &file, const QByteArray &bytes) {
    return file.seek(0) && file.resize(0) && file.write(bytes) == bytes.size() && file.flush() &&
           ::fsync(file.handle()) == 0;
}

// A file with several names: every name must see the new content, so the
// finished temporary file is copied into the file itself. The previous
// content is held until the copy is complete and written back if it fails.
bool replaceHardLinkedFile(const QString &temporary, const QString &target, QString *error) {
    QByteArray fresh;
    if (!readAllBytes(temporary, &fresh, error))
        return false;
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray previous = file.readAll();
    if (overwriteInPlace(file, fresh))
        return true;
    *error = file.errorString();
    overwriteInPlace(file, previous);
    return false;
}

} // namespace

void SetWriteDeviceWrapper(WriteDeviceWrapper wrapper) {
    deviceWrapper() = std::move(wrapper);
}

QString ResolvedWriteTarget(const QString &fileName) {
    QString path = QFileInfo(fileName).absoluteFilePath();
    // A chain of links ends at a file or at a name that does not exist yet;
    // a loop gives up after a generous number of steps.
    for (int step = 0; step < 64; ++step) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            break;
        path = info.symLinkTarget();
    }
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? path : folder + QLatin1Char('/') + info.fileName();
}

namespace {

WriteOutcome writeFailure(WriteOutcome::Status status, const QString &reason) {
    return WriteOutcome{status, CoreText::tr("Fehler beim Schreiben: %1").arg(reason)};
}

// Lets the writer fill an open file (through the test seam, if one is set)
// and makes sure every byte arrived and was flushed.
WriteOutcome fill(QFileDevice &file, const QString &target, const DeviceWriter &write) {
    using Status = WriteOutcome::Status;
    {
        std::unique_ptr<QIODevice> wrapped;
        if (deviceWrapper())
            wrapped = deviceWrapper()(target, file);
        QIODevice &front = wrapped ? *wrapped : static_cast<QIODevice &>(file);
        if (!front.isOpen())
            front.open(QIODevice::WriteOnly);
        CheckedDevice checked(front);
        try {
            write(checked);
        } catch (const std::exception &e) {
            return {Status::WriteFailed, QString::fromUtf8(e.what())};
        }
        if (checked.failed())
            return writeFailure(Status::WriteFailed, checked.errorString());
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return writeFailure(Status::WriteFailed, file.errorString());
    return {};
}

} // namespace

WriteOutcome WriteFileCarefully(const QString &fileName, const DeviceWriter &write,
                                const WrittenFileCheck &check) {
    using Status = WriteOutcome::Status;
    // What the name finally stands for, as the system sees it (this also
    // follows links like /dev/stdout that name no path).
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(fileName).constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return writeFailure(Status::WriteFailed,
                            CoreText::tr("\"%1\" ist ein Ordner.").arg(fileName));
    if (exists && !S_ISREG(existing.st_mode)) {
        // A device or a pipe has no content to keep and must not be replaced
        // by a file: it is written directly, without a check.
        QFile device(fileName);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return writeFailure(Status::WriteFailed, device.errorString());
        return fill(device, ResolvedWriteTarget(fileName), write);
    }
    const QString target = ResolvedWriteTarget(fileName);
    const QByteArray targetPath = QFile::encodeName(target);

    const QFileInfo info(target);
    QTemporaryFile temporary(info.absolutePath() + QLatin1Char('/') + info.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return writeFailure(Status::WriteFailed, temporary.errorString());
    if (exists) {
        // Owner and group stay where they can (only a privileged or the
        // owning user may set them); the permissions always stay.
        if (::fchown(temporary.handle(), existing.st_uid, existing.st_gid) != 0) {
            // not the owner: the file will belong to the saving user
        }
        ::fchmod(temporary.handle(), existing.st_mode & 07777);
    } else {
        ::fchmod(temporary.handle(), newFileMode());
    }

    if (WriteOutcome filled = fill(temporary, target, write); !filled.written())
        return filled;
    if (::fsync(temporary.handle()) != 0)
        return writeFailure(Status::WriteFailed, systemError());
    temporary.close();
    if (temporary.error() != QFileDevice::NoError)
        return writeFailure(Status::WriteFailed, temporary.errorString());

    if (check && !check(temporary.fileName()))
        return {Status::CheckFailed, QString()};

    if (exists && existing.st_nlink > 1) {
        QString error;
        if (!replaceHardLinkedFile(temporary.fileName(), target, &error))
            return writeFailure(Status::ReplaceFailed, error);
        return {};
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), targetPath.constData()) !=
        0)
        return writeFailure(Status::ReplaceFailed, systemError());
    temporary.setAutoRemove(false);
    syncFolder(info.absolutePath());
    return {};
}

bool CopyFileCarefully(const QString &source, const QString &target, QString *error) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const WriteOutcome outcome = WriteFileCarefully(target, [&in](QIODevice &out) {
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = in.read(buffer, sizeof buffer);
            if (n < 0)
                throw std::runtime_error(in.errorString().toStdString());
            if (n == 0)
                break;
            if (out.write(buffer, n) != n)
                return;
        }
    });
    if (!outcome.written() && error)
        *error = outcome.error;
    return outcome.written();
}

QString SafetyCopyName(const QString &folder) {
    for (;;) {
        const QString name = folder + QString::number(currentDayNumber() * 100000.0, 'f', 0) +
                             QString::number(QRandomGenerator::global()->bounded(9999)) +
                             QStringLiteral(".TMP");
        if (!QFileInfo::exists(name))
            return name;
    }
}

QString SaveFailedMessage(const QString &copyName, const QString &fileName) {
    return CoreText::tr(
               "Das Speichern schlug fehl!\r\nDie Originaldatei wurde aus Sicherheitsgründen vor "
               "dem Speichern in folgende Datei gesichert:\r\n\r\n<< %1 >>\r\n\r\nDie Sicherung "
               "wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren "
               "sollten in der Originaldatei \r\n\r\n<< %2 >>\r\n\r\nvorhanden sein.\r\nBitte "
               "lesen Sie auch die Log-Datei \"savelog.txt\" im Korvane-Ordner")
        .arg(copyName, fileName);
}

bool RestoreFromCopy(const QString &copyName, const QString &fileName) {
    QByteArray saved;
    if (!readAllBytes(copyName, &saved, nullptr))
        return false;
    QByteArray current;
    if (readAllBytes(fileName, &current, nullptr) && current == saved)
        return true;
    return WriteFileCarefully(fileName, [&saved](QIODevice &out) { out.write(saved); }).written();
}

SaveResult SaveWithSafetyCopy(const QString &fileName, const QString &copyFolder,
                              const DeviceWriter &write) {
    // The busy cursor while the file is written; a failure is reported with
    // the normal cursor again.
    std::optional<BusyScope> busy(std::in_place);
    QString folder = copyFolder;
    if (folder.isEmpty())
        folder = QDir::tempPath() + QLatin1Char('/');
    const QString copyName = SafetyCopyName(folder);
    const bool haveCopy = QFileInfo::exists(fileName) && CopyFileCarefully(fileName, copyName);

    if (WriteFileCarefully(fileName, write).written()) {
        if (haveCopy)
            QFile::remove(copyName);
        return SaveResult::Saved;
    }
    if (haveCopy)
        RestoreFromCopy(copyName, fileName);
    busy.reset();
    userDialogs().warn(SaveFailedMessage(copyName, fileName));
    return SaveResult::Failed;
}

LoadResult LoadTreeOfKind(TBexBinaryStreamData &tree, const QString &fileName,
                          const QString &applicationName, TBexTagConsumer *consumer) {
    TBexLoadResult result = TBexLoadResult::NoSignature;
    if (QFileInfo(fileName).isFile()) {
        try {
            result = tree.LoadFromFile(fileName, consumer);
        } catch (const std::exception &) {
            result = TBexLoadResult::NoSignature;
        }
    }
    if (result != TBexLoadResult::Ok || tree.ApplicationName() != applicationName) {
        userDialogs().warn(CoreText::tr("Unbekanntes Datei-Format oder beschädigte Datei!"));
        return LoadResult::Failed;
    }
    return LoadResult::Loaded;
}

} // namespace korvane
