#pragma once

#include "species/dbfile.h"

#include <QString>
#include <QStringList>

namespace korvane {

// One record of the fish database; the invertebrate database uses the same
// layout. Fields are listed in file order.
struct TFishDBitem {
    static constexpr const char *Magic = "FDKV";
    // 16 empty strings, 9 floats and 6 flags.
    static constexpr qint64 MinimumSize = 16 * 4 + 9 * 4 + 6;
    static bool headerMatches(const QByteArray &header);

    QString Category; // decimal index into the category list
    QString LatFam;
    QString ComFam;
    QString LatSubFam;
    QString ComSubFam;
    QString LatName;
    QString ComName;
    QString Synonym;
    QString Origin;
    QString Sex;
    QString Social;
    QString Keep;
    QString Breed;
    QString Food;
    QString Comments;
    QString Picture;
    float TempMin = 0; // °C
    float TempMax = 0; // °C
    float pHMin = 0;
    float pHMax = 0;
    float GHMin = 0;         // German degrees
    float GHMax = 0;         // German degrees
    float Length = 0;        // cm
    float MinTankLength = 0; // cm
    float DiffLevel = 0;
    bool Swarm = false;
    bool Pair = false;
    bool Single = false;
    bool RegionBottom = false;
    bool RegionMiddle = false;
    bool RegionTop = false;

    // The position in the category list; 0 when Category is not a number.
    int CategoryIndex() const;

    void ReadFrom(DbReader &reader);
    void WriteTo(DbWriter &writer) const;

    bool operator==(const TFishDBitem &) const = default;
};

// An invertebrate record: the fish layout under its own name.
struct TinvertDBitem : TFishDBitem {};

class TFishDB : public SpeciesDbList<TFishDBitem> {};
class TInvertDB : public SpeciesDbList<TinvertDBitem> {};

// The category texts; the stored Category is a position in these lists.
const QStringList &FishCategories();
const QStringList &InvertCategories(); // the last entry is empty

// The category text of a stored Category value (first entry when the value
// is not a number or lies outside the list).
QString FishCategoryText(const QString &category);
QString InvertCategoryText(const QString &category);

} // namespace korvane
