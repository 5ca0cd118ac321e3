#pragma once

// Species and stock between two aquariums: copying a species into another
// tank, importing species from another tank (copying or moving them), and
// moving stock into another tank. Each builder returns the change of both
// documents as two change sets; the caller applies the other tank's side
// first (and saves it when that tank is not open), then its own.

#include "stock/stockchange.h"

#include <QString>
#include <optional>
#include <vector>

namespace korvane {

class TTank;

// The two sides of a move: Source is the tank the species or stock leaves,
// Target the tank it enters.
struct TTransferChanges {
    TStockChangeSet Source;
    TStockChangeSet Target;
};

// ---------------------------------------------------------------------------
// Finding the other aquarium

// True when both names lead to the same existing file (canonical paths).
bool SameAquariumFile(const QString &a, const QString &b);
// "Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete."
QString SameAquariumFileText();
// The message for a version 3 file chosen as the other aquarium.
QString Version3AquariumText();

enum class OtherTankResult {
    Loaded,   // the file is loaded into the document
    SameFile, // the file is the own one (warned)
    Version3, // a version 3 file: refused (warned)
    Failed,   // missing or unreadable (reported)
};
// Loads the other aquarium of a transfer from fileName into tank (a fresh
// document). ownFileName is the file of the document the command works on
// (may be empty: an untitled document). Every refusal is shown through
// UserDialogs: the same file, a version 3 file, "Unbekanntes Datei-Format
// oder beschädigte Datei!" when it cannot be loaded.
[[nodiscard]] OtherTankResult LoadOtherTank(TTank &tank, const QString &fileName,
                                            const QString &ownFileName);

// ---------------------------------------------------------------------------
// "Export in anderes Aquarium"

// A copy of species (with its stock when withStock) for the target, after
// target's water value check, with the arrival recorded there ("Exportiert
// aus Aquarium %s", the source's name). None when the check declined.
std::optional<TStockChangeSet> CopyToTankChange(const TTank &source, const TFPIItem &species,
                                                const TTank &target, bool withStock);

// ---------------------------------------------------------------------------
// "Import aus anderem Aquarium"

// Copies the chosen species of other into tank, each after tank's water value
// check; stock entries come along when move or copyStock is set, and an
// arrival with stock is recorded in tank ("Importiert aus Aquarium %s", the
// other's name). With move, exactly the species that were copied leave
// other, each removal recorded there (described, kind 14, "Umgesetzt in
// Aquarium %s" with tank's name). Source is other's side, Target tank's.
TTransferChanges ImportFromTankChanges(const TTank &tank, const TTank &other,
                                       const std::vector<TFPIItem *> &chosen, bool move,
                                       bool copyStock);

// ---------------------------------------------------------------------------
// "Umsetzen in anderes Aquarium"

struct TStockMove {
    bool All = false;   // "Alle vorhandenen Exemplare umsetzen"
    int StockIndex = 0; // the chosen entry when not All
    std::int32_t Males = 0;
    std::int32_t Females = 0;
    std::int32_t Juveniles = 0;
    std::int32_t Plants = 0;
    // The species of the target's same group that takes the stock; null: a
    // copy of the species without stock is added to the target.
    TFPIItem *TargetSpecies = nullptr;
};

// True when the move leaves the species without stock entries (then the
// window asks whether to delete the species; moving all removes it always).
bool StockMoveEmptiesSpecies(const TFPIItem &species, const TStockMove &move);

// The move of species' stock from source into target. The moved entries
// (copies; for a partial move with the chosen counts) get the whole days
// since their date added to their ages, the date now and the comment
// extended by "Umgesetzt aus Aquarium <%s>". Source: all stock moved → the
// removal recorded (described, kind 14, "Umgesetzt in Aquarium %s") and the
// species removed; part of it → the counts taken from the entry (the entry
// removed at 0), recorded with the moved counts (kind 14, value = moved
// count), the species removed when removeSpeciesWhenEmpty and nothing is
// left. Target: the arrival of the moved stock alone ("Umgesetzt aus
// Aquarium %s"). None when nothing is moved, a count is negative or above
// the entry's, or an index or target species is stale.
std::optional<TTransferChanges> StockMoveChanges(const TTank &source, TFPIItem &species,
                                                 const TTank &target, const TStockMove &move,
                                                 bool removeSpeciesWhenEmpty);

} // namespace korvane
