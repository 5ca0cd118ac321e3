#pragma once

#include "storage/bexname.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>

namespace korvane {

// Error raised by the tag tree, its encoders and the registries. The message
// is the text shown to the user.
class EBexError : public std::exception {
public:
    explicit EBexError(QString message);
    const QString &Message() const { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

class TBexCollection;

// Compact growable array of item pointers, one pointer wide: a list of one
// (present) item holds it inline, so the many small lists of a large tree need
// no allocation of their own; longer lists, and lists with empty slots, keep
// count and capacity in front of their heap array.
class TBexItemList {
public:
    using Item = class TBexCollectionItem *;
    TBexItemList() = default;
    TBexItemList(const TBexItemList &) = delete;
    TBexItemList &operator=(const TBexItemList &) = delete;
    ~TBexItemList();

    int Count() const {
        if (!(FBits & HeapBit))
            return FBits != 0 ? 1 : 0;
        return static_cast<int>(HeapPart()->Count);
    }
    Item *Data() { return (FBits & HeapBit) ? HeapPart()->Items() : &FInline; }
    Item const *Data() const { return (FBits & HeapBit) ? HeapPart()->Items() : &FInline; }
    Item &operator[](int i) { return Data()[i]; }
    Item operator[](int i) const { return Data()[i]; }
    void Reserve(std::uint32_t capacity) {
        // One item fits inline.
        if (capacity > 1 && (!(FBits & HeapBit) || capacity > HeapPart()->Capacity))
            Grow(capacity);
    }
    void Append(Item item) {
        if (FBits == 0 && item) {
            FInline = item;
        } else if (Heap *heap = HeapPart(); (FBits & HeapBit) && heap->Count < heap->Capacity) {
            heap->Items()[heap->Count++] = item;
        } else {
            AppendSlow(item);
        }
    }
    void Insert(int index, Item item);
    void RemoveAt(int index);
    void Reset(); // releases the storage, does not free items

private:
    struct Heap { // followed by Capacity items
        std::uint32_t Count;
        std::uint32_t Capacity;
        Item *Items() { return reinterpret_cast<Item *>(this + 1); }
    };
    // Items and arrays are aligned, which leaves the low bits of the pointer
    // free for marks: HeapBit, an array follows; ArenaBit, the array lies in
    // a TBexNodeArena (lists made by the tree reader).
    static constexpr std::uintptr_t HeapBit = 1;
    static constexpr std::uintptr_t ArenaBit = 2;
    Heap *HeapPart() const { return reinterpret_cast<Heap *>(FBits & ~(HeapBit | ArenaBit)); }
    void FreeHeapPart();
    Heap *Grow(std::uint32_t capacity);
    void AppendSlow(Item item);

    union {
        std::uintptr_t FBits = 0; // 0: empty; HeapBit set: Heap; else one item
        Item FInline;
    };
};

// An object that belongs to at most one collection. Freeing it removes it
// from its collection first. Change notifications travel from an item to its
// collection and upwards until they reach an item that ignores changes.
class TBexCollectionItem {
public:
    TBexCollectionItem() {
        if (FArenaPlacement == this) {
            FItemFlags = InArena;
            FArenaPlacement = nullptr;
        }
    }
    TBexCollectionItem(const TBexCollectionItem &) = delete;
    TBexCollectionItem &operator=(const TBexCollectionItem &) = delete;
    virtual ~TBexCollectionItem();

    // The collection holding this item (or, for a part object such as the
    // attribute list of a tag, the object it belongs to); none when alone.
    TBexCollection *Collection() const { return FCollection; }
    // Moves the item to the end of another collection (none: detaches it;
    // ownership then passes to the caller).
    void SetCollection(TBexCollection *collection);

    bool IsChangeIgnored() const { return FIgnoreChange != 0; }
    // on: counts up (fails with "FIgnoreChange-Puffer ist voll" at
    // 4294967295); off: counts down, never below 0.
    void IgnoreChange(bool on);

    // Position in the collection, -1 without one.
    int GetIndex() const;
    // Moves the item inside its collection; the items in between shift by
    // one and every moved item is notified. Fails with "Ungültiger Index".
    void SetIndex(int newIndex);

    // Reports a change of this item upwards.
    void Changed() { NotifyChange(this); }
    // Passes the change of item on to the collection unless changes are
    // ignored here. Override to react to changes below.
    virtual void NotifyChange(TBexCollectionItem *item);
    // Order of two items; plain items cannot be compared (raises an error).
    virtual int Compare(const TBexCollectionItem &other) const;

    // Items come from the heap, or from the blocks of a TBexNodeArena while
    // one is active on the thread (the tree reader). Freeing an item gives
    // its memory back to wherever it came from.
    static void *operator new(std::size_t size);
    static void operator delete(void *memory) noexcept; // a constructor failed
    static void operator delete(TBexCollectionItem *item, std::destroying_delete_t) noexcept;

    // What an item is, asked without a dynamic_cast on the tree's busy paths.
    bool IsCollection() const { return FItemFlags & CollectionKind; }
    bool IsBinaryAttribute() const { return FItemFlags & AttributeKind; }
    bool IsBinaryAttributeList() const { return FItemFlags & AttributeListKind; }
    bool IsBinaryTag() const { return FItemFlags & TagKind; }

protected:
    // Bit flags kept for the classes above; the kind bits are set by the
    // constructors of those classes.
    enum : std::uint8_t {
        PartOfOwner = 1,
        InArena = 2,
        CollectionKind = 4,
        AttributeKind = 8,
        AttributeListKind = 16,
        TagKind = 32,
        SortedCollection = 64,
        NullAttribute = 128
    };

private:
    friend class TBexCollection;
    friend class TBexNodeArena;
    // The memory handed out last by the thread's active arena; the item
    // constructed there marks itself as placed in the arena.
    static thread_local constinit void *FArenaPlacement;
    // The count goes on in a table of the program when it is larger than
    // fits here (IgnoreOverflow); nobody nests that deep but on purpose.
    static constexpr std::uint8_t IgnoreOverflow = 255;
    TBexCollection *FCollection = nullptr;

protected:
    // What follows fills one machine word, so that the many small items of a
    // large tree stay small: the name of the items that carry one (tags and
    // attributes; a 32-bit number), the change counter, the flags, and 16
    // bits the classes below keep for themselves (the update reasons of a
    // collection, part of the value of an attribute).
    TBexName FItemName;

private:
    std::uint8_t FIgnoreChange = 0;

protected:
    std::uint8_t FItemFlags = 0;
    std::uint16_t FAux16 = 0;
};

// Memory for the many small items of a tree being read: items are placed one
// after the other in large blocks instead of one heap allocation each. Only
// the thread that activates the arena (Scope) places items in it; a block
// goes back to the heap when its last item is freed, on any thread. The
// items outlive the arena.
class TBexNodeArena {
public:
    TBexNodeArena() = default;
    TBexNodeArena(const TBexNodeArena &) = delete;
    TBexNodeArena &operator=(const TBexNodeArena &) = delete;
    ~TBexNodeArena(); // gives up the unused rest of the current block

    // Places the items created on this thread during its lifetime in arena.
    class Scope {
    public:
        explicit Scope(TBexNodeArena &arena);
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        ~Scope();

    private:
        TBexNodeArena *FPrevious;
    };

    // Items created on this thread during its lifetime come from the heap
    // again: for objects that outlive the tree being read (they would keep
    // the arena's memory around them from going back).
    class Pause {
    public:
        Pause() : FPrevious(FActive) { FActive = nullptr; }
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;
        ~Pause() { FActive = FPrevious; }

    private:
        TBexNodeArena *FPrevious;
    };

private:
    friend class TBexCollectionItem;
    friend class TBexItemList;
    struct Block;
    static constexpr std::size_t MaxItem = 1024; // larger items take the heap
    // None when the item is too large.
    void *Allocate(std::size_t size) {
        if (size > MaxItem)
            return nullptr;
        // An item whose size is a multiple of 16 may need that alignment.
        const std::uintptr_t alignment = size % 16 == 0 ? 16 : 8;
        size = (size + 7) & ~std::size_t(7);
        const std::uintptr_t at = (FNext + alignment - 1) & ~(alignment - 1);
        if (at + size > FEnd)
            return AllocateInNewBlock(size);
        FNext = at + size;
        ++FPlaced;
        return reinterpret_cast<void *>(at);
    }
    void *AllocateInNewBlock(std::size_t size);
    bool Holds(const void *memory) const;
    static void Release(void *memory);
    static void DropSlabBlocks(Block *slab, std::uint32_t count);
    void Retire();

    static thread_local constinit TBexNodeArena *FActive;
    Block *FSlab = nullptr; // the blocks taken from the heap last
    std::uint32_t FSlabBlocks = 0;
    std::uint32_t FSlabNext = 0; // the next of them to hand out
    Block *FBlock = nullptr;
    std::uintptr_t FNext = 0; // free space of the current block
    std::uintptr_t FEnd = 0;
    std::int64_t FPlaced = 0; // items placed in the current block
};

inline void *TBexCollectionItem::operator new(std::size_t size) {
    if (TBexNodeArena *arena = TBexNodeArena::FActive)
        if (void *memory = arena->Allocate(size)) {
            FArenaPlacement = memory;
            return memory;
        }
    return ::operator new(size);
}

// An ordered list of items that it owns; itself an item, so collections nest.
// Empty slots (no item) are allowed.
class TBexCollection : public TBexCollectionItem {
public:
    TBexCollection() { FItemFlags |= CollectionKind; }
    ~TBexCollection() override; // frees the items

    int Count() const { return FItems.Count(); }
    // Item at index (0-based); none for an empty slot. No range check beyond
    // the debug assertion: use ValidIndex first for untrusted positions.
    TBexCollectionItem *Items(int index) const { return FItems[index]; }
    int IndexOf(const TBexCollectionItem *item) const;
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
    int ClampIndex(int index) const;

    // Appends (takes ownership). Returns the item, or none when the
    // collection refuses it (CanAdd), in which case the item is freed.
    TBexCollectionItem *Add(std::unique_ptr<TBexCollectionItem> item);
    TBexCollectionItem *Insert(int index, std::unique_ptr<TBexCollectionItem> item);
    void AddEmptySlot();
    // Removes the item at index and hands it to the caller.
    std::unique_ptr<TBexCollectionItem> Extract(int index);
    // Removes and frees the item at index.
    void Delete(int index);
    // Frees all items, from the last to the first.
    virtual void Clear();
    // Shrinking frees the items at the end, growing adds empty slots.
    void SetCount(int count);
    // Moves count items starting at from so that the first lands at to.
    void MoveRange(int from, int count, int to);

    // Sorting with CompareItems (stable). Setting the flag sorts.
    bool Sorted() const { return FItemFlags & SortedCollection; }
    void SetSorted(bool sorted);
    void Sort();
    // Removes (frees) every item that compares equal to an earlier one.
    void RemoveDuplicates();

    // The set of update reasons (0..15) in progress: BeginUpdate adds one,
    // EndUpdate removes it.
    void BeginUpdate(int reason);
    void EndUpdate(int reason);
    bool IsUpdating(int reason) const { return (FAux16 >> reason) & 1u; }

    // True when collection is this one or lies anywhere below it.
    bool ContainsCollection(const TBexCollection *collection) const;

protected:
    virtual bool CanAdd(const TBexCollectionItem *item) const;
    virtual bool CanRemove(const TBexCollectionItem *item) const;
    virtual void BeforeAdd(TBexCollectionItem *item);
    virtual void AfterAdd(TBexCollectionItem *item); // calls Changed
    virtual void BeforeRemove(TBexCollectionItem *item);
    virtual void AfterRemove(TBexCollectionItem *item, int index); // calls Changed
    virtual int CompareItems(const TBexCollectionItem *a, const TBexCollectionItem *b) const;

    // For readers that build large trees: appends without hooks or
    // notifications. The item must not belong to a collection.
    void AppendQuiet(TBexCollectionItem *item) {
        FItems.Append(item);
        item->FCollection = this;
    }
    void ReserveItems(std::uint32_t capacity) { FItems.Reserve(capacity); }
    // Frees all items without hooks (used when the whole list goes).
    void FreeQuiet();
    // Makes part, an object embedded in this one, report its changes here.
    void AdoptPart(TBexCollectionItem &part) {
        part.FCollection = this;
        part.FItemFlags |= PartOfOwner;
    }

private:
    friend class TBexCollectionItem;
    void Detach(TBexCollectionItem *item, bool withHooks);

    TBexItemList FItems;
};

} // namespace korvane
