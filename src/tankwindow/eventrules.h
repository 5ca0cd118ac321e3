#pragma once

// Rules of the diary: the computed CO2 value, the order of the event list,
// the kind and text filters and the date ranges of the event print-outs.
// Views, the chart and the command line use these; none of them changes a
// document.

#include "document/tankitems.h"
#include "settings/settings.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace korvane {

class TTank;

// The slot of the computed CO2 value.
inline constexpr int ComputedCO2Slot = EventValueCount - 1;

// The CO2 content that follows from an event's pH and KH (KH × 28.144 ×
// 10^(6 − pH), KH in German degrees), taking the first slots of kind pH and
// KH of the settings; NotMeasured when a slot is missing or the event has no
// value in one of them.
long double ComputedCO2(const TSettings &settings, const TEventItem &event);

// The definition under which the computed CO2 is shown: kind CO2, "Calc
// CO2", short "CO2", "ppm" when the hardness is in ppm else "mg/l", target
// 10 to 40, black.
MeasurementDefinition ComputedCO2Definition(const TSettings &settings);

// The definition of a slot as the views show it: the settings' own for
// slots 0..99, the computed CO2's for slot 100.
MeasurementDefinition SlotDefinition(const TSettings &settings, int slot);

// The value of a slot as the views show it (stored units): the stored value
// for slots 0..99, the computed CO2 for slot 100.
long double SlotValue(const TSettings &settings, const TEventItem &event, int slot);

// A stored value in the unit the slot's kind is shown in (temperature and
// hardness converted by the settings), and back.
long double SlotValueToDisplay(const TSettings &settings, int slot, long double stored);
long double SlotValueFromDisplay(const TSettings &settings, int slot, long double shown);
// The unit text of a slot: the settings' temperature, KH or GH unit for
// those kinds, otherwise the slot's own unit caption.
QString SlotUnitText(const TSettings &settings, int slot);

// Puts the computed CO2 into slot 100 of the event.
void StoreComputedCO2(const TSettings &settings, TEventItem &event);

// The events in the order of the event list: date descending (whole days),
// then time of day descending (to the minute), then name ascending (case
// kept, by the locale); events equal in all three keep their document order.
std::vector<const TEventItem *> EventListOrder(const std::vector<const TEventItem *> &events);
std::vector<const TEventItem *> EventListOrder(const TTank &tank);

// How the kind filter combines the chosen kinds.
enum class KindMatch : int { All = 0, Any = 1 };

// Whether an event has user events of the chosen kinds: Any, when one of
// its items has one of the kinds; All, when every chosen kind occurs among
// its items (in any order, items of other kinds do not matter). With one
// kind both are the same; with none nothing matches.
bool MatchesKinds(const TEventItem &event, const QList<std::int32_t> &kinds, KindMatch match);

// Whether the trimmed text occurs (letter case ignored) in the event's name
// or remark or in the comment, Latin or common name of one of its items.
// An empty text matches nothing.
bool MatchesText(const TEventItem &event, const QString &text);

// One run of a filter dialog.
struct EventFilter {
    enum class Kind { Kinds, Text } Mode = Kind::Kinds;
    bool UseDates = false;
    double From = 0; // whole days, both included
    double To = 0;
    QList<std::int32_t> Kinds;
    KindMatch Match = KindMatch::Any;
    QString Text;

    // Whether the filter can run at all: a kind filter needs a kind, a text
    // filter a text that is not blank.
    bool IsEmpty() const;
    bool Matches(const TEventItem &event) const;
};

// The events a filter lets through, in document order.
std::vector<const TEventItem *> FilterEvents(const TTank &tank, const EventFilter &filter);

// Default dates of a filter dialog: from the earliest event's day (a year
// before today without events) to tomorrow.
struct DateRange {
    double From = 0; // whole days, both included
    double To = 0;
};
DateRange DefaultFilterDates(const TTank &tank, double today);

// Print-outs of events and measurements by remembered dates. The remembered
// value is the first day not yet printed (0: nothing remembered).
// The proposed range starts at the remembered day, else at the day of the
// document's first event, and ends at the day of its last event (list
// order).
DateRange ProposedPrintRange(const TTank &tank, double remembered);
// What is remembered after printing the range with "Letztes Datum merken"
// ticked: the day after its last day; untick clears it (0).
double RememberedAfterPrint(const DateRange &printed, bool remember);
// The report period of a range: from its first day up to, excluding, the
// day after its last day.
struct ReportPeriod {
    double Start = 0;
    double EndExclusive = 0;
};
ReportPeriod PrintPeriod(const DateRange &range);

} // namespace korvane
