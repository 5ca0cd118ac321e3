#include "operations/stockoperations.h"

#include "document/speciesgroup.h"
#include "document/tank.h"

#include <utility>

namespace korvane {

namespace {

// The list holding a species and its position there.
struct SpeciesPlace {
    TSpeciesGroup group = TSpeciesGroup::Fish;
    int index = -1;
};

SpeciesPlace findSpecies(const TTank &tank, const TFPIItem *species) {
    for (const TSpeciesGroup group : AllSpeciesGroups) {
        const int index = SpeciesList(tank, group).IndexOf(species);
        if (index >= 0)
            return {group, index};
    }
    return {};
}

bool isInTank(const TTank &tank, const TFPIItem *species) {
    return findSpecies(tank, species).index >= 0;
}

// Position of the event that holds a user event, -1 if none.
int eventHolding(const TTank &tank, const TUsereventItem *userEvent) {
    for (int i = tank.Eventdata.Count() - 1; i >= 0; --i)
        if (tank.Eventdata.Items(i).UserEvents.IndexOf(userEvent) >= 0)
            return i;
    return -1;
}

} // namespace

// A species named twice, or one not in this document, would make the change
// ambiguous; such a change set is refused as a whole, like one with a
// negative count.
bool TStockOperation::IsRefused(const TTank &tank, const TStockChangeSet &changes) {
    if (changes.HasNegativeCount())
        return true;
    for (const auto &replacement : changes.Replaced)
        if (!replacement.Species || !replacement.Content || !isInTank(tank, replacement.Species))
            return true;
    for (std::size_t i = 0; i < changes.Removed.size(); ++i) {
        const TFPIItem *species = changes.Removed[i];
        if (!species || !isInTank(tank, species))
            return true;
        for (std::size_t j = 0; j < i; ++j)
            if (changes.Removed[j] == species)
                return true;
    }
    for (const auto &added : changes.Added)
        if (!added)
            return true;
    return false;
}

TStockOperation::TStockOperation(TTank &tank, TDocumentNotifier *notifier, const QString &caption,
                                 TStockChangeSet changes)
    // A refused change tells no window about a change.
    : TTankOperation(tank, IsRefused(tank, changes) ? nullptr : notifier, DocumentPart::Stock,
                     caption),
      m_changes(std::move(changes)) {
    m_refused = IsRefused(m_tank, m_changes);
    if (m_refused)
        setObsolete(true);
}

TStockOperation::~TStockOperation() = default;

void TStockOperation::apply() {
    if (m_refused)
        return;
    // Contents are exchanged, so that the change set holds the earlier
    // content while the operation is applied.
    for (auto &replacement : m_changes.Replaced) {
        auto previous = CopyOfSpecies(*replacement.Species);
        CopySpeciesContent(*replacement.Species, *replacement.Content);
        replacement.Content = std::move(previous);
    }

    m_removed.clear();
    for (TFPIItem *species : m_changes.Removed) {
        const SpeciesPlace place = findSpecies(m_tank, species);
        m_removed.push_back(
            {place.group, place.index, SpeciesList(m_tank, place.group).Extract(place.index)});
    }

    m_added.clear();
    for (auto &species : m_changes.Added) {
        TFPI &list = SpeciesList(m_tank, SpeciesGroupOfKind(species->Kind));
        m_added.push_back(&list.Add(std::move(species)));
    }

    m_placed.clear();
    m_userEvents.clear();
    for (const TStockEvent &event : m_changes.Records.Events) {
        auto userEvent = std::make_unique<TUsereventItem>(event.UserEvent);
        m_userEvents.push_back(userEvent.get());
        const TTank::StockEventPlace place =
            m_tank.PlaceStockEvent(std::move(userEvent), event.Pictures, event.Date, event.Time);
        m_placed.push_back({place.created, place.picturesBefore});
    }

    m_accounts.clear();
    m_incomes.clear();
    for (const TCostItem &income : m_changes.Records.Incomes) {
        m_incomes.push_back(&m_tank.Incomedata.Add(std::make_unique<TCostItem>(income)));
        m_accounts.emplace_back().mark(m_tank, income.AccountIndex);
    }
    m_expenses.clear();
    for (const TCostItem &expense : m_changes.Records.Expenses) {
        m_expenses.push_back(&m_tank.Expensedata.Add(std::make_unique<TCostItem>(expense)));
        m_accounts.emplace_back().mark(m_tank, expense.AccountIndex);
    }
}

void TStockOperation::revert() {
    if (m_refused)
        return;
    for (auto account = m_accounts.rbegin(); account != m_accounts.rend(); ++account)
        account->restore(m_tank);
    for (auto expense = m_expenses.rbegin(); expense != m_expenses.rend(); ++expense)
        m_tank.Expensedata.Delete(m_tank.Expensedata.IndexOf(*expense));
    for (auto income = m_incomes.rbegin(); income != m_incomes.rend(); ++income)
        m_tank.Incomedata.Delete(m_tank.Incomedata.IndexOf(*income));

    for (std::size_t i = m_placed.size(); i-- > 0;) {
        const Placement &place = m_placed[i];
        // The event is found by the user event it holds.
        const int at = eventHolding(m_tank, m_userEvents[i]);
        if (at < 0)
            continue;
        if (place.created) {
            m_tank.Eventdata.Delete(at);
        } else {
            TEventItem &event = m_tank.Eventdata.Items(at);
            while (event.Imagelist.Count() > place.picturesBefore)
                event.Imagelist.Delete(event.Imagelist.Count() - 1);
            event.UserEvents.Delete(event.UserEvents.IndexOf(m_userEvents[i]));
        }
    }
    m_placed.clear();
    m_userEvents.clear();

    for (std::size_t i = m_added.size(); i-- > 0;) {
        TFPIItem *species = m_added[i];
        const SpeciesPlace place = findSpecies(m_tank, species);
        m_changes.Added[i] = SpeciesList(m_tank, place.group).Extract(place.index);
    }
    m_added.clear();

    for (auto removal = m_removed.rbegin(); removal != m_removed.rend(); ++removal)
        SpeciesList(m_tank, removal->group).Insert(removal->index, std::move(removal->species));
    m_removed.clear();

    for (auto replacement = m_changes.Replaced.rbegin(); replacement != m_changes.Replaced.rend();
         ++replacement) {
        auto applied = CopyOfSpecies(*replacement->Species);
        CopySpeciesContent(*replacement->Species, *replacement->Content);
        replacement->Content = std::move(applied);
    }
}

bool ApplyStockChange(TTank &tank, TStockChangeSet changes) {
    TStockOperation operation(tank, nullptr, QString(), std::move(changes));
    if (operation.refused())
        return false;
    operation.redo();
    return true;
}

} // namespace korvane
