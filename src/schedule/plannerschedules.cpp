#include "schedule/plannerschedules.h"

#include "schedule/appointmentrules.h"

#include <utility>

namespace korvane {

namespace {

constexpr int ProgramList = 0;
constexpr int TankList = 1;

} // namespace

void PlannerSchedules::setActiveTank(const QString &name, const QString &file) {
    m_hasActiveTank = true;
    m_tankName = name;
    m_tankFile = file;
}

void PlannerSchedules::Rebuild(const PlannerFilter &filter) {
    m_filter = filter;
    lists.RebuildView(filter.program, filter.tank, filter.others, filter.automatic);
    const std::pair<bool, const TSchedule *> parts[4] = {{filter.program, &lists.program},
                                                         {filter.tank, &lists.tank},
                                                         {filter.others, &lists.others},
                                                         {filter.automatic, &lists.automatic}};
    int start = 0;
    for (int i = 0; i < 4; ++i) {
        m_start[i] = start;
        m_count[i] = parts[i].first ? parts[i].second->Count() : 0;
        start += m_count[i];
    }
    // The view is the concatenation of the chosen lists; should it ever be
    // anything else, no row can be traced back and none is editable.
    if (start != lists.view.Count())
        for (int &count : m_count)
            count = 0;
}

AppointmentOrigin PlannerSchedules::OriginOf(int viewIndex) const {
    static constexpr AppointmentOrigin origins[4] = {
        AppointmentOrigin::Program, AppointmentOrigin::Tank, AppointmentOrigin::OtherTank,
        AppointmentOrigin::Automatic};
    for (int i = 0; i < 4; ++i)
        if (viewIndex >= m_start[i] && viewIndex < m_start[i] + m_count[i])
            return origins[i];
    return AppointmentOrigin::None;
}

int PlannerSchedules::SourcePosition(int viewIndex) const {
    for (int i = 0; i < 4; ++i)
        if (viewIndex >= m_start[i] && viewIndex < m_start[i] + m_count[i])
            return viewIndex - m_start[i];
    return -1;
}

bool PlannerSchedules::IsEditable(int viewIndex) const {
    const AppointmentOrigin origin = OriginOf(viewIndex);
    const TSchedule *list = origin == AppointmentOrigin::Program ? &lists.program
                            : origin == AppointmentOrigin::Tank  ? &lists.tank
                                                                 : nullptr;
    const int position = SourcePosition(viewIndex);
    return list && position >= 0 && position < list->Count() &&
           !list->Items(position).IsAutoSchedule;
}

TScheduleitem &PlannerSchedules::source(int viewIndex) {
    TSchedule &list =
        OriginOf(viewIndex) == AppointmentOrigin::Program ? lists.program : lists.tank;
    return list.Items(SourcePosition(viewIndex));
}

bool PlannerSchedules::HasDueOn(double day) const {
    const TSchedule &view = lists.view;
    for (int i = 0; i < view.Count(); ++i)
        if (IsDueOn(view.Items(i), day))
            return true;
    return false;
}

std::optional<TScheduleitem> PlannerSchedules::EditValues(int viewIndex) const {
    if (!IsEditable(viewIndex))
        return std::nullopt;
    const bool program = OriginOf(viewIndex) == AppointmentOrigin::Program;
    TScheduleitem values = (program ? lists.program : lists.tank).Items(SourcePosition(viewIndex));
    values.IsAppSchedule = program;
    return values;
}

std::unique_ptr<TScheduleitem> PlannerSchedules::tankCopy(const TScheduleitem &values) const {
    auto copy = std::make_unique<TScheduleitem>(values);
    copy->Tankname = m_tankName;
    copy->Tankfile = m_tankFile;
    copy->IsAppSchedule = false;
    copy->IsCurrentTank = true;
    return copy;
}

bool PlannerSchedules::ApplyEdit(int viewIndex, const TScheduleitem &values, bool allTanks) {
    if (!IsEditable(viewIndex))
        return false;
    const bool program = OriginOf(viewIndex) == AppointmentOrigin::Program;
    const int position = SourcePosition(viewIndex);
    TScheduleitem &item = source(viewIndex);
    if (program && !allTanks && m_hasActiveTank) {
        lists.tank.Add(tankCopy(values));
        lists.program.Delete(position);
    } else if (!program && allTanks) {
        lists.program.Add(ProgramScheduleCopy(values));
        lists.tank.Delete(position);
    } else {
        const int sourceIndex = item.SourceIndex;
        item = values;
        item.SourceIndex = sourceIndex;
        item.IsAppSchedule = program;
        item.IsCurrentTank = !program;
    }
    Rebuild();
    return true;
}

bool PlannerSchedules::Remove(int viewIndex) {
    if (!IsEditable(viewIndex))
        return false;
    const int position = SourcePosition(viewIndex);
    (OriginOf(viewIndex) == AppointmentOrigin::Program ? lists.program : lists.tank)
        .Delete(position);
    Rebuild();
    return true;
}

void PlannerSchedules::AddNew(std::unique_ptr<TScheduleitem> item, bool allTanks) {
    if (allTanks || !m_hasActiveTank) {
        item->IsAppSchedule = true;
        item->IsCurrentTank = false;
        lists.program.Add(std::move(item));
    } else {
        lists.tank.Add(tankCopy(*item));
    }
    Rebuild();
}

TSchedule PlainCopies(const TSchedule &list) {
    TSchedule copies;
    AppendCopies(copies, list, false, QString(), false);
    return copies;
}

bool SameSchedules(const TSchedule &a, const TSchedule &b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!SameStoredValues(a.Items(i), b.Items(i)))
            return false;
    return true;
}

} // namespace korvane
