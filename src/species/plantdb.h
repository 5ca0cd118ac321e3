#pragma once

#include "species/dbfile.h"

#include <QString>
#include <QStringList>

namespace korvane {

// One record of the plant database. Fields are listed in file order.
struct TPlantDBitem {
    static constexpr const char *Magic = "PPKV";
    // 11 empty strings, 2 integers, 2 flags and 10 floats.
    static constexpr qint64 MinimumSize = 11 * 4 + 2 * 4 + 2 + 10 * 4;
    // Only the first two characters of the header are checked.
    static bool headerMatches(const QByteArray &header);

    QString LatName;
    QString ComName;
    QString Origin;
    QString Propagation;
    QString Features;
    QString Culture;
    QString Growth;
    QString Comments;
    QString Height; // free text
    QString DennerleNr;
    QString Picture;
    qint32 PlantKind = 0;  // 0 floating, 1 solitary, 2 group
    qint32 PlantPlace = 0; // 0 back, 1 middle, 2 front
    bool Cichlid = false;
    bool Emers = false;
    float pHMin = 0;
    float pHMax = 0;
    float KHMin = 0; // German degrees
    float KHMax = 0;
    float GHMin = 0; // German degrees
    float GHMax = 0;
    float LightMin = 0;
    float LightMax = 0;
    float TempMin = 0; // °C
    float TempMax = 0;

    void ReadFrom(DbReader &reader);
    void WriteTo(DbWriter &writer) const;

    bool operator==(const TPlantDBitem &) const = default;
};

class TPlantDB : public SpeciesDbList<TPlantDBitem> {};

// "Schwimmpflanze", "Solitär", "Gruppenpflanze" by PlantKind.
const QStringList &PlantKindTexts();
// "Hinten", "Mitte", "Vorn" by PlantPlace.
const QStringList &PlantPlaceTexts();

} // namespace korvane
