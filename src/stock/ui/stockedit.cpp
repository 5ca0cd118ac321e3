/*
 * Opens the species editor or the stock-entry window for a tank form and turns an accepted edit
 * that changes something into one TStockOperation run through form.run. Both functions first check
 * that the species is still in one of the tank's species lists, pick the plant or the animal form
 * from its kind, and run that form modally. They then compare the result with the stored data, so
 * saving without changes runs nothing. The change set comes from SpeciesEditorChange or
 * StockEntryChange, and an empty optional from either also ends without an operation.
 */
#include "stock/ui/stockedit.h"

#include "common/coretext.h"
#include "document/speciesgroup.h"
#include "document/tank.h"
#include "operations/stockoperations.h"
#include "stock/stockchange.h"
#include "stock/ui/specieseditform.h"
#include "stock/ui/stocklisteditform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <memory>
#include <optional>

namespace korvane::ui {

namespace {

// The group whose list holds species; none when it is no longer an entry
// of the document (a view may hold on to one that an undo has taken out).
std::optional<TSpeciesGroup> groupOf(const TTank &tank, const TFPIItem &species) {
    // Searches the groups in AllSpeciesGroups order by address (IndexOf on &species), so an equal
    // copy of an entry is not found.
    for (TSpeciesGroup group : AllSpeciesGroups)
        if (SpeciesList(tank, group).IndexOf(&species) >= 0)
            return group;
    return std::nullopt;
}

} // namespace

bool EditSpecies(TTankform &form, TFPIItem *species, int kind) {
    TTank &tank = form.tank();
    // An entry is edited as one of the list that holds it.
    int editedKind = kind;
    if (species) {
        const std::optional<TSpeciesGroup> group = groupOf(tank, *species);
        if (!group)
            return false;
        // For an existing entry the kind argument is ignored; an entry found in group 1 opens the
        // plant form whatever kind says.
        editedKind = static_cast<int>(*group);
    }
    std::unique_ptr<TSpeciesEditForm> editor;
    if (editedKind == 1)
        editor = std::make_unique<TPlantEditForm>(tank, species, &form);
    else
        editor = std::make_unique<TFishEditForm>(tank, species, editedKind, &form);
    if (runDialog(*editor) != QDialog::Accepted)
        return false;
    std::unique_ptr<TFPIItem> content = editor->takeContent();
    // Saving an existing entry unchanged changes nothing.
    const TStockRecords pending = editor->takePending();
    // Pending records count as a change even when the content is equal, and a new entry (species
    // null) always goes on.
    if (species && pending.IsEmpty() && *content == *species)
        return false;
    std::optional<TStockChangeSet> change =
        SpeciesEditorChange(species, std::move(content), pending);
    if (!change)
        return false;
    // The operation takes the change set by move, and its title names the step in the undo
    // history.
    form.run(new TStockOperation(tank, form.notifier(),
                                 species ? CoreText::tr("Art bearbeiten")
                                         : CoreText::tr("Neue Art anlegen"),
                                 std::move(*change)));
    return true;
}

bool EditStockEntry(TTankform &form, TFPIItem &species, int entryIndex) {
    TTank &tank = form.tank();
    // A species no longer in the document, or an index outside its stock list, returns false
    // before any window opens.
    if (!groupOf(tank, species) || entryIndex < 0 || entryIndex >= species.StockList.Count())
        return false;
    std::unique_ptr<TStockEditFormBase> window;
    const TStockListItem &entry = species.StockList.Items(entryIndex);
    if (species.Kind == 1)
        window = std::make_unique<TPlant_Stocklisteditform>(tank, species, entry, true, &form);
    else
        window = std::make_unique<TStocklisteditform>(tank, species, entry, true, &form);
    if (runDialog(*window) != QDialog::Accepted)
        return false;
    const StockEditOutcome &outcome = window->outcome();
    // Any one of a deletion, pending records or an altered entry is enough to build a change.
    if (!outcome.deleteEntry && outcome.records.IsEmpty() && outcome.entry == entry)
        return false;
    std::optional<TStockChangeSet> change =
        StockEntryChange(species, entryIndex, outcome.entry, outcome.deleteEntry, outcome.records);
    if (!change)
        return false;
    form.run(new TStockOperation(tank, form.notifier(),
                                 outcome.deleteEntry ? CoreText::tr("Besatz löschen")
                                                     : CoreText::tr("Besatz bearbeiten"),
                                 std::move(*change)));
    return true;
}

} // namespace korvane::ui
