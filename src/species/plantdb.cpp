#include "species/plantdb.h"

#include <QCoreApplication>

namespace korvane {

bool TPlantDBitem::headerMatches(const QByteArray &header) {
    return header.startsWith("PP");
}

void TPlantDBitem::ReadFrom(DbReader &r) {
    for (QString *text : {&LatName, &ComName, &Origin, &Propagation, &Features, &Culture, &Growth,
                          &Comments, &Height, &DennerleNr, &Picture})
        *text = r.readString();
    PlantKind = r.readInt();
    PlantPlace = r.readInt();
    Cichlid = r.readFlag();
    Emers = r.readFlag();
    for (float *value :
         {&pHMin, &pHMax, &KHMin, &KHMax, &GHMin, &GHMax, &LightMin, &LightMax, &TempMin, &TempMax})
        *value = r.readFloat();
}

void TPlantDBitem::WriteTo(DbWriter &w) const {
    for (const QString *text : {&LatName, &ComName, &Origin, &Propagation, &Features, &Culture,
                                &Growth, &Comments, &Height, &DennerleNr, &Picture})
        w.writeString(*text);
    w.writeInt(PlantKind);
    w.writeInt(PlantPlace);
    w.writeFlag(Cichlid);
    w.writeFlag(Emers);
    for (const float *value :
         {&pHMin, &pHMax, &KHMin, &KHMax, &GHMin, &GHMax, &LightMin, &LightMax, &TempMin, &TempMax})
        w.writeFloat(*value);
}

const QStringList &PlantKindTexts() {
    static const QStringList list = {
        QCoreApplication::translate("Korvane", "Schwimmpflanze"),
        QCoreApplication::translate("Korvane", "Solitär"),
        QCoreApplication::translate("Korvane", "Gruppenpflanze"),
    };
    return list;
}

const QStringList &PlantPlaceTexts() {
    static const QStringList list = {
        QCoreApplication::translate("Korvane", "Hinten"),
        QCoreApplication::translate("Korvane", "Mitte"),
        QCoreApplication::translate("Korvane", "Vorn"),
    };
    return list;
}

} // namespace korvane
