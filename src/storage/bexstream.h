#pragma once

#include "storage/bexname.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace korvane {

// The 80-bit double-extended float as stored: 64-bit significand with its
// explicit leading bit, then sign (top bit) and 15-bit exponent biased by 16383.
struct TBexExtended {
    std::uint64_t Mantissa = 0;
    std::uint16_t SignExponent = 0;

    static TBexExtended FromLongDouble(long double value); // exact for every double
    static TBexExtended FromDouble(double value);          // always exact
    long double ToLongDouble() const;
    // Nearest double (ties to even); values beyond the range become infinite.
    double ToDouble() const;
    // Nearest single (ties to even); values beyond the range become infinite.
    float ToSingle() const;
    // Nearest 64-bit integer (ties to even); NaN and values outside the range
    // give the integer indefinite value (the lowest 64-bit number).
    std::int64_t ToComp() const;
    static TBexExtended FromComp(std::int64_t value); // exact

    bool operator==(const TBexExtended &) const = default;
};

// The 6-byte real: exponent byte (bias 129, 0 means zero), 39 fraction bits,
// sign in the top bit of the last byte.
struct TBexReal48 {
    std::uint8_t Bytes[6] = {};

    double ToDouble() const; // exact
    // Nearest 6-byte real (ties to even); false when the value is NaN,
    // infinite or too large (the result is then unchanged). Values too small
    // become zero.
    static bool FromExtended(const TBexExtended &value, TBexReal48 &result);
    static bool FromDouble(double value, TBexReal48 &result);
    TBexExtended ToExtended() const; // exact

    bool operator==(const TBexReal48 &) const = default;
};

// Reads the binary tree encoding from a device, front to back, through a
// buffer of its own. Every read delivers all requested bytes or fails; a
// length or count that the remaining bytes cannot satisfy fails before
// anything is allocated for it. Failures are raised as TBexReadFailure.
class TBexReader {
public:
    explicit TBexReader(QIODevice *device);
    TBexReader(const TBexReader &) = delete;
    TBexReader &operator=(const TBexReader &) = delete;
    // Gives unread buffered bytes back to a random-access device.
    ~TBexReader();

    void Read(void *buffer, qint64 size);
    std::uint8_t ReadU8() {
        if (FPos < FEnd)
            return static_cast<std::uint8_t>(FBuffer[FPos++]);
        return ReadU8Slow();
    }
    std::uint16_t ReadU16() { return ReadLittle<std::uint16_t>(); }
    std::uint32_t ReadU32() { return ReadLittle<std::uint32_t>(); }
    std::uint64_t ReadU64() { return ReadLittle<std::uint64_t>(); }
    TBexExtended ReadExtended() {
        TBexExtended value;
        value.Mantissa = ReadU64();
        value.SignExponent = ReadU16();
        return value;
    }
    double ReadDouble();
    QByteArray ReadShortString();
    TBexName ReadShortName();
    // The same for a reader that knows which name it most likely meets.
    TBexName ReadShortName(TBexNameCache::Hint &hint) {
        if (FPos < FEnd) {
            const int length = static_cast<unsigned char>(FBuffer[FPos]);
            if (length != 0 && FEnd - FPos > length) {
                const QByteArrayView bytes(FBuffer.get() + FPos + 1, length);
                FPos += 1 + length;
                return FNames.Make(bytes, hint);
            }
        }
        return ReadShortNameSlow(&hint);
    }
    QByteArray ReadBytes(qint64 size); // checked against the remaining bytes

    // Bytes left in the stream; -1 when the device cannot tell (sequential).
    qint64 Remaining() const { return FDeviceLeft < 0 ? -1 : FDeviceLeft + (FEnd - FPos); }
    // Fails unless at least count × minimumSize bytes can still follow.
    void RequireAtLeast(std::uint64_t count, std::uint64_t minimumSize) {
        const qint64 remaining = Remaining();
        if (count == 0 || remaining < 0)
            return;
        const std::uint64_t size = std::max<std::uint64_t>(minimumSize, 1);
        // Multiplying is far cheaper than dividing, and counts and sizes are
        // small enough here (32 bits each) that the product cannot overflow.
        const bool exceeds = count <= 0xFFFFFFFFu && size <= 0xFFFFFFFFu
                                 ? count * size > static_cast<std::uint64_t>(remaining)
                                 : count > static_cast<std::uint64_t>(remaining) / size;
        if (exceeds)
            Fail();
    }
    [[noreturn]] static void Fail();

    // Nesting depth guard for the tree reader.
    int Depth = 0;

private:
    template <typename T> T ReadLittle() {
        T value;
        if (FEnd - FPos >= qint64(sizeof(T))) {
            std::memcpy(&value, FBuffer.get() + FPos, sizeof(T));
            FPos += qint64(sizeof(T));
        } else {
            Read(&value, sizeof(T));
        }
        return qFromLittleEndian(value);
    }
    std::uint8_t ReadU8Slow();
    TBexName ReadShortNameSlow(TBexNameCache::Hint *hint);
    bool Fill(qint64 wanted);
    QIODevice *FDevice;
    std::unique_ptr<char[]> FBuffer;
    qint64 FPos = 0;
    qint64 FEnd = 0;
    qint64 FDeviceLeft = -1; // bytes not yet buffered; -1 unknown
    bool FSequential = false;
    TBexNameCache FNames;
};

// Thrown by TBexReader; the loaders turn it into their result code.
struct TBexReadFailure {};

// Writes the binary encoding through a buffer. A device that takes fewer
// bytes than offered raises EBexError with the device's error text.
class TBexWriter {
public:
    explicit TBexWriter(QIODevice *device);
    TBexWriter(const TBexWriter &) = delete;
    TBexWriter &operator=(const TBexWriter &) = delete;
    ~TBexWriter(); // does not flush: call Flush when done

    void Write(const void *data, qint64 size);
    void WriteU8(std::uint8_t value);
    void WriteU16(std::uint16_t value);
    void WriteU32(std::uint32_t value);
    void WriteU64(std::uint64_t value);
    void WriteExtended(const TBexExtended &value);
    void WriteDouble(double value);
    void WriteShortString(QByteArrayView text); // cut to 255 bytes
    void Flush();

private:
    void Spill(qint64 needed);
    QIODevice *FDevice;
    std::unique_ptr<char[]> FBuffer;
    qint64 FUsed = 0;
};

} // namespace korvane
