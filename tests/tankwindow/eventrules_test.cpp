#include "common/daynumber.h"
#include "document/documenttesting.h"
#include "settings/measurementkind.h"
#include "tankwindow/eventrules.h"

#include <QDate>
#include <cmath>
#include <gtest/gtest.h>

namespace korvane {
namespace {

using Kinds = QList<std::int32_t>;

// A document with its own settings: pH in slot 3, KH in slot 5 (slot 1 is a
// GH, so the first hardness slot is not the KH), temperature in slot 0.
class EventRulesTest : public test::DocumentTest {
protected:
    EventRulesTest() {
        tank.Useappsettings = false;
        for (auto &definition : settings().MSettings)
            definition.kind = -1;
        define(0, MeasurementKind::Temperature, "Temperatur", "T");
        define(1, MeasurementKind::GH, "Gesamthärte", "GH");
        define(3, MeasurementKind::PH, "pH-Wert", "pH");
        define(5, MeasurementKind::KH, "Karbonathärte", "KH");
        settings().UpdateUnitTexts();
    }
    TSettings &settings() { return tank.BackupSettings; }
    void define(int slot, MeasurementKind kind, const char *caption, const char *shortCaption) {
        MeasurementDefinition &d = settings().MSettings[std::size_t(slot)];
        d.kind = static_cast<std::int32_t>(kind);
        d.Caption = QString::fromUtf8(caption);
        d.ShortCaption = QString::fromUtf8(shortCaption);
    }
    TEventItem &addEvent(const QDate &date, int hour, int minute, const char *name) {
        TEventItem &event = tank.Eventdata.Add();
        event.Date = toDayNumber(date);
        event.Time = (hour * 60 + minute) / (24.0 * 60);
        event.Name = QString::fromUtf8(name);
        return event;
    }
    static void addItem(TEventItem &event, std::int32_t kind, const char *comment = "") {
        TUsereventItem &item = event.UserEvents.Add();
        item.EventIndex = kind;
        item.Comment = QString::fromUtf8(comment);
    }
    TTank tank;
};

TEST_F(EventRulesTest, ComputedCO2FromTheFirstPhAndKhSlots) {
    struct Case {
        long double ph, kh, expected;
    } cases[] = {
        {7.0L, 10, 28.144L},
        {6.5L, 10, 28.144L * std::sqrt(10.0L)}, // 89.0 rounded
        {7.0L, NotMeasured, NotMeasured},
        {NotMeasured, 10, NotMeasured},
    };
    for (const Case &c : cases) {
        TEventItem event;
        event.Values[3] = c.ph;
        event.Values[5] = c.kh;
        event.Values[1] = 99; // a GH is not the KH
        const long double co2 = ComputedCO2(settings(), event);
        if (c.expected == NotMeasured)
            EXPECT_EQ(co2, NotMeasured);
        else
            EXPECT_NEAR(static_cast<double>(co2), static_cast<double>(c.expected), 1e-9);
    }
    TEventItem event;
    event.Values[3] = 6.5L;
    event.Values[5] = 10;
    EXPECT_EQ(std::lround(static_cast<double>(ComputedCO2(settings(), event))), 89);

    // Without a KH slot there is nothing to compute.
    settings().MSettings[5].kind = static_cast<std::int32_t>(MeasurementKind::Other);
    EXPECT_EQ(ComputedCO2(settings(), event), NotMeasured);
}

TEST_F(EventRulesTest, ComputedCO2DefinitionFollowsTheHardnessUnit) {
    MeasurementDefinition d = SlotDefinition(settings(), ComputedCO2Slot);
    EXPECT_EQ(d.kind, static_cast<std::int32_t>(MeasurementKind::CO2));
    EXPECT_EQ(d.Caption, "Calc CO2");
    EXPECT_EQ(d.ShortCaption, "CO2");
    EXPECT_EQ(d.UnitCaption, "mg/l");
    EXPECT_EQ(d.Minvalue, 10);
    EXPECT_EQ(d.Maxvalue, 40);
    settings().HardnessUnit = 1;
    EXPECT_EQ(SlotDefinition(settings(), ComputedCO2Slot).UnitCaption, "ppm");
    // The other slots are the settings' own.
    EXPECT_EQ(SlotDefinition(settings(), 3).Caption, "pH-Wert");
}

TEST_F(EventRulesTest, DisplayUnitsOfSlots) {
    settings().TempUnit = 1;
    settings().HardnessUnit = 1;
    settings().UpdateUnitTexts();
    // KH 178.575 ppm is 10 German degrees; 77 °F is 25 °C; pH stays.
    EXPECT_NEAR(static_cast<double>(SlotValueFromDisplay(settings(), 5, 178.575L)), 10, 1e-12);
    EXPECT_NEAR(static_cast<double>(SlotValueToDisplay(settings(), 5, 10)), 178.575, 1e-9);
    EXPECT_NEAR(static_cast<double>(SlotValueFromDisplay(settings(), 0, 77)), 25, 1e-3);
    EXPECT_EQ(SlotValueFromDisplay(settings(), 3, 7.2L), 7.2L);
    EXPECT_EQ(SlotUnitText(settings(), 0), settings().TempUnitText);
    EXPECT_EQ(SlotUnitText(settings(), 5), settings().KHUnitText);
    EXPECT_EQ(SlotUnitText(settings(), 1), settings().GHUnitText);
    EXPECT_EQ(SlotUnitText(settings(), ComputedCO2Slot), "ppm");
}

TEST_F(EventRulesTest, ListOrderIsDateThenTimeDescendingThenName) {
    const TEventItem &morning = addEvent({2026, 3, 1}, 8, 0, "Morgen");
    const TEventItem &older = addEvent({2026, 2, 28}, 23, 0, "Vortag");
    const TEventItem &evening = addEvent({2026, 3, 1}, 20, 15, "Abend");
    const TEventItem &b = addEvent({2026, 3, 1}, 8, 0, "Büro");
    const TEventItem &a = addEvent({2026, 3, 1}, 8, 0, "Aquarium");
    const std::vector<const TEventItem *> expected = {&evening, &a, &b, &morning, &older};
    EXPECT_EQ(EventListOrder(tank), expected);
}

TEST_F(EventRulesTest, KindFilterAnyAndAll) {
    TEventItem &both = addEvent({2026, 3, 1}, 8, 0, "beide");
    addItem(both, 4);
    addItem(both, 0);
    TEventItem &twice = addEvent({2026, 3, 2}, 8, 0, "zweimal A");
    addItem(twice, 0);
    addItem(twice, 0);
    TEventItem &other = addEvent({2026, 3, 3}, 8, 0, "anderes");
    addItem(other, 1);
    TEventItem &none = addEvent({2026, 3, 4}, 8, 0, "leer");

    struct Case {
        const TEventItem *event;
        Kinds kinds;
        KindMatch match;
        bool expected;
    } cases[] = {
        {&both, {0, 4}, KindMatch::All, true}, // any order
        {&both, {4, 0}, KindMatch::All, true},
        {&twice, {0, 4}, KindMatch::All, false}, // two items of one kind are not both kinds
        {&twice, {0, 4}, KindMatch::Any, true},
        {&both, {0, 4, 1}, KindMatch::All, false},
        {&other, {0}, KindMatch::All, false},
        {&other, {1}, KindMatch::All, true},
        {&none, {0}, KindMatch::Any, false},
        {&both, {}, KindMatch::Any, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesKinds(*c.event, c.kinds, c.match), c.expected)
            << c.event->Name.toStdString() << " " << c.kinds.size();
}

TEST_F(EventRulesTest, TextFilterLooksIntoNamesRemarksAndItems) {
    TEventItem &event = addEvent({2026, 3, 1}, 8, 0, "Wasserwechsel");
    event.Remark = QStringLiteral("Trübes Wasser");
    TUsereventItem &item = event.UserEvents.Add();
    item.Comment = QStringLiteral("mit Mulmsauger");
    item.Latname = QStringLiteral("Paracheirodon innesi");
    item.Comname = QStringLiteral("Neonsalmler");
    for (const char *text : {"wasserw", "TRÜB", "mulm", "innesi", "  neon  "})
        EXPECT_TRUE(MatchesText(event, QString::fromUtf8(text))) << text;
    for (const char *text : {"Filter", "", "   "})
        EXPECT_FALSE(MatchesText(event, QString::fromUtf8(text))) << text;
}

TEST_F(EventRulesTest, FilterDatesIncludeBothDays) {
    addItem(addEvent({2026, 3, 1}, 23, 59, "erster"), 0);
    addItem(addEvent({2026, 3, 5}, 0, 0, "zweiter"), 0);
    addItem(addEvent({2026, 3, 6}, 0, 0, "dritter"), 0);
    EventFilter filter;
    filter.Kinds = {0};
    filter.UseDates = true;
    filter.From = toDayNumber(QDate(2026, 3, 1));
    filter.To = toDayNumber(QDate(2026, 3, 5));
    const auto found = FilterEvents(tank, filter);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Name, "erster");
    EXPECT_EQ(found[1]->Name, "zweiter");
    filter.UseDates = false;
    EXPECT_EQ(FilterEvents(tank, filter).size(), 3u);

    const double today = toDayNumber(QDate(2026, 12, 15));
    const DateRange defaults = DefaultFilterDates(tank, today);
    EXPECT_EQ(defaults.From, toDayNumber(QDate(2026, 3, 1)));
    EXPECT_EQ(defaults.To, today + 1);
    tank.Eventdata.Clear();
    EXPECT_EQ(DefaultFilterDates(tank, today).From, today - 365);
}

// Printing by remembered dates: each print-out starts exactly on the day
// after the last one printed, so no day is printed twice or skipped.
TEST_F(EventRulesTest, RememberedPrintDatesNeitherSkipNorRepeatADay) {
    addEvent({2026, 1, 10}, 8, 0, "erster");
    addEvent({2026, 2, 20}, 8, 0, "letzter");
    const double jan10 = toDayNumber(QDate(2026, 1, 10));
    const double feb20 = toDayNumber(QDate(2026, 2, 20));

    DateRange range = ProposedPrintRange(tank, 0);
    EXPECT_EQ(range.From, jan10);
    EXPECT_EQ(range.To, feb20);

    // The user prints up to 31 January and keeps the date.
    range.To = toDayNumber(QDate(2026, 1, 31)) + 0.7;
    const ReportPeriod period = PrintPeriod(range);
    EXPECT_EQ(period.Start, jan10);
    EXPECT_EQ(period.EndExclusive, toDayNumber(QDate(2026, 2, 1)));
    const double remembered = RememberedAfterPrint(range, true);

    const DateRange next = ProposedPrintRange(tank, remembered);
    EXPECT_EQ(next.From, period.EndExclusive);
    EXPECT_EQ(PrintPeriod(next).Start, toDayNumber(QDate(2026, 2, 1)));
    EXPECT_EQ(next.To, feb20);

    EXPECT_EQ(RememberedAfterPrint(range, false), 0);
}

} // namespace
} // namespace korvane
