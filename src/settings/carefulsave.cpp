#include "settings/carefulsave.h"

#include "common/safetycopy.h"

#include "app/processvalues.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "storage/bexbinarystreamdata.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSaveFile>

namespace korvane {

namespace {

// Hourglass for the time of a save, when there is a screen to show it on.
class BusyCursor {
public:
    BusyCursor() : m_active(qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor() {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_active;
};

QByteArray fileBytes(const QString &fileName, bool *ok) {
    QFile file(fileName);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// Puts the safety copy back unless the target still holds exactly its bytes
// (the write goes through a temporary file, so normally it does). The copy
// is written through a temporary file as well, never in place.
void restoreFromBackup(const QString &backupName, const QString &fileName) {
    bool backupOk = false;
    const QByteArray saved = fileBytes(backupName, &backupOk);
    if (!backupOk)
        return;
    bool targetOk = false;
    const QByteArray current = fileBytes(fileName, &targetOk);
    if (targetOk && current == saved)
        return;
    QSaveFile out(fileName);
    if (out.open(QIODevice::WriteOnly) && out.write(saved) == saved.size())
        out.commit();
}

} // namespace

QString BackupFileName() {
    QString folder = processValues().DataFolder;
    if (folder.isEmpty())
        folder = QDir::tempPath() + QLatin1Char('/');
    return safetyCopyName(folder);
}

bool SaveTreeWithBackup(const TBexBinaryStreamData &tree, const QString &fileName) {
    BusyCursor busy;
    const QString backupName = BackupFileName();
    bool haveBackup = false;
    if (QFileInfo::exists(fileName)) {
        QFile::remove(backupName);
        haveBackup = QFile::copy(fileName, backupName);
    }

    try {
        tree.SaveToFile(fileName);
    } catch (const EBexError &) {
        if (haveBackup)
            restoreFromBackup(backupName, fileName);
        userDialogs().inform(
            QCoreApplication::translate(
                "Korvane",
                "Das Speichern schlug fehl!\r\nDie Originaldatei wurde aus Sicherheitsgründen vor "
                "dem Speichern in folgende Datei gesichert:\r\n\r\n<< %1 >>\r\n\r\nDie Sicherung "
                "wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren "
                "sollten in der Originaldatei \r\n\r\n<< %2 >>\r\n\r\nvorhanden sein.\r\nBitte "
                "lesen Sie auch die Log-Datei \"savelog.txt\" im Korvane-Ordner")
                .arg(backupName, fileName));
        return false;
    }
    if (haveBackup)
        QFile::remove(backupName);
    return true;
}

bool LoadTreeOfKind(TBexBinaryStreamData &tree, const QString &fileName,
                    const QString &applicationName) {
    int result = bexLoadNoSignature;
    if (QFileInfo(fileName).isFile()) {
        try {
            result = tree.LoadFromFile(fileName);
        } catch (const EBexError &) {
            result = bexLoadNoSignature;
        }
    }
    if (result != bexLoadOk || tree.ApplicationName() != applicationName) {
        userDialogs().inform(QCoreApplication::translate(
            "Korvane", "Unbekanntes Datei-Format oder beschädigte Datei!"));
        return false;
    }
    return true;
}

} // namespace korvane
