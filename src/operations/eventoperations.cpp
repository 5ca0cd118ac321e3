#include "operations/eventoperations.h"

#include "common/coretext.h"
#include "document/tank.h"
#include "tankwindow/eventrules.h"

namespace korvane {

void CopyEvent(TEventItem &target, const TEventItem &source) {
    if (&target == &source)
        return;
    target.Kind = source.Kind;
    target.Date = source.Date;
    target.Time = source.Time;
    target.Name = source.Name;
    target.Remark = source.Remark;
    target.UserEvents.Assign(source.UserEvents, true);
    target.Imagelist.Assign(source.Imagelist);
    target.Values = source.Values;
}

std::unique_ptr<TEventItem> CopyOfEvent(const TEventItem &source) {
    auto copy = std::make_unique<TEventItem>();
    CopyEvent(*copy, source);
    return copy;
}

void TIncomeBooking::book(TTank &tank) {
    m_added.clear();
    m_accounts.clear();
    for (const TCostItem &income : m_values) {
        m_added.push_back(&tank.Incomedata.Add(std::make_unique<TCostItem>(income)));
        m_accounts.emplace_back().mark(tank, income.AccountIndex);
    }
}

void TIncomeBooking::unbook(TTank &tank) {
    for (auto account = m_accounts.rbegin(); account != m_accounts.rend(); ++account)
        account->restore(tank);
    for (auto income = m_added.rbegin(); income != m_added.rend(); ++income)
        tank.Incomedata.Delete(tank.Incomedata.IndexOf(*income));
    m_added.clear();
    m_accounts.clear();
}

TAddEventOperation::TAddEventOperation(TTank &tank, TDocumentNotifier *notifier,
                                       std::unique_ptr<TEventItem> event, TEventIncomes incomes)
    : TTankOperation(tank, notifier, DocumentPart::Events, CoreText::tr("Ereignis hinzufügen")),
      m_held(std::move(event)), m_event(m_held.get()), m_incomes(std::move(incomes)) {
    StoreComputedCO2(tank.Settings(), *m_held);
}

void TAddEventOperation::apply() {
    m_tank.Eventdata.Add(std::move(m_held));
    m_incomes.book(m_tank);
}

void TAddEventOperation::revert() {
    m_incomes.unbook(m_tank);
    m_held = m_tank.Eventdata.Extract(m_tank.Eventdata.IndexOf(m_event));
}

TEditEventOperation::TEditEventOperation(TTank &tank, TDocumentNotifier *notifier,
                                         TEventItem *event, const TEventItem &values,
                                         TEventIncomes incomes)
    : TTankOperation(tank, notifier, DocumentPart::Events, CoreText::tr("Ereignis ändern")),
      m_event(event), m_other(CopyOfEvent(values)), m_incomes(std::move(incomes)) {
    StoreComputedCO2(tank.Settings(), *m_other);
}

void TEditEventOperation::apply() {
    auto previous = CopyOfEvent(*m_event);
    CopyEvent(*m_event, *m_other);
    m_other = std::move(previous);
    m_incomes.book(m_tank);
}

void TEditEventOperation::revert() {
    m_incomes.unbook(m_tank);
    auto applied = CopyOfEvent(*m_event);
    CopyEvent(*m_event, *m_other);
    m_other = std::move(applied);
}

TDeleteEventOperation::TDeleteEventOperation(TTank &tank, TDocumentNotifier *notifier,
                                             TEventItem *event)
    : TTankOperation(tank, notifier, DocumentPart::Events, CoreText::tr("Ereignis löschen")),
      m_event(event) {}

void TDeleteEventOperation::apply() {
    m_index = m_tank.Eventdata.IndexOf(m_event);
    if (m_index >= 0)
        m_removed = m_tank.Eventdata.Extract(m_index);
}

void TDeleteEventOperation::revert() {
    if (m_removed)
        m_tank.Eventdata.Insert(m_index, std::move(m_removed));
}

void AddEventDirectly(TTank &tank, std::unique_ptr<TEventItem> event) {
    TAddEventOperation operation(tank, nullptr, std::move(event));
    operation.redo();
}

} // namespace korvane
