/*
 * Reads and writes the two old-mapping tables, one decimal number per line. The account reader is
 * strict: the table is prefilled with OldAccountUnset, and reading stops with Damaged at the first
 * line that is no whole number. The event reader is lenient and leaves bad or absent lines at -1.
 * Writing goes through WriteFileCarefully with CRLF line ends.
 */
#include "legacy/oldmappings.h"

#include "app/processvalues.h"
#include "storage/carefulsave.h"

#include <QFile>
#include <QIODevice>
#include <stdexcept>

namespace korvane {

namespace {

bool readWholeNumber(const QByteArray &line, int &value) {
    bool ok = false;
    // trimmed() drops the line end that readLine keeps, so "12\r\n" reads as 12; an empty line
    // fails.
    value = QString::fromLatin1(line).trimmed().toInt(&ok);
    return ok;
}

} // namespace

QString OldAccountsFileName() {
    return processValues().ProgramFolder + QStringLiteral("oldacc.dat");
}

QString OldEventsFileName() {
    return processValues().ProgramFolder + QStringLiteral("oldevnt.dat");
}

OldMappingResult ReadOldAccounts(const QString &fileName, QList<int> &table) {
    // The table is resized before the existence check, so the caller gets a full-size table even
    // on Missing or Damaged.
    table = QList<int>(OldAccountTableSize, OldAccountUnset);
    QFile file(fileName);
    if (!file.exists())
        return OldMappingResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return OldMappingResult::Damaged;
    // Lines beyond the table are not looked at.
    for (int k = 0; k < OldAccountTableSize && !file.atEnd(); ++k) {
        int value = 0;
        if (!readWholeNumber(file.readLine(), value))
            return OldMappingResult::Damaged;
        table[k] = value;
    }
    return OldMappingResult::Read;
}

OldMappingResult ReadOldEvents(const QString &fileName, QList<int> &table) {
    table = QList<int>(OldOwnEventCount, -1);
    QFile file(fileName);
    if (!file.exists())
        return OldMappingResult::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return OldMappingResult::Read; // every entry stays -1
    for (int k = 0; k < OldOwnEventCount && !file.atEnd(); ++k) {
        int value = 0;
        if (readWholeNumber(file.readLine(), value))
            table[k] = value;
    }
    return OldMappingResult::Read;
}

bool WriteOldMapping(const QString &fileName, const QList<int> &lines, QString *error) {
    const WriteOutcome outcome = WriteFileCarefully(fileName, [&](QIODevice &device) {
        QByteArray text;
        for (const int value : lines)
            text += QByteArray::number(value) + "\r\n";
        // A short write throws with the device's error text, which ends up in outcome.error.
        if (device.write(text) != text.size())
            throw std::runtime_error(device.errorString().toStdString());
    });
    if (!outcome.written() && error)
        *error = outcome.error;
    return outcome.written();
}

} // namespace korvane
