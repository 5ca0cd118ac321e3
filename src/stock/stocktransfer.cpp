/*
 * Builds the change sets for moving or copying species and their stock between two aquarium
 * documents, and loads the other aquarium with checks first. Each builder only reads the
 * documents. It returns new species objects under Added or Replaced, raw pointers to existing
 * species under Removed or Replaced, and events for each side's records. StockMoveChanges runs its
 * own checks (partialMoveValid) before it builds anything, so a caller may ask
 * StockMoveEmptiesSpecies first to decide whether to delete the emptied species. Every moved stock
 * entry passes through prepareMovedEntry, so ages, date and comment change alike for whole and
 * partial moves.
 */
#include "stock/stocktransfer.h"

#include "common/coretext.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "document/version3.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

namespace korvane {

namespace {

const QString crlf = QStringLiteral("\r\n");

// The stock entry as it arrives in the other tank: ages grown by the whole
// days since it came into this tank, dated now, its comment telling where it
// came from.
void prepareMovedEntry(TStockListItem &entry, const QString &sourceName, DayNumber now) {
    // The flooring and the clamp to 0 keep the age change whole and never negative. For example,
    // if wholeDays gives 97 for the entry's date and 100 for now, then 3 is added to each age; an
    // entry dated after now keeps its ages.
    const double days = std::floor(wholeDays(now) - wholeDays(entry.Date));
    const auto elapsed = static_cast<std::int32_t>(days > 0 ? days : 0);
    entry.mAge += elapsed;
    entry.fAge += elapsed;
    entry.jAge += elapsed;
    entry.Date = now;
    const QString note = CoreText::tr("Umgesetzt aus Aquarium <%1>").arg(sourceName);
    // The note goes on a new line after any existing comment, joined by CRLF, so earlier remarks
    // are kept.
    entry.Comments = entry.Comments.isEmpty() ? note : entry.Comments + crlf + note;
}

bool isPlant(const TFPIItem &species) {
    return SpeciesGroupOfKind(species.Kind) == TSpeciesGroup::Plants;
}

} // namespace

bool SameAquariumFile(const QString &a, const QString &b) {
    // An empty name is an untitled document, which can never be the same file as another one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    // QFileInfo gives an empty canonical path for a file that does not exist, so a missing file is
    // never treated as the same file, even when both names are equal.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString SameAquariumFileText() {
    return CoreText::tr("Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete.");
}

QString Version3AquariumText() {
    return CoreText::tr("Die gewählte Datei ist ein Aquarium der Version 3. Bitte öffnen Sie es "
                        "zuerst und speichern Sie es im neuen Format.");
}

OtherTankResult LoadOtherTank(TTank &tank, const QString &fileName, const QString &ownFileName) {
    // The same-file check runs first, so the document's own file is never loaded a second time.
    if (SameAquariumFile(fileName, ownFileName)) {
        userDialogs().warn(SameAquariumFileText());
        return OtherTankResult::SameFile;
    }
    // Recognised before loading: a converted copy saved back would replace
    // the old file by one of the new format.
    if (QFileInfo(fileName).isFile() && IsVersion3TankFile(fileName)) {
        userDialogs().warn(Version3AquariumText());
        return OtherTankResult::Version3;
    }
    if (tank.LoadFromFile(fileName) != LoadResult::Loaded)
        return OtherTankResult::Failed; // reported
    // A file that the loader converted is refused in the same way as one detected before loading.
    // In both cases the user sees the same message.
    if (tank.Converted) {
        userDialogs().warn(Version3AquariumText());
        return OtherTankResult::Version3;
    }
    return OtherTankResult::Loaded;
}

// ---------------------------------------------------------------------------

std::optional<TStockChangeSet> CopyToTankChange(const TTank &source, const TFPIItem &species,
                                                const TTank &target, bool withStock) {
    // The check runs on a copy, so the species in the source is never touched. The copy is owned
    // by the returned change set.
    auto copy = std::make_unique<TFPIItem>(species.Kind);
    copy->AssignSpecies(species, withStock);
    if (!target.CheckWaterValues(*copy))
        return std::nullopt;
    TStockChangeSet changes;
    // The arrival event is optional. A copy for which StockArrivalEvent yields nothing is still
    // added.
    if (auto event = StockArrivalEvent(target, *copy,
                                       CoreText::tr("Exportiert aus Aquarium %1").arg(source.Name)))
        changes.Records.Events.push_back(std::move(*event));
    changes.Added.push_back(std::move(copy));
    return changes;
}

TTransferChanges ImportFromTankChanges(const TTank &tank, const TTank &other,
                                       const std::vector<TFPIItem *> &chosen, bool move,
                                       bool copyStock) {
    TTransferChanges changes;
    // Moving implies taking the stock along, because the species leaves other with all of its
    // entries.
    const bool withStock = move || copyStock;
    for (TFPIItem *species : chosen) {
        // Null entries in chosen are skipped silently.
        if (!species)
            continue;
        auto copy = std::make_unique<TFPIItem>(species->Kind);
        copy->AssignSpecies(*species, withStock);
        // A species that fails tank's water check is neither copied nor removed from other. In
        // this way Source only lists species that also appear in Target.
        if (!tank.CheckWaterValues(*copy))
            continue;
        // An arrival is recorded only when stock actually came along. A species copied without
        // stock produces no event in tank.
        if (withStock && copy->StockList.Count(StockAll) > 0)
            if (auto event = StockArrivalEvent(
                    tank, *copy, CoreText::tr("Importiert aus Aquarium %1").arg(other.Name)))
                changes.Target.Records.Events.push_back(std::move(*event));
        changes.Target.Added.push_back(std::move(copy));
        // The removal event describes the original species with its full stock. Removed holds a
        // pointer into other that stays valid only until that side is applied.
        if (move) {
            changes.Source.Records.Events.push_back(StockChangeEvent(
                other, *species, true, CoreText::tr("Umgesetzt in Aquarium %1").arg(tank.Name),
                EventMoved, 0));
            changes.Source.Removed.push_back(species);
        }
    }
    return changes;
}

// ---------------------------------------------------------------------------

namespace {

struct MoveCounts {
    std::int32_t males = 0;
    std::int32_t females = 0;
    std::int32_t juveniles = 0;
    std::int32_t plants = 0;
    // The sum is done in 64 bits, so four large 32-bit counts cannot overflow. For example, 3
    // males and 2 females give 5.
    std::int64_t total() const { return std::int64_t(males) + females + juveniles + plants; }
};

MoveCounts movedCounts(const TFPIItem &species, const TStockMove &move) {
    // Plants count only Plants, and animals only males, females and juveniles, so the fields of
    // the wrong kind are ignored.
    if (isPlant(species))
        return {0, 0, 0, move.Plants};
    return {move.Males, move.Females, move.Juveniles, 0};
}

// Whether a partial move is possible: a valid entry, counts from 0 up to
// the entry's, at least one above 0.
bool partialMoveValid(const TFPIItem &species, const TStockMove &move) {
    // The index is checked before Items is called, because a stale index would read outside the
    // list.
    if (move.StockIndex < 0 || move.StockIndex >= species.StockList.Count())
        return false;
    const TStockListItem &entry = species.StockList.Items(move.StockIndex);
    const MoveCounts c = movedCounts(species, move);
    if (c.males < 0 || c.females < 0 || c.juveniles < 0 || c.plants < 0)
        return false;
    if (c.males > entry.mQty || c.females > entry.fQty || c.juveniles > entry.jQty ||
        c.plants > entry.pQty)
        return false;
    return c.total() > 0;
}

} // namespace

bool StockMoveEmptiesSpecies(const TFPIItem &species, const TStockMove &move) {
    if (move.All)
        return true;
    // A partial move touches only one entry. It can therefore empty the species only when that
    // entry is the only one. For example, a single entry with 3 males and 2 females, with 3 and 2
    // moved, gives true.
    if (!partialMoveValid(species, move) || species.StockList.Count() != 1)
        return false;
    const TStockListItem &entry = species.StockList.Items(move.StockIndex);
    const MoveCounts c = movedCounts(species, move);
    return entry.mQty - c.males == 0 && entry.fQty - c.females == 0 &&
           entry.jQty - c.juveniles == 0 && entry.pQty - c.plants == 0;
}

std::optional<TTransferChanges> StockMoveChanges(const TTank &source, TFPIItem &species,
                                                 const TTank &target, const TStockMove &move,
                                                 bool removeSpeciesWhenEmpty) {
    // The checks come before any copy is made, so a refused move yields nullopt and no partial
    // change set.
    if (HasNegativeCount(species))
        return std::nullopt;
    if (move.TargetSpecies) {
        const TFPI &list = SpeciesList(target, SpeciesGroupOfKind(species.Kind));
        // A target species that is no longer in the target's list of the same group counts as
        // stale.
        if (list.IndexOf(move.TargetSpecies) < 0)
            return std::nullopt;
    }
    if (move.All ? species.StockList.Count(StockAll) <= 0 : !partialMoveValid(species, move))
        return std::nullopt;

    const DayNumber now = currentDayNumber();
    TTransferChanges changes;

    // The moved stock, as it arrives.
    TStockList moved;
    if (move.All) {
        moved.Assign(species.StockList);
    } else {
        // The chosen entry is copied with its date, ages and comment, and only its counts are
        // replaced by the moved ones.
        auto entry = std::make_unique<TStockListItem>(species.StockList.Items(move.StockIndex));
        const MoveCounts c = movedCounts(species, move);
        entry->mQty = c.males;
        entry->fQty = c.females;
        entry->jQty = c.juveniles;
        entry->pQty = c.plants;
        moved.Add(std::move(entry));
    }
    for (TStockListItem &entry : moved)
        prepareMovedEntry(entry, source.Name, now);

    // Target: the species that takes the stock, and the arrival of that
    // stock alone.
    std::unique_ptr<TFPIItem> receiving = move.TargetSpecies
                                              ? CopyOfSpecies(*move.TargetSpecies)
                                              : std::make_unique<TFPIItem>(species.Kind);
    // A new species in the target gets the source species' data but none of its stock. Only the
    // moved entries are added below.
    if (!move.TargetSpecies)
        receiving->AssignSpecies(species, false);
    // The arrival is a separate copy holding only the moved entries. Because of this, the event
    // records what arrived and not the target species' existing stock.
    auto arrival = CopyOfSpecies(*receiving);
    arrival->StockList.Assign(moved);
    for (const TStockListItem &entry : moved)
        receiving->StockList.Add(std::make_unique<TStockListItem>(entry));
    if (auto event = StockArrivalEvent(target, *arrival,
                                       CoreText::tr("Umgesetzt aus Aquarium %1").arg(source.Name)))
        changes.Target.Records.Events.push_back(std::move(*event));
    // A chosen target species is replaced by its extended copy. Otherwise the new species is
    // added.
    if (move.TargetSpecies)
        changes.Target.Replaced.push_back({move.TargetSpecies, std::move(receiving)});
    else
        changes.Target.Added.push_back(std::move(receiving));

    // Source.
    const QString movedTo = CoreText::tr("Umgesetzt in Aquarium %1").arg(target.Name);
    // Moving everything removes the species. removeSpeciesWhenEmpty is not consulted here.
    if (move.All) {
        changes.Source.Records.Events.push_back(
            StockChangeEvent(source, species, true, movedTo, EventMoved, 0));
        changes.Source.Removed.push_back(&species);
        return changes;
    }
    const MoveCounts c = movedCounts(species, move);
    // The remainder is built on a copy, so species stays unchanged until the caller applies the
    // changes. The remaining entries keep their original date and ages.
    auto rest = CopyOfSpecies(species);
    TStockListItem &entry = rest->StockList.Items(move.StockIndex);
    entry.mQty -= c.males;
    entry.fQty -= c.females;
    entry.jQty -= c.juveniles;
    entry.pQty -= c.plants;
    // An entry emptied by the move is dropped. For example, moving 2 males and 2 females from an
    // entry holding exactly those leaves a count of 0.
    if (entry.TotalCount() == 0)
        rest->StockList.Delete(move.StockIndex);

    // Laid out like a described removal, with the moved counts.
    auto movedOnly = CopyOfSpecies(species);
    movedOnly->StockList.Clear();
    TStockListItem &counts = movedOnly->StockList.Add();
    counts.mQty = c.males;
    counts.fQty = c.females;
    counts.jQty = c.juveniles;
    counts.pQty = c.plants;
    TStockEvent removal = StockChangeEvent(source, *movedOnly, true, movedTo, EventMoved, 0);
    // The event's value is the number of specimens moved, for example 3 for 1 male and 2
    // juveniles.
    removal.UserEvent.Value = static_cast<long double>(c.total());
    removal.Pictures = PictureCopies(species.Imagelist);
    changes.Source.Records.Events.push_back(std::move(removal));

    // When the species is not removed, it is replaced by the remainder, even if that has no
    // entries left.
    if (removeSpeciesWhenEmpty && rest->StockList.Count() == 0)
        changes.Source.Removed.push_back(&species);
    else
        changes.Source.Replaced.push_back({&species, std::move(rest)});
    return changes;
}

} // namespace korvane
