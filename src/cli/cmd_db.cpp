// korvane4-cli db FILE.kvd: lists the records of a species database.
#include "cli/command.h"
#include "species/speciesdb.h"

#include <QFile>
#include <QFileInfo>

namespace korvane::cli {

namespace {

template <typename List> int list(const QString &path, QTextStream &out, QTextStream &err) {
    List db;
    const DbLoadResult loaded = db.Load(path);
    if (!loaded.ok()) {
        err << loaded.message << '\n';
        return 1;
    }
    for (int i = 0; i < db.Count(); ++i)
        out << i << '\t' << db[i].LatName << '\t' << db[i].ComName << '\n';
    return 0;
}

// The database a file holds: by its name when it carries one of the four
// names, otherwise by the header at its beginning.
SpeciesDbKind kindOf(const QString &path, bool *known) {
    *known = true;
    const QString name = QFileInfo(path).fileName();
    const std::pair<QString, SpeciesDbKind> names[] = {
        {FishDbFileName(), SpeciesDbKind::Fish},
        {PlantDbFileName(), SpeciesDbKind::Plant},
        {InvertDbFileName(), SpeciesDbKind::Invert},
        {NameDbFileName(), SpeciesDbKind::Name},
    };
    for (const auto &[fileName, kind] : names)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return kind;

    QFile file(path);
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    const QByteArray magic = start.mid(4);
    if (magic.startsWith(TFishDBitem::Magic))
        return SpeciesDbKind::Fish;
    if (TPlantDBitem::headerMatches(magic))
        return SpeciesDbKind::Plant;
    if (magic.startsWith(TNameDBitem::Magic))
        return SpeciesDbKind::Name;
    *known = false;
    return SpeciesDbKind::Fish;
}

int run(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1) {
        err << "usage: korvane4-cli db FILE.kvd\n";
        return 2;
    }
    const QString path = args.first();
    if (!QFileInfo(path).isFile()) {
        err << QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(path) << '\n';
        return 1;
    }
    bool known = false;
    const SpeciesDbKind kind = kindOf(path, &known);
    if (!known) {
        err << wrongFileFormatText() << '\n';
        return 1;
    }
    switch (kind) {
    case SpeciesDbKind::Fish:
        return list<TFishDB>(path, out, err);
    case SpeciesDbKind::Invert:
        return list<TInvertDB>(path, out, err);
    case SpeciesDbKind::Plant:
        return list<TPlantDB>(path, out, err);
    case SpeciesDbKind::Name:
        return list<TNameDB>(path, out, err);
    }
    return 1;
}

const CommandRegistration registration({QStringLiteral("db"), QStringLiteral("db FILE.kvd"), run});

} // namespace

} // namespace korvane::cli
