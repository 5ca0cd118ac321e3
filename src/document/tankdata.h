#pragma once

#include "document/tank.h"

#include <array>
#include <cstdint>
#include <optional>

namespace korvane {

// The values of an aquarium that the tank data dialog edits: the tank's
// basic data, its appointment rules, reverse osmosis unit, target water
// values, pictures and appliances, and whether it uses the program
// settings. The dialog edits such a copy; storing it is one change of the
// document.
class TTankData {
public:
    TTankData() = default;
    TTankData(const TTankData &) = delete;
    TTankData &operator=(const TTankData &) = delete;

    bool Useappsettings = false;
    bool Calcschedules = true;
    QString Name;
    std::int32_t Number = 0;
    double Date = 0;
    long double Width = 0;
    long double Height = 0;
    long double Depth = 0;
    long double Volume = 0;
    std::int32_t Waterchange = 14;
    std::int32_t WC_schedbase = 0;
    std::int32_t Filter_schedbase = 0;
    std::int32_t Pump_schedbase = 0;
    std::int32_t AddApp_schedbase = 0;
    bool ROAvailable = false;
    bool ROCalcWaterUsage = true;
    double ROValue = 4.0;
    double ROAmount = 0;
    std::array<TRangeItem, TankTargetKindCount> WaterValues;
    TKVNImageList Imagelist;
    TAppliance Filters;
    TAppliance Pumps;
    TAppliance Lights;
    TAppliance Heaters;
    TAppliance AddAppliances;

    // Takes copies of the tank's values.
    void ReadFrom(const TTank &tank);
    // Gives the tank copies of these values.
    void StoreInto(TTank &tank) const;
    // Exchanges these values with the tank's.
    void SwapWith(TTank &tank);
    // Whether the tank holds exactly these values.
    bool SameAs(const TTank &tank) const;
};

// The five appliance groups of a tank, in the order of the dialog's pages.
enum class ApplianceGroup { Filters, Lights, Pumps, Heaters, Others };
inline constexpr int ApplianceGroupCount = 5;
TAppliance &AppliancesOf(TTankData &data, ApplianceGroup group);

// A target range of one kind as the tank data dialog shows it: temperature,
// KH and GH in the units of the settings, the other kinds as stored.
long double TargetToDisplay(const TSettings &settings, int kind, long double value);
long double TargetFromDisplay(const TSettings &settings, int kind, long double value);

// The target ranges the settings propose for the kinds 0..13, in display
// units: Minvalue and Maxvalue of the first of the measurement definitions
// 0..99 of that kind. Kinds without a definition have none.
struct TDisplayRange {
    long double Min = 0;
    long double Max = 0;
};
std::array<std::optional<TDisplayRange>, TankTargetKindCount>
SettingsTargetRanges(const TSettings &settings);

} // namespace korvane
