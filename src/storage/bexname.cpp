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

namespace korvane {

namespace {

constexpr qsizetype MaxNameLength = 255;

// More different names than this are no longer interned for good: a file
// made up of ever new names must not fill the memory with them.
constexpr std::size_t MaxPermanentNames = 16384;

} // namespace

TBexName::Rep *TBexName::Intern(QByteArrayView bytes) {
    struct Table {
        std::mutex Lock;
        std::unordered_map<std::string_view, Rep *> Names;
    };
    // Never freed, like the names it holds.
    static Table *const table = new Table;
    const auto length = static_cast<std::size_t>(bytes.size());
    auto make = [&](bool permanent) {
        void *memory = std::malloc(offsetof(Rep, Chars) + length + 1);
        if (!memory)
            throw std::bad_alloc();
        Rep *rep = new (memory) Rep;
        rep->Refs.store(1, std::memory_order_relaxed);
        rep->Length = static_cast<std::uint8_t>(length);
        rep->Permanent = permanent;
        rep->HasDot = bytes.contains('.');
        std::memcpy(rep->Chars, bytes.data(), length);
        rep->Chars[length] = '\0';
        return rep;
    };
    const std::lock_guard lock(table->Lock);
    const auto found = table->Names.find(std::string_view(bytes.data(), length));
    if (found != table->Names.end())
        return found->second;
    if (table->Names.size() >= MaxPermanentNames)
        return make(false);
    Rep *rep = make(true);
    table->Names.emplace(std::string_view(rep->Chars, length), rep);
    return rep;
}

void TBexName::ReleaseCounted(Rep *rep) {
    if (rep->Refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        rep->~Rep();
        std::free(rep);
    }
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
    return FRep ? fromWindows1252(Data(), Size()) : QString();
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
    if (entry.Rep && entry.Words == key &&
        (length <= 16 || std::memcmp(entry.Rep->Chars, bytes.data(), length) == 0))
        return TBexName(entry.Rep);
    TBexName::Rep *rep = TBexName::Intern(bytes.first(length));
    if (rep->Permanent) {
        entry.Words = key;
        entry.Rep = rep;
    }
    return TBexName(rep);
}

TBexName TBexNameCache::MakeAndHint(QByteArrayView bytes, Hint &hint) {
    TBexName name = Make(bytes);
    if (name.FRep && name.FRep->Permanent && name.Size() <= 16) {
        hint.Words = KeyOf(name.Data(), static_cast<std::uint32_t>(name.Size()));
        hint.Rep = name.FRep;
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
