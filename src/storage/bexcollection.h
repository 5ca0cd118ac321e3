#pragma once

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

// Compact growable array of item pointers; one pointer is held inline so the
// many small lists of a large tree need no allocation of their own.
class TBexItemList {
public:
    using Item = class TBexCollectionItem *;
    TBexItemList() = default;
    TBexItemList(const TBexItemList &) = delete;
    TBexItemList &operator=(const TBexItemList &) = delete;
    ~TBexItemList();

    int Count() const { return static_cast<int>(FCount); }
    Item *Data() { return FCapacity <= 1 ? &FInline : FHeap; }
    Item const *Data() const { return FCapacity <= 1 ? &FInline : FHeap; }
    Item &operator[](int i) { return Data()[i]; }
    Item operator[](int i) const { return Data()[i]; }
    void Reserve(std::uint32_t capacity);
    void Append(Item item);
    void Insert(int index, Item item);
    void RemoveAt(int index);
    void Reset(); // releases the storage, does not free items

private:
    union {
        Item FInline = nullptr;
        Item *FHeap;
    };
    std::uint32_t FCount = 0;
    std::uint32_t FCapacity = 0; // 0 or 1: the inline slot is used
};

// An object that belongs to at most one collection. Freeing it removes it
// from its collection first. Change notifications travel from an item to its
// collection and upwards until they reach an item that ignores changes.
class TBexCollectionItem {
public:
    TBexCollectionItem();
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
    // on: counts up (fails with "FIgnoreChange-Puffer ist voll" at the top);
    // off: counts down, never below 0.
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

protected:
    // Bit flags kept for the classes above (fills what would be padding).
    enum : std::uint8_t { PartOfOwner = 1, InArena = 2 };

private:
    friend class TBexCollection;
    TBexCollection *FCollection = nullptr;
    std::uint32_t FIgnoreChange = 0;

protected:
    std::uint8_t FItemFlags = 0;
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

private:
    friend class TBexCollectionItem;
    struct Block;
    void *Allocate(std::size_t size); // none when the item is too large
    bool Holds(const void *memory) const;
    static void Release(void *memory);
    void Retire();

    Block *FBlock = nullptr;
    char *FNext = nullptr;
    char *FEnd = nullptr;
    std::int64_t FPlaced = 0; // items placed in the current block
};

// An ordered list of items that it owns; itself an item, so collections nest.
// Empty slots (no item) are allowed.
class TBexCollection : public TBexCollectionItem {
public:
    TBexCollection() = default;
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
    bool Sorted() const { return FSorted != 0; }
    void SetSorted(bool sorted);
    void Sort();
    // Removes (frees) every item that compares equal to an earlier one.
    void RemoveDuplicates();

    // The set of update reasons (0..15) in progress: BeginUpdate adds one,
    // EndUpdate removes it.
    void BeginUpdate(int reason);
    void EndUpdate(int reason);
    bool IsUpdating(int reason) const { return (FUpdateReasons >> reason) & 1u; }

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
    void AppendQuiet(TBexCollectionItem *item);
    void ReserveItems(std::uint32_t capacity) { FItems.Reserve(capacity); }
    // Frees all items without hooks (used when the whole list goes).
    void FreeQuiet();
    // Makes part, an object embedded in this one, report its changes here.
    void AdoptPart(TBexCollectionItem &part);

private:
    friend class TBexCollectionItem;
    void Detach(TBexCollectionItem *item, bool withHooks);

    std::uint8_t FSorted = 0;
    std::uint16_t FUpdateReasons = 0;
    TBexItemList FItems;
};

} // namespace korvane
