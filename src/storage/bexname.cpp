#include "storage/bexname.h"

#include "common/windows1252.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace korvane {

namespace {

constexpr qsizetype MaxNameLength = 255;

// Recently made names, so that equal names built close together (the
// thousands of "Item" tags of one file) share one buffer. Direct mapped and
// fixed in size: old entries are simply replaced.
struct NameCache {
    static constexpr std::size_t Slots = 512;
    TBexName Entries[Slots];
};

std::size_t HashBytes(QByteArrayView bytes) {
    std::size_t hash = 2166136261u;
    for (char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

} // namespace

TBexName::Rep *TBexName::Intern(QByteArrayView bytes) {
    const qsizetype length = std::min(bytes.size(), MaxNameLength);
    if (length == 0)
        return nullptr;
    bytes = bytes.first(length);
    thread_local NameCache cache;
    TBexName &slot = cache.Entries[HashBytes(bytes) % NameCache::Slots];
    if (slot.FRep && slot.View() == bytes) {
        slot.FRep->Refs.fetch_add(1, std::memory_order_relaxed);
        return slot.FRep;
    }
    void *memory = std::malloc(offsetof(Rep, Chars) + static_cast<std::size_t>(length) + 1);
    if (!memory)
        throw std::bad_alloc();
    Rep *rep = new (memory) Rep;
    rep->Refs.store(1, std::memory_order_relaxed);
    rep->Length = static_cast<std::uint8_t>(length);
    std::memcpy(rep->Chars, bytes.data(), static_cast<std::size_t>(length));
    rep->Chars[length] = '\0';
    slot = TBexName(rep); // the cache holds its own reference
    rep->Refs.fetch_add(1, std::memory_order_relaxed);
    return rep;
}

void TBexName::Release(Rep *rep) {
    if (rep && rep->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        rep->~Rep();
        std::free(rep);
    }
}

TBexName::TBexName(QByteArrayView bytes) : FRep(Intern(bytes)) {}

TBexName::TBexName(const TBexName &other) noexcept : FRep(other.FRep) {
    if (FRep)
        FRep->Refs.fetch_add(1, std::memory_order_relaxed);
}

TBexName &TBexName::operator=(const TBexName &other) noexcept {
    if (other.FRep)
        other.FRep->Refs.fetch_add(1, std::memory_order_relaxed);
    Release(FRep);
    FRep = other.FRep;
    return *this;
}

TBexName &TBexName::operator=(TBexName &&other) noexcept {
    if (this != &other) {
        Release(FRep);
        FRep = other.FRep;
        other.FRep = nullptr;
    }
    return *this;
}

TBexName::~TBexName() {
    Release(FRep);
}

TBexName TBexName::FromText(QAnyStringView text) {
    const TBexNameKey key(text);
    return TBexName(key.View());
}

QString TBexName::Text() const {
    return FRep ? fromWindows1252(Data(), Size()) : QString();
}

// ---------------------------------------------------------------------------
// TBexNameCache

namespace {
constexpr std::uint32_t ReferenceBatch = 4096;
}

TBexNameCache::~TBexNameCache() {
    for (Entry &entry : FEntries)
        if (entry.Rep && entry.Rep->Refs.fetch_sub(entry.Reserved, std::memory_order_acq_rel) ==
                             entry.Reserved) {
            entry.Rep->~Rep();
            std::free(entry.Rep);
        }
}

TBexName TBexNameCache::Make(QByteArrayView bytes) {
    const qsizetype length = std::min(bytes.size(), MaxNameLength);
    if (length == 0)
        return TBexName();
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    // Length, first, middle and last byte tell the names of one file apart
    // well; two entries per set, the one used last in front, so that two
    // names alternating in the same set do not push each other out.
    const std::uint32_t key = static_cast<std::uint32_t>(length) | std::uint32_t(data[0]) << 8 |
                              std::uint32_t(data[length / 2]) << 16 |
                              std::uint32_t(data[length - 1]) << 24;
    constexpr std::size_t Sets = Slots / 2;
    Entry *set = &FEntries[((key * 0x9E3779B1u) >> 16) % Sets * 2];
    auto matches = [&](const Entry &entry) {
        return entry.Rep && entry.Rep->Length == length &&
               std::memcmp(entry.Rep->Chars, data, static_cast<std::size_t>(length)) == 0;
    };
    if (!matches(set[0])) {
        if (matches(set[1])) {
            std::swap(set[0], set[1]);
        } else {
            Entry &old = set[1];
            if (old.Rep &&
                old.Rep->Refs.fetch_sub(old.Reserved, std::memory_order_acq_rel) == old.Reserved) {
                old.Rep->~Rep();
                std::free(old.Rep);
            }
            old = set[0];
            TBexName::Rep *rep = TBexName::Intern(bytes.first(length));
            // Intern's own reference counts as the first of the batch.
            rep->Refs.fetch_add(ReferenceBatch - 1, std::memory_order_relaxed);
            set[0].Rep = rep;
            set[0].Reserved = ReferenceBatch;
        }
    }
    Entry &entry = set[0];
    // The cache always keeps one reference itself, so the name it compares
    // with stays alive.
    if (--entry.Reserved == 0) {
        entry.Rep->Refs.fetch_add(ReferenceBatch, std::memory_order_relaxed);
        entry.Reserved = ReferenceBatch;
    }
    return TBexName(entry.Rep);
}

bool SameTextAscii(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    const char *x = a.data();
    const char *y = b.data();
    for (qsizetype i = 0; i < a.size(); ++i) {
        char c = x[i];
        char d = y[i];
        if (c == d)
            continue;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        if (d >= 'A' && d <= 'Z')
            d = static_cast<char>(d + 32);
        if (c != d)
            return false;
    }
    return true;
}

TBexNameKey::TBexNameKey(QAnyStringView name) {
    // Pure ASCII text is the same in every encoding the program uses.
    bool handled = false;
    name.visit([&](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>) {
            if (view.size() <= qsizetype(sizeof(FBuffer))) {
                for (qsizetype i = 0; i < view.size(); ++i) {
                    const char16_t c = view[i].unicode();
                    if (c >= 0x80)
                        return;
                    FBuffer[i] = static_cast<char>(c);
                }
                FView = QByteArrayView(FBuffer, view.size());
                handled = true;
            }
        } else {
            const char *data = reinterpret_cast<const char *>(view.data());
            for (qsizetype i = 0; i < view.size(); ++i)
                if (static_cast<unsigned char>(data[i]) >= 0x80)
                    return;
            FView = QByteArrayView(data, view.size());
            handled = true;
        }
    });
    if (!handled) {
        FStorage = toWindows1252(name.toString());
        FView = FStorage;
    }
}

} // namespace korvane
