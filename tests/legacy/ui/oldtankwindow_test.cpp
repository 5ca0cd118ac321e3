/*
 * Tests how a TTankform window handles version-3 tank files. A valid old file opens as an untitled
 * document captioned with the old file name. Saving then asks for a new name even without "save
 * as", and writes a current-format file while the old file keeps its bytes. A damaged file leaves
 * a window that already holds a new document unchanged. The fixture extends PageTest: it installs
 * the old-tank converter and writes the two mapping files the conversion reads, and it clears the
 * converter before PageTest's own teardown.
 */
#include "app/ui/filedialogs.h"
#include "document/tank.h"
#include "document/version3.h"
#include "legacy/oldconversiontesting.h"
#include "legacy/oldtankconversion.h"
#include "support/version3writer.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/tankform.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

class OldTankWindow : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        InstallOldTankConverter();
        // The account table is empty, and in the event table the sixth and seventh entries hold 17
        // and 18 while every other entry holds -1.
        home.writeFile(QStringLiteral("oldacc.dat"), "");
        home.writeFile(QStringLiteral("oldevnt.dat"),
                       "-1\n-1\n-1\n-1\n-1\n17\n18\n-1\n-1\n-1\n-1\n");
    }
    void TearDown() override {
        SetVersion3Converter({});
        PageTest::TearDown();
    }
};

TEST_F(OldTankWindow, AnOldFileOpensUntitledAndIsSavedUnderANewName) {
    const QString oldFile = home.path(QStringLiteral("alt.kvn"));
    writeFileBytes(oldFile, WriteVersion3Tank(WithItemCount(OldConversionTest::craftedOldTank())));
    const QByteArray oldBytes = fileBytes(oldFile);

    ui::TTankform form(nullptr);
    ASSERT_TRUE(form.openDocument(oldFile));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_TRUE(form.isUntitled());
    // The file path stays empty, so the next save cannot overwrite the old file.
    EXPECT_TRUE(form.filePath().isEmpty());
    EXPECT_EQ(form.caption(), QStringLiteral("alt.kvn"));
    EXPECT_EQ(form.tank().Name, QStringLiteral("Wohnzimmer"));
    EXPECT_EQ(form.tank().Eventdata.Count(), 3);

    // Saving asks for a name even without "save as"; the old file stays.
    ui::FileDialogs::queueChoice({home.path(QStringLiteral("neu")), 1});
    ASSERT_TRUE(form.SaveTank(false));
    // The queue is empty afterwards, which shows that SaveTank(false) did open the file dialog.
    EXPECT_FALSE(ui::FileDialogs::hasQueuedChoices());
    const QString newFile = home.path(QStringLiteral("neu.kvn"));
    EXPECT_EQ(form.filePath(), newFile);
    EXPECT_FALSE(form.isUntitled());
    EXPECT_EQ(fileBytes(oldFile), oldBytes);
    EXPECT_TRUE(QFileInfo::exists(newFile));
    EXPECT_FALSE(IsVersion3TankFile(newFile));
}

TEST_F(OldTankWindow, ADamagedOldFileLeavesTheWindowAsItWas) {
    const QByteArray whole = WriteVersion3Tank(WithItemCount(OldConversionTest::craftedOldTank()));
    const QString oldFile = home.path(QStringLiteral("kaputt.kvn"));
    // Forty bytes off the end cut the stream inside the last item, while the file still reads as
    // version 3.
    writeFileBytes(oldFile, whole.left(whole.size() - 40));

    ui::TTankform form(nullptr);
    // A named new document is opened first, so the checks below can show the failed open changed
    // neither caption nor tank.
    form.newDocument(QStringLiteral("UNBENANNT1"));
    EXPECT_FALSE(form.openDocument(oldFile));
    EXPECT_EQ(dialogs.texts().last(),
              QStringLiteral("Import der Datei aus Version 3 ist fehlgeschlagen"));
    EXPECT_EQ(form.caption(), QStringLiteral("UNBENANNT1"));
    EXPECT_FALSE(form.tank().Converted);
    EXPECT_EQ(form.tank().Eventdata.Count(), 0);
}

} // namespace
} // namespace korvane::test
