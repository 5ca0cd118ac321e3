// Builds the four species databases of the installation from their text
// sources: speciesdb DATA_FOLDER OUTPUT_FOLDER
// Fails (exit code 1) on any fault in a source, so a broken source never
// reaches the installation.

#include "speciestsv.h"

#include "species/speciesdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using namespace korvane;
using namespace korvane::speciestsv;

namespace {

QTextStream &err() {
    static QTextStream stream(stderr);
    return stream;
}

template <typename List, typename Fill>
bool build(const QString &source, std::span<const Field> fields, const QString &target, Fill fill) {
    const Table table = readTable(source, fields);
    if (!table.ok()) {
        for (const QString &e : table.errors)
            err() << e << Qt::endl;
        return false;
    }
    List list;
    fillList(list, table, fill);
    // The plain safe save: the name database's own save would also keep
    // a safety copy of a previous build's file.
    const DbSaveResult saved =
        static_cast<const SpeciesDbList<typename List::ItemType> &>(list).Save(target);
    if (!saved.ok()) {
        err() << target << ": " << saved.message << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err() << "usage: speciesdb DATA_FOLDER OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    const QDir data(args[1]);
    const QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        err() << args[2] << ": cannot create the folder" << Qt::endl;
        return 1;
    }
    bool ok = true;
    ok &= build<TFishDB>(data.filePath(QStringLiteral("fish.tsv")), AnimalFields,
                         out.filePath(FishDbFileName()), fillAnimal);
    ok &= build<TInvertDB>(data.filePath(QStringLiteral("invertebrates.tsv")), AnimalFields,
                           out.filePath(InvertDbFileName()), fillAnimal);
    ok &= build<TPlantDB>(data.filePath(QStringLiteral("plants.tsv")), PlantFields,
                          out.filePath(PlantDbFileName()), fillPlant);
    ok &= build<TNameDB>(data.filePath(QStringLiteral("names.tsv")), NameFields,
                         out.filePath(NameDbFileName()), fillName);
    return ok ? 0 : 1;
}
