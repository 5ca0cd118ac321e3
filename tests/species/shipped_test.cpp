/*
 * Loads each species database generated into the test installation and checks that it holds
 * records and writes back exactly the bytes it was read from. Then it imports the first fish
 * record and checks that its fields land in the matching entry slots.
 */
#include "species/dbmapping.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Folder the four database files are read from; each file name is appended by plain concatenation,
// so the trailing slash is needed.
const QString shippedData = QStringLiteral(KORVANE_TEST_INSTALLATION "/data/");

template <typename List> void expectRoundTrip(const QString &name, List &list) {
    QFile file(shippedData + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    const DbLoadResult loaded = list.LoadFromBytes(bytes);
    ASSERT_TRUE(loaded.ok()) << name.toStdString() << ": " << loaded.message.toStdString();
    // A file that loads cleanly but yields no records still counts as a failure.
    EXPECT_GT(list.Count(), 0) << name.toStdString();
    EXPECT_EQ(list.ToBytes(), bytes) << name.toStdString();
}

} // namespace

TEST(ShippedDatabases, LoadRoundTripAndImport) {
    if (!QFile::exists(shippedData + FishDbFileName()))
        GTEST_SKIP() << "the species databases are not generated in this build";
    TFishDB fish;
    TInvertDB inverts;
    TPlantDB plants;
    TNameDB names;
    expectRoundTrip(FishDbFileName(), fish);
    expectRoundTrip(InvertDbFileName(), inverts);
    expectRoundTrip(PlantDbFileName(), plants);
    expectRoundTrip(NameDbFileName(), names);
    // EXPECT_GT does not stop the test, so an empty fish list can still reach here, and indexing
    // fish[0] would then be out of range.
    if (fish.isEmpty())
        return;

    const TFishDBitem &record = fish[0];
    const auto entry = ImportSpecies(record);
    EXPECT_EQ(entry->Kind, 0);
    EXPECT_EQ(entry->LatName, record.LatName);
    EXPECT_EQ(entry->ComName, record.ComName);
    EXPECT_EQ(entry->LatFam, record.LatFam);
    EXPECT_EQ(entry->wvKEEP[0].Min, record.pHMin);
    EXPECT_EQ(entry->wvKEEP[1].Max, record.TempMax);
    EXPECT_EQ(entry->wvKEEP[2].Min, record.GHMin);
    EXPECT_EQ(entry->wvKEEP[3].Max, record.GHMax);
    EXPECT_EQ(entry->kpSWARM, record.Swarm);
    EXPECT_EQ(entry->wrTOP, record.RegionTop);
}
