/*
 * Checks how schedule views are gathered from aquarium files in a set of search folders.
 * ScheduleSearchFolders turns the program folder and the configured paths into an ordered list of
 * canonical folders. TScheduleLists::Fill and ScanFolders read the tanks in those folders into
 * separate lists: the program schedule, the active tank, the other tanks and the automatic
 * appointments. The view merges these lists, and RebuildView filters it. An open-document lookup
 * can replace a file's contents with the tank in an open window. Files that cannot be read are
 * collected and reported in one warning.
 */
#include "../document/documenttesting.h"
#include "common/daynumber.h"
#include "schedule/schedulescan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane {
namespace {

using test::FakeUserDialogs;

// Maps a date in 2027 to the day number that StartDate and EndDate hold, so the tests can write
// dates as month and day.
double day(int m, int d) {
    return toDayNumber(QDate(2027, m, d));
}

// Program-schedule entries carry the tank name "ALLE". Tank entries leave it empty, and the
// expected captions below show the scan filling it in from the tank's Name.
void addAppointment(TSchedule &schedule, const QString &caption, bool appSchedule = false) {
    TScheduleitem &it = schedule.Add();
    it.Kind = 1;
    it.FCount = 7;
    it.StartDate = day(3, 1);
    it.EndDate = NoEndDate;
    it.Caption = caption;
    it.IsAppSchedule = appSchedule;
    it.Tankname = appSchedule ? QStringLiteral("ALLE") : QString();
}

// A tank with one appointment of its own and a water change every 7 days
// (one automatic appointment).
void describeTank(TTank &tank, const QString &name) {
    tank.Name = name;
    tank.Date = day(1, 1);
    tank.Waterchange = 7;
    addAppointment(tank.Scheduledata, name + QStringLiteral(" füttern"));
}

class ScheduleScan : public test::DocumentTest {
protected:
    // Both search folders live under the temporary root, so every test starts with empty folders
    // that are removed along with the fixture.
    ScheduleScan() {
        folderA = root.path() + QStringLiteral("/a");
        folderB = root.path() + QStringLiteral("/b");
        QDir().mkpath(folderA);
        QDir().mkpath(folderB);
    }

    QString saveTank(const QString &folder, const QString &file, const QString &name) {
        TTank tank;
        describeTank(tank, name);
        const QString path = folder + u'/' + file;
        EXPECT_EQ(tank.SaveToFile(path), SaveResult::Saved);
        return path;
    }

    // Each entry becomes "Caption|Tankname", so one comparison checks the order of the rows and
    // which tank each row belongs to.
    static QStringList captions(const TSchedule &schedule) {
        QStringList result;
        for (int i = 0; i < schedule.Count(); ++i)
            result << schedule.Items(i).Caption + u'|' + schedule.Items(i).Tankname;
        return result;
    }

    QTemporaryDir root;
    QString folderA;
    QString folderB;
};

TEST_F(ScheduleScan, SearchFoldersKeepOrderAndListEachFolderOnce) {
    // The symbolic link is needed by the third case, where a second path to folder a must collapse
    // into a.
    ASSERT_TRUE(QFile::link(folderA, root.path() + QStringLiteral("/link-to-a")));
    const QString a = QDir(folderA).canonicalPath();
    const QString b = QDir(folderB).canonicalPath();

    struct Case {
        const char *what;
        QString program;
        QStringList paths;
        QStringList expected;
    };
    // The expected lists hold canonical paths. Differently spelled, linked or repeated folders
    // therefore show up once, and missing or blank entries are dropped, while the first-seen order
    // is kept.
    const Case cases[] = {
        {"program folder first, then the paths", folderA, {folderB}, {a, b}},
        {"program folder with a trailing slash and listed again",
         folderA + u'/',
         {folderA, folderB + QStringLiteral("/../b/"), folderB},
         {a, b}},
        {"a link to the program folder is the program folder",
         folderA,
         {root.path() + QStringLiteral("/link-to-a"), folderB},
         {a, b}},
        {"missing and empty folders are left out",
         folderA,
         {root.path() + QStringLiteral("/gone"), QString(), QStringLiteral("  "), folderB},
         {a, b}},
        {"without a program folder the paths alone", QString(), {folderB, folderA}, {b, a}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScheduleSearchFolders(c.program, c.paths), c.expected) << c.what;
}

TEST_F(ScheduleScan, ViewHoldsProgramTankOthersAutomaticInOrder) {
    saveTank(folderA, QStringLiteral("zwei.kvn"), QStringLiteral("Zwei"));
    // The upper-case extension is still found, but the .txt file and the subfolder "unter" are
    // not: "Tief" never appears in the expected view.
    saveTank(folderA, QStringLiteral("eins.KVN"), QStringLiteral("Eins"));
    saveTank(folderB, QStringLiteral("aktiv.kvn"), QStringLiteral("Aktiv"));
    test::writeFileBytes(folderA + QStringLiteral("/notiz.txt"), "kein Aquarium");
    QDir().mkpath(folderA + QStringLiteral("/unter"));
    saveTank(folderA + QStringLiteral("/unter"), QStringLiteral("tief.kvn"),
             QStringLiteral("Tief"));

    TSchedule appSchedule;
    addAppointment(appSchedule, QStringLiteral("Test kaufen"), true);
    addAppointment(appSchedule, QStringLiteral("Urlaub"), true);
    TTank active;
    describeTank(active, QStringLiteral("Aktiv"));

    TScheduleLists lists;
    // The active file lies in a search folder under another spelling.
    lists.Fill(appSchedule, &active, folderB + QStringLiteral("/../b/aktiv.kvn"),
               ScheduleSearchFolders(folderA, {folderB, folderA}), {});

    // The view order is program schedule, active tank, other tanks, then one automatic water
    // change per tank, including the active one.
    EXPECT_EQ(
        captions(lists.view),
        (QStringList{"Test kaufen|ALLE", "Urlaub|ALLE", QString::fromUtf8("Aktiv füttern|Aktiv"),
                     QString::fromUtf8("Eins füttern|Eins"), QString::fromUtf8("Zwei füttern|Zwei"),
                     "Wasserwechsel|Aktiv", "Wasserwechsel|Eins", "Wasserwechsel|Zwei"}));
    struct Marks {
        int sourceIndex;
        bool current;
    };
    // SourceIndex is the row's position in the list it can be edited in: 0 and 1 in the program
    // schedule, and 0 in the active tank. Every other row gets -1. Only the active tank's own
    // appointment is marked current; its automatic water change is not.
    const Marks expected[] = {{0, false},  {1, false},  {0, true},   {-1, false},
                              {-1, false}, {-1, false}, {-1, false}, {-1, false}};
    ASSERT_EQ(lists.view.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(lists.view.Items(i).SourceIndex, expected[i].sourceIndex) << i;
        EXPECT_EQ(lists.view.Items(i).IsCurrentTank, expected[i].current) << i;
    }
    EXPECT_TRUE(lists.view.Items(7).IsAutoSchedule);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Leaving lists out of the view keeps the order of the rest.
    lists.RebuildView(false, true, false, true);
    EXPECT_EQ(captions(lists.view),
              (QStringList{QString::fromUtf8("Aktiv füttern|Aktiv"), "Wasserwechsel|Aktiv",
                           "Wasserwechsel|Eins", "Wasserwechsel|Zwei"}));
}

TEST_F(ScheduleScan, OpenDocumentIsTakenFromItsWindowAndLinkedFilesAreReadOnce) {
    const QString onDisk =
        saveTank(folderA, QStringLiteral("offen.kvn"), QStringLiteral("Gespeichert"));
    ASSERT_TRUE(QFile::link(onDisk, folderB + QStringLiteral("/verweis.kvn")));
    TTank open;
    describeTank(open, QStringLiteral("Geändert im Fenster"));

    QStringList asked;
    // The lookup records each file it is asked about and returns the window's tank only for
    // offen.kvn. Any other file is read from disk.
    const TOpenDocumentLookup lookup = [&](const QString &file) -> TTank * {
        asked << file;
        return SameFile(file, onDisk) ? &open : nullptr;
    };
    TScheduleLists lists;
    lists.ScanFolders(ScheduleSearchFolders(folderA, {folderB}), QString(), lookup);

    // The caption comes from the window ("Geändert im Fenster"), not from the saved "Gespeichert".
    // The link in folder b adds no second entry.
    EXPECT_EQ(captions(lists.others),
              QStringList{QString::fromUtf8("Geändert im Fenster füttern|Geändert im Fenster")});
    EXPECT_EQ(captions(lists.automatic),
              QStringList{QString::fromUtf8("Wasserwechsel|Geändert im Fenster")});
    // The lookup is asked once, with the canonical name, even though the file is reachable by two
    // paths.
    EXPECT_EQ(asked, QStringList{CanonicalFileName(onDisk)});
}

TEST_F(ScheduleScan, UnreadableFilesAreSkippedAndReportedInOneMessage) {
    saveTank(folderA, QStringLiteral("gut.kvn"), QStringLiteral("Gut"));
    test::writeFileBytes(folderA + QStringLiteral("/kaputt1.kvn"), "kein Aquarium");
    // An empty file is unreadable just like one with text that is not a tank.
    test::writeFileBytes(folderB + QStringLiteral("/kaputt2.kvn"), QByteArray());

    TScheduleLists lists;
    lists.ScanFolders(ScheduleSearchFolders(folderA, {folderB}), QString(), {});

    EXPECT_EQ(captions(lists.others), QStringList{QString::fromUtf8("Gut füttern|Gut")});
    const QString broken1 = CanonicalFileName(folderA + QStringLiteral("/kaputt1.kvn"));
    const QString broken2 = CanonicalFileName(folderB + QStringLiteral("/kaputt2.kvn"));
    // Unreadable files are listed by canonical name, in search-folder order: a before b.
    EXPECT_EQ(lists.Unreadable, (QStringList{broken1, broken2}));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].kind, FakeUserDialogs::Kind::Warn);
    EXPECT_EQ(dialogs.shown()[0].text,
              QString::fromUtf8("Unbekanntes Datei-Format oder beschädigte Datei!\n\n") + broken1 +
                  u'\n' + broken2);
    // Every busy section that was begun has been ended by the time the scan returns.
    EXPECT_EQ(dialogs.busyDepth(), 0);
    EXPECT_GE(dialogs.busyBegun(), 1);
}

} // namespace
} // namespace korvane
