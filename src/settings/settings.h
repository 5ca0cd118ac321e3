#pragma once

#include "storage/carefulsave.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

namespace korvane {

class TBexBinaryTag;
class TUsereventlist;
class TKVNImageList;
class TCostAccountList;

// Number of measurement definition slots. Slot i describes value i of every
// measurement event; the last slot (100) is the computed CO2 value.
inline constexpr int MeasurementSlotCount = 101;

// One measured value: which built-in kind it is, how it is titled, its unit,
// its target range and the colour of its curve.
struct MeasurementDefinition {
    std::int32_t kind = 0; // index into MeasurementKindNames; -1 means no kind
    QString Caption;
    QString ShortCaption;
    QString UnitCaption;
    long double Minvalue = 0;
    long double Maxvalue = 0;
    // Colour in the stored form 0x00BBGGRR; values with the top byte 0xFF are
    // system colour numbers that are resolved to RGB when written.
    std::uint32_t Color = 0;

    bool operator==(const MeasurementDefinition &) const = default;
};

// A stored colour as plain RGB (0x00BBGGRR): colours of the desktop scheme
// (top byte 0xFF) are resolved to their current value.
std::uint32_t ResolvedColor(std::uint32_t color);

// The program-wide preferences. AppSettings holds the program's own instance;
// every tank document carries one more as its private copy.
class TSettings {
public:
    TSettings();
    ~TSettings();
    TSettings(const TSettings &) = delete;
    TSettings &operator=(const TSettings &) = delete;

    double Date = 0;
    QString ContriFName;
    QString ContriLName;
    QString ContriCity;
    QString ContriEmail;
    QString SaveDialogInitialdir;
    QString OpenDialogInitialdir;
    QString OpenImageDialogInitialdir;
    bool OpenLastFilesOnStartup = false;
    bool AlwaysStartOnTankSheet = false;
    bool ResizeImages = false;
    bool ShowHints = false;
    bool CalcAutoSchedules = false;
    bool ShowSchedulesOnStartup = false;
    std::int32_t PreviewDays = 0;
    std::int32_t NameSettings = 0; // 0 Latin, 1 German, 2 Latin + German, 3 German + Latin
    std::int32_t DateSettings = 0; // 0 date and time, 1 date only
    std::int32_t LengthUnit = 0;   // 0 cm, 1 inch
    std::int32_t VolUnit = 0;      // 0 litre, 1 U.S. gallon, 2 British gallon
    std::int32_t TempUnit = 0;     // 0 °C, 1 °F
    std::int32_t HardnessUnit = 0; // 0 German degrees, 1 ppm CaCO3
    // Derived by UpdateUnitTexts; never stored.
    QString LengthUnitText;
    QString VolumeUnitText;
    QString TempUnitText;
    QString KHUnitText;
    QString GHUnitText;
    bool UseSystemCurrency = false;
    QString CurrencyText; // derived: the currency symbol in effect
    QString Currency;     // the user's own currency symbol
    std::array<MeasurementDefinition, MeasurementSlotCount> MSettings;
    std::unique_ptr<TUsereventlist> ESettings; // user event kinds; 0..16 are the standard ones
    std::unique_ptr<TKVNImageList> Imagelist;  // event symbols added by the user
    std::unique_ptr<TCostAccountList> CostAccounts;
    std::int32_t CostAccountIndex = 0; // last account number handed out
    std::int32_t EventimagesIndex = 0; // last event symbol id handed out
    std::int32_t UserEventIndex = 0;   // last user event kind id handed out
    std::int32_t EventimagesWidth = 0;
    double EPrice = 0;  // electricity per kWh
    double WPrice = 0;  // fresh water per m³
    double WWPrice = 0; // waste water per m³
    // Margins of the statistics print-out, in the length unit.
    float spmargintop = 0;
    float spmarginleft = 0;
    float spmarginright = 0;
    float spmarginbottom = 0;
    bool CheckPH = false;
    bool CheckTemp = false;
    bool CheckKH = false;
    bool CheckGH = false;
    bool CheckLIGHT = false;
    QStringList Paths; // search folders over all tanks
    bool TreeFullExpand = false;
    bool TreeAutoExpand = false;

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
    // Copies the working preferences of another settings object. The
    // contributor data, the print margins and the check flags stay as they are.
    void Assign(const TSettings &source);
    void UpdateUnitTexts();

    // Writes the whole settings file with a safety copy (Saved or Failed);
    // a failure is reported to the user.
    [[nodiscard]] SaveResult SaveToFile(const QString &fileName) const;
    // Reads a settings file; an unreadable or foreign file is reported and
    // leaves the object unchanged.
    [[nodiscard]] LoadResult LoadFromFile(const QString &fileName);
};

// The statistics view state of one tank document.
class TStatsSettings {
public:
    TStatsSettings();

    bool ShowEvents = false;
    bool ShowMNumbers = false;
    double Startdate = 0;
    double Enddate = 0;
    std::int32_t ZoomPos = 0;
    std::array<bool, MeasurementSlotCount> ChecklistData{};

    void WriteToTag(TBexBinaryTag &tag) const;
    void ReadFromTag(const TBexBinaryTag &tag);
};

// The currency symbol of the program's formatting locale (the system's one
// when the system speaks the interface language; see FormattingLocale()).
QString systemCurrencySymbol();

// Position in the combined event symbol list (17 standard symbols followed by
// the user's pictures) of the symbol of the user event kind with the given id;
// -1 when the kind or its picture does not exist.
int EventSymbolIndex(int kindId, const TKVNImageList &symbols, const TUsereventlist &kinds);

// Number of standard event symbols that precede the user's own pictures.
inline constexpr int StandardEventSymbolCount = 17;

// Unit conversions between stored values (°C, cm, litres, German degrees of
// hardness) and the units chosen in the given settings.
long double TempToDisplay(const TSettings &settings, long double celsius);
long double TempFromDisplay(const TSettings &settings, long double value);
long long TempToDisplayRounded(const TSettings &settings, long long celsius);
long double LengthToDisplay(const TSettings &settings, long double cm);
long double LengthFromDisplay(const TSettings &settings, long double value);
long long LengthToDisplayRounded(const TSettings &settings, long long cm);
long double VolumeToDisplay(const TSettings &settings, long double litres);
long double VolumeFromDisplay(const TSettings &settings, long double value);
long double HardnessToDisplay(const TSettings &settings, long double degrees);
long double HardnessFromDisplay(const TSettings &settings, long double value);

// The same conversions with the program settings (AppSettings).
long double TempToDisplay(long double celsius);
long double TempFromDisplay(long double value);
long long TempToDisplayRounded(long long celsius);
long double LengthToDisplay(long double cm);
long double LengthFromDisplay(long double value);
long long LengthToDisplayRounded(long long cm);
long double VolumeToDisplay(long double litres);
long double VolumeFromDisplay(long double value);
long double HardnessToDisplay(long double degrees);
long double HardnessFromDisplay(long double value);

} // namespace korvane
