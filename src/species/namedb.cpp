#include "species/namedb.h"

#include "common/safetycopy.h"

#include "common/userdialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace korvane {

bool TNameDBitem::headerMatches(const QByteArray &header) {
    return header.startsWith(Magic);
}

void TNameDBitem::ReadFrom(DbReader &r) {
    Reserved = r.readInt();
    LatName = r.readString();
    ComName = r.readString();
}

void TNameDBitem::WriteTo(DbWriter &w) const {
    w.writeInt(Reserved);
    w.writeString(LatName);
    w.writeString(ComName);
}

QString nameDbSaveFailedText(const QString &copyPath, const QString &path) {
    return QCoreApplication::translate(
               "Korvane",
               "Das Speichern schlug fehl!\r\nDie Originaldatei wurde aus Sicherheitsgründen vor "
               "dem Speichern in folgende Datei gesichert:\r\n\r\n<< %1 >>\r\n\r\nDie Sicherung "
               "wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren "
               "sollten in der Originaldatei \r\n\r\n<< %2 >>\r\n\r\nvorhanden sein.\r\nBitte "
               "lesen Sie auch die Log-Datei \"savelog.txt\" im Korvane-Ordner")
        .arg(copyPath, path);
}

DbSaveResult TNameDB::Save(const QString &path) const {
    QString copyPath;
    if (QFileInfo::exists(path)) {
        copyPath = safetyCopyName(QFileInfo(path).absolutePath() + QLatin1Char('/'));
        if (!QFile::copy(path, copyPath))
            copyPath.clear();
    }

    DbSaveResult result = writeFileSafely(path, ToBytes());
    if (result.ok()) {
        if (!copyPath.isEmpty())
            QFile::remove(copyPath);
        return result;
    }

    if (copyPath.isEmpty()) {
        userDialogs().warn(result.message);
        return result;
    }
    // The file is written through a temporary file, so it should still be
    // intact; the copy is put back all the same, and it stays where it is.
    QFile::remove(path);
    QFile::copy(copyPath, path);
    result.message = nameDbSaveFailedText(copyPath, path);
    userDialogs().warn(result.message);
    return result;
}

} // namespace korvane
