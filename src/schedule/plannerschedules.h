#pragma once

#include "schedule/schedule.h"
#include "schedule/schedulescan.h"

#include <QString>
#include <memory>
#include <optional>

namespace korvane {

// The list an appointment of the planner's view was copied from.
enum class AppointmentOrigin { None, Program, Tank, OtherTank, Automatic };

// Which lists the planner's view shows.
struct PlannerFilter {
    bool program = true;
    bool tank = true;
    bool others = true;
    bool automatic = true;
};

// The working copies of the planner: the five lists, the view chosen by the
// filter, and the changes the user makes before they are written back. Every
// appointment of the view is traced to the list it was copied from by its
// position in the view, so that editing and deleting reach exactly that list
// whatever flags the appointment carries (a tank appointment marked as a
// program one stays a tank appointment).
class PlannerSchedules {
public:
    TScheduleLists lists;

    // The active tank (an appointment moved to it gets its name and file);
    // without one nothing can move to the tank.
    void setActiveTank(const QString &name, const QString &file);
    bool hasActiveTank() const { return m_hasActiveTank; }

    // Rebuilds the view from the lists the filter chooses.
    void Rebuild(const PlannerFilter &filter);
    void Rebuild() { Rebuild(m_filter); }
    const PlannerFilter &filter() const { return m_filter; }
    TSchedule &View() { return lists.view; }

    // Where the view's appointment at this position comes from, and its
    // position in that list (-1 for a bad view position).
    AppointmentOrigin OriginOf(int viewIndex) const;
    int SourcePosition(int viewIndex) const;
    // Whether the appointment may be edited and deleted here: it is an
    // appointment of the program or of the active tank, entered by the user.
    bool IsEditable(int viewIndex) const;

    // Whether an appointment of the view falls on the day.
    bool HasDueOn(double day) const;

    // The values the editor starts from: the source appointment, marked as
    // valid for all tanks exactly when it belongs to the program schedule.
    // Empty when the appointment is not editable.
    std::optional<TScheduleitem> EditValues(int viewIndex) const;
    // Stores the edited values: in place, or, when the user chose the other
    // list (allTanks), moved to the end of that list. False when the
    // appointment is not editable. The view is rebuilt.
    bool ApplyEdit(int viewIndex, const TScheduleitem &values, bool allTanks);
    // Removes the editable appointment from its list; the view is rebuilt.
    bool Remove(int viewIndex);
    // Appends a new appointment to the program list (allTanks, or without an
    // active tank) or to the tank list; the view is rebuilt.
    void AddNew(std::unique_ptr<TScheduleitem> item, bool allTanks);

private:
    TScheduleitem &source(int viewIndex);
    std::unique_ptr<TScheduleitem> tankCopy(const TScheduleitem &values) const;

    PlannerFilter m_filter;
    QString m_tankName;
    QString m_tankFile;
    bool m_hasActiveTank = false;
    // The view's positions where each list's copies begin, and their counts:
    // program, tank, others, automatic.
    int m_start[4] = {0, 0, 0, 0};
    int m_count[4] = {0, 0, 0, 0};
};

// The list stored for the planner's program or tank list: copies in order
// without the planner's marks (no SourceIndex, not the current tank's).
TSchedule PlainCopies(const TSchedule &list);

// Whether two lists hold the same appointments with the same stored values
// in the same order.
bool SameSchedules(const TSchedule &a, const TSchedule &b);

} // namespace korvane
