#pragma once

// Builds the bytes of version 3 aquarium files for tests, field by field in
// the order of the old layout. There are no real old files to copy; every
// fixture is made here.

#include "legacy/oldtank.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace korvane::test {

// Little-endian field writer for hand-made files.
class Version3Bytes {
public:
    Version3Bytes &str(const QString &text); // 32-bit length + code page 1252 bytes
    Version3Bytes &i32(std::int32_t value);
    Version3Bytes &f32(float value);
    Version3Bytes &date(double day);
    Version3Bytes &ext(double value); // 10-byte extended float
    Version3Bytes &u8(std::uint8_t value);
    Version3Bytes &raw(const QByteArray &bytes);

    const QByteArray &bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};

// Writes the tank as a file of tank.Version (taken as given; Header is
// "KV" + the version when empty) with the fields that version carries and
// every item of tank.Items as a record of its own Version. Fields a version
// does not carry are left out; ItemCount is written as it stands (callers
// set it, see WithItemCount).
QByteArray WriteVersion3Tank(const TOldTank &tank);
// One item record alone (for cutting files inside an item).
QByteArray WriteVersion3Item(const TOldItem &item);

// ItemCount set to the number of items.
TOldTank WithItemCount(TOldTank tank);

// A tank of the given version in which every field has its own value that
// is not the reader's default, without items.
TOldTank SampleVersion3Tank(int version);
// An item of the given kind and item version with every field set to its own
// non-default value (all measured values non-zero).
TOldItem SampleVersion3Item(std::uint8_t kind, int itemVersion);

} // namespace korvane::test
