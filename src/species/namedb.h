#pragma once

#include "species/dbfile.h"

#include <QString>

namespace korvane {

// One pair of Latin and German name.
struct TNameDBitem {
    static constexpr const char *Magic = "NDKV";
    static constexpr qint64 MinimumSize = 4 + 4 + 4;
    static bool headerMatches(const QByteArray &header);

    // Not used by the program; kept as read so that files round-trip.
    qint32 Reserved = 0;
    QString LatName;
    QString ComName;

    void ReadFrom(DbReader &reader);
    void WriteTo(DbWriter &writer) const;

    bool operator==(const TNameDBitem &) const = default;
};

class TNameDB : public SpeciesDbList<TNameDBitem> {
public:
    using SpeciesDbList<TNameDBitem>::Save;

    // Saves with a safety copy: the current file is first copied to a
    // temporary file in the same folder; after a successful write the copy
    // is removed, after a failed one it is copied back over the file, the
    // user is told where it lies and it stays.
    DbSaveResult Save(const QString &path) const;
};

// The message of a failed guarded save (copy name, file name).
QString nameDbSaveFailedText(const QString &copyPath, const QString &path);

} // namespace korvane
