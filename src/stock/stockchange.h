#pragma once

// Changes of a tank's stock as data: which species come, go or get new
// content, and which user events, income and expense records the change
// books. Windows and the command line build a change set with the rule
// builders below and hand it to one undoable operation
// (operations/stockoperations.h); nothing here changes a document.

#include "common/daynumber.h"
#include "document/speciesgroup.h"
#include "document/tankitems.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace korvane {

class TTank;

// ---------------------------------------------------------------------------
// What a change books

// A user event waiting to be put into a document's events: it joins the
// last event (in list order) of the same calendar day as Date, or a new
// event of that day with the time of day Time. Pictures are appended to
// that event (copies of the species' pictures, taken when the user event
// was made).
struct TStockEvent {
    TUsereventItem UserEvent;
    DayNumber Date = 0;
    double Time = 0;
    std::vector<TImageItem> Pictures;
};

// User events, income and expense records of a stock change, in the order
// they are delivered and appended.
struct TStockRecords {
    std::vector<TStockEvent> Events;
    std::vector<TCostItem> Incomes;
    std::vector<TCostItem> Expenses;

    bool IsEmpty() const { return Events.empty() && Incomes.empty() && Expenses.empty(); }
    // Appends the other's records after these.
    void Append(const TStockRecords &other);
};

// ---------------------------------------------------------------------------
// The change set

// One change of a document's species lists and what it books. Species are
// named by identity (the entry object in the document), never by position.
// Applied in this order: replacements, removals, additions, events,
// incomes, expenses (see TStockOperation).
struct TStockChangeSet {
    // The species keeps its place and identity and takes the content.
    struct Replacement {
        TFPIItem *Species = nullptr;
        std::unique_ptr<TFPIItem> Content;
    };

    std::vector<Replacement> Replaced;
    // Taken out of whichever list holds them.
    std::vector<TFPIItem *> Removed;
    // Appended to the list of their Kind (SpeciesGroupOfKind).
    std::vector<std::unique_ptr<TFPIItem>> Added;
    TStockRecords Records;

    TStockChangeSet() = default;
    TStockChangeSet(TStockChangeSet &&) = default;
    TStockChangeSet &operator=(TStockChangeSet &&) = default;

    bool IsEmpty() const {
        return Replaced.empty() && Removed.empty() && Added.empty() && Records.IsEmpty();
    }
    // True when a stock entry of a replaced or added species has a negative
    // count; such a change set is refused.
    bool HasNegativeCount() const;
    // Appends the other's parts to this one's.
    void Append(TStockChangeSet &&other);
};

// True when one of the entry's four counts is below 0.
bool HasNegativeCount(const TStockListItem &entry);
bool HasNegativeCount(const TFPIItem &species);

// Copies every field of a species entry (including DbKind, the contributor,
// SpeciesLength, pictures and stock), so that target compares equal to
// source.
void CopySpeciesContent(TFPIItem &target, const TFPIItem &source);
// A new entry with the whole content of species.
std::unique_ptr<TFPIItem> CopyOfSpecies(const TFPIItem &species);
// Copies of the pictures of a list.
std::vector<TImageItem> PictureCopies(const TKVNImageList &pictures);

// Cost account of the stock of a species kind: 0 fish, 1 plants,
// 2 invertebrates.
std::int32_t StockAccountOfKind(int kind);

// ---------------------------------------------------------------------------
// Events of arrivals and removals (the document's stock event rules)

// The arrival of a species' whole stock, dated now (today's event, the
// current time of day for a new one): kind 4/5/6 by the species' kind, the
// counts of its stock and text. None when the species has no stock entries.
std::optional<TStockEvent> StockArrivalEvent(const TTank &tank, const TFPIItem &species,
                                             const QString &text);
// A removal or another change, dated now: with described the species' names,
// "Gelöscht:" and the counts of its stock (which the caller has made the
// removed counts) before text, and the whole count as value; otherwise text
// alone and the given value.
TStockEvent StockChangeEvent(const TTank &tank, const TFPIItem &species, bool described,
                             const QString &text, std::int32_t kindId, long double value);

// ---------------------------------------------------------------------------
// Stock windows: a stock entry's counts went up or down

// Reasons of the reason dialog, by their position in its group.
enum class AdditionReason { Purchase = 0, Breeding = 1, NotGiven = 2 };
enum class RemovalReason { Death = 0, Sold = 1, Exchanged = 2, GivenAway = 3, Other = 4 };

// The user event kind of a reason: 4/5/6 by the species kind (7 for
// breeding); 11, 12, 13, 15, 16.
std::int32_t AdditionEventKind(AdditionReason reason, int speciesKind);
std::int32_t RemovalEventKind(RemovalReason reason);

// How the total count of a stock entry changed from before to after.
enum class StockCountChange { Unchanged, Up, Down };
StockCountChange CompareStockCounts(const TStockListItem &before, const TStockListItem &after);

// The answers of the reason dialog.
struct TStockReason {
    int Reason = 0; // position in the dialog's group (AdditionReason / RemovalReason)
    QString Notes;
    DayNumber Date = 0;
    double SaleAmount = 0;
};

// input.Reason is the position in the reason dialog's group
// (AdditionReason for additions, RemovalReason for removals). withCosts is
// false when the window has no income/expense destination (no expense or
// income is made then).
//
// Addition (after has more than before): the user event (kind by reason,
// comment of the differences per class, value = difference, the reason's
// date) and for a purchase an expense (value after − value before, text =
// the display name, account of the kind). None when a count is negative.
std::optional<TStockRecords> AdditionRecords(const TTank &tank, const TFPIItem &species,
                                             const TStockListItem &before,
                                             const TStockListItem &after, const TStockReason &input,
                                             bool withCosts = true);
// Removal where the count went down: comment "Gelöscht:" and the three
// differences (or the plant difference), value = old − new count, sale
// amount; for a sale an income dated with the event's date. None when a count
// is negative.
std::optional<TStockRecords> RemovalRecords(const TTank &tank, const TFPIItem &species,
                                            const TStockListItem &before,
                                            const TStockListItem &after, const TStockReason &input,
                                            bool withCosts = true);
// Removal of a whole stock entry: comment "Gelöscht:" and the positive
// counts, value = the whole count. None when a count is negative.
std::optional<TStockRecords> DeletionRecords(const TTank &tank, const TFPIItem &species,
                                             const TStockListItem &entry, const TStockReason &input,
                                             bool withCosts = true);

// The records of a stock window's OK: the addition or removal records for
// the reason given (none when no reason was given: "kein Ereignis erzeugen",
// or the counts are equal). deleted: the whole entry goes. None when a count
// is negative.
std::optional<TStockRecords> StockWindowRecords(const TTank &tank, const TFPIItem &species,
                                                const TStockListItem &before,
                                                const TStockListItem &after, bool deleted,
                                                const std::optional<TStockReason> &reason,
                                                bool withCosts = true);

// The change of a stock window opened on an existing entry from the tank
// window: the entry at stockIndex takes after's values (or is removed when
// deleted), and the records are booked. None when after has a negative count
// or the index is not in the species' stock list.
std::optional<TStockChangeSet> StockEntryChange(TFPIItem &species, int stockIndex,
                                                const TStockListItem &after, bool deleted,
                                                TStockRecords records);

// ---------------------------------------------------------------------------
// Species editor

// Saving the species editor: content replaces an existing species (same
// object), or is added as a new species when species is null. The pending
// user events, income and expense records of the editor are booked.
// None when the content has a negative count.
std::optional<TStockChangeSet>
SpeciesEditorChange(TFPIItem *species, std::unique_ptr<TFPIItem> content, TStockRecords pending);

// ---------------------------------------------------------------------------
// Deleting counts ("Stückzahlen löschen")

struct TCountDeletion {
    int StockIndex = 0; // the chosen stock entry
    std::int32_t Males = 0;
    std::int32_t Females = 0;
    std::int32_t Juveniles = 0;
    std::int32_t Plants = 0;
    bool All = false; // "Alle vorhandenen Exemplare löschen"
    int Reason = 0;   // RemovalReason position
    QString Notes;
    double Amount = 0;
    DayNumber Date = 0;
};

// What a count deletion does, so that the window asks the matching question
// first.
enum class CountDeletionShape {
    Nothing,    // no count above 0 (or the index is stale): nothing happens
    AllEntries, // "all" ticked: every stock entry goes
    WholeEntry, // the counts are the entry's counts: the entry goes
    Subtract,   // the counts are taken from the entry
    Refused,    // a count is negative or above what the entry holds
};
CountDeletionShape ClassifyCountDeletion(const TFPIItem &species, const TCountDeletion &input);
// True when the deletion leaves the species without stock entries.
bool CountDeletionEmptiesSpecies(const TFPIItem &species, const TCountDeletion &input);

// The deletion: the stock change, a user event of the reason's kind with
// "Gelöscht:", a line per class with a positive removed count and the notes,
// value = the removed count, the amount as sale amount, dated with the
// dialog's date (time 0:00); for a sale an income of the amount on the
// species' account with that date. With removeSpecies (asked when the species
// is left without stock) the species goes too. None when the shape is
// Nothing or Refused.
std::optional<TStockChangeSet> CountDeletionChange(const TTank &tank, TFPIItem &species,
                                                   const TCountDeletion &input, bool removeSpecies);

// Removing a species as it is ("Diese Art hat keine Besatzdaten, ...").
TStockChangeSet SpeciesRemoval(TFPIItem &species);

// ---------------------------------------------------------------------------
// Stock of one species assigned to another of its group

// A copy of the stock entry is appended to target's stock, the entry leaves
// its species. None for a stale index.
std::optional<TStockChangeSet> ReassignStockChange(TFPIItem &species, int stockIndex,
                                                   TFPIItem &target);

// ---------------------------------------------------------------------------
// Imports into a tank

// A species made from a database record (species/dbmapping.h) added to the
// tank after the water value check; none when the user declined.
std::optional<TStockChangeSet> DatabaseImportChange(const TTank &tank,
                                                    std::unique_ptr<TFPIItem> imported);

// The import of a species file: reads the file, asks whether to import the
// species and its stock data, checks the water values, and records the
// arrival ("Importiert aus Datei") only when the species is really added.
// None when the file cannot be read (reported), is of an unknown kind
// (reported) or the user declined.
std::optional<TStockChangeSet> SpeciesFileImportChange(const TTank &tank, const QString &fileName);

// The texts of the species file import.
QString SpeciesFileKindText(int kind); // "Fischdaten", ...; empty for other kinds

// Writes a species file of a copy of species with the fixed contributor
// fields; the species itself is not changed. Failures are reported.
[[nodiscard]] SaveResult ExportSpeciesFile(const TFPIItem &species, const QString &fileName,
                                           TankFileFormat format);

// The fixed contributor written into exported species files.
inline constexpr char ExportContributorFirstName[] = "Korvane";
inline constexpr char ExportContributorLastName[] = "Benutzer";
inline constexpr char ExportContributorCity[] = "City";
inline constexpr char ExportContributorEmail[] = "None";

} // namespace korvane
