#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <cstdint>

namespace korvane {

// A short single-byte name (at most 255 bytes of Windows-1252 text) as tags
// and attributes carry it. The object is one pointer wide; equal names made
// close together share one immutable buffer, which keeps large trees small.
class TBexName {
public:
    TBexName() = default;
    explicit TBexName(QByteArrayView bytes); // longer input is cut to 255 bytes
    TBexName(const TBexName &other) noexcept;
    TBexName(TBexName &&other) noexcept : FRep(other.FRep) { other.FRep = nullptr; }
    TBexName &operator=(const TBexName &other) noexcept;
    TBexName &operator=(TBexName &&other) noexcept;
    ~TBexName();

    // Text given by the program (UTF-8/Latin-1/UTF-16 views) as Windows-1252 bytes.
    static TBexName FromText(QAnyStringView text);

    qsizetype Size() const { return FRep ? FRep->Length : 0; }
    bool IsEmpty() const { return FRep == nullptr; }
    const char *Data() const { return FRep ? FRep->Chars : ""; }
    QByteArrayView View() const { return QByteArrayView(Data(), Size()); }
    QByteArray Bytes() const { return View().toByteArray(); }
    QString Text() const;

    bool operator==(const TBexName &other) const {
        return FRep == other.FRep || View() == other.View();
    }
    bool operator==(QByteArrayView bytes) const { return View() == bytes; }

private:
    friend class TBexNameCache;
    struct Rep {
        std::atomic<std::uint32_t> Refs;
        std::uint8_t Length;
        char Chars[1];
    };
    explicit TBexName(Rep *rep) : FRep(rep) {}
    static Rep *Intern(QByteArrayView bytes);
    static void Release(Rep *rep);
    Rep *FRep = nullptr;
};

// Names for one reader of a large tree: the names met recently are held with
// a batch of references taken at once, so that handing one out costs no
// atomic operation. Unused references go back when the cache is freed.
class TBexNameCache {
public:
    TBexNameCache() = default;
    TBexNameCache(const TBexNameCache &) = delete;
    TBexNameCache &operator=(const TBexNameCache &) = delete;
    ~TBexNameCache();

    TBexName Make(QByteArrayView bytes); // longer input is cut to 255 bytes

private:
    struct Entry {
        TBexName::Rep *Rep = nullptr;
        std::uint32_t Reserved = 0; // references taken and not handed out
    };
    static constexpr std::size_t Slots = 64;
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
