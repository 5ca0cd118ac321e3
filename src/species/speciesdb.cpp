#include "species/speciesdb.h"

#include "app/processvalues.h"

namespace korvane {

QString FishDbFileName() {
    return QStringLiteral("fishdb_ge.kvd");
}
QString PlantDbFileName() {
    return QStringLiteral("plantdb_ge.kvd");
}
QString InvertDbFileName() {
    return QStringLiteral("invertdb_ge.kvd");
}
QString NameDbFileName() {
    return QStringLiteral("fnamedb_ge.kvd");
}

QString SpeciesDbPath(SpeciesDbKind kind) {
    const QString folder = processValues().DataFolder;
    switch (kind) {
    case SpeciesDbKind::Fish:
        return folder + FishDbFileName();
    case SpeciesDbKind::Plant:
        return folder + PlantDbFileName();
    case SpeciesDbKind::Invert:
        return folder + InvertDbFileName();
    case SpeciesDbKind::Name:
        return folder + NameDbFileName();
    }
    return {};
}

} // namespace korvane
