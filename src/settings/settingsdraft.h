#pragma once

#include "settings/settings.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace korvane {

class TUsereventItem;

// Rows of the measurement grid of the settings dialog: slots 0 to 99 (the
// computed CO2 slot is not edited there).
inline constexpr int MeasurementGridRows = 100;
// The first user event kinds and cost accounts are the program's standard
// ones: they are never deleted and edited only on purpose.
inline constexpr int StandardEventKindCount = 17;
inline constexpr int StandardCostAccountCount = 15;

// One row of the measurement grid as the dialog shows it. The numbers are
// kept as their texts so that a value the user did not touch goes back
// exactly as it was stored.
struct MeasurementRow {
    QString Caption;
    QString ShortCaption;
    std::int32_t kind = -1; // -1: no kind (empty cell)
    QString Unit;
    QString Min;
    QString Max;
    std::uint32_t Color = 0; // stored form 0x00BBGGRR
};

// The unit choices of the dialog (values as stored in the settings).
struct UnitChoice {
    std::int32_t LengthUnit = 0;
    std::int32_t VolUnit = 0;
    std::int32_t TempUnit = 0;
    std::int32_t HardnessUnit = 0;
    bool operator==(const UnitChoice &) const = default;
};

enum class UnitPreset { Metric, British, American };
UnitChoice PresetUnits(UnitPreset preset);

// Everything the settings dialog edits, taken from a settings object and
// put back into it. The lists (event symbols, user event kinds, accounts)
// and their id counters are working copies in Lists; Cancel simply drops
// the draft.
class SettingsDraft {
public:
    SettingsDraft() = default;
    SettingsDraft(const SettingsDraft &) = delete;
    SettingsDraft &operator=(const SettingsDraft &) = delete;

    // Fills every field from the settings (the texts as the dialog shows them).
    void Fill(const TSettings &settings);
    // Puts the draft into the settings: lists and counters, the general
    // options, the units (unit texts updated), the measurement rows, the
    // check flags, the search folders and the tree flags. A number whose
    // text is still the one Fill wrote keeps its stored value; contributor
    // data, print margins, CheckLIGHT and the dialog folders are untouched.
    void Store(TSettings &settings) const;

    std::int32_t NameSettings = 0;
    std::int32_t DateSettings = 0;
    QString PreviewDays;
    bool OpenLastFilesOnStartup = false;
    bool AlwaysStartOnTankSheet = false;
    bool ShowHints = false;
    bool CalcAutoSchedules = false;
    bool ShowSchedulesOnStartup = false;
    bool TreeFullExpand = false;
    bool TreeAutoExpand = false;
    bool ResizeImages = false;
    QString EPrice;
    QString WPrice;
    QString WWPrice;
    std::array<MeasurementRow, MeasurementGridRows> Rows;
    bool CheckPH = false;
    bool CheckTemp = false;
    bool CheckKH = false;
    bool CheckGH = false;
    UnitChoice Units;
    bool UseSystemCurrency = true;
    QString Currency;
    QStringList Paths;
    // Working copies of the three lists and their counters (only those
    // fields of this object are used).
    TSettings Lists;

    // --- user event kinds -------------------------------------------------
    static bool IsStandardKind(int position) { return position < StandardEventKindCount; }
    // Appends a new kind with the next free id, which becomes the counter.
    TUsereventItem &AddKind(const TUsereventItem &kind);

    // --- cost accounts ----------------------------------------------------
    static bool IsStandardAccount(int position) { return position < StandardCostAccountCount; }
    // The number offered for a new account; the counter moves on to it.
    std::int32_t ProposeAccountNumber();
    // Whether another account of the working list (all but the one at
    // position except) already has that number.
    bool AccountNumberTaken(std::int32_t number, int except = -1) const;
    // Appends an account that is not in use yet; the counter moves on once
    // more and never stays below the new number.
    void AddAccount(const QString &caption, const QString &comment, std::int32_t number);
    // The question asked before the account at that position is deleted.
    QString AccountDeleteQuestion(int position) const;

    // --- event symbols ----------------------------------------------------
    // Raises the symbol counter to the largest id in the list, so that the
    // next symbol (counter + 1) never takes an id that is already there.
    void SecureSymbolCounter();

    // --- search folders ---------------------------------------------------
    // Adds a folder as chosen; a folder that is already listed (the same
    // canonical path) is not added twice. Returns whether it was added.
    bool AddPath(const QString &folder);
};

// The next id of a counter that must never hand out an id in use: one more
// than the counter and than the largest id there is.
std::int32_t NextFreeId(std::int32_t counter, std::int32_t largestId);

// The text of a minimum or maximum after editing: a text that is no number
// (or empty) becomes "0" + decimal separator + "00"; others stay.
QString RepairedNumberText(const QString &text, const QLocale &locale = QLocale());
// The text a stored minimum or maximum is shown with (three decimals).
QString RangeText(long double value, const QLocale &locale = QLocale());
// The text a price is shown with (two decimals).
QString PriceText(double value, const QLocale &locale = QLocale());

// Name of a measurement kind as the grid shows it; empty for -1 or an
// unknown number.
QString MeasurementKindName(std::int32_t kind);

// The entry of the symbol list of the kind editor (17 standard symbols,
// then the pictures) that a kind's EventImageIndex selects; nullopt when
// its picture is gone.
std::optional<int> SymbolEntryOf(std::int32_t eventImageIndex, const TKVNImageList &symbols);
// The EventImageIndex stored for an entry of that list (-1: none chosen).
std::int32_t EventImageIndexOfEntry(int entry, const TKVNImageList &symbols);

} // namespace korvane
