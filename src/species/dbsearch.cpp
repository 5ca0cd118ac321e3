#include "species/dbsearch.h"

#include "common/numbertext.h"
#include "common/textcase.h"
#include "common/userdialogs.h"

#include <QCoreApplication>

namespace korvane {

namespace {

template <size_t N>
bool anyFieldContains(const std::array<const QString *, N> &fields,
                      const std::array<bool, N> &chosen, const QString &text) {
    const QString needle = upperAscii(text);
    if (needle.isEmpty())
        return false;
    for (size_t i = 0; i < N; ++i)
        if (chosen[i] && upperAscii(*fields[i]).contains(needle))
            return true;
    return false;
}

// Bounds are compared in the precision of the stored values, so that a
// typed 7.2 is the same as a stored 7.2.
bool within(float value, const Bounds &bounds) {
    return bounds.min <= value && value <= bounds.max;
}

// The record's range lies inside the row's bounds.
bool rangeInside(float low, float high, const Bounds &row) {
    return row.min <= low && row.max >= high;
}

template <size_t N>
std::optional<std::array<Bounds, N>> parseGrid(const std::array<GridRow, N> &rows,
                                               const QLocale &locale) {
    std::array<Bounds, N> grid;
    for (size_t i = 0; i < N; ++i) {
        bool okMin = false;
        bool okMax = false;
        grid[i].min = static_cast<float>(parseNumber(rows[i].min, &okMin, locale));
        grid[i].max = static_cast<float>(parseNumber(rows[i].max, &okMax, locale));
        if (!okMin || !okMax)
            return std::nullopt;
    }
    return grid;
}

template <typename List, typename Match> SearchOutcome finish(const List &db, Match match) {
    SearchOutcome outcome;
    for (int i = 0; i < db.Count(); ++i)
        if (match(db[i]))
            outcome.rows.append(i);
    outcome.found = !outcome.rows.isEmpty();
    if (!outcome.found) {
        userDialogs().inform(QCoreApplication::translate("Korvane", "Keine Einträge gefunden"));
        for (int i = 0; i < db.Count(); ++i)
            outcome.rows.append(i);
    }
    return outcome;
}

template <typename List> SearchOutcome gridError(const List &db) {
    userDialogs().warn(
        QCoreApplication::translate("Korvane", "Eingabe bei Wasserwerten ist falsch"));
    return finish(db, [](const auto &) { return false; });
}

template <typename List>
SearchOutcome fishParameterSearch(const List &db, const FishParameterQuery &query,
                                  const LengthConversion &lengthFromDisplay,
                                  const QLocale &locale) {
    const auto criteria = ToCriteria(query, lengthFromDisplay, locale);
    if (!criteria)
        return gridError(db);
    return finish(db, [&](const TFishDBitem &item) { return MatchesParameters(item, *criteria); });
}

} // namespace

bool MatchesText(const TFishDBitem &r, const FishTextQuery &query) {
    const std::array<const QString *, FishTextFieldCount> fields = {
        &r.LatName, &r.ComName, &r.LatFam, &r.ComFam, &r.Synonym, &r.Origin,
        &r.Sex,     &r.Food,    &r.Breed,  &r.Social, &r.Keep,    &r.Comments};
    return anyFieldContains(fields, query.fields, query.text);
}

bool MatchesText(const TPlantDBitem &r, const PlantTextQuery &query) {
    const std::array<const QString *, PlantTextFieldCount> fields = {
        &r.LatName, &r.ComName,     &r.DennerleNr, &r.Origin,  &r.Features,
        &r.Growth,  &r.Propagation, &r.Culture,    &r.Comments};
    return anyFieldContains(fields, query.fields, query.text);
}

std::optional<FishParameterCriteria> ToCriteria(const FishParameterQuery &query,
                                                const LengthConversion &lengthFromDisplay,
                                                const QLocale &locale) {
    const auto grid = parseGrid(query.grid, locale);
    if (!grid)
        return std::nullopt;
    FishParameterCriteria c;
    c.query = query;
    c.grid = *grid;
    const auto cm = [&](double value) {
        return static_cast<float>(lengthFromDisplay ? lengthFromDisplay(value) : value);
    };
    c.minTankLength = {cm(query.minTankLengthFrom), cm(query.minTankLengthTo)};
    c.length = {cm(query.lengthFrom), cm(query.lengthTo)};
    return c;
}

std::optional<PlantParameterCriteria> ToCriteria(const PlantParameterQuery &query,
                                                 const QLocale &locale) {
    const auto grid = parseGrid(query.grid, locale);
    if (!grid)
        return std::nullopt;
    return PlantParameterCriteria{query, *grid};
}

bool MatchesParameters(const TFishDBitem &r, const FishParameterCriteria &c) {
    const FishParameterQuery &q = c.query;
    if (q.minTankLengthChecked && !within(r.MinTankLength, c.minTankLength))
        return false;
    if (q.lengthChecked && !within(r.Length, c.length))
        return false;
    if (q.diffLevelChecked && !within(r.DiffLevel, {static_cast<float>(q.diffLevelFrom),
                                                    static_cast<float>(q.diffLevelTo)}))
        return false;
    if ((q.top && !r.RegionTop) || (q.middle && !r.RegionMiddle) || (q.bottom && !r.RegionBottom) ||
        (q.swarm && !r.Swarm) || (q.pair && !r.Pair) || (q.single && !r.Single))
        return false;
    return rangeInside(r.pHMin, r.pHMax, c.grid[0]) &&
           rangeInside(r.TempMin, r.TempMax, c.grid[1]) && rangeInside(r.GHMin, r.GHMax, c.grid[2]);
}

bool MatchesParameters(const TPlantDBitem &r, const PlantParameterCriteria &c) {
    const PlantParameterQuery &q = c.query;
    if ((q.swim && r.PlantKind != 0) || (q.solitair && r.PlantKind != 1) ||
        (q.group && r.PlantKind != 2))
        return false;
    if ((q.back && r.PlantPlace != 0) || (q.middle && r.PlantPlace != 1) ||
        (q.front && r.PlantPlace != 2))
        return false;
    return rangeInside(r.pHMin, r.pHMax, c.grid[0]) &&
           rangeInside(r.TempMin, r.TempMax, c.grid[1]) &&
           rangeInside(r.KHMin, r.KHMax, c.grid[2]) && rangeInside(r.GHMin, r.GHMax, c.grid[3]) &&
           rangeInside(r.LightMin, r.LightMax, c.grid[4]);
}

SearchOutcome RunTextSearch(const TFishDB &db, const FishTextQuery &query) {
    return finish(db, [&](const TFishDBitem &item) { return MatchesText(item, query); });
}

SearchOutcome RunTextSearch(const TInvertDB &db, const FishTextQuery &query) {
    return finish(db, [&](const TFishDBitem &item) { return MatchesText(item, query); });
}

SearchOutcome RunTextSearch(const TPlantDB &db, const PlantTextQuery &query) {
    return finish(db, [&](const TPlantDBitem &item) { return MatchesText(item, query); });
}

SearchOutcome RunParameterSearch(const TFishDB &db, const FishParameterQuery &query,
                                 const LengthConversion &lengthFromDisplay, const QLocale &locale) {
    return fishParameterSearch(db, query, lengthFromDisplay, locale);
}

SearchOutcome RunParameterSearch(const TInvertDB &db, const FishParameterQuery &query,
                                 const LengthConversion &lengthFromDisplay, const QLocale &locale) {
    return fishParameterSearch(db, query, lengthFromDisplay, locale);
}

SearchOutcome RunParameterSearch(const TPlantDB &db, const PlantParameterQuery &query,
                                 const QLocale &locale) {
    const auto criteria = ToCriteria(query, locale);
    if (!criteria)
        return gridError(db);
    return finish(db, [&](const TPlantDBitem &item) { return MatchesParameters(item, *criteria); });
}

} // namespace korvane
