#include "costs/runningcosts.h"

#include "common/daynumber.h"
#include "document/tank.h"
#include "settings/settings.h"

namespace korvane {

namespace {

// User event kind of a water change.
constexpr std::int32_t WaterChangeKind = 0;

long double applianceKWh(const TApplianceitem &item, const DayRange &range) {
    const double day = wholeDays(item.Date);
    if (day >= range.end)
        return 0;
    const double days =
        range.fromOwnDate || day > range.start ? range.end - day : range.end - range.start;
    return static_cast<long double>(item.Qty) * item.Ontime * item.EPower / 1000 * days;
}

WaterUse recordedWater(const TTank &tank, const DayRange &range) {
    WaterUse water;
    const bool osmosis = tank.ROAvailable && tank.ROCalcWaterUsage;
    for (int i = 0; i < tank.Eventdata.Count(); ++i) {
        const TEventItem &event = tank.Eventdata.Items(i);
        if (!range.contains(wholeDays(event.Date)))
            continue;
        for (int j = 0; j < event.UserEvents.Count(); ++j) {
            const TUsereventItem &item = event.UserEvents.Items(j);
            if (item.EventIndex != WaterChangeKind)
                continue;
            water.tap += item.Wateramount;
            water.changes += 1;
            if (osmosis) {
                water.osmosis += item.ROWateramount;
                water.waste += item.ROWateramount * tank.ROValue;
            }
        }
    }
    return water;
}

// See TankConsumption: the recorded changes of the year so far, continued
// to the end of the year at the tank's interval.
WaterUse extrapolatedWater(const TTank &tank, int year, const QDate &today) {
    const QDate tomorrow = today.addDays(1);
    const DayRange soFar{toDayNumber(QDate(year, 1, 1)), toDayNumber(tomorrow), false};
    WaterUse water = recordedWater(tank, soFar);
    if (tank.Waterchange <= 0 || water.changes <= 0 || today <= QDate(year, 1, 1))
        return water;
    const long double remainingDays = tomorrow.daysTo(QDate(year + 1, 1, 1));
    const long double further = remainingDays / tank.Waterchange;
    const long double tapPerChange = water.tap / water.changes;
    const long double osmosisPerChange = water.osmosis / water.changes;
    water.tap += further * tapPerChange;
    water.osmosis += further * osmosisPerChange;
    if (tank.ROAvailable && tank.ROCalcWaterUsage)
        water.waste = water.osmosis * tank.ROValue;
    water.changes += further;
    return water;
}

} // namespace

const TAppliance &AppliancesOf(const TTank &tank, ApplianceList list) {
    switch (list) {
    case ApplianceList::Filters:
        return tank.Filters;
    case ApplianceList::Lights:
        return tank.Lights;
    case ApplianceList::Pumps:
        return tank.Pumps;
    case ApplianceList::Heaters:
        return tank.Heaters;
    case ApplianceList::Others:
        break;
    }
    return tank.AddAppliances;
}

long double Consumption::totalKWh() const {
    long double sum = 0;
    for (long double value : kWh)
        sum += value;
    return sum;
}

Consumption &Consumption::operator+=(const Consumption &other) {
    for (std::size_t i = 0; i < kWh.size(); ++i)
        kWh[i] += other.kWh[i];
    water.tap += other.water.tap;
    water.osmosis += other.water.osmosis;
    water.waste += other.water.waste;
    water.changes += other.water.changes;
    return *this;
}

EnergyPrices EnergyPrices::Of(const TSettings &settings) {
    return {settings.EPrice, settings.WPrice, settings.WWPrice};
}

Consumption TankConsumption(const TTank &tank, const CostPeriod &period, const QDate &today,
                            bool extrapolate) {
    const DayRange range = RunningCostDays(period, today, extrapolate);
    Consumption result;
    for (int list = 0; list < ApplianceListCount; ++list) {
        const TAppliance &appliances = AppliancesOf(tank, static_cast<ApplianceList>(list));
        for (int i = 0; i < appliances.Count(); ++i)
            result.kWh[std::size_t(list)] += applianceKWh(appliances.Items(i), range);
    }
    const bool extrapolating =
        extrapolate && period.kind == PeriodKind::Year && period.year == today.year();
    result.water =
        extrapolating ? extrapolatedWater(tank, period.year, today) : recordedWater(tank, range);
    return result;
}

std::vector<ApplianceRow> ApplianceRows(const TTank &tank) {
    std::vector<ApplianceRow> rows;
    for (int list = 0; list < ApplianceListCount; ++list) {
        const auto which = static_cast<ApplianceList>(list);
        const TAppliance &appliances = AppliancesOf(tank, which);
        for (int i = 0; i < appliances.Count(); ++i) {
            const TApplianceitem &item = appliances.Items(i);
            rows.push_back({tank.Name, which, item.Qty, item.Kind, item.Name,
                            static_cast<long double>(item.Qty) * item.EPower * item.Ontime / 1000});
        }
    }
    return rows;
}

} // namespace korvane
