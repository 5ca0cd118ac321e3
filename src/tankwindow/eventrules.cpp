#include "tankwindow/eventrules.h"

#include "common/daynumber.h"
#include "document/tank.h"
#include "settings/measurementkind.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

int firstSlotOfKind(const TSettings &settings, MeasurementKind kind) {
    for (int slot = 0; slot < ComputedCO2Slot; ++slot)
        if (MeasurementKindOf(settings.MSettings[std::size_t(slot)].kind) == kind)
            return slot;
    return -1;
}

// The time of day to the minute, as the list shows it.
long long minuteOfDay(double time) {
    return std::llround(timeFraction(time) * 24 * 60);
}

bool containsText(const QString &field, const QString &text) {
    return field.contains(text, Qt::CaseInsensitive);
}

} // namespace

long double ComputedCO2(const TSettings &settings, const TEventItem &event) {
    const int ph = firstSlotOfKind(settings, MeasurementKind::PH);
    const int kh = firstSlotOfKind(settings, MeasurementKind::KH);
    if (ph < 0 || kh < 0)
        return NotMeasured;
    const long double phValue = event.Values[std::size_t(ph)];
    const long double khValue = event.Values[std::size_t(kh)];
    if (phValue == NotMeasured || khValue == NotMeasured)
        return NotMeasured;
    return khValue * 28.144L * std::pow(10.0L, 6.0L - phValue);
}

MeasurementDefinition ComputedCO2Definition(const TSettings &settings) {
    MeasurementDefinition definition;
    definition.kind = static_cast<std::int32_t>(MeasurementKind::CO2);
    // Named as the shipped settings name slot 100, in the language of the pack.
    definition.Caption = QCoreApplication::translate("DefaultSettings", "Calc CO2");
    definition.ShortCaption = QStringLiteral("CO2");
    definition.UnitCaption =
        settings.HardnessUnit != 0 ? QStringLiteral("ppm") : QStringLiteral("mg/l");
    definition.Minvalue = 10;
    definition.Maxvalue = 40;
    definition.Color = 0;
    return definition;
}

MeasurementDefinition SlotDefinition(const TSettings &settings, int slot) {
    if (slot == ComputedCO2Slot)
        return ComputedCO2Definition(settings);
    return settings.MSettings.at(std::size_t(slot));
}

long double SlotValue(const TSettings &settings, const TEventItem &event, int slot) {
    if (slot == ComputedCO2Slot)
        return ComputedCO2(settings, event);
    return event.Values.at(std::size_t(slot));
}

long double SlotValueToDisplay(const TSettings &settings, int slot, long double stored) {
    if (slot == ComputedCO2Slot)
        return stored;
    const std::int32_t kind = settings.MSettings.at(std::size_t(slot)).kind;
    if (IsTemperatureKind(kind))
        return TempToDisplay(settings, stored);
    if (IsHardnessKind(kind))
        return HardnessToDisplay(settings, stored);
    return stored;
}

long double SlotValueFromDisplay(const TSettings &settings, int slot, long double shown) {
    if (slot == ComputedCO2Slot)
        return shown;
    const std::int32_t kind = settings.MSettings.at(std::size_t(slot)).kind;
    if (IsTemperatureKind(kind))
        return TempFromDisplay(settings, shown);
    if (IsHardnessKind(kind))
        return HardnessFromDisplay(settings, shown);
    return shown;
}

QString SlotUnitText(const TSettings &settings, int slot) {
    const MeasurementDefinition definition = SlotDefinition(settings, slot);
    if (slot != ComputedCO2Slot) {
        switch (MeasurementKindOf(definition.kind)) {
        case MeasurementKind::Temperature:
            return settings.TempUnitText;
        case MeasurementKind::KH:
            return settings.KHUnitText;
        case MeasurementKind::GH:
            return settings.GHUnitText;
        default:
            break;
        }
    }
    return definition.UnitCaption;
}

void StoreComputedCO2(const TSettings &settings, TEventItem &event) {
    event.Values[ComputedCO2Slot] = ComputedCO2(settings, event);
}

std::vector<const TEventItem *> EventListOrder(const std::vector<const TEventItem *> &events) {
    std::vector<const TEventItem *> order = events;
    std::stable_sort(order.begin(), order.end(), [](const TEventItem *a, const TEventItem *b) {
        const double dayA = wholeDays(a->Date);
        const double dayB = wholeDays(b->Date);
        if (dayA != dayB)
            return dayA > dayB;
        const long long minuteA = minuteOfDay(a->Time);
        const long long minuteB = minuteOfDay(b->Time);
        if (minuteA != minuteB)
            return minuteA > minuteB;
        return QString::localeAwareCompare(a->Name, b->Name) < 0;
    });
    return order;
}

std::vector<const TEventItem *> EventListOrder(const TTank &tank) {
    std::vector<const TEventItem *> events;
    events.reserve(std::size_t(tank.Eventdata.Count()));
    for (int i = 0; i < tank.Eventdata.Count(); ++i)
        events.push_back(&tank.Eventdata.Items(i));
    return EventListOrder(events);
}

bool MatchesKinds(const TEventItem &event, const QList<std::int32_t> &kinds, KindMatch match) {
    if (kinds.isEmpty())
        return false;
    const auto hasKind = [&event](std::int32_t kind) {
        for (int i = 0; i < event.UserEvents.Count(); ++i)
            if (event.UserEvents.Items(i).EventIndex == kind)
                return true;
        return false;
    };
    if (match == KindMatch::Any)
        return std::any_of(kinds.begin(), kinds.end(), hasKind);
    return std::all_of(kinds.begin(), kinds.end(), hasKind);
}

bool MatchesText(const TEventItem &event, const QString &text) {
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return false;
    if (containsText(event.Name, wanted) || containsText(event.Remark, wanted))
        return true;
    for (int i = 0; i < event.UserEvents.Count(); ++i) {
        const TUsereventItem &item = event.UserEvents.Items(i);
        if (containsText(item.Comment, wanted) || containsText(item.Latname, wanted) ||
            containsText(item.Comname, wanted))
            return true;
    }
    return false;
}

bool EventFilter::IsEmpty() const {
    return Mode == Kind::Kinds ? Kinds.isEmpty() : Text.trimmed().isEmpty();
}

bool EventFilter::Matches(const TEventItem &event) const {
    if (UseDates) {
        const double day = wholeDays(event.Date);
        if (day < wholeDays(From) || day > wholeDays(To))
            return false;
    }
    return Mode == Kind::Kinds ? MatchesKinds(event, Kinds, Match) : MatchesText(event, Text);
}

std::vector<const TEventItem *> FilterEvents(const TTank &tank, const EventFilter &filter) {
    std::vector<const TEventItem *> found;
    for (int i = 0; i < tank.Eventdata.Count(); ++i)
        if (filter.Matches(tank.Eventdata.Items(i)))
            found.push_back(&tank.Eventdata.Items(i));
    return found;
}

DateRange DefaultFilterDates(const TTank &tank, double today) {
    const double day = wholeDays(today);
    DateRange range{day - 365, day + 1};
    if (tank.Eventdata.Count() > 0) {
        double earliest = tank.Eventdata.Items(0).Date;
        for (int i = 1; i < tank.Eventdata.Count(); ++i)
            earliest = std::min(earliest, tank.Eventdata.Items(i).Date);
        range.From = wholeDays(earliest);
    }
    return range;
}

DateRange ProposedPrintRange(const TTank &tank, double remembered) {
    const int count = tank.Eventdata.Count();
    DateRange range;
    if (count > 0) {
        range.From = wholeDays(tank.Eventdata.Items(0).Date);
        range.To = wholeDays(tank.Eventdata.Items(count - 1).Date);
    }
    if (remembered != 0)
        range.From = wholeDays(remembered);
    return range;
}

double RememberedAfterPrint(const DateRange &printed, bool remember) {
    return remember ? wholeDays(printed.To) + 1 : 0;
}

ReportPeriod PrintPeriod(const DateRange &range) {
    return {wholeDays(range.From), wholeDays(range.To) + 1};
}

} // namespace korvane
