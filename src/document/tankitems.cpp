/*
 * Writes the aquarium document's records (pictures, appliances, costs, user events, events, stock
 * entries, species) as attributes and child tags of binary tags, and reads them back with a
 * default for each missing value. Each record's WriteToTag uses the put helpers, and its
 * ReadFromTag takes the same names back. The records read in bulk (events, user events, stock
 * entries, species) go through the stored readers: these match names without regard to ASCII case
 * and take attributes of the writer's exact class directly. TEventTagWriter keeps one tag and
 * reuses it for event after event. The stock and species totals add up the four classes of each
 * stock entry: males, females, juveniles and plants.
 */
#include "document/tankitems.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/windows1252.h"
#include "settings/appsettings.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"
#include "storage/bexattributes.h"
#include "storage/bexbinarystreamdata.h"
#include "storage/bexname.h"
#include "storage/bexpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <stdexcept>

namespace korvane {

namespace {

// Short helpers for the attribute writers used by every record.
void putBool(TBexBinaryTag &tag, const char *name, bool value) {
    TBexBinaryBoolean::AddValue(tag, name, value);
}
void putInt(TBexBinaryTag &tag, const char *name, std::int32_t value) {
    TBexBinaryLongint::AddValue(tag, name, value);
}
// The value is cut to 8 bits before it is stored, so only -128..127 comes back unchanged, for
// example 200 becomes -56.
void putShortint(TBexBinaryTag &tag, const char *name, std::int32_t value) {
    TBexBinaryShortint::AddValue(tag, name, static_cast<std::int8_t>(value));
}
void putDouble(TBexBinaryTag &tag, const char *name, double value) {
    TBexBinaryDouble::AddValue(tag, name, value);
}
void putExtended(TBexBinaryTag &tag, const char *name, long double value) {
    TBexBinaryExtended::AddValue(tag, name, value);
}
void putDate(TBexBinaryTag &tag, const char *name, double value) {
    TBexBinaryDateTime::AddValue(tag, name, value);
}
void putString(TBexBinaryTag &tag, const char *name, const QString &value) {
    TBexBinaryAnsiString::AddValue(tag, name, value);
}

// ReadInteger's result is narrowed to 32 bits; every integer read in this file goes through here
// or through stored::integer.
std::int32_t getInt(const TBexBinaryTag &tag, QAnyStringView name, std::int32_t defaultValue) {
    return static_cast<std::int32_t>(tag.ReadInteger(name, defaultValue));
}

// Values of the records read in bulk, taken as TBexBinaryTag::ReadFloat and
// its siblings take them but quicker for what the records' writers store:
// the name is looked up as the bytes it is stored in, and an attribute of
// exactly the class the writer uses is read without a cast that searches the
// class hierarchy. Anything else (another class, a null value, no such
// attribute) goes the general way, with its defaults.
namespace stored {

// SameTextAscii, inline for the hundreds of thousands of names of a large
// file: equal bytes, or ASCII letters that differ only in case.
inline bool sameName(QByteArrayView stored, QByteArrayView name) {
    // A length check first, so names that only share a prefix never match; for example "Item" and
    // "Items" differ at once.
    if (stored.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = stored[i];
        const char d = name[i];
        if (c == d)
            continue;
        // Setting bit 0x20 lowers an ASCII capital, so 'T' and 't' both give 't' and pass; '[' and
        // '{' also meet at '{', but the a..z test rejects them, so only letters may differ in
        // case.
        const char lower = static_cast<char>(c | 0x20);
        if (lower != static_cast<char>(d | 0x20) || lower < 'a' || lower > 'z')
            return false;
    }
    return true;
}

// Recognises one name among the many tags or attributes of a list. Names
// read from a file share their bytes, which never change while a name uses
// them: once stored bytes have matched, the same bytes match again without
// being compared.
class NameMatch {
public:
    explicit NameMatch(QByteArrayView name) : FName(name) {}
    bool operator()(QByteArrayView stored) {
        // A pointer hit needs the same size too, because another name may start at the same
        // address with a different length.
        if (stored.data() == FMatched && stored.size() == FName.size())
            return true;
        if (!sameName(stored, FName))
            return false;
        // Only the last matching address is kept; a second stored copy of the same name is
        // compared byte by byte and then becomes the one remembered.
        FMatched = stored.data();
        return true;
    }

private:
    QByteArrayView FName;
    const char *FMatched = nullptr;
};

// A name for the general readers (the names of the records are ASCII).
QLatin1StringView general(QByteArrayView name) {
    // A view over the same bytes with no copy; it is valid only while name's bytes live, which
    // string literals always do.
    return QLatin1StringView(name.data(), name.size());
}

// The attribute FindAttribute gives for name, when it holds a value.
const TBexBinaryAttribute *present(const TBexBinaryTag &tag, QByteArrayView name) {
    // The first attribute whose name matches decides, even if a later one with the same name holds
    // a value.
    const TBexBinaryAttributes &attributes = tag.Attributes();
    for (int i = 0; i < attributes.Count(); ++i) {
        const TBexBinaryAttribute *attribute = attributes.Items(i);
        if (attribute && sameName(attribute->ItemNameBytes(), name))
            return attribute->IsNull() ? nullptr : attribute;
    }
    return nullptr;
}

// That attribute when it is of exactly the class Attribute.
template <class Attribute> const Attribute *exactly(const TBexBinaryAttribute *attribute) {
    // Compares class identity, not is-a: a subclass of Attribute gives nullptr here and is read
    // the general way.
    if (!attribute || &attribute->ClassType() != &Attribute::ClassInfo())
        return nullptr;
    return static_cast<const Attribute *>(attribute);
}
template <class Attribute> const Attribute *exactly(const TBexBinaryTag &tag, QByteArrayView name) {
    return exactly<Attribute>(present(tag, name));
}

// Example: "Kind" stored as a TBexBinaryLongint is returned directly; stored as any other class,
// or absent, it goes to getInt with defaultValue.
std::int32_t integer(const TBexBinaryTag &tag, QByteArrayView name, std::int32_t defaultValue) {
    if (const auto *value = exactly<TBexBinaryLongint>(tag, name))
        return value->GetValue();
    return getInt(tag, general(name), defaultValue);
}

bool boolean(const TBexBinaryTag &tag, QByteArrayView name, bool defaultValue) {
    if (const auto *value = exactly<TBexBinaryBoolean>(tag, name))
        return value->GetValue();
    return tag.ReadBoolean(general(name), defaultValue);
}

double dateTime(const TBexBinaryTag &tag, QByteArrayView name, double defaultValue) {
    if (const auto *value = exactly<TBexBinaryDateTime>(tag, name))
        return value->GetValue();
    return tag.ReadDateTime(general(name), defaultValue);
}

// Extended and double values (ReadFloat takes more classes).
long double number(const TBexBinaryTag &tag, QByteArrayView name, long double defaultValue) {
    const TBexBinaryAttribute *attribute = present(tag, name);
    // An Extended is tried before a Double; these are the two classes the put helpers write for
    // numbers in this file.
    if (const auto *value = exactly<TBexBinaryExtended>(attribute))
        return value->GetValue();
    if (const auto *value = exactly<TBexBinaryDouble>(attribute))
        return value->GetValue();
    return tag.ReadFloat(general(name), defaultValue);
}

QString string(const TBexBinaryTag &tag, QByteArrayView name,
               const QString &defaultValue = QString()) {
    if (const auto *value = exactly<TBexBinaryAnsiString>(tag, name))
        return fromWindows1252(value->Bytes());
    return tag.ReadString(general(name), defaultValue);
}

} // namespace stored

// Names of item children are compared without regard to ASCII case.
bool isItem(const TBexBinaryTag &tag) {
    // "item" or "ITEM" count as well; only the length and the letters' case are forgiven.
    return stored::sameName(tag.NameBytes(), QByteArrayView("Item"));
}

void writeRanges(TBexBinaryTag &parent, const char *name, const TRangeItem *ranges, int count) {
    // One child tag holds the list and each range is an "Item" child below it, in array order;
    // Kind goes out as a shortint, so it must fit -128..127.
    TBexBinaryTag *list = parent.AddTag(name);
    for (int i = 0; i < count; ++i) {
        TBexBinaryTag *item = list->AddTag("Item");
        putExtended(*item, "Min", ranges[i].Min);
        putExtended(*item, "Max", ranges[i].Max);
        putShortint(*item, "Kind", ranges[i].Kind);
    }
}

} // namespace

void ReadRangeItems(const TBexBinaryTag &list, TRangeItem *ranges, int count) {
    // slot advances only for children named Item, so other children are skipped without using up a
    // range.
    int slot = 0;
    // Stops at count ranges even if the list holds more; with fewer items the remaining ranges
    // keep their old values.
    for (int i = 0; i < list.Count() && slot < count; ++i) {
        const TBexBinaryTag *item = list.Tags(i);
        if (!item || !isItem(*item))
            continue;
        // These reads use the general readers, not the stored fast path, so a range list is read
        // at the general readers' pace.
        ranges[slot].Min = item->ReadFloat("Min", 0);
        ranges[slot].Max = item->ReadFloat("Max", 0);
        ranges[slot].Kind = getInt(*item, "Kind", 0);
        ++slot;
    }
}

void WriteRangeItems(TBexBinaryTag &parent, const char *name, const TRangeItem *ranges, int count) {
    writeRanges(parent, name, ranges, count);
}

// ---------------------------------------------------------------------------
// Pictures

QByteArray ConvertToJpeg(const QByteArray &encoded) {
    // Undecodable bytes give an empty array, which the JPEG loader in WriteToTag then rejects.
    QImage image;
    if (!image.loadFromData(encoded))
        return {};
    return EncodeJpeg(image);
}

void TImageItem::WriteToTag(TBexBinaryTag &tag) const {
    putDate(tag, "Date", Date);
    putString(tag, "Name", Name);
    putString(tag, "FileName", FileName);
    putString(tag, "Description", Description);
    putInt(tag, "ImageIndex", ImageIndex);
    // Without a picture no "Image" attribute is written at all; ReadFromTag then leaves Jpeg
    // empty.
    if (HasPicture()) {
        TJPEGImage graphic;
        // Bytes that already load as JPEG are stored as they are, without re-encoding.
        if (graphic.LoadFromBytes(Jpeg)) {
            TBexBinaryPicture::AddValue(tag, "Image", &graphic);
        } else {
            // Bytes that are no JFIF file cannot go out as a JPEG graphic;
            // re-encode whatever the image library can make of them.
            TJPEGImage converted;
            // If even the image library cannot read the bytes, the record goes out without an
            // "Image" attribute and the picture is dropped.
            if (converted.LoadFromBytes(ConvertToJpeg(Jpeg)))
                TBexBinaryPicture::AddValue(tag, "Image", &converted);
        }
    }
}

void TImageItem::ReadFromTag(const TBexBinaryTag &tag) {
    // The current Date serves as the default, so a tag without "Date" keeps the item's date
    // instead of resetting it to 0.
    Date = tag.ReadDateTime("Date", Date);
    Name = tag.ReadString("Name");
    FileName = tag.ReadString("FileName");
    Description = tag.ReadString("Description");
    ImageIndex = getInt(tag, "ImageIndex", 0);
    // Cleared first so that a tag with no usable picture leaves the item without one, not with the
    // previous picture.
    Jpeg.clear();
    // dynamic_cast makes an "Image" attribute of any other class count as no picture.
    const auto *picture = dynamic_cast<const TBexBinaryPicture *>(tag.FindAttribute("Image"));
    if (!picture || picture->IsNull() || !picture->Graphic())
        return;
    const TGraphic *graphic = picture->Graphic();
    // Exact-class test: only a graphic that is itself a TJPEGImage keeps its bytes; a subclass is
    // redrawn and encoded like a bitmap.
    if (&graphic->ClassType() == &TJPEGImage::ClassInfo()) {
        Jpeg = graphic->SaveToBytes();
        return;
    }
    // Other graphics (bitmaps, icons) become JPEG pictures; graphics that
    // cannot be drawn leave the record without a picture.
    const QImage image = graphic->Image();
    if (image.isNull())
        return;
    Jpeg = EncodeJpeg(image);
}

void TImageItem::Assign(const TImageItem &source) {
    *this = source;
}

void TImageItem::LoadPicture(const QString &fileName) {
    const QFileInfo info(fileName);
    // A missing path or a directory leaves the item unchanged without an error.
    if (!info.exists() || !info.isFile())
        return;
    // Upper-casing makes the test case-blind: "photo.jpg", "photo.Jpeg" and "photo.JPG" all take
    // the JPEG branch.
    const QString extension = QLatin1Char('.') + info.suffix().toUpper();
    if (extension == QLatin1String(".JPG") || extension == QLatin1String(".JPEG")) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const QByteArray bytes = file.readAll();
        TJPEGImage check;
        // The bytes must both parse and give a drawable image; only then are they kept, unchanged.
        if (!check.LoadFromBytes(bytes) || check.Image().isNull())
            throw std::runtime_error(
                CoreText::tr("Die Datei ist kein lesbares JPEG-Bild.").toStdString());
        Jpeg = bytes;
    } else if (extension == QLatin1String(".BMP")) {
        QImage image;
        if (!image.load(fileName, "BMP"))
            throw std::runtime_error(
                CoreText::tr("Die Datei ist kein lesbares Bitmap-Bild.").toStdString());
        // Bitmaps are stored as JPEG, so Jpeg always holds JPEG bytes whichever branch ran.
        QByteArray jpeg = EncodeJpeg(image);
        if (jpeg.isEmpty())
            throw std::runtime_error(
                CoreText::tr("Das Bild konnte nicht umgewandelt werden.").toStdString());
        Jpeg = std::move(jpeg);
    } else {
        // Any other extension is ignored silently: neither Jpeg nor FileName change.
        return;
    }
    // FileName is set only after the picture was taken; each failure above throws before this line
    // with the old values left intact.
    FileName = fileName;
}

void TKVNImageList::Assign(const TKVNImageList &source) {
    AssignRecords(source);
}

void TKVNImageList::AppendCopies(TKVNImageList &target, const TKVNImageList &source) {
    const int n = source.Count();
    // Each source item is copied into a new record; the target's own items stay in front of the
    // copies.
    for (int i = 0; i < n; ++i)
        target.Add(std::make_unique<TImageItem>(source.Items(i)));
}

int TKVNImageList::IndexOfImage(std::int32_t id) const {
    // The first picture with that ImageIndex wins; -1 when none has it.
    for (int i = 0; i < Count(); ++i)
        if (Items(i).ImageIndex == id)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------
// Appliances

void TApplianceitem::WriteToTag(TBexBinaryTag &tag) const {
    putDate(tag, "Date", Date);
    putString(tag, "Name", Name);
    putString(tag, "Kind", Kind);
    putDouble(tag, "Power", Power);
    putDouble(tag, "EPower", EPower);
    putDouble(tag, "Ontime", Ontime);
    putInt(tag, "Change", Change);
    putInt(tag, "Qty", Qty);
    putBool(tag, "Schedule", Schedule);
    putInt(tag, "Idx", Idx);
}

void TApplianceitem::ReadFromTag(const TBexBinaryTag &tag) {
    // Absent values read as 0, empty or false; unlike a picture, an appliance does not keep its
    // previous date.
    Date = tag.ReadDateTime("Date", 0);
    Name = tag.ReadString("Name");
    Kind = tag.ReadString("Kind");
    // ReadFloat gives long double; the appliance keeps double precision.
    Power = static_cast<double>(tag.ReadFloat("Power", 0));
    EPower = static_cast<double>(tag.ReadFloat("EPower", 0));
    Ontime = static_cast<double>(tag.ReadFloat("Ontime", 0));
    Change = getInt(tag, "Change", 0);
    Qty = getInt(tag, "Qty", 0);
    Schedule = tag.ReadBoolean("Schedule", false);
    Idx = getInt(tag, "Idx", 0);
}

void TAppliance::Assign(const TAppliance &source) {
    AssignRecords(source);
}

// ---------------------------------------------------------------------------
// Income, expenses and cost accounts

void TCostItem::WriteToTag(TBexBinaryTag &tag) const {
    putDate(tag, "Date", Date);
    putExtended(tag, "Amount", Amount);
    putString(tag, "Text", Text);
    putString(tag, "AccountCaption", AccountCaption);
    putInt(tag, "AccountIndex", AccountIndex);
}

void TCostItem::ReadFromTag(const TBexBinaryTag &tag) {
    Date = tag.ReadDateTime("Date", 0);
    // Amount keeps ReadFloat's long double, matching the Extended it is written as.
    Amount = tag.ReadFloat("Amount", 0);
    Text = tag.ReadString("Text");
    AccountCaption = tag.ReadString("Accountcaption");
    AccountIndex = getInt(tag, "AccountIndex", 0);
}

void TCostAccountItem::WriteToTag(TBexBinaryTag &tag) const {
    putString(tag, "Caption", Caption);
    putString(tag, "Comment", Comment);
    putInt(tag, "AccountIndex", AccountIndex);
    putBool(tag, "Inuse", Inuse);
}

void TCostAccountItem::ReadFromTag(const TBexBinaryTag &tag) {
    Caption = tag.ReadString("Caption");
    Comment = tag.ReadString("Comment");
    AccountIndex = getInt(tag, "AccountIndex", 0);
    Inuse = tag.ReadBoolean("Inuse", false);
}

// Accounts are found by their AccountIndex number, not by position; -1 when no account has it.
int TCostAccountList::IndexOfAccount(std::int32_t number) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i).AccountIndex == number)
            return i;
    return -1;
}

void TCostAccountList::MarkInUse(std::int32_t number) {
    // An unknown number is ignored without an error.
    const int at = IndexOfAccount(number);
    if (at >= 0)
        Items(at).Inuse = true;
}

void TCostAccountList::Assign(const TCostAccountList &source, bool clearFirst) {
    // Assigning a list to itself with clearFirst is a no-op; otherwise Clear would empty the
    // source before the copy.
    if (clearFirst) {
        if (&source == this)
            return;
        Clear();
    }
    // Without clearFirst the copies are appended after the existing accounts.
    const int n = source.Count();
    for (int i = 0; i < n; ++i)
        Add(std::make_unique<TCostAccountItem>(source.Items(i)));
}

// ---------------------------------------------------------------------------
// User events

void TUsereventItem::WriteToTag(TBexBinaryTag &tag) const {
    // The writer's names differ from the reader's only in ASCII case ("ShortCaption" against
    // "Shortcaption"); the stored readers find them either way.
    putExtended(tag, "Value", Value);
    putString(tag, "Caption", Caption);
    putString(tag, "ShortCaption", ShortCaption);
    putString(tag, "UnitCaption", UnitCaption);
    putString(tag, "Comment", Comment);
    putString(tag, "Latname", Latname);
    putString(tag, "Comname", Comname);
    putBool(tag, "ShowInStats", ShowInStats);
    putBool(tag, "HasValue", HasValue);
    putInt(tag, "EventIndex", EventIndex);
    putInt(tag, "EventImageIndex", EventImageIndex);
    putDouble(tag, "Soldamount", Soldamount);
    putInt(tag, "Filternumber", Filternumber);
    putExtended(tag, "Wateramount", Wateramount);
    putExtended(tag, "ROWateramount", ROWateramount);
}

void TUsereventItem::ReadFromTag(const TBexBinaryTag &tag) {
    Value = stored::number(tag, "Value", 0);
    Caption = stored::string(tag, "Caption");
    ShortCaption = stored::string(tag, "Shortcaption");
    UnitCaption = stored::string(tag, "Unitcaption");
    Comment = stored::string(tag, "Comment");
    Latname = stored::string(tag, "Latname");
    Comname = stored::string(tag, "Comname");
    ShowInStats = stored::boolean(tag, "ShowInStats", false);
    // A user event without this attribute counts as having a value.
    HasValue = stored::boolean(tag, "Hasvalue", true);
    EventIndex = stored::integer(tag, "EventIndex", 0);
    // An absent image index reads as 100, not 0.
    EventImageIndex = stored::integer(tag, "EventImageIndex", 100);
    // The value comes back as long double and is narrowed to the double that is written for it.
    Soldamount = static_cast<double>(stored::number(tag, "Soldamount", 0));
    Filternumber = stored::integer(tag, "Filternumber", 0);
    Wateramount = stored::number(tag, "Wateramount", 0);
    ROWateramount = stored::number(tag, "ROWateramount", 0);
}

void TUsereventItem::ApplyKind(const TUsereventlist &kinds, std::int32_t id) {
    // An id that names no kind leaves the item unchanged, EventIndex included.
    const int at = kinds.IndexOfKind(id);
    if (at < 0)
        return;
    const TUsereventItem &kind = kinds.Items(at);
    // Only the kind's captions, flags and image index are taken; Value, Comment, the names and the
    // amounts of this item stay as they are.
    Caption = kind.Caption;
    ShortCaption = kind.ShortCaption;
    UnitCaption = kind.UnitCaption;
    HasValue = kind.HasValue;
    ShowInStats = kind.ShowInStats;
    EventImageIndex = kind.EventImageIndex;
    EventIndex = id;
}

int TUsereventlist::IndexOfKind(std::int32_t id) const {
    // Standard kinds are stored at the position equal to their id, so such an id is returned
    // without a search; for example id 3 in a list of 10 gives 3 when 3 <= LastStandardEventKind.
    if (id <= LastStandardEventKind && id < Count())
        return id < 0 ? -1 : id;
    // Other ids are searched by EventIndex; the first match wins.
    for (int i = 0; i < Count(); ++i)
        if (Items(i).EventIndex == id)
            return i;
    return -1;
}

void TUsereventlist::Assign(const TUsereventlist &source, bool clearFirst) {
    if (clearFirst) {
        // Same self-assignment rule as TCostAccountList::Assign: with clearFirst, copying a list
        // onto itself does nothing.
        if (&source == this)
            return;
        Clear();
    }
    const int n = source.Count();
    for (int i = 0; i < n; ++i)
        Add(std::make_unique<TUsereventItem>(source.Items(i)));
}

// ---------------------------------------------------------------------------
// Events

bool TEvent::ReadFromChild(const TBexBinaryTag &owner, QAnyStringView childName, int fileVersion) {
    // Without that child the list is left untouched and false tells the caller that nothing was
    // read.
    const TBexBinaryTag *child = owner.FindTag(childName);
    if (!child)
        return false;
    // The file version travels into each event so that version 1 values can be converted while
    // they are read.
    ReadFromTagWith(*child, [fileVersion](TEventItem &event, const TBexBinaryTag &tag) {
        event.ReadFromTag(tag, fileVersion);
    });
    return true;
}

TEventItem::TEventItem() : TEventItem(ToRead{}) {
    // Only this constructor asks the clock; the ToRead one leaves Date alone because reading
    // overwrites it anyway.
    Date = currentDayNumber();
}

TEventItem::TEventItem(ToRead) {
    // Every value starts as not measured except the last one, which starts at 0.
    Values.fill(NotMeasured);
    Values[EventValueCount - 1] = 0;
}

namespace {

// The attributes of an event, before its children.
void writeEventAttributes(const TEventItem &event, TBexBinaryTag &tag) {
    // Shared by WriteToTag and TEventTagWriter so that both write the same attributes in the same
    // order.
    putInt(tag, "Kind", event.Kind);
    putDate(tag, "Date", event.Date);
    putDate(tag, "Time", event.Time);
    putString(tag, "Name", event.Name);
    putString(tag, "Remark", event.Remark);
}

// The children of an event's tag, in the order WriteToTag adds them.
enum EventChild : int { EventUserEventsChild, EventImagelistChild, EventValuesChild };

} // namespace

void TEventItem::WriteToTag(TBexBinaryTag &tag) const {
    writeEventAttributes(*this, tag);
    UserEvents.WriteToChild(tag, "UserEvents");
    Imagelist.WriteToChild(tag, "Imagelist");
    // Measurementdata must be added after the two lists: TEventTagWriter finds it by position
    // through EventValuesChild.
    TBexBinaryTag *values = tag.AddTag("Measurementdata");
    // One "Item" for each of the EventValueCount values, not-measured ones included, so the writer
    // can map item i to value i.
    for (const long double value : Values)
        putExtended(*values->AddTag("Item"), "Value", value);
}

TEventTagWriter::TEventTagWriter() = default;

TEventTagWriter::~TEventTagWriter() = default;

const TBexBinaryTag &TEventTagWriter::Write(const TEventItem &event) {
    // The first call builds the whole tag; later calls reuse it, and the reference returned stays
    // valid only until the next Write or the writer's destruction.
    if (!FTag) {
        FTag = std::make_unique<TBexBinaryTag>(TEvent::ItemTagName());
        event.WriteToTag(*FTag);
        // The position only holds if UserEvents.WriteToChild and Imagelist.WriteToChild each add
        // exactly one child before Measurementdata.
        const TBexBinaryTag &values = *FTag->Tags(EventValuesChild);
        for (int i = 0; i < EventValueCount; ++i)
            FValues[static_cast<std::size_t>(i)] =
                static_cast<TBexBinaryExtended *>(values.Tags(i)->Attributes().Items(0));
        return *FTag;
    }
    // The attributes and the two lists are written afresh (an event has few
    // of them); the measured values go into the attributes made for the
    // first event, which are what putExtended would make for them.
    FTag->Attributes().Clear();
    writeEventAttributes(event, *FTag);
    TBexBinaryTag &userEvents = *FTag->Tags(EventUserEventsChild);
    // A list that was empty and stays empty is not rebuilt; otherwise the old children are cleared
    // before the new ones are written.
    if (userEvents.Count() > 0 || event.UserEvents.Count() > 0) {
        userEvents.Clear();
        event.UserEvents.WriteToTag(userEvents);
    }
    TBexBinaryTag &pictures = *FTag->Tags(EventImagelistChild);
    if (pictures.Count() > 0 || event.Imagelist.Count() > 0) {
        pictures.Clear();
        event.Imagelist.WriteToTag(pictures);
    }
    // Only the numbers change; the tags and names of the values are the ones made for the first
    // event.
    for (std::size_t i = 0; i < FValues.size(); ++i)
        FValues[i]->SetValue(event.Values[i]);
    return *FTag;
}

void TEventItem::ReadFromTag(const TBexBinaryTag &tag, int fileVersion) {
    // The stored readers take the fast path for the attributes writeEventAttributes makes, and the
    // general way for anything else.
    Kind = stored::integer(tag, "Kind", 0);
    Date = stored::dateTime(tag, "Date", 0);
    Time = stored::dateTime(tag, "Time", 0);
    Name = stored::string(tag, "Name");
    Remark = stored::string(tag, "Remark");
    // The lists are read before the values; an event without Measurementdata keeps its lists but
    // leaves its values as they were.
    UserEvents.ReadFromChild(tag, "UserEvents");
    Imagelist.ReadFromChild(tag, "Imagelist");
    const TBexBinaryTag *values = tag.FindTag("Measurementdata");
    if (!values)
        return;
    // The two matchers remember the shared name bytes, so the many items of a large file are
    // usually recognised by a pointer compare.
    stored::NameMatch itemName("Item");
    stored::NameMatch valueName("Value");
    int slot = 0;
    // Values fill in order and stop at EventValueCount; children not named Item are skipped
    // without using up a slot.
    for (int i = 0; i < values->Count() && slot < EventValueCount; ++i) {
        const TBexBinaryTag *item = values->Tags(i);
        if (!item || !itemName(item->NameBytes()))
            continue;
        // The program writes "Value" as the first attribute of an item.
        const TBexBinaryExtended *value = nullptr;
        const TBexBinaryAttributes &attributes = item->Attributes();
        if (attributes.Count() > 0) {
            const TBexBinaryAttribute *first = attributes.Items(0);
            if (first && !first->IsNull() && valueName(first->ItemNameBytes()))
                value = stored::exactly<TBexBinaryExtended>(first);
        }
        Values[static_cast<std::size_t>(slot++)] =
            value ? value->GetValue() : stored::number(*item, "Value", NotMeasured);
    }
    if (fileVersion != 1)
        return;
    // Version 1 documents kept their values in the display units of the
    // program settings.
    const TSettings &settings = AppSettings();
    // Only slots actually read are converted; slots past slot keep whatever they held before.
    for (int i = 0; i < slot; ++i) {
        long double &value = Values[static_cast<std::size_t>(i)];
        if (value == NotMeasured)
            continue;
        // Slot i is converted by the kind of measurement definition i in the program settings;
        // other kinds stay as stored.
        const std::int32_t kind = settings.MSettings[static_cast<std::size_t>(i)].kind;
        if (IsTemperatureKind(kind))
            value = TempFromDisplay(settings, value);
        else if (IsHardnessKind(kind))
            value = HardnessFromDisplay(settings, value);
    }
}

bool operator==(const TEventItem &a, const TEventItem &b) {
    // Values are compared exactly as long doubles, and the lists through SameRecords.
    return a.Kind == b.Kind && a.Date == b.Date && a.Time == b.Time && a.Name == b.Name &&
           a.Remark == b.Remark && a.Values == b.Values &&
           SameRecords(a.UserEvents, b.UserEvents) && SameRecords(a.Imagelist, b.Imagelist);
}

// ---------------------------------------------------------------------------
// Stock entries

void TStockListItem::WriteToTag(TBexBinaryTag &tag) const {
    putDate(tag, "Date", Date);
    putString(tag, "Comments", Comments);
    putString(tag, "Origin", Origin);
    putInt(tag, "Breedstatus", Breedstatus);
    putInt(tag, "Plantstatus", Plantstatus);
    putInt(tag, "pQty", pQty);
    putDouble(tag, "pPrice", pPrice);
    putDouble(tag, "pLength", pLength);
    putInt(tag, "mQty", mQty);
    putInt(tag, "mAge", mAge);
    putDouble(tag, "mPrice", mPrice);
    putDouble(tag, "mLength", mLength);
    putInt(tag, "fQty", fQty);
    putInt(tag, "fAge", fAge);
    putDouble(tag, "fPrice", fPrice);
    putDouble(tag, "fLength", fLength);
    putInt(tag, "jQty", jQty);
    putInt(tag, "jAge", jAge);
    putDouble(tag, "jPrice", jPrice);
    putDouble(tag, "jLength", jLength);
}

void TStockListItem::ReadFromTag(const TBexBinaryTag &tag) {
    auto real = [&tag](QByteArrayView name) {
        return static_cast<double>(stored::number(tag, name, 0));
    };
    auto integer = [&tag](QByteArrayView name, std::int32_t defaultValue) {
        return stored::integer(tag, name, defaultValue);
    };
    // An entry without a date entered the tank now: only then is the clock asked.
    if (const auto *date = stored::exactly<TBexBinaryDateTime>(tag, "Date"))
        Date = date->GetValue();
    else
        Date = tag.ReadDateTime("Date", currentDayNumber());
    Comments = stored::string(tag, "Comments");
    Origin = stored::string(tag, "Origin");
    // Stored lookups ignore ASCII case, so "BreedStatus" finds the attribute written as
    // "Breedstatus".
    Breedstatus = integer("BreedStatus", 0);
    Plantstatus = integer("PlantStatus", 0);
    pQty = integer("pQty", 0);
    pPrice = real("pPrice");
    pLength = real("pLength");
    mQty = integer("mQty", 0);
    mAge = integer("mAge", 0);
    mPrice = real("mPrice");
    mLength = real("mLength");
    fQty = integer("fQty", 0);
    fAge = integer("fAge", 0);
    fPrice = real("fPrice");
    fLength = real("fLength");
    jQty = integer("jQty", 0);
    jAge = integer("jAge", 0);
    jPrice = real("jPrice");
    jLength = real("jLength");
}

std::int64_t TStockListItem::TotalCount() const {
    // Widening the first term makes every addition 64-bit, so four counts of two billion each add
    // up without overflow.
    return std::int64_t(mQty) + fQty + jQty + pQty;
}

double TStockListItem::TotalValue() const {
    // Each class is count times unit price; for example 2 males at 3.0 and 1 juvenile at 6.0 give
    // 12.0.
    return mQty * mPrice + fQty * fPrice + jQty * jPrice + pQty * pPrice;
}

double TStockListItem::TotalLength() const {
    return mQty * mLength + fQty * fLength + jQty * jLength + pQty * pLength;
}

QString BreedstatusText(int status) {
    // Statuses 0..5 have a text; any other number gives an empty string.
    switch (status) {
    case 0:
        return CoreText::tr("WF");
    case 1:
        return CoreText::tr("NZ");
    case 2:
        return CoreText::tr("FZ");
    case 3:
        return CoreText::tr("DNZ");
    case 4:
        return CoreText::tr("ENZ");
    case 5:
        return CoreText::tr("?");
    default:
        return {};
    }
}

QString PlantstatusText(int status) {
    // Same range as the breed statuses: 0..5 have a text and other numbers give an empty string.
    switch (status) {
    case 0:
        return CoreText::tr("Bund");
    case 1:
        return CoreText::tr("Steckling");
    case 2:
        return CoreText::tr("Topf");
    case 3:
        return CoreText::tr("Mutterpflanze im Topf");
    case 4:
        return CoreText::tr("Auf Holz");
    case 5:
        return CoreText::tr("?");
    default:
        return {};
    }
}

QString TStockListItem::BreedstatusText() const {
    return korvane::BreedstatusText(Breedstatus);
}
QString TStockListItem::PlantstatusText() const {
    return korvane::PlantstatusText(Plantstatus);
}

namespace {

// One class of a stock entry: count, price, length and age.
struct ClassData {
    std::int32_t qty;
    double price;
    double length;
    std::int32_t age;
};

template <class F> void forEachClass(const TStockListItem &e, int stockClass, F &&f) {
    // Rows are males, females, juveniles and plants; plants have no age field, so their age counts
    // as 0.
    const ClassData classes[4] = {{e.mQty, e.mPrice, e.mLength, e.mAge},
                                  {e.fQty, e.fPrice, e.fLength, e.fAge},
                                  {e.jQty, e.jPrice, e.jLength, e.jAge},
                                  {e.pQty, e.pPrice, e.pLength, 0}};
    switch (stockClass) {
    // classes[stockClass] uses the constant as the row, so StockMales, StockFemales and
    // StockJuveniles must be 0, 1 and 2 in that order.
    case StockMales:
    case StockFemales:
    case StockJuveniles:
        f(classes[stockClass]);
        break;
    case StockPlants:
        f(classes[3]);
        break;
    case StockAll:
        for (const ClassData &c : classes)
            f(c);
        break;
    // An unknown class calls f for no row, so the sums below come out 0.
    default:
        break;
    }
}

} // namespace

std::int64_t TStockList::Count(int stockClass) const {
    std::int64_t sum = 0;
    for (const TStockListItem &e : *this)
        forEachClass(e, stockClass, [&sum](const ClassData &c) { sum += c.qty; });
    return sum;
}

double TStockList::ValueSum(int stockClass) const {
    double sum = 0;
    for (const TStockListItem &e : *this)
        forEachClass(e, stockClass, [&sum](const ClassData &c) { sum += c.qty * c.price; });
    return sum;
}

double TStockList::LengthSum(int stockClass) const {
    double sum = 0;
    for (const TStockListItem &e : *this)
        forEachClass(e, stockClass, [&sum](const ClassData &c) { sum += c.qty * c.length; });
    return sum;
}

double TStockList::AveragePrice(int stockClass) const {
    const std::int64_t n = Count(stockClass);
    // An empty class gives 0 instead of a division by zero; for example counts 2 and 1 with value
    // sum 12 give 4.
    return n <= 0 ? 0 : ValueSum(stockClass) / static_cast<double>(n);
}

double TStockList::AverageLength(int stockClass) const {
    const std::int64_t n = Count(stockClass);
    return n <= 0 ? 0 : LengthSum(stockClass) / static_cast<double>(n);
}

double TStockList::AverageAge(int stockClass) const {
    // Ages are measured against today's day number; the overload below takes any day.
    return AverageAge(stockClass, currentDayNumber());
}

double TStockList::AverageAge(int stockClass, double now) const {
    const std::int64_t n = Count(stockClass);
    if (n <= 0)
        return 0;
    double sum = 0;
    for (const TStockListItem &e : *this)
        forEachClass(e, stockClass,
                     [&](const ClassData &c) { sum += c.qty * (now - e.Date + c.age); });
    return sum / static_cast<double>(n);
}

void TStockList::Assign(const TStockList &source) {
    AssignRecords(source);
}

// ---------------------------------------------------------------------------
// Species entries

TFPIItem::TFPIItem(std::int32_t kind) : Kind(kind) {}

namespace {

void writeLinks(TBexBinaryTag &parent, const char *name,
                const std::array<TLinkSlot, LinkSlotCount> &links) {
    TBexBinaryTag *list = parent.AddTag(name);
    for (const TLinkSlot &link : links) {
        // Empty slots are not written, so the filled ones read back packed to the front: links in
        // slots 0 and 2 come back in slots 0 and 1.
        if (link.IsEmpty())
            continue;
        TBexBinaryTag *item = list->AddTag("Item");
        putString(*item, "Description", link.Description);
        putString(*item, "URL", link.URL);
    }
}

void readLinks(const TBexBinaryTag &owner, const char *name,
               std::array<TLinkSlot, LinkSlotCount> &links) {
    const TBexBinaryTag *list = owner.FindTag(name);
    if (!list)
        return;
    // At most links.size() items are taken; slots after the last item read keep their previous
    // values.
    std::size_t slot = 0;
    for (int i = 0; i < list->Count() && slot < links.size(); ++i) {
        const TBexBinaryTag *item = list->Tags(i);
        if (!item || !isItem(*item))
            continue;
        links[slot].Description = item->ReadString("Description");
        links[slot].URL = item->ReadString("URL");
        ++slot;
    }
}

} // namespace

void TFPIItem::WriteToTag(TBexBinaryTag &tag) const {
    // Kind goes out as 8 bits, so a species kind must fit -128..127 to read back the same.
    putShortint(tag, "Kind", Kind);
    putString(tag, "LatName", LatName);
    putString(tag, "ComName", ComName);
    putString(tag, "LatFam", LatFam);
    putString(tag, "ComFam", ComFam);
    putString(tag, "DbKind", DbKind);
    putString(tag, "ContriFName", ContriFName);
    putString(tag, "ContriLName", ContriLName);
    putString(tag, "ContriCity", ContriCity);
    putString(tag, "ContriEmail", ContriEmail);
    putBool(tag, "wrTOP", wrTOP);
    putBool(tag, "wrMID", wrMID);
    putBool(tag, "wrBOT", wrBOT);
    putBool(tag, "kpSWARM", kpSWARM);
    putBool(tag, "kpPAIR", kpPAIR);
    putBool(tag, "kpSINGLE", kpSINGLE);
    putBool(tag, "pkSWIM", pkSWIM);
    putBool(tag, "pkSOLITAIR", pkSOLITAIR);
    putBool(tag, "pkGROUP", pkGROUP);
    putBool(tag, "ppBACK", ppBACK);
    putBool(tag, "ppMID", ppMID);
    putBool(tag, "ppFRONT", ppFRONT);
    putInt(tag, "MinTankLength", MinTankLength);
    putInt(tag, "MinTankHeight", MinTankHeight);
    putInt(tag, "DiffLevel", DiffLevel);
    putDouble(tag, "SpeciesLength", SpeciesLength);
    putString(tag, "Origin", Origin);
    putString(tag, "Sex", Sex);
    putString(tag, "Food", Food);
    putString(tag, "Breed", Breed);
    putString(tag, "Social", Social);
    putString(tag, "Keep", Keep);
    putString(tag, "Comments", Comments);
    writeLinks(tag, "URLDATA", URLDATA);
    writeLinks(tag, "LITDATA", LITDATA);
    writeRanges(tag, "wvKEEP", wvKEEP.data(), SpeciesRangeCount);
    // The stored readers ignore ASCII case, so the list written as "wvBreed" is found by
    // FindTag("wvBREED") only if FindTag ignores case as well.
    writeRanges(tag, "wvBreed", wvBREED.data(), SpeciesRangeCount);
    Imagelist.WriteToChild(tag, "Imagelist");
    StockList.WriteToChild(tag, "StockList");
}

void TFPIItem::ReadFromTag(const TBexBinaryTag &tag) {
    auto text = [&tag](QByteArrayView name) { return stored::string(tag, name); };
    auto flag = [&tag](QByteArrayView name) { return stored::boolean(tag, name, false); };
    // A tag without Kind reads as -1, and DbKind below as "NO", rather than 0 and empty.
    Kind = stored::integer(tag, "Kind", -1);
    LatName = text("LatName");
    ComName = text("ComName");
    LatFam = text("LatFam");
    ComFam = text("ComFam");
    DbKind = stored::string(tag, "DbKind", QStringLiteral("NO"));
    ContriFName = text("ContriFName");
    ContriLName = text("ContriLName");
    ContriCity = text("ContriCity");
    ContriEmail = text("ContriEmail");
    wrTOP = flag("wrTOP");
    wrMID = flag("wrMID");
    wrBOT = flag("wrBOT");
    kpSWARM = flag("kpSWARM");
    kpPAIR = flag("kpPAIR");
    kpSINGLE = flag("kpSINGLE");
    pkSWIM = flag("pkSWIM");
    pkSOLITAIR = flag("pkSOLITAIR");
    pkGROUP = flag("pkGROUP");
    ppBACK = flag("ppBACK");
    ppMID = flag("ppMID");
    ppFRONT = flag("ppFRONT");
    MinTankLength = stored::integer(tag, "MinTankLength", 0);
    MinTankHeight = stored::integer(tag, "MinTankHeight", 0);
    DiffLevel = stored::integer(tag, "DiffLevel", 0);
    // The length passes through float precision on the way in.
    SpeciesLength = static_cast<float>(tag.ReadFloat("SpeciesLength", 0));
    Origin = text("Origin");
    Sex = text("Sex");
    Food = text("Food");
    Breed = text("Breed");
    Social = text("Social");
    Keep = text("Keep");
    Comments = text("Comments");
    readLinks(tag, "URLDATA", URLDATA);
    readLinks(tag, "LITDATA", LITDATA);
    // A missing range list leaves the ranges as they were, rather than zeroing them.
    if (const TBexBinaryTag *keep = tag.FindTag("wvKEEP"))
        ReadRangeItems(*keep, wvKEEP.data(), SpeciesRangeCount);
    if (const TBexBinaryTag *breed = tag.FindTag("wvBREED"))
        ReadRangeItems(*breed, wvBREED.data(), SpeciesRangeCount);
    Imagelist.ReadFromChild(tag, "Imagelist");
    StockList.ReadFromChild(tag, "Stocklist");
}

void TFPIItem::AssignSpecies(const TFPIItem &source, bool withStock) {
    // Assigning a species to itself does nothing.
    if (&source == this)
        return;
    // DbKind, the four contributor fields and SpeciesLength are not copied; they keep this item's
    // values.
    Kind = source.Kind;
    LatName = source.LatName;
    ComName = source.ComName;
    LatFam = source.LatFam;
    ComFam = source.ComFam;
    wrTOP = source.wrTOP;
    wrMID = source.wrMID;
    wrBOT = source.wrBOT;
    kpSWARM = source.kpSWARM;
    kpPAIR = source.kpPAIR;
    kpSINGLE = source.kpSINGLE;
    pkSWIM = source.pkSWIM;
    pkSOLITAIR = source.pkSOLITAIR;
    pkGROUP = source.pkGROUP;
    ppBACK = source.ppBACK;
    ppMID = source.ppMID;
    ppFRONT = source.ppFRONT;
    MinTankLength = source.MinTankLength;
    MinTankHeight = source.MinTankHeight;
    DiffLevel = source.DiffLevel;
    Origin = source.Origin;
    Sex = source.Sex;
    Food = source.Food;
    Breed = source.Breed;
    Social = source.Social;
    Keep = source.Keep;
    Comments = source.Comments;
    URLDATA = source.URLDATA;
    LITDATA = source.LITDATA;
    wvKEEP = source.wvKEEP;
    wvBREED = source.wvBREED;
    Imagelist.Assign(source.Imagelist);
    // Without withStock the stock list stays this item's own, while the pictures are always
    // replaced.
    if (withStock)
        StockList.Assign(source.StockList);
}

bool operator==(const TFPIItem &a, const TFPIItem &b) {
    // Unlike AssignSpecies, this compares every field, DbKind, contributors and SpeciesLength
    // included.
    return a.Kind == b.Kind && a.LatName == b.LatName && a.ComName == b.ComName &&
           a.LatFam == b.LatFam && a.ComFam == b.ComFam && a.DbKind == b.DbKind &&
           a.ContriFName == b.ContriFName && a.ContriLName == b.ContriLName &&
           a.ContriCity == b.ContriCity && a.ContriEmail == b.ContriEmail && a.wrTOP == b.wrTOP &&
           a.wrMID == b.wrMID && a.wrBOT == b.wrBOT && a.kpSWARM == b.kpSWARM &&
           a.kpPAIR == b.kpPAIR && a.kpSINGLE == b.kpSINGLE && a.pkSWIM == b.pkSWIM &&
           a.pkSOLITAIR == b.pkSOLITAIR && a.pkGROUP == b.pkGROUP && a.ppBACK == b.ppBACK &&
           a.ppMID == b.ppMID && a.ppFRONT == b.ppFRONT && a.MinTankLength == b.MinTankLength &&
           a.MinTankHeight == b.MinTankHeight && a.DiffLevel == b.DiffLevel &&
           a.SpeciesLength == b.SpeciesLength && a.Origin == b.Origin && a.Sex == b.Sex &&
           a.Food == b.Food && a.Breed == b.Breed && a.Social == b.Social && a.Keep == b.Keep &&
           a.Comments == b.Comments && a.URLDATA == b.URLDATA && a.LITDATA == b.LITDATA &&
           a.wvKEEP == b.wvKEEP && a.wvBREED == b.wvBREED &&
           SameRecords(a.Imagelist, b.Imagelist) && SameRecords(a.StockList, b.StockList);
}

// Counts every class of every stock entry of every species, plants included.
std::int64_t TFPI::TotalCount() const {
    std::int64_t sum = 0;
    for (const TFPIItem &species : *this)
        for (const TStockListItem &e : species.StockList)
            sum += e.TotalCount();
    return sum;
}

double TFPI::TotalLength() const {
    double sum = 0;
    for (const TFPIItem &species : *this)
        for (const TStockListItem &e : species.StockList)
            sum += e.mQty * e.mLength + e.fQty * e.fLength + e.jQty * e.jLength;
    return sum;
}

// Adds TStockListItem::TotalValue of each entry, so plants count here.
double TFPI::TotalValue() const {
    double sum = 0;
    for (const TFPIItem &species : *this)
        for (const TStockListItem &e : species.StockList)
            sum += e.TotalValue();
    return sum;
}

} // namespace korvane
