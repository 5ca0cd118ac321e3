#include "stock/stockchange.h"

#include "common/coretext.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "settings/settings.h"

#include <utility>

namespace korvane {

namespace {

const QString crlf = QStringLiteral("\r\n");

bool isPlant(const TFPIItem &species) {
    return SpeciesGroupOfKind(species.Kind) == TSpeciesGroup::Plants;
}

QString countLine(std::int64_t count, const char *word) {
    return QString::number(count) + QLatin1Char(' ') + CoreText::tr(word) + crlf;
}

const char *const Males = QT_TRANSLATE_NOOP("Korvane", "Männchen");
const char *const Females = QT_TRANSLATE_NOOP("Korvane", "Weibchen");
const char *const Juveniles = QT_TRANSLATE_NOOP("Korvane", "Jungtiere");
const char *const Plants = QT_TRANSLATE_NOOP("Korvane", "Pflanzen");

QString deletedHeading() {
    return CoreText::tr("Gelöscht") + QLatin1Char(':') + crlf;
}

// A user event of a kind with its captions from the settings in effect.
TUsereventItem userEventOfKind(const TTank &tank, std::int32_t kind, const TFPIItem &species) {
    TUsereventItem userEvent;
    userEvent.EventIndex = kind;
    userEvent.ApplyKind(*tank.Settings().ESettings, kind);
    userEvent.Latname = species.LatName;
    userEvent.Comname = species.ComName;
    return userEvent;
}

TStockEvent eventOn(TUsereventItem userEvent, DayNumber date, const TFPIItem &species) {
    return {std::move(userEvent), date, 0, PictureCopies(species.Imagelist)};
}

TCostItem costRecord(const TTank &tank, const TFPIItem &species, DayNumber date,
                     long double amount) {
    TCostItem record;
    record.Date = wholeDays(date); // money is booked on days
    record.Amount = amount;
    record.Text = tank.DisplayName(species);
    record.AccountIndex = StockAccountOfKind(species.Kind);
    return record;
}

// The counts of a stock entry by class, plants last.
struct Counts {
    std::int64_t males = 0;
    std::int64_t females = 0;
    std::int64_t juveniles = 0;
    std::int64_t plants = 0;

    static Counts of(const TStockListItem &e) { return {e.mQty, e.fQty, e.jQty, e.pQty}; }
    Counts minus(const Counts &o) const {
        return {males - o.males, females - o.females, juveniles - o.juveniles, plants - o.plants};
    }
    std::int64_t total() const { return males + females + juveniles + plants; }
};

// One line per class, all classes ("n Männchen", ... or "n Pflanzen").
QString allCountLines(const TFPIItem &species, const Counts &c) {
    if (isPlant(species))
        return countLine(c.plants, Plants);
    return countLine(c.males, Males) + countLine(c.females, Females) +
           countLine(c.juveniles, Juveniles);
}

// One line per class whose count is above 0.
QString positiveCountLines(const TFPIItem &species, const Counts &c) {
    QString text;
    if (isPlant(species)) {
        if (c.plants > 0)
            text += countLine(c.plants, Plants);
        return text;
    }
    if (c.males > 0)
        text += countLine(c.males, Males);
    if (c.females > 0)
        text += countLine(c.females, Females);
    if (c.juveniles > 0)
        text += countLine(c.juveniles, Juveniles);
    return text;
}

bool validEntryIndex(const TFPIItem &species, int index) {
    return index >= 0 && index < species.StockList.Count();
}

} // namespace

// ---------------------------------------------------------------------------

void TStockRecords::Append(const TStockRecords &other) {
    Events.insert(Events.end(), other.Events.begin(), other.Events.end());
    Incomes.insert(Incomes.end(), other.Incomes.begin(), other.Incomes.end());
    Expenses.insert(Expenses.end(), other.Expenses.begin(), other.Expenses.end());
}

bool TStockChangeSet::HasNegativeCount() const {
    for (const auto &replacement : Replaced)
        if (replacement.Content && korvane::HasNegativeCount(*replacement.Content))
            return true;
    for (const auto &species : Added)
        if (species && korvane::HasNegativeCount(*species))
            return true;
    return false;
}

void TStockChangeSet::Append(TStockChangeSet &&other) {
    for (auto &replacement : other.Replaced)
        Replaced.push_back(std::move(replacement));
    Removed.insert(Removed.end(), other.Removed.begin(), other.Removed.end());
    for (auto &species : other.Added)
        Added.push_back(std::move(species));
    Records.Append(other.Records);
    other = TStockChangeSet();
}

bool HasNegativeCount(const TStockListItem &entry) {
    return entry.mQty < 0 || entry.fQty < 0 || entry.jQty < 0 || entry.pQty < 0;
}

bool HasNegativeCount(const TFPIItem &species) {
    for (const TStockListItem &entry : species.StockList)
        if (HasNegativeCount(entry))
            return true;
    return false;
}

void CopySpeciesContent(TFPIItem &target, const TFPIItem &source) {
    if (&target == &source)
        return;
    target.AssignSpecies(source, true);
    target.DbKind = source.DbKind;
    target.ContriFName = source.ContriFName;
    target.ContriLName = source.ContriLName;
    target.ContriCity = source.ContriCity;
    target.ContriEmail = source.ContriEmail;
    target.SpeciesLength = source.SpeciesLength;
}

std::unique_ptr<TFPIItem> CopyOfSpecies(const TFPIItem &species) {
    auto copy = std::make_unique<TFPIItem>(species.Kind);
    CopySpeciesContent(*copy, species);
    return copy;
}

std::vector<TImageItem> PictureCopies(const TKVNImageList &pictures) {
    std::vector<TImageItem> copies;
    copies.reserve(static_cast<std::size_t>(pictures.Count()));
    for (const TImageItem &picture : pictures)
        copies.push_back(picture);
    return copies;
}

std::int32_t StockAccountOfKind(int kind) {
    switch (SpeciesGroupOfKind(kind)) {
    case TSpeciesGroup::Fish:
        return 0;
    case TSpeciesGroup::Plants:
        return 1;
    case TSpeciesGroup::Invertebrates:
        return 2;
    }
    return 2;
}

// ---------------------------------------------------------------------------

std::optional<TStockEvent> StockArrivalEvent(const TTank &tank, const TFPIItem &species,
                                             const QString &text) {
    auto userEvent = tank.MakeStockEvent(species, text);
    if (!userEvent)
        return std::nullopt;
    const DayNumber now = currentDayNumber();
    return TStockEvent{*userEvent, now, timeFraction(now), PictureCopies(species.Imagelist)};
}

TStockEvent StockChangeEvent(const TTank &tank, const TFPIItem &species, bool described,
                             const QString &text, std::int32_t kindId, long double value) {
    auto userEvent = tank.MakeStockChange(species, described, text, kindId, value);
    const DayNumber now = currentDayNumber();
    return TStockEvent{*userEvent, now, timeFraction(now), PictureCopies(species.Imagelist)};
}

// ---------------------------------------------------------------------------

std::int32_t AdditionEventKind(AdditionReason reason, int speciesKind) {
    if (reason == AdditionReason::Breeding)
        return EventBreeding;
    switch (SpeciesGroupOfKind(speciesKind)) {
    case TSpeciesGroup::Plants:
        return EventNewPlants;
    case TSpeciesGroup::Invertebrates:
        return EventNewInvertebrates;
    case TSpeciesGroup::Fish:
        break;
    }
    return EventNewFish;
}

std::int32_t RemovalEventKind(RemovalReason reason) {
    switch (reason) {
    case RemovalReason::Death:
        return EventDeath;
    case RemovalReason::Sold:
        return EventSale;
    case RemovalReason::Exchanged:
        return EventExchange;
    case RemovalReason::GivenAway:
        return EventGivenAway;
    case RemovalReason::Other:
        break;
    }
    return EventRemoved;
}

StockCountChange CompareStockCounts(const TStockListItem &before, const TStockListItem &after) {
    const std::int64_t was = before.TotalCount();
    const std::int64_t is = after.TotalCount();
    if (is > was)
        return StockCountChange::Up;
    if (is < was)
        return StockCountChange::Down;
    return StockCountChange::Unchanged;
}

namespace {

AdditionReason additionReasonAt(int position) {
    switch (position) {
    case 1:
        return AdditionReason::Breeding;
    case 2:
        return AdditionReason::NotGiven;
    default:
        return AdditionReason::Purchase;
    }
}

RemovalReason removalReasonAt(int position) {
    switch (position) {
    case 1:
        return RemovalReason::Sold;
    case 2:
        return RemovalReason::Exchanged;
    case 3:
        return RemovalReason::GivenAway;
    case 4:
        return RemovalReason::Other;
    default:
        return RemovalReason::Death;
    }
}

// The removal user event with its income for a sale.
TStockRecords removalRecords(const TTank &tank, const TFPIItem &species, const TStockReason &input,
                             const QString &comment, long double value, bool withCosts) {
    const RemovalReason reason = removalReasonAt(input.Reason);
    TUsereventItem userEvent = userEventOfKind(tank, RemovalEventKind(reason), species);
    userEvent.Comment = comment;
    userEvent.Value = value;
    userEvent.Soldamount = input.SaleAmount;
    TStockRecords records;
    records.Events.push_back(eventOn(std::move(userEvent), input.Date, species));
    if (reason == RemovalReason::Sold && withCosts)
        records.Incomes.push_back(costRecord(tank, species, input.Date, input.SaleAmount));
    return records;
}

} // namespace

std::optional<TStockRecords> AdditionRecords(const TTank &tank, const TFPIItem &species,
                                             const TStockListItem &before,
                                             const TStockListItem &after, const TStockReason &input,
                                             bool withCosts) {
    if (HasNegativeCount(before) || HasNegativeCount(after))
        return std::nullopt;
    const AdditionReason reason = additionReasonAt(input.Reason);
    const Counts difference = Counts::of(after).minus(Counts::of(before));
    TUsereventItem userEvent =
        userEventOfKind(tank, AdditionEventKind(reason, species.Kind), species);
    userEvent.Comment = allCountLines(species, difference) + crlf + input.Notes;
    userEvent.Value = static_cast<long double>(after.TotalCount() - before.TotalCount());
    TStockRecords records;
    records.Events.push_back(eventOn(std::move(userEvent), input.Date, species));
    if (reason == AdditionReason::Purchase && withCosts)
        records.Expenses.push_back(costRecord(tank, species, input.Date,
                                              static_cast<long double>(after.TotalValue()) -
                                                  static_cast<long double>(before.TotalValue())));
    return records;
}

std::optional<TStockRecords> RemovalRecords(const TTank &tank, const TFPIItem &species,
                                            const TStockListItem &before,
                                            const TStockListItem &after, const TStockReason &input,
                                            bool withCosts) {
    if (HasNegativeCount(before) || HasNegativeCount(after))
        return std::nullopt;
    const Counts difference = Counts::of(before).minus(Counts::of(after));
    return removalRecords(
        tank, species, input,
        deletedHeading() + allCountLines(species, difference) + crlf + input.Notes,
        static_cast<long double>(before.TotalCount() - after.TotalCount()), withCosts);
}

std::optional<TStockRecords> DeletionRecords(const TTank &tank, const TFPIItem &species,
                                             const TStockListItem &entry, const TStockReason &input,
                                             bool withCosts) {
    if (HasNegativeCount(entry))
        return std::nullopt;
    const Counts counts = Counts::of(entry);
    const QString lines = isPlant(species) ? allCountLines(species, counts) + crlf
                                           : positiveCountLines(species, counts);
    return removalRecords(tank, species, input, deletedHeading() + lines + input.Notes,
                          static_cast<long double>(entry.TotalCount()), withCosts);
}

std::optional<TStockRecords> StockWindowRecords(const TTank &tank, const TFPIItem &species,
                                                const TStockListItem &before,
                                                const TStockListItem &after, bool deleted,
                                                const std::optional<TStockReason> &reason,
                                                bool withCosts) {
    if (HasNegativeCount(before) || HasNegativeCount(after))
        return std::nullopt;
    if (!reason)
        return TStockRecords();
    if (deleted)
        return DeletionRecords(tank, species, before, *reason, withCosts);
    switch (CompareStockCounts(before, after)) {
    case StockCountChange::Up:
        return AdditionRecords(tank, species, before, after, *reason, withCosts);
    case StockCountChange::Down:
        return RemovalRecords(tank, species, before, after, *reason, withCosts);
    case StockCountChange::Unchanged:
        break;
    }
    return TStockRecords();
}

std::optional<TStockChangeSet> StockEntryChange(TFPIItem &species, int stockIndex,
                                                const TStockListItem &after, bool deleted,
                                                TStockRecords records) {
    if (!validEntryIndex(species, stockIndex) || (!deleted && HasNegativeCount(after)))
        return std::nullopt;
    auto content = CopyOfSpecies(species);
    if (deleted)
        content->StockList.Delete(stockIndex);
    else
        content->StockList.Items(stockIndex).Assign(after);
    TStockChangeSet changes;
    changes.Replaced.push_back({&species, std::move(content)});
    changes.Records = std::move(records);
    return changes;
}

// ---------------------------------------------------------------------------

std::optional<TStockChangeSet>
SpeciesEditorChange(TFPIItem *species, std::unique_ptr<TFPIItem> content, TStockRecords pending) {
    if (!content || HasNegativeCount(*content))
        return std::nullopt;
    TStockChangeSet changes;
    if (species)
        changes.Replaced.push_back({species, std::move(content)});
    else
        changes.Added.push_back(std::move(content));
    changes.Records = std::move(pending);
    return changes;
}

// ---------------------------------------------------------------------------

namespace {

Counts enteredCounts(const TFPIItem &species, const TCountDeletion &input) {
    if (isPlant(species))
        return {0, 0, 0, input.Plants};
    return {input.Males, input.Females, input.Juveniles, 0};
}

Counts classCounts(const TFPIItem &species, const TStockListItem &entry) {
    if (isPlant(species))
        return {0, 0, 0, entry.pQty};
    return {entry.mQty, entry.fQty, entry.jQty, 0};
}

} // namespace

CountDeletionShape ClassifyCountDeletion(const TFPIItem &species, const TCountDeletion &input) {
    if (!validEntryIndex(species, input.StockIndex))
        return CountDeletionShape::Nothing;
    const Counts entered = enteredCounts(species, input);
    const Counts held = classCounts(species, species.StockList.Items(input.StockIndex));
    if (entered.males < 0 || entered.females < 0 || entered.juveniles < 0 || entered.plants < 0)
        return CountDeletionShape::Refused;
    if (HasNegativeCount(species))
        return CountDeletionShape::Refused;
    if (entered.total() <= 0)
        return CountDeletionShape::Nothing;
    if (input.All)
        return CountDeletionShape::AllEntries;
    if (entered.males > held.males || entered.females > held.females ||
        entered.juveniles > held.juveniles || entered.plants > held.plants)
        return CountDeletionShape::Refused;
    if (entered.males == held.males && entered.females == held.females &&
        entered.juveniles == held.juveniles && entered.plants == held.plants)
        return CountDeletionShape::WholeEntry;
    return CountDeletionShape::Subtract;
}

bool CountDeletionEmptiesSpecies(const TFPIItem &species, const TCountDeletion &input) {
    switch (ClassifyCountDeletion(species, input)) {
    case CountDeletionShape::AllEntries:
        return true;
    case CountDeletionShape::WholeEntry:
        return species.StockList.Count() == 1;
    default:
        return false;
    }
}

std::optional<TStockChangeSet> CountDeletionChange(const TTank &tank, TFPIItem &species,
                                                   const TCountDeletion &input,
                                                   bool removeSpecies) {
    const CountDeletionShape shape = ClassifyCountDeletion(species, input);
    if (shape == CountDeletionShape::Nothing || shape == CountDeletionShape::Refused)
        return std::nullopt;

    auto content = CopyOfSpecies(species);
    Counts removed;
    switch (shape) {
    case CountDeletionShape::AllEntries:
        // Everything the species holds leaves the tank, and is recorded.
        for (const TStockListItem &entry : species.StockList) {
            const Counts c = classCounts(species, entry);
            removed = {removed.males + c.males, removed.females + c.females,
                       removed.juveniles + c.juveniles, removed.plants + c.plants};
        }
        content->StockList.Clear();
        break;
    case CountDeletionShape::WholeEntry:
        removed = enteredCounts(species, input);
        content->StockList.Delete(input.StockIndex);
        break;
    default: {
        removed = enteredCounts(species, input);
        TStockListItem &entry = content->StockList.Items(input.StockIndex);
        entry.mQty -= static_cast<std::int32_t>(removed.males);
        entry.fQty -= static_cast<std::int32_t>(removed.females);
        entry.jQty -= static_cast<std::int32_t>(removed.juveniles);
        entry.pQty -= static_cast<std::int32_t>(removed.plants);
        break;
    }
    }

    TStockChangeSet changes;
    if (removeSpecies && content->StockList.Count() == 0)
        changes.Removed.push_back(&species);
    else
        changes.Replaced.push_back({&species, std::move(content)});

    TStockReason reason;
    reason.Reason = input.Reason;
    reason.Notes = input.Notes;
    reason.Date = input.Date;
    reason.SaleAmount = input.Amount;
    changes.Records =
        removalRecords(tank, species, reason,
                       deletedHeading() + positiveCountLines(species, removed) + input.Notes,
                       static_cast<long double>(removed.total()), true);
    return changes;
}

TStockChangeSet SpeciesRemoval(TFPIItem &species) {
    TStockChangeSet changes;
    changes.Removed.push_back(&species);
    return changes;
}

// ---------------------------------------------------------------------------

std::optional<TStockChangeSet> ReassignStockChange(TFPIItem &species, int stockIndex,
                                                   TFPIItem &target) {
    if (!validEntryIndex(species, stockIndex))
        return std::nullopt;
    TStockChangeSet changes;
    auto from = CopyOfSpecies(species);
    auto entry = from->StockList.Extract(stockIndex);
    if (&target == &species) {
        from->StockList.Add(std::move(entry));
        changes.Replaced.push_back({&species, std::move(from)});
        return changes;
    }
    auto to = CopyOfSpecies(target);
    to->StockList.Add(std::move(entry));
    changes.Replaced.push_back({&species, std::move(from)});
    changes.Replaced.push_back({&target, std::move(to)});
    return changes;
}

// ---------------------------------------------------------------------------

std::optional<TStockChangeSet> DatabaseImportChange(const TTank &tank,
                                                    std::unique_ptr<TFPIItem> imported) {
    if (!imported || !tank.CheckWaterValues(*imported))
        return std::nullopt;
    TStockChangeSet changes;
    changes.Added.push_back(std::move(imported));
    return changes;
}

QString SpeciesFileKindText(int kind) {
    switch (kind) {
    case 0:
        return CoreText::tr("Fischdaten");
    case 1:
        return CoreText::tr("Pflanzendaten");
    case 2:
        return CoreText::tr("Wirbellosen-daten");
    default:
        return QString();
    }
}

std::optional<TStockChangeSet> SpeciesFileImportChange(const TTank &tank, const QString &fileName) {
    auto species = std::make_unique<TFPIItem>();
    if (species->ImportFromFile(fileName) != LoadResult::Loaded)
        return std::nullopt; // reported
    const QString kindText = SpeciesFileKindText(species->Kind);
    UserDialogs &dialogs = userDialogs();
    if (kindText.isEmpty()) {
        dialogs.warn(CoreText::tr("Unbekanntes Datei-Format oder beschädigte Datei!"));
        return std::nullopt;
    }
    if (dialogs.ask(CoreText::tr("Diese Datei enthält %1.\r\nSoll die Art -> %2 <- importiert "
                                 "werden?")
                        .arg(kindText, tank.DisplayName(*species))) != UserDialogs::Answer::Yes)
        return std::nullopt;
    bool recordArrival = false;
    if (species->StockList.Count() > 0) {
        if (dialogs.ask(CoreText::tr("Diese Datei enthält Besatzdaten, sollen diese Daten auch "
                                     "importiert werden?")) == UserDialogs::Answer::Yes)
            recordArrival = species->StockList.Count(StockAll) > 0;
        else
            species->StockList.Clear();
    }
    // Negative counts are no stock this program wrote.
    if (HasNegativeCount(*species)) {
        dialogs.warn(CoreText::tr("Unbekanntes Datei-Format oder beschädigte Datei!"));
        return std::nullopt;
    }
    if (!tank.CheckWaterValues(*species))
        return std::nullopt;
    TStockChangeSet changes;
    if (recordArrival)
        if (auto event = StockArrivalEvent(tank, *species, CoreText::tr("Importiert aus Datei")))
            changes.Records.Events.push_back(std::move(*event));
    changes.Added.push_back(std::move(species));
    return changes;
}

SaveResult ExportSpeciesFile(const TFPIItem &species, const QString &fileName,
                             TankFileFormat format) {
    auto copy = CopyOfSpecies(species);
    copy->ContriFName = QString::fromLatin1(ExportContributorFirstName);
    copy->ContriLName = QString::fromLatin1(ExportContributorLastName);
    copy->ContriCity = QString::fromLatin1(ExportContributorCity);
    copy->ContriEmail = QString::fromLatin1(ExportContributorEmail);
    return copy->ExportToFile(fileName, format);
}

} // namespace korvane
