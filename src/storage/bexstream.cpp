#include "storage/bexstream.h"

#include "storage/bexcollection.h"

#include <QCoreApplication>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace korvane {

namespace {

constexpr std::uint64_t TopBit = std::uint64_t(1) << 63;
constexpr int ExtendedBias = 16383;
constexpr qint64 BufferSize = 64 * 1024;

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
constexpr bool NativeExtended = true;
#else
constexpr bool NativeExtended = false;
#endif

TBexExtended Make(bool negative, int biasedExponent, std::uint64_t mantissa) {
    return TBexExtended{mantissa,
                        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent)};
}

} // namespace

// ---------------------------------------------------------------------------
// Extended float

TBexExtended TBexExtended::FromDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = bits >> 63;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (exponent == 0x7FF) // infinity (fraction 0) or NaN (payload kept)
        return Make(negative, 0x7FFF, TopBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0)
            return Make(negative, 0, 0);
        // Subnormal double: normal in the wider format.
        const int highest = 63 - std::countl_zero(fraction);
        return Make(negative, highest - 1074 + ExtendedBias, fraction << (63 - highest));
    }
    return Make(negative, exponent - 1023 + ExtendedBias, TopBit | (fraction << 11));
}

TBexExtended TBexExtended::FromLongDouble(long double value) {
    if constexpr (NativeExtended) {
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &value, sizeof(long double));
        TBexExtended result;
        std::memcpy(&result.Mantissa, bytes, 8);
        std::memcpy(&result.SignExponent, bytes + 8, 2);
        return result;
    } else {
        return FromDouble(static_cast<double>(value));
    }
}

long double TBexExtended::ToLongDouble() const {
    if constexpr (NativeExtended) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &Mantissa, 8);
        std::memcpy(bytes + 8, &SignExponent, 2);
        long double result;
        std::memcpy(&result, bytes, sizeof(long double));
        return result;
    } else {
        const bool negative = SignExponent & 0x8000;
        const int exponent = SignExponent & 0x7FFF;
        long double result;
        if (exponent == 0x7FFF)
            result = (Mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                          : std::numeric_limits<long double>::quiet_NaN();
        else if (exponent == 0)
            result = std::ldexp(static_cast<long double>(Mantissa), 1 - ExtendedBias - 63);
        else if (!(Mantissa & TopBit))
            result = std::numeric_limits<long double>::quiet_NaN(); // unnormal: invalid
        else
            result = std::ldexp(static_cast<long double>(Mantissa), exponent - ExtendedBias - 63);
        return negative ? -result : result;
    }
}

double TBexExtended::ToDouble() const {
    const long double value = ToLongDouble();
    if (std::isnan(value))
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), static_cast<double>(value));
    // Halfway above the largest double rounds (to even) to infinity.
    static const long double limit = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
    if (std::fabs(value) >= limit)
        return value < 0 ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    return static_cast<double>(value);
}

float TBexExtended::ToSingle() const {
    const long double value = ToLongDouble();
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    static const long double limit = std::ldexp(1.0L, 128) - std::ldexp(1.0L, 103);
    if (std::fabs(value) >= limit)
        return value < 0 ? -std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t TBexExtended::ToComp() const {
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    const long double value = ToLongDouble();
    if (std::isnan(value))
        return indefinite;
    const long double rounded = std::nearbyint(value); // to nearest, ties to even
    static const long double limit = std::ldexp(1.0L, 63);
    if (rounded >= limit || rounded < -limit)
        return indefinite;
    return static_cast<std::int64_t>(rounded);
}

TBexExtended TBexExtended::FromComp(std::int64_t value) {
    if (value == 0)
        return Make(false, 0, 0);
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    const int highest = 63 - std::countl_zero(magnitude);
    return Make(negative, highest + ExtendedBias, magnitude << (63 - highest));
}

// ---------------------------------------------------------------------------
// 6-byte real

double TBexReal48::ToDouble() const {
    if (Bytes[0] == 0)
        return 0.0;
    std::uint64_t fraction = Bytes[5] & 0x7F;
    for (int i = 4; i >= 1; --i)
        fraction = (fraction << 8) | Bytes[i];
    const double magnitude =
        std::ldexp(static_cast<double>((std::uint64_t(1) << 39) | fraction), Bytes[0] - 129 - 39);
    return (Bytes[5] & 0x80) ? -magnitude : magnitude;
}

TBexExtended TBexReal48::ToExtended() const {
    if (Bytes[0] == 0)
        return Make(false, 0, 0);
    std::uint64_t fraction = Bytes[5] & 0x7F;
    for (int i = 4; i >= 1; --i)
        fraction = (fraction << 8) | Bytes[i];
    const std::uint64_t mantissa = ((std::uint64_t(1) << 39) | fraction) << 24;
    return Make(Bytes[5] & 0x80, Bytes[0] - 129 + ExtendedBias, mantissa);
}

bool TBexReal48::FromExtended(const TBexExtended &value, TBexReal48 &result) {
    const bool negative = value.SignExponent & 0x8000;
    const int biased = value.SignExponent & 0x7FFF;
    std::uint64_t mantissa = value.Mantissa;
    if (biased == 0x7FFF)
        return false;
    if (mantissa == 0) {
        result = TBexReal48{};
        return true;
    }
    int exponent = (biased == 0 ? 1 : biased) - ExtendedBias;
    const int shift = std::countl_zero(mantissa);
    mantissa <<= shift;
    exponent -= shift;
    // Keep 40 significant bits, rounding to nearest with ties to even.
    std::uint64_t kept = mantissa >> 24;
    const std::uint64_t rest = mantissa & 0xFFFFFF;
    if (rest > 0x800000 || (rest == 0x800000 && (kept & 1)))
        ++kept;
    if (kept == (std::uint64_t(1) << 40)) {
        kept >>= 1;
        ++exponent;
    }
    const int stored = exponent + 129;
    if (stored > 255)
        return false;
    TBexReal48 real;
    if (stored >= 1) {
        const std::uint64_t fraction = kept & ((std::uint64_t(1) << 39) - 1);
        real.Bytes[0] = static_cast<std::uint8_t>(stored);
        for (int i = 1; i <= 4; ++i)
            real.Bytes[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
        real.Bytes[5] =
            static_cast<std::uint8_t>(((fraction >> 32) & 0x7F) | (negative ? 0x80 : 0));
    }
    result = real;
    return true;
}

bool TBexReal48::FromDouble(double value, TBexReal48 &result) {
    return FromExtended(TBexExtended::FromDouble(value), result);
}

// ---------------------------------------------------------------------------
// Reader

TBexReader::TBexReader(QIODevice *device)
    : FDevice(device), FBuffer(new char[BufferSize]), FSequential(device->isSequential()) {
    if (!FSequential)
        FDeviceLeft = std::max<qint64>(0, device->size() - device->pos());
}

TBexReader::~TBexReader() {
    const qint64 unread = FEnd - FPos;
    if (!FSequential && unread > 0)
        FDevice->seek(FDevice->pos() - unread);
}

void TBexReader::Fail() {
    throw TBexReadFailure{};
}

bool TBexReader::Fill(qint64 wanted) {
    qint64 available = FEnd - FPos;
    if (available >= wanted)
        return true;
    if (FPos > 0) {
        std::memmove(FBuffer.get(), FBuffer.get() + FPos, static_cast<std::size_t>(available));
        FPos = 0;
        FEnd = available;
    }
    while (FEnd < wanted) {
        // A sequential device gets no read-ahead, so the bytes after the
        // tree stay with the caller.
        qint64 ask = FSequential ? wanted - FEnd : BufferSize - FEnd;
        if (FDeviceLeft >= 0)
            ask = std::min(ask, FDeviceLeft);
        if (ask <= 0)
            return false;
        const qint64 got = FDevice->read(FBuffer.get() + FEnd, ask);
        if (got <= 0)
            return false;
        FEnd += got;
        if (FDeviceLeft >= 0)
            FDeviceLeft -= got;
    }
    return true;
}

void TBexReader::Read(void *buffer, qint64 size) {
    if (size <= 0)
        return;
    auto *out = static_cast<char *>(buffer);
    qint64 available = FEnd - FPos;
    if (size <= available) {
        std::memcpy(out, FBuffer.get() + FPos, static_cast<std::size_t>(size));
        FPos += size;
        return;
    }
    if (size <= BufferSize / 2) {
        if (!Fill(size))
            Fail();
        std::memcpy(out, FBuffer.get() + FPos, static_cast<std::size_t>(size));
        FPos += size;
        return;
    }
    // Large reads go straight into the destination.
    std::memcpy(out, FBuffer.get() + FPos, static_cast<std::size_t>(available));
    FPos = FEnd = 0;
    out += available;
    size -= available;
    if (FDeviceLeft >= 0 && size > FDeviceLeft)
        Fail();
    while (size > 0) {
        const qint64 got = FDevice->read(out, size);
        if (got <= 0)
            Fail();
        out += got;
        size -= got;
        if (FDeviceLeft >= 0)
            FDeviceLeft -= got;
    }
}

std::uint8_t TBexReader::ReadU8Slow() {
    std::uint8_t value;
    Read(&value, 1);
    return value;
}

double TBexReader::ReadDouble() {
    return std::bit_cast<double>(ReadU64());
}

QByteArray TBexReader::ReadShortString() {
    const int length = ReadU8();
    QByteArray text(length, Qt::Uninitialized);
    Read(text.data(), length);
    return text;
}

TBexName TBexReader::ReadShortName() {
    return ReadShortNameSlow(nullptr);
}

TBexName TBexReader::ReadShortNameSlow(TBexNameCache::Hint *hint) {
    const int length = ReadU8();
    if (length == 0)
        return TBexName();
    if (FEnd - FPos < length && !Fill(length))
        Fail();
    const QByteArrayView bytes(FBuffer.get() + FPos, length);
    TBexName name = hint ? FNames.Make(bytes, *hint) : FNames.Make(bytes);
    FPos += length;
    return name;
}

QByteArray TBexReader::ReadBytes(qint64 size) {
    if (size < 0)
        Fail();
    const qint64 remaining = Remaining();
    if (remaining >= 0) {
        if (size > remaining)
            Fail();
        QByteArray bytes(size, Qt::Uninitialized);
        Read(bytes.data(), size);
        return bytes;
    }
    // Unknown length: grow with the data that actually arrives.
    QByteArray bytes;
    constexpr qint64 chunk = 1 << 20;
    while (bytes.size() < size) {
        const qint64 step = std::min(chunk, size - bytes.size());
        const qsizetype old = bytes.size();
        bytes.resize(old + step);
        Read(bytes.data() + old, step);
    }
    return bytes;
}

// ---------------------------------------------------------------------------
// Writer

TBexWriter::TBexWriter(QIODevice *device) : FDevice(device), FBuffer(new char[BufferSize]) {}

TBexWriter::~TBexWriter() = default;

void TBexWriter::Spill(qint64 needed) {
    Flush();
    Q_UNUSED(needed);
}

void TBexWriter::Flush() {
    qint64 done = 0;
    while (done < FUsed) {
        const qint64 written = FDevice->write(FBuffer.get() + done, FUsed - done);
        if (written <= 0) {
            FUsed = 0;
            throw EBexError(QCoreApplication::translate("Korvane", "Fehler beim Schreiben: %1")
                                .arg(FDevice->errorString()));
        }
        done += written;
    }
    FUsed = 0;
}

void TBexWriter::Write(const void *data, qint64 size) {
    if (size <= 0)
        return;
    if (FUsed + size <= BufferSize) {
        std::memcpy(FBuffer.get() + FUsed, data, static_cast<std::size_t>(size));
        FUsed += size;
        return;
    }
    Spill(size);
    if (size < BufferSize) {
        std::memcpy(FBuffer.get(), data, static_cast<std::size_t>(size));
        FUsed = size;
        return;
    }
    const char *in = static_cast<const char *>(data);
    while (size > 0) {
        const qint64 written = FDevice->write(in, size);
        if (written <= 0)
            throw EBexError(QCoreApplication::translate("Korvane", "Fehler beim Schreiben: %1")
                                .arg(FDevice->errorString()));
        in += written;
        size -= written;
    }
}

void TBexWriter::WriteU8(std::uint8_t value) {
    if (FUsed < BufferSize) {
        FBuffer[FUsed++] = static_cast<char>(value);
        return;
    }
    Write(&value, 1);
}

void TBexWriter::WriteU16(std::uint16_t value) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                    static_cast<unsigned char>(value >> 8)};
    Write(bytes, 2);
}

void TBexWriter::WriteU32(std::uint32_t value) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
        static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    Write(bytes, 4);
}

void TBexWriter::WriteU64(std::uint64_t value) {
    WriteU32(static_cast<std::uint32_t>(value));
    WriteU32(static_cast<std::uint32_t>(value >> 32));
}

void TBexWriter::WriteExtended(const TBexExtended &value) {
    WriteU64(value.Mantissa);
    WriteU16(value.SignExponent);
}

void TBexWriter::WriteDouble(double value) {
    WriteU64(std::bit_cast<std::uint64_t>(value));
}

void TBexWriter::WriteShortString(QByteArrayView text) {
    const auto length = static_cast<std::uint8_t>(std::min<qsizetype>(text.size(), 255));
    WriteU8(length);
    Write(text.data(), length);
}

} // namespace korvane
