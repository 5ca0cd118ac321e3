#include "species/fishdb.h"

#include <QCoreApplication>

namespace korvane {

bool TFishDBitem::headerMatches(const QByteArray &header) {
    return header.startsWith(Magic);
}

int TFishDBitem::CategoryIndex() const {
    bool ok = false;
    const int index = Category.toInt(&ok);
    return ok ? index : 0;
}

void TFishDBitem::ReadFrom(DbReader &r) {
    for (QString *text :
         {&Category, &LatFam, &ComFam, &LatSubFam, &ComSubFam, &LatName, &ComName, &Synonym,
          &Origin, &Sex, &Social, &Keep, &Breed, &Food, &Comments, &Picture})
        *text = r.readString();
    for (float *value :
         {&TempMin, &TempMax, &pHMin, &pHMax, &GHMin, &GHMax, &Length, &MinTankLength, &DiffLevel})
        *value = r.readFloat();
    for (bool *flag : {&Swarm, &Pair, &Single, &RegionBottom, &RegionMiddle, &RegionTop})
        *flag = r.readFlag();
}

void TFishDBitem::WriteTo(DbWriter &w) const {
    for (const QString *text :
         {&Category, &LatFam, &ComFam, &LatSubFam, &ComSubFam, &LatName, &ComName, &Synonym,
          &Origin, &Sex, &Social, &Keep, &Breed, &Food, &Comments, &Picture})
        w.writeString(*text);
    for (const float *value :
         {&TempMin, &TempMax, &pHMin, &pHMax, &GHMin, &GHMax, &Length, &MinTankLength, &DiffLevel})
        w.writeFloat(*value);
    for (const bool *flag : {&Swarm, &Pair, &Single, &RegionBottom, &RegionMiddle, &RegionTop})
        w.writeFlag(*flag);
}

const QStringList &FishCategories() {
    static const QStringList list = {
        QCoreApplication::translate("Korvane", "Alle"),
        QCoreApplication::translate("Korvane", "Knorpelfische"),
        QCoreApplication::translate("Korvane", "Salmler"),
        QCoreApplication::translate("Korvane", "Karpfenähnliche"),
        QCoreApplication::translate("Korvane", "Welse"),
        QCoreApplication::translate("Korvane", "Killifische, Eierlegende Zahnkarpfen"),
        QCoreApplication::translate("Korvane", "Hochlandkärpflinge, Lebendgebärende Zahnkarpfen"),
        QCoreApplication::translate("Korvane", "Kletterfische (Labyrinthfische)"),
        QCoreApplication::translate("Korvane", "Buntbarsche, Cichliden"),
        QCoreApplication::translate("Korvane", "Verschiedene Barschfische"),
        QCoreApplication::translate("Korvane", "Verschiedene echte Knochenfische"),
        QCoreApplication::translate("Korvane", "Neunaugen, Rundmäuler"),
    };
    return list;
}

const QStringList &InvertCategories() {
    static const QStringList list = {
        QCoreApplication::translate("Korvane", "Alle"),
        QCoreApplication::translate("Korvane", "Garnelen"),
        QCoreApplication::translate("Korvane", "Großarmgarnelen"),
        QCoreApplication::translate("Korvane", "Krabben"),
        QCoreApplication::translate("Korvane", "Krebse"),
        QCoreApplication::translate("Korvane", "Schnecken"),
        QCoreApplication::translate("Korvane", "Sonstige"),
        QString(),
    };
    return list;
}

namespace {
QString categoryText(const QStringList &list, const QString &category) {
    bool ok = false;
    const int index = category.toInt(&ok);
    return list.value(ok && index >= 0 && index < list.size() ? index : 0);
}
} // namespace

QString FishCategoryText(const QString &category) {
    return categoryText(FishCategories(), category);
}

QString InvertCategoryText(const QString &category) {
    return categoryText(InvertCategories(), category);
}

} // namespace korvane
