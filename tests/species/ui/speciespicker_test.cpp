/*
 * Tests the calls that pick one species record from a group's installed database. A pick can go
 * through a test seam that replaces the browser with a function returning a position, or through
 * the browser itself in picker mode. Other tests cover a missing or unreadable file.
 */
#include "species/ui/speciesbrowser.h"
#include "species/ui/speciespicker.h"
#include "speciesfixture.h"

#include <QPushButton>
#include <QTreeWidget>

using namespace korvane;
using namespace korvane::ui;

namespace {

class PickerTest : public test::SpeciesWindowTest {
protected:
    // Removes the seam so later tests get the browser again, then runs the fixture's cleanup,
    // which resets the dialog runner.
    void TearDown() override {
        SetRecordPickerForTests({});
        SpeciesWindowTest::TearDown();
    }
};

TEST_F(PickerTest, SeamReturnsTheRecordAtThePositionOfTheInstalledDatabase) {
    writeDb(TSpeciesGroup::Fish, {{"Betta splendens", "Kampffisch"}, {"Danio rerio", "Zebra"}});
    writeDb(TSpeciesGroup::Invertebrates, {{"Neocaridina davidi", "Garnele"}});
    writeDb(TSpeciesGroup::Plants, {{"Anubias nana", "Zwergspeerblatt"}, {"Riccia", "Moos"}});
    QList<TSpeciesGroup> asked;
    // Records each group asked for and returns 0 for invertebrates and 1 otherwise, so fish yields
    // Danio rerio ("Zebra") and plants Riccia.
    SetRecordPickerForTests([&](TSpeciesGroup group) {
        asked << group;
        return group == TSpeciesGroup::Invertebrates ? 0 : 1;
    });
    EXPECT_EQ(PickAnimalRecord(TSpeciesGroup::Fish, nullptr)->ComName, QStringLiteral("Zebra"));
    EXPECT_EQ(PickAnimalRecord(TSpeciesGroup::Invertebrates, nullptr)->LatName,
              QStringLiteral("Neocaridina davidi"));
    EXPECT_EQ(PickPlantRecord(nullptr)->LatName, QStringLiteral("Riccia"));
    EXPECT_EQ(asked, QList<TSpeciesGroup>({TSpeciesGroup::Fish, TSpeciesGroup::Invertebrates,
                                           TSpeciesGroup::Plants}));

    // A position of -1 picks nothing and shows no message.
    SetRecordPickerForTests([](TSpeciesGroup) { return -1; });
    EXPECT_FALSE(PickAnimalRecord(TSpeciesGroup::Fish, nullptr));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(PickerTest, MissingDatabaseIsReportedAndPicksNothing) {
    // No files are written in this test, so each pick reports its group's missing database in call
    // order, even the fish pick made with the seam installed.
    EXPECT_FALSE(PickAnimalRecord(TSpeciesGroup::Invertebrates, nullptr));
    EXPECT_FALSE(PickPlantRecord(nullptr));
    SetRecordPickerForTests([](TSpeciesGroup) { return 0; });
    EXPECT_FALSE(PickAnimalRecord(TSpeciesGroup::Fish, nullptr));
    EXPECT_EQ(dialogs.texts(), QStringList({"Mainform: Invert database was not found!",
                                            "Mainform: Plant database was not found!",
                                            "Mainform: Fish database was not found!"}));
}

TEST_F(PickerTest, BrowserInPickerModeReturnsTheSelectedRowsRecordAfterImportOnly) {
    writeDb(TSpeciesGroup::Fish,
            {{"Betta splendens", "Kampffisch"}, {"Danio rerio", "Zebra"}, {"Apistogramma", "Api"}});
    int runs = 0;
    setDialogRunner([&](QDialog &dialog) {
        auto &browser = dynamic_cast<TSpeciesBrowser &>(dialog);
        EXPECT_TRUE(browser.importButton()->isVisibleTo(&browser));
        ++runs;
        if (runs == 1) {
            browser.SortByColumn(2); // German names: Api, Kampffisch, Zebra
            browser.list()->setCurrentItem(browser.list()->topLevelItem(0));
            // Import returns the current row's record: Apistogramma, at row 0 after sorting by
            // German name.
            browser.importButton()->click();
        } else if (runs == 2) {
            // With the selection cleared, Import picks nothing.
            browser.list()->clearSelection();
            browser.importButton()->click();
        } else {
            browser.cancelButton()->click();
        }
        return browser.result();
    });
    const auto picked = PickAnimalRecord(TSpeciesGroup::Fish, nullptr);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->LatName, QStringLiteral("Apistogramma"));
    // The browser wrote its list, in the order it was sorted to, on release.
    EXPECT_EQ(latNames<TFishDB>(SpeciesDbPath(TSpeciesGroup::Fish)),
              QStringList({"Apistogramma", "Betta splendens", "Danio rerio"}));
    EXPECT_FALSE(PickAnimalRecord(TSpeciesGroup::Fish, nullptr)); // Import without a row
    EXPECT_FALSE(PickAnimalRecord(TSpeciesGroup::Fish, nullptr)); // Abbrechen
    // Each of the three picks ran the browser exactly once.
    EXPECT_EQ(runs, 3);
}

TEST_F(PickerTest, UnreadableDatabaseShowsItsMessageAndIsNotOverwritten) {
    // Bytes no database loads; no browser is opened for them, and the file is left unchanged.
    const QByteArray broken("\x06\0\0\0XXKV10", 10);
    test::writeFileBytes(SpeciesDbPath(TSpeciesGroup::Plants), broken);
    setDialogRunner([](QDialog &) -> int {
        ADD_FAILURE() << "no browser for an unreadable database";
        return QDialog::Rejected;
    });
    EXPECT_FALSE(PickPlantRecord(nullptr));
    ASSERT_EQ(dialogs.texts().size(), 1);
    // Only the start is compared, so the message may carry more text after it.
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("Wrong fileformat !")));
    EXPECT_EQ(test::fileBytes(SpeciesDbPath(TSpeciesGroup::Plants)), broken);
}

} // namespace
