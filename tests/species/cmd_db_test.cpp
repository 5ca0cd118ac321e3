#include "species/speciesdb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

struct CliResult {
    int exitCode = -1;
    QByteArray out, err;
};

CliResult runDb(const QString &file) {
    QProcess process;
    process.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), {"db", file});
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

template <typename List> void writeDb(const QString &path, const QList<QStringList> &records) {
    List db;
    for (const auto &r : records) {
        auto &item = db.Add();
        item.LatName = r[0];
        item.ComName = r[1];
    }
    ASSERT_TRUE(db.Save(path).ok());
}

} // namespace

TEST(DbCommand, ListsPositionLatinAndGermanName) {
    if (!QFile::exists(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli")))
        GTEST_SKIP() << "korvane4-cli is not built";
    QTemporaryDir dir;
    const QString plants = dir.filePath("plantdb_ge.kvd");
    writeDb<TPlantDB>(plants,
                      {{"Anubias barteri", "Speerblatt"},
                       {"Vallisneria spiralis", QString::fromUtf8("Schraubenvallisnerie")}});
    CliResult r = runDb(plants);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              "0\tAnubias barteri\tSpeerblatt\n1\tVallisneria spiralis\tSchraubenvallisnerie\n");

    // A file of another name is told by its header.
    const QString names = dir.filePath("names.kvd");
    writeDb<TNameDB>(names, {{"Betta splendens", QString::fromUtf8("Kampffisch")}});
    r = runDb(names);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "0\tBetta splendens\tKampffisch\n");

    const QString fish = dir.filePath("fische.kvd");
    writeDb<TFishDB>(fish, {{"Danio rerio", QString::fromUtf8("Zebrabärbling")}});
    r = runDb(fish);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QString::fromUtf8("0\tDanio rerio\tZebrabärbling\n"));
}

TEST(DbCommand, AWrongHeaderIsReportedWithExitCodeOne) {
    if (!QFile::exists(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli")))
        GTEST_SKIP() << "korvane4-cli is not built";
    QTemporaryDir dir;
    // A plant database under the fish database's name.
    const QString fish = dir.filePath("fishdb_ge.kvd");
    writeDb<TPlantDB>(fish, {{"Anubias barteri", "Speerblatt"}});
    CliResult r = runDb(fish);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Wrong fileformat !\n");

    const QString other = dir.filePath("other.kvd");
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x06\0\0\0XXXX10\0\0\0\0", 14);
    f.close();
    r = runDb(other);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Wrong fileformat !\n");

    // Cut short: a read error, reported, no crash.
    QFile cut(dir.filePath("fnamedb_ge.kvd"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write("\x06\0\0\0NDKV10\x05\0\0\0", 14);
    cut.close();
    r = runDb(cut.fileName());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.err.isEmpty());
}
