#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace korvane {

// A short single-byte name (at most 255 bytes of Windows-1252 text) as tags
// and attributes carry it. The object is a 32-bit number that stands for an
// immutable buffer shared by equal names, which keeps large trees small. The
// names of a program and its files are few, so they are interned for good
// (their buffers are never counted or freed, and they get the lowest
// numbers); only when an unusually large number of different names has come
// together do further names get a counted buffer of their own, under a
// number that is given out again once the buffer is gone.
class TBexName {
public:
    TBexName() = default;
    explicit TBexName(QByteArrayView bytes); // longer input is cut to 255 bytes
    TBexName(const TBexName &other) noexcept : FId(other.FId) { AddRef(FId); }
    TBexName(TBexName &&other) noexcept : FId(other.FId) { other.FId = 0; }
    TBexName &operator=(const TBexName &other) noexcept {
        AddRef(other.FId);
        Release(FId);
        FId = other.FId;
        return *this;
    }
    TBexName &operator=(TBexName &&other) noexcept {
        if (this != &other) {
            Release(FId);
            FId = other.FId;
            other.FId = 0;
        }
        return *this;
    }
    ~TBexName() { Release(FId); }

    // Text given by the program (UTF-8/Latin-1/UTF-16 views) as Windows-1252 bytes.
    static TBexName FromText(QAnyStringView text);

    qsizetype Size() const { return FId ? RepOf(FId)->Length : 0; }
    bool IsEmpty() const { return FId == 0; }
    const char *Data() const { return FId ? RepOf(FId)->Chars : ""; }
    QByteArrayView View() const {
        if (!FId)
            return QByteArrayView();
        const Rep *rep = RepOf(FId);
        return QByteArrayView(rep->Chars, rep->Length);
    }
    QByteArray Bytes() const { return View().toByteArray(); }
    QString Text() const;
    // True when the name holds a "." (attribute names must not).
    bool HasDot() const { return FId && RepOf(FId)->HasDot; }

    bool operator==(const TBexName &other) const {
        if (FId == other.FId)
            return true;
        // Every permanent name exists once.
        if (FId == 0 || other.FId == 0 || (IsPermanent(FId) && IsPermanent(other.FId)))
            return false;
        return View() == other.View();
    }
    bool operator==(QByteArrayView bytes) const { return View() == bytes; }

private:
    friend class TBexNameCache;
    struct Rep {
        std::atomic<std::uint32_t> Refs; // unused for a permanent name
        std::uint8_t Length;
        bool HasDot; // such a name cannot name an attribute
        char Chars[1];
    };
    // Numbers 1 to MaxPermanent are the permanent names, in a table of
    // their own; the counted ones follow, in chunks that are made as they
    // are needed.
    static constexpr std::uint32_t MaxPermanent = 16384;
    static constexpr int ChunkBits = 12;
    static constexpr std::uint32_t Chunks = 4096; // at most 16,777,216 counted names at a time
    static const Rep *FPermanent[MaxPermanent + 1];
    static std::atomic<Rep *const *> FDirectory[Chunks];

    explicit TBexName(std::uint32_t id) : FId(id) {}
    static bool IsPermanent(std::uint32_t id) { return id <= MaxPermanent; }
    static const Rep *RepOf(std::uint32_t id) {
        if (IsPermanent(id))
            return FPermanent[id];
        const std::uint32_t counted = id - (MaxPermanent + 1);
        return FDirectory[counted >> ChunkBits].load(
            std::memory_order_acquire)[counted & ((1u << ChunkBits) - 1)];
    }
    // A new reference to the name of bytes (1..255 bytes).
    static std::uint32_t Intern(QByteArrayView bytes);
    static void AddRef(std::uint32_t id) {
        if (!IsPermanent(id))
            const_cast<Rep *>(RepOf(id))->Refs.fetch_add(1, std::memory_order_relaxed);
    }
    static void Release(std::uint32_t id) {
        if (!IsPermanent(id))
            ReleaseCounted(id);
    }
    static void ReleaseCounted(std::uint32_t id);
    // The place of a counted name's buffer (with the table's lock held).
    static Rep **CountedSlot(std::uint32_t id);
    std::uint32_t FId = 0;
};

// Names for one reader of a large tree: a small table of the names met so
// far in front of the program-wide one, looked up by a few machine words
// instead of a hash over the bytes.
class TBexNameCache {
public:
    TBexNameCache() = default;
    TBexNameCache(const TBexNameCache &) = delete;
    TBexNameCache &operator=(const TBexNameCache &) = delete;

    TBexName Make(QByteArrayView bytes); // longer input is cut to 255 bytes

    // The bytes of a name in two words and its length: for names of up to
    // 16 bytes the three together tell every name apart.
    struct Key {
        std::uint64_t A = 0;
        std::uint64_t B = 0;
        std::uint32_t Length = 0;
        bool operator==(const Key &) const = default;
    };
    static Key KeyOf(const char *data, std::uint32_t length) {
        // Overlapping loads from both ends hold every byte of a name of up to 16.
        Key key;
        key.Length = length;
        if (length >= 8) {
            std::memcpy(&key.A, data, 8);
            std::memcpy(&key.B, data + length - 8, 8);
        } else if (length >= 4) {
            std::uint32_t a;
            std::uint32_t b;
            std::memcpy(&a, data, 4);
            std::memcpy(&b, data + length - 4, 4);
            key.A = a;
            key.B = b;
        } else if (length > 0) {
            const auto *bytes = reinterpret_cast<const unsigned char *>(data);
            key.A = std::uint64_t(bytes[0]) | std::uint64_t(bytes[length / 2]) << 8 |
                    std::uint64_t(bytes[length - 1]) << 16;
        }
        return key;
    }

    // The name a reader met last at one place of a tree (the name of the
    // tags at one depth, the first attribute of those tags, …): the next
    // name there is most often the same one, which is then recognised
    // without a look into the table.
    struct Hint {
        Key Words;
        std::uint32_t Id = 0; // a permanent name
    };
    TBexName Make(QByteArrayView bytes, Hint &hint) {
        if (hint.Id && bytes.size() <= 16 &&
            KeyOf(bytes.data(), static_cast<std::uint32_t>(bytes.size())) == hint.Words)
            return TBexName(hint.Id);
        return MakeAndHint(bytes, hint);
    }

private:
    TBexName MakeAndHint(QByteArrayView bytes, Hint &hint);

    struct Entry {
        Key Words;
        std::uint32_t Id = 0; // a permanent name
    };
    static constexpr int SlotBits = 7;
    static constexpr std::size_t Slots = std::size_t(1) << SlotBits;
    Entry FEntries[Slots];
};

// Equality of two single-byte names ignoring the case of the ASCII letters
// only ("item" equals "Item", but "ä" does not equal "Ä").
bool SameTextAscii(QByteArrayView a, QByteArrayView b);

// A name handed in by the program, converted once to Windows-1252 bytes for
// comparisons with stored names. Pure ASCII input is viewed without copying.
class TBexNameKey {
public:
    explicit TBexNameKey(QAnyStringView name);
    TBexNameKey(const TBexNameKey &) = delete;
    TBexNameKey &operator=(const TBexNameKey &) = delete;
    QByteArrayView View() const { return FView; }

private:
    char FBuffer[64];
    QByteArray FStorage;
    QByteArrayView FView;
};

} // namespace korvane
