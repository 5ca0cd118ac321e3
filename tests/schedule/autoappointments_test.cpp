#include "common/daynumber.h"
#include "document/tank.h"
#include "schedule/autoappointments.h"
#include "schedule/schedule.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

double day(int m, int d, int hour = 0) {
    return toDayNumber(QDate(2027, m, d), QTime(hour, 0));
}

void addAppliance(TAppliance &list, const QString &name, double date, int change,
                  bool schedule = true) {
    TApplianceitem &a = list.Add();
    a.Name = name;
    a.Date = date;
    a.Change = change;
    a.Schedule = schedule;
}

// An event at the given moment holding one user event of the kind.
void addEvent(TTank &tank, double when, int kind, int appliance = 0, const QString &name = {}) {
    TEventItem &e = tank.Eventdata.Add();
    e.Date = when;
    e.Time = timeFraction(when);
    e.Name = name;
    if (kind >= 0) {
        TUsereventItem &u = e.UserEvents.Add();
        u.EventIndex = kind;
        u.Filternumber = appliance;
    }
}

struct Tank : ::testing::Test {
    Tank() {
        tank.Name = "Wohnzimmer";
        tank.Date = day(1, 10, 9);
        tank.Waterchange = 0;
    }
    TSchedule generate() {
        TSchedule result;
        GenerateAutoAppointments(tank, &result);
        return result;
    }
    TTank tank;
};

void expectAppointment(const TScheduleitem &it, const QString &caption, double start,
                       int interval) {
    EXPECT_EQ(it.Caption, caption);
    EXPECT_EQ(it.StartDate, start) << caption.toStdString();
    EXPECT_EQ(it.FCount, interval) << caption.toStdString();
    EXPECT_EQ(it.Kind, 1);
    EXPECT_EQ(it.EndDate, NoEndDate);
    EXPECT_TRUE(it.IsAutoSchedule);
    EXPECT_FALSE(it.IsAppSchedule);
    EXPECT_TRUE(it.Tankfile.isEmpty());
    EXPECT_EQ(it.Tankname, "Wohnzimmer");
}

TEST_F(Tank, WaterChangeFromTheSetUpDate) {
    tank.Waterchange = 14;
    addEvent(tank, day(3, 3, 18), EventWaterChange);
    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 1);
    expectAppointment(s.Items(0), "Wasserwechsel", tank.Date, 14);
    EXPECT_TRUE(IsDueOn(s.Items(0), day(1, 24)));
}

TEST_F(Tank, WaterChangeFromTheLastWaterChangeSortsTheEvents) {
    tank.Waterchange = 7;
    tank.WC_schedbase = 1;
    addEvent(tank, day(3, 3, 18), EventWaterChange, 0, "letzter");
    addEvent(tank, day(3, 5, 8), EventFilterCleaning, 0, "danach, anderer Art");
    addEvent(tank, day(3, 1, 20), EventWaterChange, 0, "früher");
    addEvent(tank, day(3, 3, 7), -1, 0, "gleicher Tag, früher");

    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 1);
    expectAppointment(s.Items(0), "Wasserwechsel", day(3, 3, 18), 7);
    for (int d : {3, 10, 17})
        EXPECT_TRUE(IsDueOn(s.Items(0), day(3, d))) << d;
    EXPECT_FALSE(IsDueOn(s.Items(0), day(3, 4)));

    // The document keeps the events in order of day, then time.
    QStringList order;
    for (const TEventItem &e : tank.Eventdata)
        order << e.Name;
    EXPECT_EQ(order,
              (QStringList{QString::fromUtf8("früher"), QString::fromUtf8("gleicher Tag, früher"),
                           "letzter", "danach, anderer Art"}));

    tank.Eventdata.Clear();
    const TSchedule none = generate();
    ASSERT_EQ(none.Count(), 1);
    EXPECT_EQ(none.Items(0).StartDate, tank.Date);
}

TEST_F(Tank, LampsAndAppliancesFromTheirDateInService) {
    addAppliance(tank.Lights, "T8", day(2, 1, 12), 365);
    addAppliance(tank.Lights, "ohne Intervall", day(2, 1), 0);
    addAppliance(tank.Lights, "ohne Termine", day(2, 1), 30, false);
    addAppliance(tank.Filters, "Innenfilter", day(2, 2), 14);
    addAppliance(tank.Pumps, "Strömung", day(2, 3), 60);
    addAppliance(tank.AddAppliances, "CO2-Anlage", day(2, 4), 90);
    addAppliance(tank.Heaters, "Heizstab", day(2, 5), 10);
    addEvent(tank, day(3, 1), EventFilterCleaning, 0); // ignored by this rule

    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 4);
    expectAppointment(s.Items(0), "Wechseln von Lampe T8", day(2, 1, 12) + 365, 365);
    expectAppointment(s.Items(1), "Reinigen von Filter Innenfilter", day(2, 2) + 14, 14);
    expectAppointment(s.Items(2), QString::fromUtf8("Reinigen von Pumpe Strömung"), day(2, 3) + 60,
                      60);
    expectAppointment(s.Items(3), "Reinigen von Verbraucher CO2-Anlage", day(2, 4) + 90, 90);
}

TEST_F(Tank, AppliancesFromTheirLastCleaning) {
    tank.Filter_schedbase = 1;
    tank.Pump_schedbase = 1;
    tank.AddApp_schedbase = 1;
    addAppliance(tank.Filters, "A", day(1, 1), 10);
    addAppliance(tank.Filters, "B", day(1, 2), 20);
    addAppliance(tank.Pumps, "P", day(1, 3), 30);
    addAppliance(tank.AddAppliances, "V", day(1, 4), 40);
    addEvent(tank, day(3, 9, 10), EventFilterCleaning, 1);
    addEvent(tank, day(3, 2), EventFilterCleaning, 1);
    addEvent(tank, day(3, 4), EventFilterCleaning, 5); // no such filter
    addEvent(tank, day(3, 5), EventPumpCleaning, 1);   // no such pump
    addEvent(tank, day(3, 6), EventApplianceChange, 0);

    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 4);
    expectAppointment(s.Items(0), "Reinigen von Filter A", day(1, 1) + 10, 10);
    expectAppointment(s.Items(1), "Reinigen von Filter B", day(3, 9, 10) + 20, 20);
    expectAppointment(s.Items(2), "Reinigen von Pumpe P", day(1, 3) + 30, 30);
    expectAppointment(s.Items(3), "Reinigen von Verbraucher V", day(3, 6) + 40, 40);
}

TEST_F(Tank, ChainedFiltersFollowTheLastCleaning) {
    tank.Filter_schedbase = 2;
    addAppliance(tank.Filters, "A", day(1, 1), 10);
    addAppliance(tank.Filters, "B", day(1, 2), 20);
    const double d = day(3, 1, 19);
    addEvent(tank, d, EventFilterCleaning, 0);
    addEvent(tank, day(2, 1), EventFilterCleaning, 1);

    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 2);
    expectAppointment(s.Items(0), "Reinigen von Filter B", d + 20, 30);
    expectAppointment(s.Items(1), "Reinigen von Filter A", d + 30, 30);
    for (double due : {d + 20, d + 50, d + 80})
        EXPECT_TRUE(IsDueOn(s.Items(0), due));
    for (double due : {d + 30, d + 60})
        EXPECT_TRUE(IsDueOn(s.Items(1), due));
    EXPECT_FALSE(IsDueOn(s.Items(0), d + 30));

    // Once B has been cleaned last, A comes next.
    const double later = day(4, 2, 8);
    addEvent(tank, later, EventFilterCleaning, 1);
    const TSchedule next = generate();
    ASSERT_EQ(next.Count(), 2);
    expectAppointment(next.Items(0), "Reinigen von Filter A", later + 10, 30);
    expectAppointment(next.Items(1), "Reinigen von Filter B", later + 30, 30);
}

TEST_F(Tank, ChainedWithoutCleaningStartsAfterPositionZero) {
    tank.Filter_schedbase = 2;
    addAppliance(tank.Filters, "F0", day(1, 5), 5);
    addAppliance(tank.Filters, "F1", day(1, 6), 6, false);
    addAppliance(tank.Filters, "F2", day(1, 7), 7);
    addAppliance(tank.Filters, "F3", day(1, 8), 0); // scheduled, but no interval

    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 2);
    expectAppointment(s.Items(0), "Reinigen von Filter F2", day(1, 7) + 7, 12);
    expectAppointment(s.Items(1), "Reinigen von Filter F0", day(1, 7) + 12, 12);
}

TEST_F(Tank, ChainedPumpsIgnoreFilterCleaningsAndWrapOddPositions) {
    tank.Filter_schedbase = 2;
    tank.Pump_schedbase = 2;
    addAppliance(tank.Filters, "F0", day(1, 1), 3);
    addAppliance(tank.Filters, "F1", day(1, 1), 4);
    addAppliance(tank.Pumps, "P0", day(1, 2), 8);
    addAppliance(tank.Pumps, "P1", day(1, 3), 9);
    // A filter cleaning naming a position far beyond the list counts on
    // cyclically: 2147483647 is position 1 of two, so F0 comes next.
    addEvent(tank, day(4, 1), EventFilterCleaning, 2147483647);

    const TSchedule s = generate();
    ASSERT_EQ(s.Count(), 4);
    expectAppointment(s.Items(0), "Reinigen von Filter F0", day(4, 1) + 3, 7);
    expectAppointment(s.Items(1), "Reinigen von Filter F1", day(4, 1) + 7, 7);
    expectAppointment(s.Items(2), "Reinigen von Pumpe P1", day(1, 3) + 9, 17);
    expectAppointment(s.Items(3), "Reinigen von Pumpe P0", day(1, 3) + 17, 17);
}

TEST_F(Tank, RulesThatProduceNothing) {
    addAppliance(tank.Heaters, "Heizstab", day(1, 1), 10);
    addAppliance(tank.AddAppliances, "V", day(1, 1), 10);
    addAppliance(tank.Filters, "F", day(1, 1), 10);
    tank.AddApp_schedbase = 2; // no chained rule for other appliances
    tank.Filter_schedbase = 3;
    EXPECT_EQ(generate().Count(), 0);

    tank.Waterchange = 7;
    tank.Filter_schedbase = 0;
    tank.Calcschedules = false;
    EXPECT_EQ(generate().Count(), 0);
    GenerateAutoAppointments(tank, nullptr);
}

TEST_F(Tank, AppointmentsAreAppendedInRuleOrder) {
    tank.Waterchange = 7;
    addAppliance(tank.AddAppliances, "V", day(1, 1), 10);
    addAppliance(tank.Pumps, "P", day(1, 1), 10);
    addAppliance(tank.Filters, "F", day(1, 1), 10);
    addAppliance(tank.Lights, "L", day(1, 1), 10);
    TSchedule s;
    s.Add().Caption = "vorhanden";
    GenerateAutoAppointments(tank, &s);
    QStringList captions;
    for (int i = 0; i < s.Count(); ++i)
        captions << s.Items(i).Caption;
    EXPECT_EQ(captions, (QStringList{"vorhanden", "Wasserwechsel", "Wechseln von Lampe L",
                                     "Reinigen von Filter F", "Reinigen von Pumpe P",
                                     "Reinigen von Verbraucher V"}));
}

} // namespace
} // namespace korvane
