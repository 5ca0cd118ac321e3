#pragma once

#include <QFile>
#include <QString>
#include <memory>

namespace korvane {

// Writes a file so that the target is never left half written: the bytes go
// into a temporary file in the target's folder, which is flushed to the disk
// and only then renamed over the target. Until Commit the target is
// untouched; a writer that is destroyed without Commit removes its
// temporary file.
class TSafeFileWriter {
public:
    explicit TSafeFileWriter(const QString &target);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter &) = delete;
    TSafeFileWriter &operator=(const TSafeFileWriter &) = delete;

    // Creates the temporary file; false (with the reason) when that fails.
    bool Open(QString *error);
    // The temporary file to write into (valid after Open).
    QIODevice *Device();
    QString TempFileName() const { return m_tempName; }
    // Flushes and closes the temporary file; false when any write failed.
    bool Finish(QString *error);
    // Renames the finished temporary file over the target.
    bool Commit(QString *error);
    // Removes the temporary file.
    void Discard();

private:
    QString m_target;
    QString m_tempName;
    std::unique_ptr<QFile> m_file;
    bool m_failed = false;
};

// Copies source over target through a temporary file in target's folder;
// false (with the reason) when the copy could not be made completely.
bool CopyFileSafely(const QString &source, const QString &target, QString *error);

} // namespace korvane
