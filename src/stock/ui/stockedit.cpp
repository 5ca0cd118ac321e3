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

namespace korvane::ui {

namespace {

// Whether species is still an entry of the document (a view may hold on to
// one that an undo has taken out).
bool inDocument(const TTank &tank, const TFPIItem &species) {
    for (TSpeciesGroup group : AllSpeciesGroups)
        if (SpeciesList(tank, group).IndexOf(&species) >= 0)
            return true;
    return false;
}

} // namespace

bool EditSpecies(TTankform &form, TFPIItem *species, int kind) {
    TTank &tank = form.tank();
    if (species && !inDocument(tank, *species))
        return false;
    const int editedKind = species ? species->Kind : kind;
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
    if (species && pending.IsEmpty() && *content == *species)
        return false;
    std::optional<TStockChangeSet> change =
        SpeciesEditorChange(species, std::move(content), pending);
    if (!change)
        return false;
    form.run(new TStockOperation(tank, form.notifier(),
                                 species ? CoreText::tr("Art bearbeiten")
                                         : CoreText::tr("Neue Art anlegen"),
                                 std::move(*change)));
    return true;
}

bool EditStockEntry(TTankform &form, TFPIItem &species, int entryIndex) {
    TTank &tank = form.tank();
    if (!inDocument(tank, species) || entryIndex < 0 || entryIndex >= species.StockList.Count())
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
