#include "common/daynumber.h"
#include "document/tank.h"
#include "schedule/plannerschedules.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

double day(int m, int d) {
    return toDayNumber(QDate(2027, m, d));
}

TScheduleitem &addAppointment(TSchedule &schedule, const char *caption, bool appSchedule) {
    TScheduleitem &it = schedule.Add();
    it.Kind = 1;
    it.FCount = 7;
    it.StartDate = day(3, 1);
    it.EndDate = NoEndDate;
    it.Caption = QString::fromUtf8(caption);
    it.IsAppSchedule = appSchedule;
    it.Tankname = appSchedule ? QStringLiteral("ALLE") : QString();
    return it;
}

QStringList captions(const TSchedule &schedule) {
    QStringList result;
    for (int i = 0; i < schedule.Count(); ++i)
        result << schedule.Items(i).Caption;
    return result;
}

// Two program appointments; the active tank "Riff" with one appointment of
// its own, one that carries the program flag (written elsewhere) and a
// water change every 7 days; another tank "Nachbar" whose appointment also
// carries the program flag.
class PlannerSchedulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tank.Scheduledata.Clear();
        planner.lists.others.Clear();
        TSchedule program;
        addAppointment(program, "Futter kaufen", true);
        addAppointment(program, "Licht prüfen", true);
        tank.Name = QStringLiteral("Riff");
        tank.Date = day(3, 1);
        tank.Waterchange = 7;
        addAppointment(tank.Scheduledata, "Filter reinigen", false);
        addAppointment(tank.Scheduledata, "Düngen", true);
        TSchedule other;
        addAppointment(other, "Nachbar füttern", true);

        planner.setActiveTank(tank.Name, QStringLiteral("/becken/riff.kvn"));
        planner.lists.FillProgram(program);
        planner.lists.FillActive(tank);
        AppendCopies(planner.lists.others, other, false, QStringLiteral("Nachbar"), false);
        planner.Rebuild(PlannerFilter{});
    }

    int viewIndexOf(const char *caption) {
        return static_cast<int>(captions(planner.View()).indexOf(QString::fromUtf8(caption)));
    }

    TTank tank;
    PlannerSchedules planner;
};

TEST_F(PlannerSchedulesTest, RowsAreTracedToTheirListWhateverTheirFlagsAndTheFilter) {
    struct Row {
        const char *caption;
        AppointmentOrigin origin;
        bool editable;
    };
    const Row rows[] = {
        {"Futter kaufen", AppointmentOrigin::Program, true},
        {"Licht prüfen", AppointmentOrigin::Program, true},
        {"Filter reinigen", AppointmentOrigin::Tank, true},
        {"Düngen", AppointmentOrigin::Tank, true},
        {"Nachbar füttern", AppointmentOrigin::OtherTank, false},
        {"Wasserwechsel", AppointmentOrigin::Automatic, false},
    };
    const PlannerFilter filters[] = {
        {true, true, true, true},
        {false, true, true, true},
        {true, false, true, false},
        {false, false, true, true},
    };
    for (const PlannerFilter &filter : filters) {
        planner.Rebuild(filter);
        const bool shown[] = {filter.program, filter.program, filter.tank,
                              filter.tank,    filter.others,  filter.automatic};
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            SCOPED_TRACE(rows[i].caption);
            const int index = viewIndexOf(rows[i].caption);
            ASSERT_EQ(index >= 0, shown[i]);
            if (index < 0)
                continue;
            EXPECT_EQ(planner.OriginOf(index), rows[i].origin);
            EXPECT_EQ(planner.IsEditable(index), rows[i].editable);
            EXPECT_EQ(planner.EditValues(index).has_value(), rows[i].editable);
        }
        EXPECT_EQ(planner.OriginOf(planner.View().Count()), AppointmentOrigin::None);
        EXPECT_FALSE(planner.IsEditable(-1));
    }
}

// A tank appointment that carries the program flag is edited and deleted in
// the tank's list; the program appointment at the same position stays.
TEST_F(PlannerSchedulesTest, EditAndDeleteReachTheRowsOwnList) {
    const int flagged = viewIndexOf("Düngen");
    const std::optional<TScheduleitem> values = planner.EditValues(flagged);
    ASSERT_TRUE(values.has_value());
    EXPECT_FALSE(values->IsAppSchedule) << "the editor offers the tank it belongs to";
    TScheduleitem changed = *values;
    changed.Caption = QStringLiteral("Düngen (Eisen)");
    ASSERT_TRUE(planner.ApplyEdit(flagged, changed, false));
    EXPECT_EQ(captions(planner.lists.program), QStringList({"Futter kaufen", "Licht prüfen"}));
    EXPECT_EQ(captions(planner.lists.tank), QStringList({"Filter reinigen", "Düngen (Eisen)"}));
    EXPECT_TRUE(planner.lists.tank.Items(1).IsCurrentTank);
    EXPECT_FALSE(planner.lists.tank.Items(1).IsAppSchedule);

    SetUp();
    ASSERT_TRUE(planner.Remove(viewIndexOf("Düngen")));
    EXPECT_EQ(captions(planner.lists.program), QStringList({"Futter kaufen", "Licht prüfen"}));
    EXPECT_EQ(captions(planner.lists.tank), QStringList({"Filter reinigen"}));
    EXPECT_EQ(viewIndexOf("Düngen"), -1);

    // Rows of other tanks and automatic rows are refused, nothing changes.
    for (const char *caption : {"Nachbar füttern", "Wasserwechsel"}) {
        SCOPED_TRACE(caption);
        const int index = viewIndexOf(caption);
        TScheduleitem any = planner.View().Items(index);
        EXPECT_FALSE(planner.ApplyEdit(index, any, true));
        EXPECT_FALSE(planner.Remove(index));
    }
    EXPECT_EQ(planner.lists.program.Count(), 2);
    EXPECT_EQ(planner.lists.tank.Count(), 1);
    EXPECT_EQ(planner.lists.others.Count(), 1);
}

TEST_F(PlannerSchedulesTest, AppointmentsMoveBetweenProgramAndTank) {
    struct Case {
        const char *caption;
        bool allTanks;
        QStringList program;
        QStringList tank;
    };
    const Case cases[] = {
        {"Licht prüfen", false, {"Futter kaufen"}, {"Filter reinigen", "Düngen", "Licht prüfen"}},
        {"Filter reinigen", true, {"Futter kaufen", "Licht prüfen", "Filter reinigen"}, {"Düngen"}},
        {"Futter kaufen", true, {"Futter kaufen", "Licht prüfen"}, {"Filter reinigen", "Düngen"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        SetUp();
        const int index = viewIndexOf(c.caption);
        TScheduleitem values = *planner.EditValues(index);
        values.StartDate = day(3, 2);
        ASSERT_TRUE(planner.ApplyEdit(index, values, c.allTanks));
        EXPECT_EQ(captions(planner.lists.program), c.program);
        EXPECT_EQ(captions(planner.lists.tank), c.tank);

        const int moved = viewIndexOf(c.caption);
        const TScheduleitem &item = planner.View().Items(moved);
        EXPECT_EQ(item.StartDate, day(3, 2));
        EXPECT_EQ(planner.OriginOf(moved),
                  c.allTanks ? AppointmentOrigin::Program : AppointmentOrigin::Tank);
        EXPECT_EQ(item.IsAppSchedule, c.allTanks);
        EXPECT_EQ(item.IsCurrentTank, !c.allTanks);
        if (c.allTanks) {
            EXPECT_TRUE(item.Tankfile.isEmpty());
        } else {
            EXPECT_EQ(item.Tankname, QStringLiteral("Riff"));
            EXPECT_EQ(item.Tankfile, QStringLiteral("/becken/riff.kvn"));
        }
    }
}

TEST_F(PlannerSchedulesTest, NewAppointmentsGoToTheChosenList) {
    auto make = [](const char *caption) {
        auto item = std::make_unique<TScheduleitem>();
        item->Caption = QString::fromUtf8(caption);
        item->StartDate = day(3, 5);
        item->EndDate = NoEndDate;
        return item;
    };
    planner.AddNew(make("Alle"), true);
    planner.AddNew(make("Becken"), false);
    EXPECT_EQ(captions(planner.lists.program),
              QStringList({"Futter kaufen", "Licht prüfen", "Alle"}));
    EXPECT_EQ(captions(planner.lists.tank), QStringList({"Filter reinigen", "Düngen", "Becken"}));
    EXPECT_EQ(planner.lists.tank.Items(2).Tankname, QStringLiteral("Riff"));
    EXPECT_TRUE(planner.HasDueOn(day(3, 5)));
    EXPECT_EQ(planner.OriginOf(viewIndexOf("Becken")), AppointmentOrigin::Tank);

    // Without an active tank everything belongs to the program.
    PlannerSchedules alone;
    alone.Rebuild(PlannerFilter{});
    alone.AddNew(make("Becken"), false);
    EXPECT_EQ(captions(alone.lists.program), QStringList({"Becken"}));
    EXPECT_TRUE(alone.lists.program.Items(0).IsAppSchedule);
}

TEST_F(PlannerSchedulesTest, PlainCopiesDropThePlannersMarks) {
    const TSchedule copies = PlainCopies(planner.lists.tank);
    ASSERT_EQ(copies.Count(), 2);
    for (int i = 0; i < copies.Count(); ++i) {
        EXPECT_EQ(copies.Items(i).SourceIndex, -1);
        EXPECT_FALSE(copies.Items(i).IsCurrentTank);
    }
    EXPECT_TRUE(SameSchedules(copies, planner.lists.tank));
    TSchedule changed = PlainCopies(planner.lists.tank);
    changed.Items(1).FCount = 8;
    EXPECT_FALSE(SameSchedules(changed, planner.lists.tank));
    changed.Delete(1);
    EXPECT_FALSE(SameSchedules(changed, planner.lists.tank));
}

} // namespace
} // namespace korvane
