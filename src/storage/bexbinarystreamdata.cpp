/*
 * Reads and writes a tree of tags, each holding typed attributes, in a binary form, and wraps that
 * tree in a file form with a signature, a format version and two header strings. Per tag the
 * layout is a short name, an attribute count, the attributes, a child count and then the children.
 * Each attribute is stored as a type code, then a base code and class name for derived classes,
 * then its name, a null flag and its value. TBexTreeReader reads this layout recursively, straight
 * into the target tag, and WriteTag and WriteAttribute produce the same layout.
 * TBexBinaryTreeWriter emits it piece by piece, with callers announcing each tag's child count up
 * front. A TBexTagConsumer passed to loading may take finished children out of the tree while it
 * is being read.
 */
#include "storage/bexbinarystreamdata.h"

#include "common/windows1252.h"
#include "storage/bexbinarywriter.h"
#include "storage/bexstream.h"
#include "storage/carefulsave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace korvane {

namespace {

// Stored as a length byte followed by these 20 bytes; LoadFromDevice compares that length byte
// with Signature.size() and reads into a fixed 20-byte buffer, so this text and that buffer must
// change together.
const QByteArrayView Signature = "TBexBinaryStreamData";
// Written as a 16-bit value after the signature; on loading, any other value yields WrongVersion.
constexpr std::uint16_t FormatVersion = 1;

// Deeper nesting than this is taken for a damaged file: no file the program
// writes comes near it, and the limit keeps recursion within the stack.
constexpr int MaxDepth = 1000;

// Smallest encodings, used to check counts against the remaining bytes.
constexpr std::uint64_t MinAttributeSize = 3; // type code, empty name, null flag
// 9 = one length byte for an empty name plus two 4-byte counts; 3 = type code byte, name length
// byte, null flag byte.
constexpr std::uint64_t MinTagSize = 9;       // empty name, two zero counts

// Builds the EBexError text that WriteAttribute raises for a derived class not found by
// FindBinaryDataType, with the class name inserted as %1.
QString UnregisteredTypeMessage(const char *className) {
    return QCoreApplication::translate(
               "Korvane",
               "Die Klasse \"%1\" muss mit TBexBinaryAttribute.RegisterBinaryDataType registriert "
               "werden.")
        .arg(QString::fromLatin1(className));
}

// Converts to Windows-1252 first and then keeps at most 255 bytes, so the header string fits a
// short string; the cut is in bytes, not characters.
QByteArray CutShort(const QString &text) {
    return toWindows1252(text).left(255);
}

} // namespace

// ---------------------------------------------------------------------------
// Tree encoding

// Reads and writes the tag encoding. Reading builds the tree directly in the
// target tag, so a failure leaves what was read so far in place.
class TBexTreeReader {
public:
    // With no consumer, every child read is kept in the tree.
    explicit TBexTreeReader(TBexReader &reader, TBexTagConsumer *consumer = nullptr)
        : FReader(reader), FConsumer(consumer) {}

    // The depth lives in FReader.Depth and is shared by all recursive calls; it is raised on entry
    // and lowered at both normal exits, while a failure propagates without lowering it.
    void ReadTag(TBexBinaryTag &tag) {
        const int depth = ++FReader.Depth;
        if (depth > MaxDepth)
            TBexReader::Fail();
        // FHints grows only when a new maximum depth is reached, e.g. the first call has depth 1
        // with FHintDepths 0, so FHints becomes size 2 (index 0 unused) and FHints[1] is valid.
        if (depth >= FHintDepths) {
            FHintDepths = depth + 1;
            FHints.resize(static_cast<std::size_t>(FHintDepths));
        }
        // Valid until the children are read (they may grow FHints).
        DepthHints &hints = FHints[static_cast<std::size_t>(depth)];
        // Passes this depth's hint so ReadShortName can draw on the tag name last met at the same
        // depth.
        tag.FItemName = FReader.ReadShortName(hints.Tag);
        // A tag being reloaded may still hold attributes from before; they are dropped so that
        // only the stored ones remain.
        if (tag.FAttributes.Count() > 0)
            tag.FAttributes.Clear();
        const std::uint32_t attributeCount = FReader.ReadU32();
        // The count is checked against the remaining bytes before ReadAttributes reserves room for
        // that many items.
        FReader.RequireAtLeast(attributeCount, MinAttributeSize);
        ReadAttributes(tag.FAttributes, attributeCount, hints);
        // Calls the base Clear on purpose: the virtual Clear of TBexBinaryTag would also empty the
        // attributes just read, and the override in TBexBinaryStreamData would erase the header
        // strings too.
        if (tag.Count() > 0)
            tag.TBexCollection::Clear();
        const std::uint32_t childCount = FReader.ReadU32();
        FReader.RequireAtLeast(childCount, MinTagSize);
        // In this path a child is read completely before it joins its parent, so the parent
        // offered to the consumer holds only the earlier children that were kept, and nothing is
        // reserved in advance.
        if (FConsumer) {
            // Each child is offered before it joins the tree. What the
            // consumer makes of it stays after the tags are gone, so it
            // does not go into the arena.
            for (std::uint32_t i = 0; i < childCount; ++i) {
                // Owned by unique_ptr so that a child that is taken, or whose reading fails, is
                // freed rather than added; this is why a failure loses the tag being read.
                auto child = std::make_unique<TBexBinaryTag>();
                ReadTag(*child);
                bool taken;
                {
                    const TBexNodeArena::Pause heapOnly;
                    // After the child's ReadTag returns, Depth is back at this tag's level, e.g. 1
                    // while reading the root's children, which matches the depth TakeTag is
                    // documented to receive.
                    taken = FConsumer->TakeTag(tag, *child, FReader.Depth);
                }
                if (!taken)
                    tag.AppendQuiet(child.release());
            }
            --FReader.Depth;
            return;
        }
        // Without a consumer, each child is appended before it is read, so a failure inside it
        // leaves the partly read child in the tree.
        tag.ReserveItems(childCount);
        for (std::uint32_t i = 0; i < childCount; ++i) {
            auto *child = new TBexBinaryTag();
            tag.AppendQuiet(child);
            ReadTag(*child);
        }
        --FReader.Depth;
    }

private:
    struct DepthHints;
    // For each attribute: a code of 0 means a derived class, whose registered class is used if
    // found, else the class for its base code; any other code goes to NewBaseType, and a code that
    // yields no class fails the read. The attribute joins the list before it is named, then its
    // name is read, then the value is read only when the null flag byte is 0.
    void ReadAttributes(TBexBinaryAttributes &list, std::uint32_t count, DepthHints &hints) {
        list.ReserveItems(count);
        // Above 16 attributes, names are tracked in a hash set, so that checking uniqueness does
        // not mean scanning the whole list for every attribute; the set is reset per list, which
        // works because a tag's attributes are read completely before its children.
        FUseSet = count > 16;
        if (FUseSet)
            FNames.clear();
        // Restarted for every list, so the first numbered automatic name tried is "_2".
        FNextAuto = 2;
        for (std::uint32_t i = 0; i < count; ++i) {
            const TBexAttributeClass *type = nullptr;
            const std::uint8_t code = FReader.ReadU8();
            if (code == 0) {
                const std::uint8_t baseCode = FReader.ReadU8();
                const QByteArray className = FReader.ReadShortString();
                type = TBexBinaryAttribute::FindBinaryDataType(className);
                if (!type)
                    type = TBexBinaryAttribute::BaseTypeClass(baseCode);
            }
            TBexBinaryAttribute *attribute = type ? type->Create().release() : NewBaseType(code);
            if (!attribute)
                TBexReader::Fail();
            // Appending before naming is required: both Used overloads treat the last item as the
            // one being named, and the list then owns the attribute if a later read fails.
            list.AppendQuiet(attribute);
            TBexName name;
            try {
                // Only the first 16 positions have hints; later names are read without one.
                name = i < HintedAttributes ? FReader.ReadShortName(hints.Attributes[i])
                                            : FReader.ReadShortName();
            } catch (const TBexReadFailure &) {
                // Even when reading the name fails, the attribute gets an automatic name, so the
                // names in the partly read list stay distinct.
                Name(list, *attribute, TBexName());
                throw;
            }
            Name(list, *attribute, std::move(name));
            // Any nonzero flag means null, and then no value bytes follow.
            if (FReader.ReadU8() == 0)
                attribute->ReadValue(FReader);
        }
    }

    // An attribute of a base type (codes 1..20); none for other codes.
    static TBexBinaryAttribute *NewBaseType(std::uint8_t code) {
        // Code 0 and every code outside the base types fall to the default case and return null.
        switch (code) {
        case bexBlob:
            return new TBexBinaryBlob;
        case bexBoolean:
            return new TBexBinaryBoolean;
        case bexCurrency:
            return new TBexBinaryCurrency;
        case bexDateTime:
            return new TBexBinaryDateTime;
        case bexReal48:
            return new TBexBinaryReal48;
        case bexSingle:
            return new TBexBinarySingle;
        case bexDouble:
            return new TBexBinaryDouble;
        case bexExtended:
            return new TBexBinaryExtended;
        case bexComp:
            return new TBexBinaryComp;
        case bexByte:
            return new TBexBinaryByte;
        case bexShortint:
            return new TBexBinaryShortint;
        case bexChar:
            return new TBexBinaryChar;
        case bexWord:
            return new TBexBinaryWord;
        case bexSmallint:
            return new TBexBinarySmallint;
        case bexLongword:
            return new TBexBinaryLongword;
        case bexLongint:
            return new TBexBinaryLongint;
        case bexInt64:
            return new TBexBinaryInt64;
        case bexAnsiString:
            return new TBexBinaryAnsiString;
        case bexWideString:
            return new TBexBinaryWideString;
        case bexShortString:
            return new TBexBinaryShortString;
        default:
            return nullptr;
        }
    }

    // Used by automatic naming to test candidates; with a single member there is nothing to
    // collide with, otherwise the set or an exact byte search over the whole list decides.
    bool Used(const TBexBinaryAttributes &list, QByteArrayView name) const {
        if (list.Count() == 1) // only the attribute being named
            return false;
        if (FUseSet)
            return FNames.count(std::string_view(name.data(), name.size())) != 0;
        return list.FindByName(name) != nullptr;
    }

    // Compares only the items before the last, because the last one is the attribute being named.
    bool Used(const TBexBinaryAttributes &list, const TBexName &name) const {
        const int others = list.Count() - 1; // the last one is being named
        if (others == 0)
            return false;
        if (FUseSet)
            return FNames.count(std::string_view(name.Data(), name.Size())) != 0;
        for (int i = 0; i < others; ++i) {
            const TBexBinaryAttribute *attribute = list.Items(i);
            if (attribute && attribute->FItemName == name)
                return true;
        }
        return false;
    }

    // The strict name rule: the name read is taken when valid and free,
    // else the attribute keeps the automatic name it got on joining.
    void Name(const TBexBinaryAttributes &list, TBexBinaryAttribute &attribute, TBexName &&wanted) {
        // The move happens before the set insert, so the set keeps views into the attribute's own
        // name storage, which stays in place while the list is read.
        if (!wanted.IsEmpty() && !wanted.HasDot() && !Used(list, wanted)) {
            attribute.FItemName = std::move(wanted);
            if (FUseSet)
                FNames.insert(
                    std::string_view(attribute.FItemName.Data(), attribute.FItemName.Size()));
            return;
        }
        NameAutomatically(list, attribute);
    }

    // The automatic name of an attribute whose stored name is invalid or
    // already taken.
    void NameAutomatically(const TBexBinaryAttributes &list, TBexBinaryAttribute &attribute) {
        // Example: names read as "a", "a", "a" give "a", then "_" for the second, then "_2" for
        // the third.
        if (!Used(list, "_")) {
            attribute.FItemName = TBexName("_");
        } else {
            // Names are only added while reading, so the first free number
            // never goes down.
            QByteArray candidate;
            // FNextAuto is raised past each number tried, e.g. trying "_2" leaves it at 3.
            do
                candidate = "_" + QByteArray::number(FNextAuto++);
            while (Used(list, candidate));
            // The number just taken is handed back, so the next search starts there, finds it used
            // and goes on to the following number.
            --FNextAuto;
            attribute.FItemName = TBexName(candidate);
        }
        if (FUseSet)
            FNames.insert(std::string_view(attribute.FItemName.Data(), attribute.FItemName.Size()));
    }

    // The names met last at each depth: of the tags, and of the first
    // attributes of those tags by position.
    static constexpr std::uint32_t HintedAttributes = 16;
    struct DepthHints {
        TBexNameCache::Hint Tag;
        TBexNameCache::Hint Attributes[HintedAttributes];
    };

    TBexReader &FReader;
    TBexTagConsumer *FConsumer;
    std::vector<DepthHints> FHints;
    int FHintDepths = 0; // FHints.size(), kept apart from the vector
    // Every item made while reading (tags, attributes and whatever the
    // values make) is placed in the arena; what a consumer makes of the
    // tags it takes is not.
    TBexNodeArena FArena;
    // Declared after FArena, so it is constructed after the arena and destroyed before it; the
    // arena stays in force for the reader's whole lifetime.
    TBexNodeArena::Scope FArenaScope{FArena};
    // Holds views into names owned by the attributes of the list currently being read; it is
    // cleared at the start of each list that uses the set.
    std::unordered_set<std::string_view> FNames;
    bool FUseSet = false;
    int FNextAuto = 2;
};

namespace {

// Mirrors ReadAttributes. An unregistered derived class raises before any byte of the attribute is
// written, and the value is written only when the null flag is 0.
void WriteAttribute(TBexWriter &writer, const TBexBinaryAttribute &attribute) {
    const TBexAttributeClass &type = attribute.ClassType();
    if (type.Derived) {
        if (!TBexBinaryAttribute::FindBinaryDataType(type.ClassName))
            throw EBexError(UnregisteredTypeMessage(type.ClassName));
        writer.WriteU8(0);
        writer.WriteU8(static_cast<std::uint8_t>(type.BaseTypeCode));
        writer.WriteShortString(type.ClassName);
    } else {
        writer.WriteU8(static_cast<std::uint8_t>(type.BaseTypeCode));
    }
    writer.WriteShortString(attribute.ItemNameBytes());
    writer.WriteU8(attribute.IsNull() ? 1 : 0);
    if (!attribute.IsNull())
        attribute.WriteValue(writer);
}

// Counts non-null slots; the write loops skip null slots as well, so the count stored always
// matches the items that follow, e.g. 3 slots with one null stores 2.
template <class List> std::uint32_t PresentCount(const List &list) {
    std::uint32_t count = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i))
            ++count;
    return count;
}

// Emits exactly the layout TBexTreeReader::ReadTag expects, recursing depth first through the
// children.
void WriteTag(TBexWriter &writer, const TBexBinaryTag &tag) {
    writer.WriteShortString(tag.NameBytes());
    const TBexBinaryAttributes &attributes = tag.Attributes();
    writer.WriteU32(PresentCount(attributes));
    for (int i = 0; i < attributes.Count(); ++i)
        if (const TBexBinaryAttribute *attribute = attributes.Items(i))
            WriteAttribute(writer, *attribute);
    writer.WriteU32(PresentCount(tag));
    for (int i = 0; i < tag.Count(); ++i)
        if (const TBexBinaryTag *child = tag.Tags(i))
            WriteTag(writer, *child);
}

} // namespace

// ---------------------------------------------------------------------------
// TBexBinaryAttributes

TBexBinaryAttribute *TBexBinaryAttributes::Add(std::unique_ptr<TBexBinaryAttribute> attribute) {
    return static_cast<TBexBinaryAttribute *>(TBexCollection::Add(std::move(attribute)));
}

// Converts the name into the byte form used for stored names, then matches with ASCII letters
// compared without case.
TBexBinaryAttribute *TBexBinaryAttributes::FindAttribute(QAnyStringView name) const {
    const TBexNameKey key(name);
    return FindAttributeBytes(key.View());
}

TBexBinaryAttribute *TBexBinaryAttributes::FindAttributeBytes(QByteArrayView name) const {
    for (int i = 0; i < Count(); ++i) {
        TBexBinaryAttribute *attribute = Items(i);
        if (attribute && SameTextAscii(attribute->ItemNameBytes(), name))
            return attribute;
    }
    return nullptr;
}

// Exact byte comparison, used for the uniqueness rule; "A" and "a" may therefore both exist, and
// FindAttribute then returns whichever comes first.
TBexBinaryAttribute *TBexBinaryAttributes::FindByName(QByteArrayView name) const {
    for (int i = 0; i < Count(); ++i) {
        TBexBinaryAttribute *attribute = Items(i);
        if (attribute && attribute->ItemNameBytes() == name)
            return attribute;
    }
    return nullptr;
}

// Examples, not strict: "a.b" becomes "ab", and "." becomes empty and then "_".
bool TBexBinaryAttributes::ValidateName(QByteArray &name, bool strict) {
    if (name.contains(Separator())) {
        if (strict)
            return false;
        name.replace(QByteArray(1, Separator()), QByteArray());
    }
    if (name.isEmpty()) {
        if (strict)
            return false;
        name = "_";
    }
    return true;
}

QByteArray TBexBinaryAttributes::UniqueName(QByteArrayView wanted,
                                            const TBexBinaryAttribute *except) const {
    // Cut to 255 bytes before validating, so both the base and every numbered candidate fit a
    // short string.
    QByteArray base = wanted.toByteArray().left(255);
    ValidateName(base, false);
    // Excluding except lets an attribute that is being renamed keep a name that only it holds.
    auto used = [&](QByteArrayView name) {
        const TBexBinaryAttribute *holder = FindByName(name);
        return holder && holder != except;
    };
    if (!used(base))
        return base;
    for (int number = 2;; ++number) {
        const QByteArray suffix = QByteArray::number(number);
        // The suffix replaces bytes at the end when needed, e.g. a 255-byte base with suffix "2"
        // becomes its first 254 bytes followed by "2".
        const QByteArray candidate = base.left(255 - suffix.size()) + suffix;
        if (!used(candidate))
            return candidate;
    }
}

bool TBexBinaryAttributes::CanAdd(const TBexCollectionItem *item) const {
    return item && item->IsBinaryAttribute();
}

bool TBexBinaryAttributes::IsFreeName(QByteArrayView name,
                                      const TBexBinaryAttribute *except) const {
    // Same rule as strict ValidateName, combined with the exact-name uniqueness check.
    if (name.isEmpty() || name.contains(Separator()))
        return false;
    const TBexBinaryAttribute *holder = FindByName(name);
    return !holder || holder == except;
}

// A name that is invalid or held by another member is replaced with UniqueName's result.
void TBexBinaryAttributes::BeforeAdd(TBexCollectionItem *item) {
    auto *attribute = static_cast<TBexBinaryAttribute *>(item);
    // A valid name that no member has yet stays as it is.
    if (!IsFreeName(attribute->ItemNameBytes(), attribute))
        attribute->FItemName = TBexName(UniqueName(attribute->ItemNameBytes(), attribute));
}

// ---------------------------------------------------------------------------
// TBexBinaryTag

TBexBinaryTag::TBexBinaryTag(QAnyStringView name) {
    // Same setup as the default constructor, plus the given name.
    FItemName = TBexName::FromText(name);
    FItemFlags |= TagKind;
    AdoptPart(FAttributes);
}

TBexBinaryTag::~TBexBinaryTag() = default;

TBexBinaryTag *TBexBinaryTag::AddTag(QAnyStringView name) {
    return AddChild(std::make_unique<TBexBinaryTag>(name));
}

TBexBinaryTag *TBexBinaryTag::AddChild(std::unique_ptr<TBexBinaryTag> child) {
    return static_cast<TBexBinaryTag *>(TBexCollection::Add(std::move(child)));
}

bool TBexBinaryTag::CanAdd(const TBexCollectionItem *item) const {
    // Accepts only tags, and only when the base collection's own check also passes.
    return item && item->IsBinaryTag() && TBexCollection::CanAdd(item);
}

TBexBinaryTag *TBexBinaryTag::FindTag(QAnyStringView name) const {
    const TBexNameKey key(name);
    for (int i = 0; i < Count(); ++i) {
        TBexBinaryTag *child = Tags(i);
        if (child && SameTextAscii(child->NameBytes(), key.View()))
            return child;
    }
    return nullptr;
}

namespace {
// Pre-order: a matching child is recorded before its own subtree is searched, so matches nested
// inside matches are found too; null slots are skipped.
void CollectTags(const TBexBinaryTag &tag, QByteArrayView name, bool recursive,
                 QList<TBexBinaryTag *> &found) {
    for (int i = 0; i < tag.Count(); ++i) {
        TBexBinaryTag *child = tag.Tags(i);
        if (!child)
            continue;
        if (SameTextAscii(child->NameBytes(), name))
            found.append(child);
        if (recursive)
            CollectTags(*child, name, true, found);
    }
}
} // namespace

TBexBinaryTagList TBexBinaryTag::FindTags(QAnyStringView name, bool recursive) const {
    const TBexNameKey key(name);
    TBexBinaryTagList list;
    CollectTags(*this, key.View(), recursive, list.FTags);
    return list;
}

TBexBinaryAttribute *TBexBinaryTag::AddAttribute(const TBexAttributeClass &type,
                                                 QAnyStringView name) {
    return TBexBinaryAttribute::AddNamed(*this, type.Create(), name);
}

namespace {
// Null attributes count as absent; an exact class match is cast directly, and any other class goes
// through dynamic_cast, so subclasses of T are accepted as well.
template <class T> const T *Present(const TBexBinaryAttribute *attribute) {
    if (attribute->IsNull())
        return nullptr;
    // The class itself is by far the most common case and needs no cast.
    if (&attribute->ClassType() == &T::ClassInfo())
        return static_cast<const T *>(attribute);
    return dynamic_cast<const T *>(attribute);
}
} // namespace

// Unlike the numeric and string readers, this does not check the base type code first; Present
// alone decides.
bool TBexBinaryTag::ReadBoolean(QAnyStringView name, bool defaultValue) const {
    const TBexBinaryAttribute *attribute = FindAttribute(name);
    if (!attribute)
        return defaultValue;
    if (const auto *value = Present<TBexBinaryBoolean>(attribute))
        return value->GetValue();
    return defaultValue;
}

double TBexBinaryTag::ReadDateTime(QAnyStringView name, double defaultValue) const {
    const TBexBinaryAttribute *attribute = FindAttribute(name);
    if (!attribute)
        return defaultValue;
    if (const auto *value = Present<TBexBinaryDateTime>(attribute))
        return value->GetValue();
    return defaultValue;
}

long double TBexBinaryTag::ReadFloat(QAnyStringView name, long double defaultValue) const {
    const TBexBinaryAttribute *attribute = FindAttribute(name);
    if (!attribute || attribute->IsNull())
        return defaultValue;
    // The base code selects which class to test; if the class does not match that code, the
    // default is returned.
    switch (attribute->BaseTypeCode()) {
    case bexExtended:
        if (const auto *value = Present<TBexBinaryExtended>(attribute))
            return value->GetValue();
        break;
    case bexDouble:
        if (const auto *value = Present<TBexBinaryDouble>(attribute))
            return value->GetValue();
        break;
    case bexSingle:
        if (const auto *value = Present<TBexBinarySingle>(attribute))
            return value->GetValue();
        break;
    case bexReal48:
        if (const auto *value = Present<TBexBinaryReal48>(attribute))
            return value->GetValue();
        break;
    default:
        break;
    }
    return defaultValue;
}

qint64 TBexBinaryTag::ReadInteger(QAnyStringView name, qint64 defaultValue) const {
    const TBexBinaryAttribute *attribute = FindAttribute(name);
    if (!attribute || attribute->IsNull())
        return defaultValue;
    switch (attribute->BaseTypeCode()) {
    case bexLongint:
        if (const auto *value = Present<TBexBinaryLongint>(attribute))
            return value->GetValue();
        break;
    case bexSmallint:
        if (const auto *value = Present<TBexBinarySmallint>(attribute))
            return value->GetValue();
        break;
    case bexShortint:
        if (const auto *value = Present<TBexBinaryShortint>(attribute))
            return value->GetValue();
        break;
    case bexWord:
        if (const auto *value = Present<TBexBinaryWord>(attribute))
            return value->GetValue();
        break;
    case bexByte:
        if (const auto *value = Present<TBexBinaryByte>(attribute))
            return value->GetValue();
        break;
    case bexLongword:
        if (const auto *value = Present<TBexBinaryLongword>(attribute))
            return value->GetValue();
        break;
    case bexInt64:
        if (const auto *value = Present<TBexBinaryInt64>(attribute))
            return value->GetValue();
        break;
    default:
        break;
    }
    return defaultValue;
}

QString TBexBinaryTag::ReadString(QAnyStringView name, const QString &defaultValue) const {
    const TBexBinaryAttribute *attribute = FindAttribute(name);
    if (!attribute || attribute->IsNull())
        return defaultValue;
    switch (attribute->BaseTypeCode()) {
    case bexAnsiString:
        if (const auto *value = Present<TBexBinaryAnsiString>(attribute))
            return fromWindows1252(value->Bytes());
        break;
    case bexShortString:
        if (const auto *value = Present<TBexBinaryShortString>(attribute))
            return fromWindows1252(value->Bytes());
        break;
    case bexWideString:
        // The wide text is passed through toWindows1252 and back, the same path taken by stored
        // single-byte strings.
        if (const auto *value = Present<TBexBinaryWideString>(attribute))
            return fromWindows1252(toWindows1252(value->GetValue()));
        break;
    default:
        break;
    }
    return defaultValue;
}

// Empties the children first, then the attributes; the name is kept.
void TBexBinaryTag::Clear() {
    TBexCollection::Clear();
    FAttributes.Clear();
}

// No signature or header is involved, only the bare tag encoding. A read failure returns false and
// leaves what was read; other exceptions propagate.
bool TBexBinaryTag::LoadFromStream(QIODevice *device) {
    TBexReader reader(device);
    try {
        TBexTreeReader(reader).ReadTag(*this);
        return true;
    } catch (const TBexReadFailure &) {
        return false;
    }
}

// Counterpart of LoadFromStream, with no header; the writer is flushed once the whole tree has
// been written.
void TBexBinaryTag::SaveToStream(QIODevice *device) const {
    TBexWriter writer(device);
    WriteTag(writer, *this);
    writer.Flush();
}

// ---------------------------------------------------------------------------
// TBexBinaryStreamData

TBexBinaryStreamData::~TBexBinaryStreamData() = default;

QString TBexBinaryStreamData::ApplicationName() const {
    return fromWindows1252(FApplicationName);
}
// Cut through CutShort, so longer names are stored truncated to 255 bytes.
void TBexBinaryStreamData::SetApplicationName(const QString &name) {
    FApplicationName = CutShort(name);
}
QString TBexBinaryStreamData::ApplicationVersion() const {
    return fromWindows1252(FApplicationVersion);
}
void TBexBinaryStreamData::SetApplicationVersion(const QString &version) {
    FApplicationVersion = CutShort(version);
}

// The base Clear empties the children and attributes; the header strings are cleared here as well.
void TBexBinaryStreamData::Clear() {
    TBexBinaryTag::Clear();
    FApplicationName.clear();
    FApplicationVersion.clear();
}

// File form: signature, format version, the two header strings, then the root tag;
// TBexBinaryTreeWriter::BeginRoot writes the same header.
void TBexBinaryStreamData::SaveToDevice(QIODevice *device) const {
    TBexWriter writer(device);
    writer.WriteShortString(Signature);
    writer.WriteU16(FormatVersion);
    writer.WriteShortString(FApplicationName);
    writer.WriteShortString(FApplicationVersion);
    WriteTag(writer, *this);
    writer.Flush();
}

TBexLoadResult TBexBinaryStreamData::LoadFromDevice(QIODevice *device) {
    return LoadFromDevice(device, nullptr);
}

// Split into two try blocks, so that any failure before the version is read, including a file too
// short for the signature, gives NoSignature with the object untouched, while a failure from the
// version onward gives ReadError.
TBexLoadResult TBexBinaryStreamData::LoadFromDevice(QIODevice *device, TBexTagConsumer *consumer) {
    TBexReader reader(device);
    try {
        if (reader.ReadU8() != Signature.size())
            return TBexLoadResult::NoSignature;
        char signature[20];
        reader.Read(signature, sizeof signature);
        if (QByteArrayView(signature, sizeof signature) != Signature)
            return TBexLoadResult::NoSignature;
    } catch (const TBexReadFailure &) {
        return TBexLoadResult::NoSignature;
    }
    try {
        // A file that ends right after the signature fails here and therefore gives ReadError, not
        // NoSignature.
        if (reader.ReadU16() != FormatVersion)
            return TBexLoadResult::WrongVersion;
        // Both header strings are assigned before the tree is read, so they remain after a
        // ReadError.
        FApplicationName = reader.ReadShortString();
        FApplicationVersion = reader.ReadShortString();
        // A temporary reader: its arena and arena scope last only for this statement.
        TBexTreeReader(reader, consumer).ReadTag(*this);
    } catch (const TBexReadFailure &) {
        return TBexLoadResult::ReadError;
    }
    return TBexLoadResult::Ok;
}

// Writes through a QBuffer over the returned array, so the bytes are the same as a file's
// contents.
QByteArray TBexBinaryStreamData::SaveToBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SaveToDevice(&buffer);
    return bytes;
}

// Reads the full file form, signature included, from the given bytes.
TBexLoadResult TBexBinaryStreamData::LoadFromBytes(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadFromDevice(&buffer);
}

// An outcome that is not written raises EBexError carrying the outcome's error text.
void TBexBinaryStreamData::SaveToFile(const QString &fileName) const {
    const WriteOutcome outcome =
        WriteFileCarefully(fileName, [this](QIODevice &device) { SaveToDevice(&device); });
    if (!outcome.written())
        throw EBexError(outcome.error);
}

TBexLoadResult TBexBinaryStreamData::LoadFromFile(const QString &fileName) {
    return LoadFromFile(fileName, nullptr);
}

TBexLoadResult TBexBinaryStreamData::LoadFromFile(const QString &fileName,
                                                  TBexTagConsumer *consumer) {
    // Failing to open is raised rather than returned, because TBexLoadResult has no code for it.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBexError(
            QCoreApplication::translate("Korvane", "Die Datei \"%1\" kann nicht geöffnet werden.")
                .arg(fileName));
    return LoadFromDevice(&file, consumer);
}

// ---------------------------------------------------------------------------
// TBexBinaryTreeWriter

TBexBinaryTreeWriter::TBexBinaryTreeWriter(QIODevice *device)
    : FWriter(std::make_unique<TBexWriter>(device)) {}

TBexBinaryTreeWriter::~TBexBinaryTreeWriter() = default;

// Writes a tag's name and attributes just as WriteTag does, but stores the announced child count
// instead of writing children, and opens a frame that tracks how many children have been written
// so far.
void TBexBinaryTreeWriter::Head(const TBexBinaryTag &tag, int children) {
    FWriter->WriteShortString(tag.NameBytes());
    const TBexBinaryAttributes &attributes = tag.Attributes();
    FWriter->WriteU32(PresentCount(attributes));
    for (int i = 0; i < attributes.Count(); ++i)
        if (const TBexBinaryAttribute *attribute = attributes.Items(i))
            WriteAttribute(*FWriter, *attribute);
    FWriter->WriteU32(static_cast<std::uint32_t>(children));
    FOpen.push_back({children, 0});
}

// Expected order: BeginRoot, then per child either WriteTag or BeginTag followed by its own
// children and EndTag, then a final EndTag for the root.
void TBexBinaryTreeWriter::BeginRoot(const TBexBinaryStreamData &root, int children) {
    FWriter->WriteShortString(Signature);
    FWriter->WriteU16(FormatVersion);
    FWriter->WriteShortString(root.ApplicationNameBytes());
    FWriter->WriteShortString(root.ApplicationVersionBytes());
    Head(root, children);
}

void TBexBinaryTreeWriter::BeginTag(const TBexBinaryTag &tag, int children) {
    // Counted before Head opens the new frame, so the tag counts toward its parent rather than
    // toward itself.
    Count();
    Head(tag, children);
}

void TBexBinaryTreeWriter::WriteTag(const TBexBinaryTag &tag) {
    // A complete subtree counts as one child of the open tag.
    Count();
    korvane::WriteTag(*FWriter, tag);
}

void TBexBinaryTreeWriter::EndTag() {
    // The number written must equal the number announced exactly; closing the last open frame
    // flushes the writer.
    if (FOpen.empty() || FOpen.back().written != FOpen.back().children)
        throw std::logic_error("TBexBinaryTreeWriter: fewer children than announced");
    FOpen.pop_back();
    if (FOpen.empty())
        FWriter->Flush();
}

void TBexBinaryTreeWriter::Count() {
    // Raises when no tag is open or when one more child would exceed the count announced in Head.
    if (FOpen.empty() || ++FOpen.back().written > FOpen.back().children)
        throw std::logic_error("TBexBinaryTreeWriter: a child that was not announced");
}

} // namespace korvane
