#include "storage/bexcollection.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <unordered_map>

namespace korvane {

EBexError::EBexError(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

// ---------------------------------------------------------------------------
// TBexItemList

TBexItemList::~TBexItemList() {
    Reset();
}

void TBexItemList::Reset() {
    FreeHeapPart();
    FBits = 0;
}

void TBexItemList::FreeHeapPart() {
    if (!(FBits & HeapBit))
        return;
    if (FBits & ArenaBit)
        TBexNodeArena::Release(HeapPart());
    else
        std::free(HeapPart());
}

TBexItemList::Heap *TBexItemList::Grow(std::uint32_t capacity) {
    const std::uint32_t count = static_cast<std::uint32_t>(Count());
    const std::size_t size = sizeof(Heap) + sizeof(Item) * std::max<std::uint32_t>(capacity, 1);
    // While a tree is read, its lists go into the reader's arena with its items.
    std::uintptr_t marks = HeapBit | ArenaBit;
    void *memory = TBexNodeArena::FActive ? TBexNodeArena::FActive->Allocate(size) : nullptr;
    if (!memory) {
        marks = HeapBit;
        memory = std::malloc(size);
        if (!memory)
            throw std::bad_alloc();
    }
    auto *heap = static_cast<Heap *>(memory);
    heap->Count = count;
    heap->Capacity = capacity;
    if (count)
        std::memcpy(heap->Items(), Data(), sizeof(Item) * count);
    FreeHeapPart();
    FBits = reinterpret_cast<std::uintptr_t>(heap) | marks;
    return heap;
}

void TBexItemList::AppendSlow(Item item) {
    Heap *heap = (FBits & HeapBit) ? HeapPart() : nullptr;
    if (!heap || heap->Count == heap->Capacity) {
        const std::uint32_t count = static_cast<std::uint32_t>(Count());
        if (count >= std::numeric_limits<std::uint32_t>::max() / 2)
            throw std::bad_alloc();
        heap = Grow(count < 4 ? 4 : count + count / 2);
    }
    heap->Items()[heap->Count++] = item;
}

void TBexItemList::Insert(int index, Item item) {
    Append(nullptr); // always leaves a heap array
    Item *data = Data();
    const int count = Count();
    std::memmove(data + index + 1, data + index, sizeof(Item) * (count - 1 - index));
    data[index] = item;
}

void TBexItemList::RemoveAt(int index) {
    if (!(FBits & HeapBit)) {
        FBits = 0;
        return;
    }
    Heap *heap = HeapPart();
    std::memmove(heap->Items() + index, heap->Items() + index + 1,
                 sizeof(Item) * (heap->Count - 1 - index));
    --heap->Count;
}

// ---------------------------------------------------------------------------
// TBexNodeArena

namespace {

// Blocks are aligned to their size, so an item finds its block from its own
// address.
constexpr std::size_t BlockSize = 64 * 1024;
// Blocks are taken from the heap several at a time, in a slab: a block
// allocated alone would need as much again of address space for its
// alignment, and the heap would touch pages of those gaps for its own
// bookkeeping. An arena starts with a slab of one block (small trees stay
// small) and doubles the slab up to this many blocks (the alignment costs
// one block of address space per slab, never touched).
constexpr std::uint32_t MaxSlabBlocks = 8;
// Held by the arena while it still fills a block, so that items freed early
// cannot make the count reach zero.
constexpr std::int64_t ArenaHold = std::int64_t(1) << 40;

} // namespace

thread_local constinit TBexNodeArena *TBexNodeArena::FActive = nullptr;
thread_local constinit void *TBexCollectionItem::FArenaPlacement = nullptr;

// The head of every block. The first block of a slab also counts the blocks
// of its slab that are still in use (or not yet handed out); the slab goes
// back to the heap with the last of them.
struct TBexNodeArena::Block {
    std::atomic<std::int64_t> Live{ArenaHold};
    Block *Slab = nullptr;
    void *SlabMemory = nullptr; // as the heap gave it
    std::atomic<std::uint32_t> SlabBlocksInUse{0};
};

namespace {
// Room for the head, keeping the items 16-byte aligned.
constexpr std::size_t BlockHeader = 32;
} // namespace

TBexNodeArena::~TBexNodeArena() {
    Retire();
    // Blocks of the last slab that were never handed out.
    if (FSlab && FSlabNext < FSlabBlocks)
        DropSlabBlocks(FSlab, FSlabBlocks - FSlabNext);
}

TBexNodeArena::Scope::Scope(TBexNodeArena &arena) : FPrevious(FActive) {
    FActive = &arena;
}

TBexNodeArena::Scope::~Scope() {
    FActive = FPrevious;
}

void TBexNodeArena::DropSlabBlocks(Block *slab, std::uint32_t count) {
    if (slab->SlabBlocksInUse.fetch_sub(count, std::memory_order_acq_rel) == count) {
        void *memory = slab->SlabMemory;
        slab->~Block();
        std::free(memory);
    }
}

void TBexNodeArena::Retire() {
    if (!FBlock)
        return;
    const std::int64_t drop = ArenaHold - FPlaced;
    if (FBlock->Live.fetch_sub(drop, std::memory_order_acq_rel) == drop)
        DropSlabBlocks(FBlock->Slab, 1);
    FBlock = nullptr;
    FNext = FEnd = 0;
    FPlaced = 0;
}

void *TBexNodeArena::AllocateInNewBlock(std::size_t size) {
    Retire();
    if (!FSlab || FSlabNext == FSlabBlocks) {
        const std::uint32_t blocks = FSlab ? std::min(FSlabBlocks * 2, MaxSlabBlocks) : 1;
        // Not an aligned allocation: its request is larger than the memory
        // it keeps, so a freed slab would never fit the next one and the
        // heap would grow by a slab each time. A plain request of always the
        // same size fits where the last slab was; the blocks are aligned
        // inside it.
        void *memory = std::malloc((blocks + 1) * BlockSize);
        if (!memory)
            throw std::bad_alloc();
        const auto first = (reinterpret_cast<std::uintptr_t>(memory) + BlockSize - 1) &
                           ~(std::uintptr_t(BlockSize) - 1);
        // Every block of the previous slab has been handed out by now.
        FSlab = new (reinterpret_cast<void *>(first)) Block;
        FSlab->SlabMemory = memory;
        FSlab->SlabBlocksInUse.store(blocks, std::memory_order_relaxed);
        FSlabBlocks = blocks;
        FSlabNext = 0;
    }
    static_assert(sizeof(Block) <= BlockHeader);
    const auto start = reinterpret_cast<std::uintptr_t>(FSlab) + FSlabNext * BlockSize;
    FBlock = FSlabNext == 0 ? FSlab : new (reinterpret_cast<void *>(start)) Block;
    FBlock->Slab = FSlab;
    ++FSlabNext;
    FEnd = start + BlockSize;
    FNext = start + BlockHeader + size;
    FPlaced = 1;
    return reinterpret_cast<void *>(start + BlockHeader);
}

bool TBexNodeArena::Holds(const void *memory) const {
    const auto at = reinterpret_cast<std::uintptr_t>(memory);
    return FBlock && at >= reinterpret_cast<std::uintptr_t>(FBlock) && at < FEnd;
}

void TBexNodeArena::Release(void *memory) {
    auto *block = reinterpret_cast<Block *>(reinterpret_cast<std::uintptr_t>(memory) &
                                            ~(std::uintptr_t(BlockSize) - 1));
    if (block->Live.fetch_sub(1, std::memory_order_acq_rel) == 1)
        DropSlabBlocks(block->Slab, 1);
}

// ---------------------------------------------------------------------------
// TBexCollectionItem

void TBexCollectionItem::operator delete(void *memory) noexcept {
    if (!memory)
        return;
    if (TBexNodeArena::FActive && TBexNodeArena::FActive->Holds(memory)) {
        FArenaPlacement = nullptr;
        TBexNodeArena::Release(memory);
    } else {
        ::operator delete(memory);
    }
}

void TBexCollectionItem::operator delete(TBexCollectionItem *item,
                                         std::destroying_delete_t) noexcept {
    if (!item)
        return;
    const bool inArena = item->FItemFlags & InArena;
    void *memory = dynamic_cast<void *>(item); // the whole object, not only this part
    item->~TBexCollectionItem();
    if (inArena)
        TBexNodeArena::Release(memory);
    else
        ::operator delete(memory);
}

namespace {

// The change counters of items that count beyond what the item holds.
struct IgnoreCounts {
    std::mutex Lock;
    std::unordered_map<const TBexCollectionItem *, std::uint32_t> Counts;
};

IgnoreCounts &ignoreCounts() {
    static IgnoreCounts *const counts = new IgnoreCounts; // used until the very end
    return *counts;
}

} // namespace

TBexCollectionItem::~TBexCollectionItem() {
    if (FCollection && !(FItemFlags & PartOfOwner))
        FCollection->Detach(this, true);
    if (FIgnoreChange == IgnoreOverflow) {
        IgnoreCounts &table = ignoreCounts();
        const std::lock_guard lock(table.Lock);
        table.Counts.erase(this);
    }
}

void TBexCollectionItem::SetCollection(TBexCollection *collection) {
    if (collection == FCollection || (FItemFlags & PartOfOwner))
        return;
    if (collection && !collection->CanAdd(this))
        return;
    if (FCollection)
        FCollection->Detach(this, true);
    if (collection)
        collection->Add(std::unique_ptr<TBexCollectionItem>(this));
}

void TBexCollectionItem::IgnoreChange(bool on) {
    if (FIgnoreChange < IgnoreOverflow - 1 && on) {
        ++FIgnoreChange;
        return;
    }
    if (FIgnoreChange < IgnoreOverflow) {
        if (on) { // the count moves to the table
            IgnoreCounts &table = ignoreCounts();
            const std::lock_guard lock(table.Lock);
            table.Counts[this] = IgnoreOverflow;
            FIgnoreChange = IgnoreOverflow;
        } else if (FIgnoreChange > 0) {
            --FIgnoreChange;
        }
        return;
    }
    IgnoreCounts &table = ignoreCounts();
    const std::lock_guard lock(table.Lock);
    const auto found = table.Counts.find(this);
    if (on) {
        if (found->second == std::numeric_limits<std::uint32_t>::max())
            throw EBexError(
                QCoreApplication::translate("Korvane", "FIgnoreChange-Puffer ist voll"));
        ++found->second;
    } else if (--found->second < IgnoreOverflow) { // the count moves back
        FIgnoreChange = static_cast<std::uint8_t>(found->second);
        table.Counts.erase(found);
    }
}

int TBexCollectionItem::GetIndex() const {
    if (!FCollection || (FItemFlags & PartOfOwner))
        return -1;
    return FCollection->IndexOf(this);
}

void TBexCollectionItem::SetIndex(int newIndex) {
    if (!FCollection || (FItemFlags & PartOfOwner))
        return;
    TBexCollection *collection = FCollection;
    const int oldIndex = collection->IndexOf(this);
    if (oldIndex < 0) {
        FCollection = nullptr;
        throw EBexError(QCoreApplication::translate(
            "Korvane", "Verbindung zwischen Collection und Item ist abgerissen"));
    }
    if (newIndex == oldIndex)
        return;
    if (!collection->ValidIndex(newIndex))
        throw EBexError(QCoreApplication::translate("Korvane", "Ungültiger Index"));
    collection->MoveRange(oldIndex, 1, newIndex);
}

void TBexCollectionItem::NotifyChange(TBexCollectionItem *item) {
    if (FIgnoreChange == 0 && FCollection)
        FCollection->NotifyChange(item);
}

int TBexCollectionItem::Compare(const TBexCollectionItem &) const {
    throw EBexError(QCoreApplication::translate(
        "Korvane", "Die Methode Compare von TBexCollectionItem darf nicht aufgerufen werden!"));
}

// ---------------------------------------------------------------------------
// TBexCollection

TBexCollection::~TBexCollection() {
    FreeQuiet();
}

void TBexCollection::FreeQuiet() {
    for (int i = FItems.Count() - 1; i >= 0; --i) {
        TBexCollectionItem *item = FItems[i];
        if (item) {
            item->FCollection = nullptr;
            delete item;
        }
    }
    FItems.Reset();
}

int TBexCollection::IndexOf(const TBexCollectionItem *item) const {
    const auto *data = FItems.Data();
    for (int i = 0; i < FItems.Count(); ++i)
        if (data[i] == item)
            return i;
    return -1;
}

int TBexCollection::ClampIndex(int index) const {
    if (Count() == 0)
        return -1;
    return std::clamp(index, 0, Count() - 1);
}

TBexCollectionItem *TBexCollection::Add(std::unique_ptr<TBexCollectionItem> item) {
    return Insert(Count(), std::move(item));
}

TBexCollectionItem *TBexCollection::Insert(int index, std::unique_ptr<TBexCollectionItem> item) {
    if (!item || !CanAdd(item.get()))
        return nullptr;
    if (item->FCollection && !(item->FItemFlags & PartOfOwner))
        item->FCollection->Detach(item.get(), true);
    index = std::clamp(index, 0, Count());
    TBexCollectionItem *raw = item.get();
    BeforeAdd(raw);
    if (index == Count())
        FItems.Append(raw);
    else
        FItems.Insert(index, raw);
    raw->FCollection = this;
    item.release();
    AfterAdd(raw);
    return raw;
}

void TBexCollection::AddEmptySlot() {
    FItems.Append(nullptr);
}

void TBexCollection::Detach(TBexCollectionItem *item, bool withHooks) {
    const int index = IndexOf(item);
    if (index < 0) {
        item->FCollection = nullptr;
        return;
    }
    if (withHooks)
        BeforeRemove(item);
    FItems.RemoveAt(index);
    item->FCollection = nullptr;
    if (withHooks)
        AfterRemove(item, index);
}

std::unique_ptr<TBexCollectionItem> TBexCollection::Extract(int index) {
    if (!ValidIndex(index))
        throw EBexError(QCoreApplication::translate("Korvane", "Ungültiger Index"));
    TBexCollectionItem *item = FItems[index];
    if (!item) {
        FItems.RemoveAt(index);
        return nullptr;
    }
    Detach(item, true);
    return std::unique_ptr<TBexCollectionItem>(item);
}

void TBexCollection::Delete(int index) {
    Extract(index).reset();
}

void TBexCollection::Clear() {
    for (int i = Count() - 1; i >= 0; --i) {
        if (i >= Count())
            continue; // a hook removed more than one item
        TBexCollectionItem *item = FItems[i];
        if (item)
            delete item; // detaches itself
        else
            FItems.RemoveAt(i);
    }
    FItems.Reset();
}

void TBexCollection::SetCount(int count) {
    count = std::max(count, 0);
    while (Count() > count)
        Delete(Count() - 1);
    while (Count() < count)
        AddEmptySlot();
}

void TBexCollection::MoveRange(int from, int count, int to) {
    if (count <= 0 || from == to)
        return;
    if (!ValidIndex(from) || !ValidIndex(from + count - 1) || !ValidIndex(to) ||
        !ValidIndex(to + count - 1))
        throw EBexError(QCoreApplication::translate("Korvane", "Ungültiger Index"));
    auto *data = FItems.Data();
    const int first = std::min(from, to);
    const int last = std::max(from, to) + count; // exclusive
    if (from < to)
        std::rotate(data + from, data + from + count, data + to + count);
    else
        std::rotate(data + to, data + from, data + from + count);
    for (int i = first; i < last; ++i)
        if (data[i])
            data[i]->Changed();
}

void TBexCollection::SetSorted(bool sorted) {
    if (sorted)
        FItemFlags |= SortedCollection;
    else
        FItemFlags &= ~SortedCollection;
    if (sorted)
        Sort();
}

void TBexCollection::Sort() {
    auto *data = FItems.Data();
    std::stable_sort(data, data + Count(),
                     [this](const TBexCollectionItem *a, const TBexCollectionItem *b) {
                         if (!a || !b)
                             return a && !b; // empty slots go last
                         return CompareItems(a, b) < 0;
                     });
    Changed();
}

void TBexCollection::RemoveDuplicates() {
    for (int i = Count() - 1; i > 0; --i) {
        TBexCollectionItem *item = Items(i);
        if (!item)
            continue;
        for (int j = 0; j < i; ++j) {
            TBexCollectionItem *earlier = Items(j);
            if (earlier && CompareItems(earlier, item) == 0) {
                Delete(i);
                break;
            }
        }
    }
}

void TBexCollection::BeginUpdate(int reason) {
    if (reason >= 0 && reason < 16)
        FAux16 = static_cast<std::uint16_t>(FAux16 | (1u << reason));
}

void TBexCollection::EndUpdate(int reason) {
    if (reason >= 0 && reason < 16)
        FAux16 = static_cast<std::uint16_t>(FAux16 & ~(1u << reason));
}

bool TBexCollection::ContainsCollection(const TBexCollection *collection) const {
    if (collection == this)
        return true;
    for (int i = 0; i < Count(); ++i) {
        const TBexCollectionItem *child = Items(i);
        if (child && child->IsCollection() &&
            static_cast<const TBexCollection *>(child)->ContainsCollection(collection))
            return true;
    }
    return false;
}

bool TBexCollection::CanAdd(const TBexCollectionItem *item) const {
    // A collection never takes itself or one that contains it: one that
    // holds this collection somewhere below is met on the way up from here
    // (the parts of an object, such as a tag's attribute list, do not count
    // as its contents).
    if (!item || !item->IsCollection())
        return true;
    for (const TBexCollectionItem *at = this; at; at = at->FCollection) {
        if (at == item)
            return false;
        if (at->FItemFlags & PartOfOwner)
            break;
    }
    return true;
}
bool TBexCollection::CanRemove(const TBexCollectionItem *) const {
    return true;
}
void TBexCollection::BeforeAdd(TBexCollectionItem *) {}
void TBexCollection::AfterAdd(TBexCollectionItem *) {
    Changed();
}
void TBexCollection::BeforeRemove(TBexCollectionItem *) {}
void TBexCollection::AfterRemove(TBexCollectionItem *, int) {
    Changed();
}
int TBexCollection::CompareItems(const TBexCollectionItem *, const TBexCollectionItem *) const {
    return 0;
}

} // namespace korvane
