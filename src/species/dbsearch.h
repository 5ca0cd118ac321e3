#pragma once

#include "species/speciesdb.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace korvane {

// Fields of the fish and invertebrate full-text search, in the order of the
// dialog's check boxes.
enum class FishTextField {
    LatName,
    ComName,
    LatFam,
    ComFam,
    Synonym,
    Origin,
    Sex,
    Food,
    Breed,
    Social,
    Keep,
    Comments,
};
inline constexpr int FishTextFieldCount = 12;

// Fields of the plant full-text search, in the order of the check boxes.
enum class PlantTextField {
    LatName,
    ComName,
    DennerleNr,
    Origin,
    Features,
    Growth,
    Propagation,
    Culture,
    Comments,
};
inline constexpr int PlantTextFieldCount = 9;

template <int N> struct TextQuery {
    QString text;
    std::array<bool, N> fields = [] {
        std::array<bool, N> all{};
        all.fill(true);
        return all;
    }();
};
using FishTextQuery = TextQuery<FishTextFieldCount>;
using PlantTextQuery = TextQuery<PlantTextFieldCount>;

// A record matches when one of the chosen fields, upper-cased (a to z
// only), contains the upper-cased text. An empty text matches nothing.
bool MatchesText(const TFishDBitem &item, const FishTextQuery &query);
bool MatchesText(const TPlantDBitem &item, const PlantTextQuery &query);

// One row of the water value grid, as typed.
struct GridRow {
    QString min;
    QString max;
};

// Converts a display length to cm.
using LengthConversion = std::function<double(double)>;

// The parameter search of fish and invertebrates as the dialog holds it:
// the two length criteria in the display length unit, the grid as typed.
struct FishParameterQuery {
    bool minTankLengthChecked = false;
    double minTankLengthFrom = 0;
    double minTankLengthTo = 999;
    bool lengthChecked = false;
    double lengthFrom = 0;
    double lengthTo = 999;
    bool diffLevelChecked = false;
    int diffLevelFrom = 0;
    int diffLevelTo = 999;
    bool top = false;
    bool middle = false;
    bool bottom = false;
    bool swarm = false;
    bool pair = false;
    bool single = false;
    // Rows pH, Temp (°C), GH (German degrees); compared as typed.
    std::array<GridRow, 3> grid = {{{"0", "14"}, {"0", "99"}, {"0", "99"}}};
};

// The parameter search of plants.
struct PlantParameterQuery {
    bool swim = false;     // PlantKind 0
    bool solitair = false; // PlantKind 1
    bool group = false;    // PlantKind 2
    bool back = false;     // PlantPlace 0
    bool middle = false;   // PlantPlace 1
    bool front = false;    // PlantPlace 2
    // Rows pH, Temp, KH, GH, Licht.
    std::array<GridRow, 5> grid = {
        {{"0", "14"}, {"0", "99"}, {"0", "99"}, {"0", "99"}, {"0", "99"}}};
};

// A closed range of numbers.
struct Bounds {
    float min = 0;
    float max = 0;
};

// The fish query with every number converted: lengths in cm, grid values
// as numbers. Empty when a grid cell is no number.
struct FishParameterCriteria {
    FishParameterQuery query;
    Bounds minTankLength; // cm
    Bounds length;        // cm
    std::array<Bounds, 3> grid;
};
struct PlantParameterCriteria {
    PlantParameterQuery query;
    std::array<Bounds, 5> grid;
};

std::optional<FishParameterCriteria> ToCriteria(const FishParameterQuery &query,
                                                const LengthConversion &lengthFromDisplay,
                                                const QLocale &locale = QLocale());
std::optional<PlantParameterCriteria> ToCriteria(const PlantParameterQuery &query,
                                                 const QLocale &locale = QLocale());

bool MatchesParameters(const TFishDBitem &item, const FishParameterCriteria &criteria);
bool MatchesParameters(const TPlantDBitem &item, const PlantParameterCriteria &criteria);

// What the browser shows after a search: the positions of the rows in list
// order. When nothing matched the user was told so and every record is
// listed again.
struct SearchOutcome {
    QList<int> rows;
    bool found = false;
};

// The searches with their ending: "Eingabe bei Wasserwerten ist falsch" for
// a grid cell that is no number, "Keine Einträge gefunden" when nothing
// matched (both through userDialogs()).
SearchOutcome RunTextSearch(const TFishDB &db, const FishTextQuery &query);
SearchOutcome RunTextSearch(const TInvertDB &db, const FishTextQuery &query);
SearchOutcome RunTextSearch(const TPlantDB &db, const PlantTextQuery &query);
SearchOutcome RunParameterSearch(const TFishDB &db, const FishParameterQuery &query,
                                 const LengthConversion &lengthFromDisplay,
                                 const QLocale &locale = QLocale());
SearchOutcome RunParameterSearch(const TInvertDB &db, const FishParameterQuery &query,
                                 const LengthConversion &lengthFromDisplay,
                                 const QLocale &locale = QLocale());
SearchOutcome RunParameterSearch(const TPlantDB &db, const PlantParameterQuery &query,
                                 const QLocale &locale = QLocale());

} // namespace korvane
