#include "storage/bexname.h"

#include "common/windows1252.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvane {

namespace {

constexpr qsizetype MaxNameLength = 255;

} // namespace

constinit const TBexName::Rep *TBexName::FPermanent[TBexName::MaxPermanent + 1] = {};
constinit std::atomic<TBexName::Rep *const *> TBexName::FDirectory[TBexName::Chunks] = {};

namespace {

// The program's names: the permanent ones by their bytes, and the numbers of
// counted names that are free to be given out again. More different names
// than MaxPermanent are no longer interned for good: a file made up of ever
// new names must not fill the memory with them.
struct NameTable {
    std::mutex Lock;
    std::unordered_map<std::string_view, std::uint32_t> Permanent;
    std::vector<std::uint32_t> FreeIds;
    std::uint32_t NextCountedId = 0; // set below
};

NameTable &nameTable() {
    // Never freed, like the names it holds.
    static NameTable *const table = new NameTable;
    return *table;
}

} // namespace

std::uint32_t TBexName::Intern(QByteArrayView bytes) {
    NameTable &table = nameTable();
    const auto length = static_cast<std::size_t>(bytes.size());
    const std::lock_guard lock(table.Lock);
    const auto found = table.Permanent.find(std::string_view(bytes.data(), length));
    if (found != table.Permanent.end())
        return found->second;

    const bool permanent = table.Permanent.size() < MaxPermanent;
    std::uint32_t id;
    if (permanent) {
        id = static_cast<std::uint32_t>(table.Permanent.size()) + 1;
    } else if (!table.FreeIds.empty()) {
        id = table.FreeIds.back();
    } else {
        if (table.NextCountedId == 0)
            table.NextCountedId = MaxPermanent + 1;
        if ((table.NextCountedId - (MaxPermanent + 1)) >> ChunkBits >= Chunks)
            throw std::bad_alloc();
        id = table.NextCountedId;
    }
    Rep **slot = permanent ? const_cast<Rep **>(&FPermanent[id]) : CountedSlot(id);
    void *memory = std::malloc(offsetof(Rep, Chars) + length + 1);
    if (!memory)
        throw std::bad_alloc();
    Rep *rep = new (memory) Rep;
    rep->Refs.store(1, std::memory_order_relaxed);
    rep->Length = static_cast<std::uint8_t>(length);
    rep->HasDot = bytes.contains('.');
    std::memcpy(rep->Chars, bytes.data(), length);
    rep->Chars[length] = '\0';
    *slot = rep;

    // Only now that nothing can fail any more is the number taken.
    if (permanent)
        table.Permanent.emplace(std::string_view(rep->Chars, length), id);
    else if (!table.FreeIds.empty() && table.FreeIds.back() == id)
        table.FreeIds.pop_back();
    else
        ++table.NextCountedId;
    return id;
}

TBexName::Rep **TBexName::CountedSlot(std::uint32_t id) {
    const std::uint32_t counted = id - (MaxPermanent + 1);
    std::atomic<Rep *const *> &entry = FDirectory[counted >> ChunkBits];
    auto *chunk = const_cast<Rep **>(entry.load(std::memory_order_relaxed));
    if (!chunk) {
        chunk = new Rep *[std::size_t(1) << ChunkBits]();
        entry.store(chunk, std::memory_order_release);
    }
    return &chunk[counted & ((1u << ChunkBits) - 1)];
}

void TBexName::ReleaseCounted(std::uint32_t id) {
    Rep *rep = const_cast<Rep *>(RepOf(id));
    if (rep->Refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    NameTable &table = nameTable();
    {
        const std::lock_guard lock(table.Lock);
        *CountedSlot(id) = nullptr;
        table.FreeIds.push_back(id);
    }
    rep->~Rep();
    std::free(rep);
}

TBexName::TBexName(QByteArrayView bytes) {
    thread_local TBexNameCache cache;
    *this = cache.Make(bytes);
}

TBexName TBexName::FromText(QAnyStringView text) {
    const TBexNameKey key(text);
    return TBexName(key.View());
}

QString TBexName::Text() const {
    return FId ? fromWindows1252(Data(), Size()) : QString();
}

// ---------------------------------------------------------------------------
// TBexNameCache

TBexName TBexNameCache::Make(QByteArrayView bytes) {
    const auto length = static_cast<std::uint32_t>(std::min(bytes.size(), MaxNameLength));
    if (length == 0)
        return TBexName();
    const Key key = KeyOf(bytes.data(), length);
    const std::uint64_t hash =
        (key.A ^ (key.B * 0xC2B2AE3D27D4EB4Full) ^ key.Length) * 0x9E3779B97F4A7C15ull;
    Entry &entry = FEntries[hash >> (64 - SlotBits)];
    if (entry.Id && entry.Words == key &&
        (length <= 16 || std::memcmp(TBexName::RepOf(entry.Id)->Chars, bytes.data(), length) == 0))
        return TBexName(entry.Id);
    const std::uint32_t id = TBexName::Intern(bytes.first(length));
    if (TBexName::IsPermanent(id)) {
        entry.Words = key;
        entry.Id = id;
    }
    return TBexName(id);
}

TBexName TBexNameCache::MakeAndHint(QByteArrayView bytes, Hint &hint) {
    TBexName name = Make(bytes);
    if (name.FId && TBexName::IsPermanent(name.FId) && name.Size() <= 16) {
        hint.Words = KeyOf(name.Data(), static_cast<std::uint32_t>(name.Size()));
        hint.Id = name.FId;
    }
    return name;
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
