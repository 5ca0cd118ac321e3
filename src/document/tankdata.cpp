/*
 * Copies, exchanges and compares the tank's plain fields and record lists with a TTankData, then
 * maps appliance groups to their lists and gives the settings' target ranges in display units.
 * forEachField and forEachList pair each member of the data with the tank's member of the same
 * name and hand both to a lambda. ReadFrom, StoreInto, SwapWith and SameAs differ only in that
 * lambda, so every operation covers the same members.
 */
#include "document/tankdata.h"

#include "settings/measurementkind.h"

#include <utility>

namespace korvane {

namespace {

// Visits the fields both sides have, pairwise (either side may be const).
template <class Data, class Tank, class Visit>
void forEachField(Data &data, Tank &tank, Visit visit) {
    // A member added to both types but not listed here is not copied, swapped or compared by any
    // of the four operations.
    visit(data.Useappsettings, tank.Useappsettings);
    visit(data.Calcschedules, tank.Calcschedules);
    visit(data.Name, tank.Name);
    visit(data.Number, tank.Number);
    visit(data.Date, tank.Date);
    visit(data.Width, tank.Width);
    visit(data.Height, tank.Height);
    visit(data.Depth, tank.Depth);
    visit(data.Volume, tank.Volume);
    visit(data.Waterchange, tank.Waterchange);
    visit(data.WC_schedbase, tank.WC_schedbase);
    visit(data.Filter_schedbase, tank.Filter_schedbase);
    visit(data.Pump_schedbase, tank.Pump_schedbase);
    visit(data.AddApp_schedbase, tank.AddApp_schedbase);
    visit(data.ROAvailable, tank.ROAvailable);
    visit(data.ROCalcWaterUsage, tank.ROCalcWaterUsage);
    visit(data.ROValue, tank.ROValue);
    visit(data.ROAmount, tank.ROAmount);
    visit(data.WaterValues, tank.WaterValues);
}

// Exchanges two lists' records through a third list, using only AssignRecords.
template <class List> void swapLists(List &a, List &b) {
    List held;
    held.AssignRecords(a);
    a.AssignRecords(b);
    b.AssignRecords(held);
}

// Record lists go through AssignRecords and SameRecords instead of = and ==, so they are visited
// apart from the plain fields.
template <class Data, class Tank, class Visit>
void forEachList(Data &data, Tank &tank, Visit visit) {
    visit(data.Imagelist, tank.Imagelist);
    visit(data.Filters, tank.Filters);
    visit(data.Pumps, tank.Pumps);
    visit(data.Lights, tank.Lights);
    visit(data.Heaters, tank.Heaters);
    visit(data.AddAppliances, tank.AddAppliances);
}

} // namespace

void TTankData::ReadFrom(const TTank &tank) {
    forEachField(*this, tank, [](auto &mine, const auto &theirs) { mine = theirs; });
    forEachList(*this, tank, [](auto &mine, const auto &theirs) { mine.AssignRecords(theirs); });
}

void TTankData::StoreInto(TTank &tank) const {
    forEachField(*this, tank, [](const auto &mine, auto &theirs) { theirs = mine; });
    forEachList(*this, tank, [](const auto &mine, auto &theirs) { theirs.AssignRecords(mine); });
}

void TTankData::SwapWith(TTank &tank) {
    forEachField(*this, tank, [](auto &mine, auto &theirs) { std::swap(mine, theirs); });
    forEachList(*this, tank, [](auto &mine, auto &theirs) { swapLists(mine, theirs); });
}

bool TTankData::SameAs(const TTank &tank) const {
    bool same = true;
    // Once one pair differs, the && stops further comparisons, but every pair is still visited.
    forEachField(*this, tank,
                 [&same](const auto &mine, const auto &theirs) { same = same && mine == theirs; });
    forEachList(*this, tank, [&same](const auto &mine, const auto &theirs) {
        same = same && SameRecords(mine, theirs);
    });
    return same;
}

// Others, and any value outside the listed cases, gives AddAppliances.
TAppliance &AppliancesOf(TTankData &data, ApplianceGroup group) {
    switch (group) {
    case ApplianceGroup::Filters:
        return data.Filters;
    case ApplianceGroup::Lights:
        return data.Lights;
    case ApplianceGroup::Pumps:
        return data.Pumps;
    case ApplianceGroup::Heaters:
        return data.Heaters;
    case ApplianceGroup::Others:
        break;
    }
    return data.AddAppliances;
}

// Only temperature and hardness kinds depend on the settings' units; every other kind passes
// through unchanged, as it does in TargetFromDisplay.
long double TargetToDisplay(const TSettings &settings, int kind, long double value) {
    if (IsTemperatureKind(kind))
        return TempToDisplay(settings, value);
    if (IsHardnessKind(kind))
        return HardnessToDisplay(settings, value);
    return value;
}

long double TargetFromDisplay(const TSettings &settings, int kind, long double value) {
    if (IsTemperatureKind(kind))
        return TempFromDisplay(settings, value);
    if (IsHardnessKind(kind))
        return HardnessFromDisplay(settings, value);
    return value;
}

std::array<std::optional<TDisplayRange>, TankTargetKindCount>
SettingsTargetRanges(const TSettings &settings) {
    std::array<std::optional<TDisplayRange>, TankTargetKindCount> ranges;
    // Slot 100 is the computed CO2 and not one of the definitions the user
    // sets up.
    for (int slot = 0; slot < MeasurementSlotCount - 1; ++slot) {
        const MeasurementDefinition &definition = settings.MSettings[std::size_t(slot)];
        const int kind = definition.kind;
        // Kinds outside 0 to 13 are skipped, and the first slot with a given kind wins: if slots 2
        // and 5 both have kind 3, slot 2's range is used. A kind with no definition stays empty.
        if (kind < 0 || kind >= TankTargetKindCount || ranges[std::size_t(kind)])
            continue;
        ranges[std::size_t(kind)] =
            TDisplayRange{TargetToDisplay(settings, kind, definition.Minvalue),
                          TargetToDisplay(settings, kind, definition.Maxvalue)};
    }
    return ranges;
}

} // namespace korvane
