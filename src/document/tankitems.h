#pragma once

// The records of an aquarium document and the lists that hold them: species
// and stock entries, events and user events, income, expenses and cost
// accounts, appliances and pictures. Every record writes itself into a tag
// and reads itself back with defaults for anything missing.

#include "storage/carefulsave.h"
#include "storage/storedlist.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace korvane {

// The file version aquarium files are written with; files without one are
// of version 1.
inline constexpr int CurrentTankFileVersion = 2;

// The two forms an aquarium or a species entry can be saved in; the numbers
// are the positions of the forms among the save dialog's file types.
enum class TankFileFormat : int { Native = 1, Xml = 2 };

class TBexBinaryTag;
class TBexBinaryExtended;

// ---------------------------------------------------------------------------
// Pictures

// One picture with its texts. The picture itself is kept as the bytes of a
// JPEG file; an empty byte array means that the record has no picture.
class TImageItem {
public:
    double Date = 0;
    QString Name;
    QString FileName;
    QString Description;
    // Id of the picture inside an event symbol list; 0 elsewhere.
    std::int32_t ImageIndex = 0;
    QByteArray Jpeg;

    bool HasPicture() const { return !Jpeg.isEmpty(); }

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    void Assign(const TImageItem &source);
    // Loads a ".jpg"/".jpeg" file as it is or converts a ".bmp" file to JPEG
    // (quality 70). A missing file or another extension changes nothing.
    // A file that cannot be decoded throws std::runtime_error.
    void LoadPicture(const QString &fileName);

    bool operator==(const TImageItem &) const = default;
};

// Converts encoded picture bytes of any format the image library reads into
// The picture in the bytes as JPEG (EncodeJpeg); empty when the bytes
// cannot be decoded.
QByteArray ConvertToJpeg(const QByteArray &encoded);

class TKVNImageList : public TStoredList<TImageItem, "Imageitem"> {
public:
    // Empties the list and appends copies of the source's pictures.
    void Assign(const TKVNImageList &source);
    // Appends copies of the source's pictures to the target.
    static void AppendCopies(TKVNImageList &target, const TKVNImageList &source);
    // Position of the first picture with that ImageIndex, -1 if none.
    int IndexOfImage(std::int32_t id) const;
};

// ---------------------------------------------------------------------------
// Appliances

class TApplianceitem {
public:
    double Date = 0; // put into service
    QString Name;
    QString Kind; // type of appliance, free text
    double Power = 0;
    double EPower = 0;       // watts
    double Ontime = 0;       // hours per day
    std::int32_t Change = 0; // cleaning or change interval in days
    std::int32_t Qty = 0;
    bool Schedule = false; // compute change appointments
    std::int32_t Idx = 0;

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    void Assign(const TApplianceitem &source) { *this = source; }
    // Scheduled with a positive interval.
    bool IsActive() const { return Schedule && Change > 0; }

    bool operator==(const TApplianceitem &) const = default;
};

class TAppliance : public TStoredList<TApplianceitem, "ApplItem"> {
public:
    void Assign(const TAppliance &source);
};

// ---------------------------------------------------------------------------
// Income, expenses and cost accounts

class TCostItem {
public:
    double Date = 0;
    long double Amount = 0;
    QString Text;
    QString AccountCaption;
    std::int32_t AccountIndex = 0; // account number, -1 when none was chosen

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    void Assign(const TCostItem &source) { *this = source; }

    bool operator==(const TCostItem &) const = default;
};

// Income and expenses: the same records under different item tags.
template <TBexTagName ItemTag> class TCostList : public TStoredList<TCostItem, ItemTag> {
public:
    // Appends copies of the source's records, after emptying the list when
    // clearFirst is set.
    void Assign(const TCostList &source, bool clearFirst) {
        if (clearFirst) {
            if (&source == this)
                return;
            this->Clear();
        }
        const int n = source.Count();
        for (int i = 0; i < n; ++i)
            this->Add(std::make_unique<TCostItem>(source.Items(i)));
    }
};

class TIncome : public TCostList<"IncomeItem"> {};
class TExpense : public TCostList<"ExpenseItem"> {};

class TCostAccountItem {
public:
    QString Caption;
    QString Comment;
    std::int32_t AccountIndex = 0; // records refer to the account by this number
    bool Inuse = false;

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    void Assign(const TCostAccountItem &source) { *this = source; }

    bool operator==(const TCostAccountItem &) const = default;
};

class TCostAccountList : public TStoredList<TCostAccountItem, "CostAccountItem"> {
public:
    // Position of the first account with that number, -1 if none.
    int IndexOfAccount(std::int32_t number) const;
    // Marks the account with that number as used; nothing when there is none.
    void MarkInUse(std::int32_t number);
    void Assign(const TCostAccountList &source, bool clearFirst);
};

// ---------------------------------------------------------------------------
// User events and user event kinds

// Kind ids of the standard user events.
enum StandardEventKind : std::int32_t {
    EventWaterChange = 0,
    EventFilterCleaning = 1,
    EventPumpCleaning = 2,
    EventApplianceChange = 3,
    EventNewFish = 4,
    EventNewPlants = 5,
    EventNewInvertebrates = 6,
    EventBreeding = 7,
    EventDeath = 11,
    EventSale = 12,
    EventExchange = 13,
    EventMoved = 14,
    EventGivenAway = 15,
    EventRemoved = 16,
};
// Highest id of the standard kinds; user-defined kinds have larger ids.
inline constexpr std::int32_t LastStandardEventKind = 16;

class TUsereventlist;

class TUsereventItem {
public:
    long double Value = 0;
    QString Caption;
    QString ShortCaption;
    QString UnitCaption;
    QString Comment;
    QString Latname;
    QString Comname;
    bool ShowInStats = false;
    bool HasValue = false;
    std::int32_t EventIndex = 0;      // kind id
    std::int32_t EventImageIndex = 0; // 0..16 standard symbol, else ImageIndex of a picture
    double Soldamount = 0;
    std::int32_t Filternumber = 0; // position of the appliance in its group
    long double Wateramount = 0;
    long double ROWateramount = 0;

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    void Assign(const TUsereventItem &source) { *this = source; }
    // Takes captions, unit, flags and symbol from the kind with that id and
    // sets EventIndex; nothing changes when the kind is not in the list.
    void ApplyKind(const TUsereventlist &kinds, std::int32_t id);

    bool operator==(const TUsereventItem &) const = default;
};

class TUsereventlist : public TStoredList<TUsereventItem, "UserEventListItem"> {
public:
    // A standard id below the count is its own position; any other id is
    // searched by EventIndex. -1 when not found.
    int IndexOfKind(std::int32_t id) const;
    void Assign(const TUsereventlist &source, bool clearFirst);
};

// ---------------------------------------------------------------------------
// Events

// The value of a measurement slot in which nothing was measured.
inline constexpr long double NotMeasured = -9999;
// Slots of measured values per event; the last one holds the computed CO2.
inline constexpr int EventValueCount = 101;

class TEventItem {
public:
    // A new event: dated now, nothing measured.
    TEventItem();
    // An event about to be read from a tag (which gives its date): the same
    // but dated 0, so that reading thousands of events does not ask the
    // clock for each of them.
    struct ToRead {};
    explicit TEventItem(ToRead);

    std::int32_t Kind = 0;
    double Date = 0;
    double Time = 0; // time of day as a fraction of a day
    QString Name;
    QString Remark;
    TUsereventlist UserEvents;
    TKVNImageList Imagelist;
    std::array<long double, EventValueCount> Values;

    void WriteToTag(TBexBinaryTag &tag) const;
    // Reads the event of a document of the current file version.
    void ReadFromTag(const TBexBinaryTag &tag) { ReadFromTag(tag, CurrentTankFileVersion); }
    // Reads the event of a document of the given file version: documents of
    // version 1 kept their measurements in the display units of the program
    // settings, which are converted to the stored units here.
    void ReadFromTag(const TBexBinaryTag &tag, int fileVersion);
};

bool operator==(const TEventItem &a, const TEventItem &b);

// Gives the tags of events one after the other for the forms written a
// record at a time. Each tag holds exactly what TEventItem::WriteToTag writes
// into a new tag, but the tag is kept from one event to the next: the many
// tags of the measured values are made once and only take each event's
// values.
class TEventTagWriter {
public:
    TEventTagWriter();
    ~TEventTagWriter();
    TEventTagWriter(const TEventTagWriter &) = delete;
    TEventTagWriter &operator=(const TEventTagWriter &) = delete;

    // The tag of event, valid until the next call.
    const TBexBinaryTag &Write(const TEventItem &event);

private:
    std::unique_ptr<TBexBinaryTag> FTag;
    std::array<TBexBinaryExtended *, EventValueCount> FValues{};
};

class TEvent : public TStoredList<TEventItem, "EventItem"> {
public:
    using TStoredList::ReadFromChild;
    // Reads the events of a document of the given file version (see
    // TEventItem::ReadFromTag); false (list unchanged) without that child.
    bool ReadFromChild(const TBexBinaryTag &owner, QAnyStringView childName, int fileVersion);
};

// ---------------------------------------------------------------------------
// Species and stock entries

// Classes of individuals used by the stock totals.
enum StockClass : int {
    StockMales = 0,
    StockFemales = 1,
    StockJuveniles = 2,
    StockAll = 3, // the four classes together
    StockPlants = 4,
};

class TStockListItem {
public:
    double Date = 0; // when the batch entered the tank
    QString Comments;
    QString Origin;
    std::int32_t Breedstatus = 0;
    std::int32_t Plantstatus = 0;
    std::int32_t pQty = 0;
    double pPrice = 0;
    double pLength = 0;
    std::int32_t mQty = 0;
    std::int32_t mAge = 0; // days, at the entry date
    double mPrice = 0;
    double mLength = 0;
    std::int32_t fQty = 0;
    std::int32_t fAge = 0;
    double fPrice = 0;
    double fLength = 0;
    std::int32_t jQty = 0;
    std::int32_t jAge = 0;
    double jPrice = 0;
    double jLength = 0;

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    void Assign(const TStockListItem &source) { *this = source; }

    std::int64_t TotalCount() const;
    double TotalValue() const;
    double TotalLength() const;
    // Short texts of the statuses; empty for values outside 0..5.
    QString BreedstatusText() const;
    QString PlantstatusText() const;

    bool operator==(const TStockListItem &) const = default;
};

QString BreedstatusText(int status);
QString PlantstatusText(int status);

class TStockList : public TStoredList<TStockListItem, "StockListItem"> {
public:
    std::int64_t Count(int stockClass) const;
    double ValueSum(int stockClass) const;
    double LengthSum(int stockClass) const;
    double AveragePrice(int stockClass) const;
    double AverageLength(int stockClass) const;
    // Average age in days (with fractions) as of now.
    double AverageAge(int stockClass) const;
    double AverageAge(int stockClass, double now) const;
    // Empties the list and appends copies of the source's entries.
    void Assign(const TStockList &source);
    // Count() without the argument is the number of entries.
    using TStoredList::Count;
};

struct TLinkSlot {
    QString Description;
    QString URL;
    bool IsEmpty() const { return Description.isEmpty() && URL.isEmpty(); }
    bool operator==(const TLinkSlot &) const = default;
};

// A target range of one measurement kind.
struct TRangeItem {
    long double Min = 0;
    long double Max = 0;
    std::int32_t Kind = 0;
    bool operator==(const TRangeItem &) const = default;
};

// Range items as children "Item" (with "Min", "Max", "Kind") of a new child
// of parent; reading fills them from the "Item" children of list in order,
// at most count, missing values 0.
void WriteRangeItems(TBexBinaryTag &parent, const char *name, const TRangeItem *ranges, int count);
void ReadRangeItems(const TBexBinaryTag &list, TRangeItem *ranges, int count);

inline constexpr int LinkSlotCount = 100;
inline constexpr int SpeciesRangeCount = 5;

class TFPIItem {
public:
    explicit TFPIItem(std::int32_t kind = -1);

    std::int32_t Kind; // 0 fish, 1 plant, 2 invertebrate
    QString LatName;
    QString ComName;
    QString LatFam;
    QString ComFam;
    QString DbKind = QStringLiteral("NO");
    QString ContriFName;
    QString ContriLName;
    QString ContriCity;
    QString ContriEmail;
    bool wrTOP = false;
    bool wrMID = false;
    bool wrBOT = false;
    bool kpSWARM = false;
    bool kpPAIR = false;
    bool kpSINGLE = false;
    bool pkSWIM = false;
    bool pkSOLITAIR = false;
    bool pkGROUP = false;
    bool ppBACK = false;
    bool ppMID = false;
    bool ppFRONT = false;
    std::int32_t MinTankLength = 0;
    std::int32_t MinTankHeight = 0;
    std::int32_t DiffLevel = 0;
    float SpeciesLength = 0;
    QString Origin;
    QString Sex;
    QString Food;
    QString Breed;
    QString Social;
    QString Keep;
    QString Comments;
    std::array<TLinkSlot, LinkSlotCount> URLDATA;
    std::array<TLinkSlot, LinkSlotCount> LITDATA;
    // Ranges 0..3 are pH, temperature, KH and GH; 4 is light for plants.
    std::array<TRangeItem, SpeciesRangeCount> wvKEEP;
    std::array<TRangeItem, SpeciesRangeCount> wvBREED;
    TKVNImageList Imagelist;
    TStockList StockList;

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    // Copies the species data (not DbKind, the contributor and SpeciesLength);
    // the pictures are replaced by copies, and with withStock the stock too.
    void AssignSpecies(const TFPIItem &source, bool withStock);

    // Writes the entry as a species file in the given form (Saved or
    // Failed); a failure is reported to the user.
    [[nodiscard]] SaveResult ExportToFile(const QString &fileName, TankFileFormat format) const;
    // Reads a species file into the entry; a foreign or damaged file is
    // reported and leaves the entry unchanged.
    [[nodiscard]] LoadResult ImportFromFile(const QString &fileName);
};

bool operator==(const TFPIItem &a, const TFPIItem &b);

class TFPI : public TStoredList<TFPIItem, "FPIItem"> {
public:
    // Totals over every stock entry of every species.
    std::int64_t TotalCount() const;
    double TotalLength() const; // plants not counted
    double TotalValue() const;
};

// Field-by-field comparison of two lists of comparable records.
template <class List> bool SameRecords(const List &a, const List &b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!(a.Items(i) == b.Items(i)))
            return false;
    return true;
}

} // namespace korvane
