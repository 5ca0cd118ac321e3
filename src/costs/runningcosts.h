#pragma once

#include "costs/costperiod.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace korvane {

class TAppliance;
class TSettings;
class TTank;

// The five appliance lists in the order the running costs show them.
enum class ApplianceList { Filters = 0, Lights, Pumps, Heaters, Others };
inline constexpr int ApplianceListCount = 5;

const TAppliance &AppliancesOf(const TTank &tank, ApplianceList list);

// Water used by water changes, in litres.
struct WaterUse {
    long double tap = 0;
    long double osmosis = 0; // part of the tap water's work, shown apart
    long double waste = 0;   // thrown away by the osmosis unit
    long double changes = 0; // water changes (estimated ones may be fractions)

    // What is paid for: tap water and the osmosis unit's waste water.
    long double total() const { return tap + waste; }
};

// What one or more aquariums use in a period.
struct Consumption {
    std::array<long double, ApplianceListCount> kWh{};
    WaterUse water;

    long double totalKWh() const;
    Consumption &operator+=(const Consumption &other);
};

// The prices of the program settings.
struct EnergyPrices {
    double perKWh = 0;
    double waterPerCubicMetre = 0;
    double wastePerCubicMetre = 0;

    static EnergyPrices Of(const TSettings &settings);
    long double electricity(long double kWh) const { return kWh * perKWh; }
    // Every litre bought is paid for as water and again as waste water.
    long double water(long double litres) const {
        return (static_cast<long double>(waterPerCubicMetre) + wastePerCubicMetre) * litres / 1000;
    }
};

// Electricity and water of one aquarium in the period.
//
// Electricity: each appliance counts Qty × Ontime × EPower / 1000 kWh for
// every day of the period on which it was in service (from the day of its
// Date; with "Gesamt bis heute" from that day up to today).
//
// Water: every water change (user event of kind 0) on a day of the period
// adds its water; with reverse osmosis available and counted, its osmosis
// water and ROValue litres of waste per litre of osmosis water.
//
// "Hochrechnen" (extrapolate, only with a year chosen that is the current
// one): electricity simply counts to the end of the year. The water changes
// recorded from 1 January up to today are taken as the pattern of the
// year: their average tap and osmosis amount per change is assumed for
// every further change, one every Waterchange days from tomorrow to the end
// of the year (remaining days / Waterchange changes, fractions kept). Waste
// water follows the estimated osmosis water with ROValue. A tank without an
// interval (Waterchange 0), without a recorded change in the year, or on
// 1 January (nothing to judge by yet) keeps its recorded figures.
Consumption TankConsumption(const TTank &tank, const CostPeriod &period, const QDate &today,
                            bool extrapolate);

// One row of the single-appliance list; it does not depend on the period.
struct ApplianceRow {
    QString tank;
    ApplianceList list = ApplianceList::Filters;
    std::int32_t qty = 0;
    QString kind;
    QString name;
    long double kWhPerDay = 0;

    long double kWhPerYear() const { return 365 * kWhPerDay; }
};

// The appliances of a tank in list order: filters, lights, pumps, heaters,
// others.
std::vector<ApplianceRow> ApplianceRows(const TTank &tank);

} // namespace korvane
