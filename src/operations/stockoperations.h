#pragma once

#include "operations/costoperations.h"
#include "operations/operation.h"
#include "stock/stockchange.h"

#include <QString>
#include <memory>
#include <vector>

namespace korvane {

// One change of a tank's stock with what it books (see TStockChangeSet), as
// one undo step; it reports DocumentPart::Stock. apply() replaces species
// contents, removes and adds species, delivers the user events by the
// same-day rule, appends income and expense records and marks their
// accounts as used; revert() puts everything back exactly (species objects at
// their positions, the appended user events, pictures and events taken out
// again, the accounts' earlier in-use flags).
//
// A change set with a negative stock count is refused: the operation then
// changes nothing, tells no window, refused() is true and it marks itself
// obsolete, so that an undo stack drops it at once. So is one that names a
// species not in the document (or removes one twice).
class TStockOperation : public TTankOperation {
public:
    TStockOperation(TTank &tank, TDocumentNotifier *notifier, const QString &caption,
                    TStockChangeSet changes);
    ~TStockOperation() override;

    bool refused() const { return m_refused; }
    // Whether a change set would be refused on this document.
    static bool IsRefused(const TTank &tank, const TStockChangeSet &changes);

protected:
    void apply() override;
    void revert() override;

private:
    struct Removal {
        TSpeciesGroup group;
        int index;
        std::unique_ptr<TFPIItem> species;
    };
    struct Placement {
        bool created = false;
        int picturesBefore = 0;
    };

    TStockChangeSet m_changes;
    bool m_refused = false;
    std::vector<Removal> m_removed;
    std::vector<TFPIItem *> m_added;
    std::vector<Placement> m_placed;
    std::vector<TUsereventItem *> m_userEvents;
    std::vector<TCostItem *> m_incomes;
    std::vector<TCostItem *> m_expenses;
    std::vector<TAccountUse> m_accounts;
};

// Applies a change set to a document without an undo stack (the command
// line): runs the same operation once. False when it was refused.
[[nodiscard]] bool ApplyStockChange(TTank &tank, TStockChangeSet changes);

} // namespace korvane
