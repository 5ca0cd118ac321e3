#pragma once

#include "document/tankitems.h"
#include "operations/costoperations.h"
#include "operations/operation.h"

#include <memory>
#include <utility>
#include <vector>

namespace korvane {

// Copies every field of an event, its user events and pictures included.
void CopyEvent(TEventItem &target, const TEventItem &source);
std::unique_ptr<TEventItem> CopyOfEvent(const TEventItem &source);

// Income records booked together with an event (a sale asked for one).
using TEventIncomes = std::vector<TCostItem>;

// Appends income records and marks their accounts; takes them out again.
class TIncomeBooking {
public:
    explicit TIncomeBooking(TEventIncomes incomes) : m_values(std::move(incomes)) {}
    void book(TTank &tank);
    void unbook(TTank &tank);

private:
    TEventIncomes m_values;
    std::vector<TCostItem *> m_added;
    std::vector<TAccountUse> m_accounts;
};

// "Ereignis hinzufügen": appends an event (its computed CO2 stored) and the
// income records booked with it, marking their accounts as used. Reports
// DocumentPart::Events. The event object stays the same through undo and
// redo, so that views may hold on to it.
class TAddEventOperation : public TTankOperation {
public:
    TAddEventOperation(TTank &tank, TDocumentNotifier *notifier, std::unique_ptr<TEventItem> event,
                       TEventIncomes incomes = {});

    // The event the operation adds (in the document while applied).
    TEventItem *event() const { return m_event; }

protected:
    void apply() override;
    void revert() override;

private:
    std::unique_ptr<TEventItem> m_held; // while the operation is undone
    TEventItem *m_event;
    TIncomeBooking m_incomes;
};

// "Ereignis ändern": gives an event of the document new values (its
// computed CO2 stored) and appends the income records booked with them.
class TEditEventOperation : public TTankOperation {
public:
    TEditEventOperation(TTank &tank, TDocumentNotifier *notifier, TEventItem *event,
                        const TEventItem &values, TEventIncomes incomes = {});

protected:
    void apply() override;
    void revert() override;

private:
    TEventItem *m_event;
    std::unique_ptr<TEventItem> m_other; // the values not in the document
    TIncomeBooking m_incomes;
};

// "Ereignis löschen": takes an event out of the document and puts the same
// object back at its place on undo.
class TDeleteEventOperation : public TTankOperation {
public:
    TDeleteEventOperation(TTank &tank, TDocumentNotifier *notifier, TEventItem *event);

protected:
    void apply() override;
    void revert() override;

private:
    TEventItem *m_event;
    int m_index = -1;
    std::unique_ptr<TEventItem> m_removed;
};

// Adds an event without an undo stack (the command line): the same
// operation run once.
void AddEventDirectly(TTank &tank, std::unique_ptr<TEventItem> event);

} // namespace korvane
