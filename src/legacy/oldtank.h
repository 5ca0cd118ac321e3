#pragma once

// The aquarium files of the program's version 3: a sequential little-endian
// layout of length-prefixed strings, 32-bit integers, 4-byte floats, 8-byte
// day numbers, 10-byte extended floats and single bytes. These records hold
// the fields exactly as the file carries them (reserved ones included, so a
// support dump shows everything); the conversion into a current document
// builds on them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace korvane {

class TSettings;

// The highest file version this reader knows.
inline constexpr int OldTankNewestVersion = 45;
// A measured value of this kind means nothing was measured.
inline constexpr float OldNoValue = -9999.0f;

// Eight min/max pairs of water values: pH, temperature, KH, GH, then unused.
using TOldRanges = std::array<float, 16>;

// A filter or pump slot.
struct TOldFilter {
    QString Kind;
    QString Name;
    std::int32_t Power = 0;
    std::int32_t EPower = 0;

    bool operator==(const TOldFilter &) const = default;
};

struct TOldLight {
    QString Name;
    std::int32_t Unused = 0;
    std::int32_t EPower = 0;
    std::int32_t BurningHours = 0; // per day
    std::int32_t ChangeMonths = 0;
    double Date = 0;

    bool operator==(const TOldLight &) const = default;
};

struct TOldHeater {
    QString Kind;
    QString Name;
    std::int32_t EPower = 0;
    std::int32_t Unused = 0;

    bool operator==(const TOldHeater &) const = default;
};

// Any other electrical consumer.
struct TOldConsumer {
    QString Name;
    float HoursPerDay = 0;
    float EPower = 0;

    bool operator==(const TOldConsumer &) const = default;
};

struct TOldAppointment {
    QString Tag;           // "…" + version from its sixth character on
    std::int32_t Kind = 0; // 1 single date, 2 every n days, 3 on a weekday
    QString Caption;
    std::int32_t Reserved = 0;
    double Date = 0;
    std::int32_t Weekday = 0;
    std::int32_t Interval = 0;
    QString Text;
    bool Global = false; // never stored in the file

    bool operator==(const TOldAppointment &) const = default;
};

// One cost string of the file, split at "*#*". Files before version 40
// carry no category in the string; the reader then fills in the number of
// the list the entry came from (0 or 1).
struct TOldCost {
    QString Raw;      // the string as stored (without an added category)
    QString DateText; // short date text
    QString Text;
    QString AmountText;   // "," or "." as decimal separator
    QString CategoryText; // whole number as text; empty when missing

    bool operator==(const TOldCost &) const = default;
};

// The amount of a cost string; either decimal separator is accepted.
// False when the text is no number.
bool ParseOldAmount(const QString &text, double &amount);

// Kinds of item records.
enum class OldItemKind : std::uint8_t { Fish = 0, Plant = 1, Event = 3, Invertebrate = 5 };

struct TOldOwnEvent {
    bool Set = false;
    QString Value;

    bool operator==(const TOldOwnEvent &) const = default;
};

struct TOldLink {
    QString Caption;
    QString Target;

    bool operator==(const TOldLink &) const = default;
};

// One species, batch or event of a version 3 aquarium. Fields that the
// record's version does not carry keep the values given here.
struct TOldItem {
    QString Tag;
    int Version = 0;       // the item's own version, from its tag
    std::uint8_t Kind = 0; // see OldItemKind; other numbers are read but mean nothing
    QString LatName;
    QString ComName; // German name
    QString ComFam;  // German family
    QString LatFam;
    QString EventName;
    std::int32_t Males = 0; // plants: count
    std::int32_t Females = 0;
    std::int32_t Juveniles = 0;
    float MaleLength = 0; // plants: height; cm
    float FemaleLength = 0;
    float JuvenileLength = 0;
    std::int32_t Age = 0; // months
    float ReservedLength = 0;
    QString BatchOrigin;
    float MalePrice = 0; // plants: price
    float FemalePrice = 0;
    float JuvenilePrice = 0;
    QString ReservedText;
    double Date = 0; // of the batch or event
    TOldRanges KeepRanges{};
    TOldRanges BreedRanges{};
    // flags A
    bool ReservedA = false;
    bool Died = false;
    bool Bred = false;
    bool Bought = false;
    // flags B
    bool Sold = false;
    double SaleAmount = 0;
    bool GivenAway = false;
    bool Exchanged = false;
    QString GiveAwayNote;
    QString ExchangeNote;
    // flags C
    bool ReservedC = false;
    std::array<bool, 4> BreedingStatus{};
    // flags D
    std::array<bool, 4> ReservedD{};
    bool Top = false;
    bool Middle = false;
    bool Bottom = false;
    bool Shoal = false;
    bool Pairs = false;
    bool Single = false;
    // flags E
    bool WaterChange = false;
    bool FilterCleaning = false;
    bool EventKind9 = false;
    bool EventKind10 = false;
    bool EventKind8 = false;
    std::int32_t OsmosisWater = 0;  // litres
    std::int32_t MinTankLength = 0; // cm
    std::int32_t MinTankHeight = 0; // cm
    std::int32_t Difficulty = 0;
    std::int32_t PlantPlace = 0; // 1 middle, 2 front, otherwise back
    std::int32_t PlantKind = 0;  // 1 solitary, 2 group, otherwise floating
    QString EventRemark;
    QString Particulars;
    QString Origin;
    QString Sex;
    QString Food;
    QString Breeding;
    QString Social;
    QString Keeping;
    std::array<QString, 3> ReservedTexts;
    std::int32_t WaterAmount = 0;  // litres
    std::int32_t FilterNumber = 0; // 1-based
    QString PicturePath;
    // Values 1 to 100 at index 0 to 99; OldNoValue where nothing was
    // measured or the record has fewer values. ValueCount is how many the
    // record carried (12, 13 or 100).
    std::array<float, 100> Values{};
    int ValueCount = 0;
    std::array<TOldOwnEvent, 11> OwnEvents;
    QList<TOldLink> Links;      // 100 when the record has them, else none
    QList<TOldLink> Literature; // likewise
    bool HasPicture = false;
    // The picture's bytes: the record's JPEG, or for old records the file
    // its picture path names (empty when there is none).
    QByteArray Picture;

    TOldItem() { Values.fill(OldNoValue); }

    bool operator==(const TOldItem &) const = default;
};

// A whole version 3 aquarium file.
struct TOldTank {
    QString Header; // "KV" and the version digits
    int Version = 0;
    QString ReservedText1;
    std::int32_t Reserved1 = 0;
    std::int32_t ViewSize1 = 120;
    std::int32_t ViewSize2 = 120;
    std::int32_t Number = 0;
    QString Name;
    double Date = 0; // set-up date
    std::uint8_t Flag = 1;
    float Volume = 0;
    float Width = 0;
    float Height = 0;
    float Depth = 0;
    // The single entries of early files (they stand for the slots there).
    QString LegacyFilterKind;
    QString LegacyFilterName;
    std::int32_t LegacyFilterCount = 0;
    QString LegacyHeaterName;
    std::int32_t LegacyHeaterPower = 0;
    QString LegacyLightName;
    std::int32_t LegacyLightPower = 0;
    std::int32_t LegacyLightHours = 0;
    std::int32_t LegacyLightCount = 0;
    double LegacyLightDate = 0;
    std::int32_t LegacyLightChange = 0;   // months
    std::int32_t ItemCount = 0;           // as announced by the file
    std::int32_t WaterChangeInterval = 0; // days
    std::array<std::int32_t, 3> Reserved2{};
    QString ReservedText2;
    // 16 bytes (versions 11 to 24) or 102 bytes (from 25); the first 100 of
    // the long form say which measurement kinds the statistics show.
    QByteArray StatsChoices;
    std::int32_t Reserved3 = 0;
    QString Notes;
    bool OsmosisAvailable = false;
    std::int32_t OsmosisWasteFactor = 0;
    bool HasWaterRanges = false; // the two range blocks are in the file
    TOldRanges WaterRanges{};
    TOldRanges SecondRanges{};
    QList<TOldFilter> Filters;     // 6 or 20 slots, none in files before 19
    QList<TOldFilter> Pumps;       // 20 slots from version 29
    QList<TOldLight> Lights;       // 6 or 20 slots, none before 18
    QList<TOldHeater> Heaters;     // 6 or 20 slots, none before 24
    QList<TOldConsumer> Consumers; // 100 slots from version 26
    QList<TOldCost> Costs;
    QList<TOldAppointment> Appointments; // kinds 10 and above are dropped
    bool HasPicture = false;
    QByteArray Picture;    // JPEG
    QList<TOldItem> Items; // only complete records

    bool operator==(const TOldTank &) const = default;
};

enum class OldTankReadResult {
    Read,        // the whole file was read
    CannotOpen,  // the file cannot be opened
    WrongFormat, // no "KV" header
    TooNew,      // a version above OldTankNewestVersion; nothing read
    Damaged,     // ends early or holds impossible sizes; what was complete is kept
};

struct OldTankReadOutcome {
    OldTankReadResult result = OldTankReadResult::Read;
    // For the user; empty when read. The reader shows nothing itself
    // (except the missing-picture notes of old items, see below).
    QString message;
    bool ok() const { return result == OldTankReadResult::Read; }
};

struct OldTankReadOptions {
    // Old item records (version 28 and before) stored lengths and water
    // amounts in the units of these settings; null means cm and litres.
    const TSettings *units = nullptr;
    // Old fish, plant and invertebrate records name a picture file; load it
    // (and tell the user through UserDialogs when it is missing).
    bool loadPictureFiles = true;
};

// Reads a version 3 aquarium file. Every count and size is checked against
// the bytes that remain: a file cut short or holding an impossible size is
// Damaged, never a large allocation. An error inside an item record stops
// the reading there; the complete records before it are kept.
[[nodiscard]] OldTankReadOutcome ReadOldTankFile(const QString &fileName, TOldTank &tank,
                                                 const OldTankReadOptions &options = {});
[[nodiscard]] OldTankReadOutcome ReadOldTank(const QByteArray &bytes, TOldTank &tank,
                                             const OldTankReadOptions &options = {});

// The messages of the reader.
QString OldWrongFormatMessage(); // "Wrong fileformat !"
QString OldTooNewMessage();      // "This is a new fileversion. Please update Korvane"

} // namespace korvane
