/*
 * Checks the conversion of version-3 tank files through TTank. A crafted old tank must load as a
 * converted document, save to the current format without touching the old file, and reopen with
 * equal records. Truncated or newer-version files must fail, leave the tank as it was, and report
 * why. The fixture installs the old-tank converter when each test is built and empties it again on
 * teardown, so the loader only takes the conversion route inside these tests.
 */
#include "document/tank.h"
#include "document/version3.h"
#include "oldconversiontesting.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

class OldTankFile : public OldConversionTest {
protected:
    // Installing the converter here, before any test body runs, is what lets LoadFromFile hand
    // version-3 files to the conversion.
    OldTankFile() { InstallOldTankConverter(); }
    // An empty converter is set back so the hook does not reach later tests in the same binary.
    ~OldTankFile() override { SetVersion3Converter({}); }
};

TEST_F(OldTankFile, OpensAsAConvertedDocumentAndSavesAsACurrentFile) {
    // The mapping files must exist before loading, because the conversion reads the event and
    // account tables from them.
    writeMappingFiles();
    const QString oldFile = writeOldFile(craftedOldTank());
    const QByteArray oldBytes = fileBytes(oldFile);

    TTank tank;
    // ASSERT stops the test here, since every later check reads the loaded tank.
    ASSERT_EQ(tank.LoadFromFile(oldFile), LoadResult::Loaded);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_TRUE(tank.Converted);
    EXPECT_EQ(tank.Name, "Wohnzimmer");
    EXPECT_EQ(tank.Eventdata.Count(), 3);
    // The own events went to the kinds of the program folder's table.
    EXPECT_EQ(tank.Eventdata[2].UserEvents[0].EventIndex, 17);

    const QString newFile = installation.path("neu.kvn");
    ASSERT_EQ(tank.SaveToFile(newFile), SaveResult::Saved);
    // Saving the converted document must write only the new file; the old file keeps every byte.
    EXPECT_EQ(fileBytes(oldFile), oldBytes);
    EXPECT_FALSE(IsVersion3TankFile(newFile));

    TTank reopened;
    ASSERT_EQ(reopened.LoadFromFile(newFile), LoadResult::Loaded);
    // Converted is not carried by the saved file. A reload of the current format therefore reports
    // false, even though the contents match.
    EXPECT_FALSE(reopened.Converted);
    EXPECT_EQ(reopened.Name, "Wohnzimmer");
    EXPECT_TRUE(SameRecords(reopened.Eventdata, tank.Eventdata));
    EXPECT_TRUE(SameRecords(reopened.Fishdata, tank.Fishdata));
    EXPECT_TRUE(SameRecords(reopened.Plantdata, tank.Plantdata));
    EXPECT_TRUE(SameRecords(reopened.Invertdata, tank.Invertdata));
    EXPECT_TRUE(SameRecords(reopened.Incomedata, tank.Incomedata));
    EXPECT_TRUE(SameRecords(reopened.Expensedata, tank.Expensedata));
    EXPECT_EQ(reopened.Scheduledata.Count(), 2);
    EXPECT_EQ(reopened.WaterValues, tank.WaterValues);
}

TEST_F(OldTankFile, FilesThatCannotBeReadCompletelyFailWithTheirMessages) {
    writeMappingFiles();
    // WithItemCount around the crafted tank gives the full valid byte stream, which is cut below.
    const QByteArray whole = WriteVersion3Tank(WithItemCount(craftedOldTank()));
    TOldTank newer = minimalOldTank();
    // Version and header are raised together so the file is still recognised as version 3 but is
    // newer than the reader accepts.
    newer.Version = 46;
    newer.Header = QStringLiteral("KV46");
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList messages;
    };
    const QString failed = QStringLiteral("Import der Datei aus Version 3 ist fehlgeschlagen");
    const Case cases[] = {
        {"cut inside the last item", whole.left(whole.size() - 40), {}},
        {"version 46",
         WriteVersion3Tank(newer),
         {QStringLiteral("This is a new fileversion. Please update Korvane")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const QString file = installation.path("kaputt.kvn");
        writeFileBytes(file, c.bytes);
        TTank tank;
        // The fresh tank's name is kept so the test can show that a failed conversion leaves it
        // unchanged.
        const QString before = tank.Name;
        EXPECT_FALSE(ConvertOldTankFile(tank, file, installation.path("oldacc.dat"),
                                        installation.path("oldevnt.dat")));
        EXPECT_FALSE(tank.Converted);
        EXPECT_EQ(tank.Name, before);
        EXPECT_EQ(tank.Eventdata.Count(), 0);
        // Cases without expected messages check only that exactly one message was shown, since its
        // wording comes from the reader.
        if (!c.messages.isEmpty())
            EXPECT_EQ(dialogs.texts(), c.messages);
        else
            EXPECT_EQ(dialogs.texts().size(), 1); // the reader says why

        // Through the loader the failure is also announced as such.
        dialogs.clear();
        // The loader route is only checked for files still recognised as version 3. Its last
        // message must be the generic import failure, whatever the reader said first.
        if (IsVersion3TankFile(file)) {
            EXPECT_EQ(tank.LoadFromFile(file), LoadResult::Failed);
            EXPECT_EQ(dialogs.texts().last(), failed);
            EXPECT_FALSE(tank.Converted);
        }
    }
}

} // namespace
} // namespace korvane::test
