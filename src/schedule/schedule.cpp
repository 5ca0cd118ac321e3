#include "schedule/schedule.h"

#include "schedule/appschedule.h"

namespace korvane {

TSchedule::TSchedule() = default;
TSchedule::~TSchedule() = default;
TSchedule::TSchedule(TSchedule &&) noexcept = default;
TSchedule &TSchedule::operator=(TSchedule &&) noexcept = default;

TScheduleitem &TSchedule::Add(std::unique_ptr<TScheduleitem> item) {
    m_items.push_back(std::move(item));
    return *m_items.back();
}

TScheduleitem &TSchedule::Add() {
    return Add(std::make_unique<TScheduleitem>());
}

void TSchedule::Delete(int index) {
    if (index < 0 || index >= Count())
        return;
    m_items.erase(m_items.begin() + index);
}

void TSchedule::Clear() {
    m_items.clear();
}

namespace {
std::unique_ptr<TSchedule> &appScheduleSlot() {
    static std::unique_ptr<TSchedule> schedule;
    return schedule;
}
} // namespace

TSchedule &AppSchedule() {
    auto &slot = appScheduleSlot();
    if (!slot)
        slot = std::make_unique<TSchedule>();
    return *slot;
}

void releaseAppSchedule() {
    appScheduleSlot().reset();
}

} // namespace korvane
