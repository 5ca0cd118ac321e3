/*
 * Recognises version 3 aquarium files by their header and holds the one conversion function, a
 * function-local static, that the loader calls for them.
 */
#include "document/version3.h"

#include <QFile>

namespace korvane {

namespace {
Version3Converter &converter() {
    static Version3Converter instance;
    return instance;
}
} // namespace

bool IsVersion3TankFile(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Forty-four bytes are read: the 4-byte length and 40 more. A shorter file cannot be version
    // 3.
    const QByteArray head = file.read(4 + 40);
    if (head.size() < 4 + 40)
        return false;
    const QByteArray header = head.mid(4, 4);
    if (!header.startsWith("KV"))
        return false;
    const char d1 = header[2];
    const char d2 = header[3];
    if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9')
        return false;
    // The two digits form a number, so "KV45" is accepted and "KV46" is rejected.
    return (d1 - '0') * 10 + (d2 - '0') <= 45;
}

void SetVersion3Converter(Version3Converter c) {
    converter() = std::move(c);
}

const Version3Converter &CurrentVersion3Converter() {
    return converter();
}

} // namespace korvane
