/*
 * Tests Version3SettingsImport, which reads an old installation's korvane.ini and files and
 * carries them over. Its targets are AppSettings, the event and account mapping files, the
 * databases and picture folders, converted tank files, a log and the DONE and SHOW keys of the
 * program ini. The fixture builds a fresh installation with cost accounts 3 and 7 and a temporary
 * old folder. It answers the importer's kind and account questions from two hashes while recording
 * every question asked. Each test writes old files, calls run(), and then inspects settings, files
 * on disk and the copied log.
 */
#include "app/installation.h"
#include "app/processvalues.h"
#include "document/tank.h"
#include "document/tankitems.h"
#include "document/version3.h"
#include "legacy/oldmappings.h"
#include "legacy/settingsimport.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/failingdevice.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Expectations with umlauts are written as UTF-8 literals and turned into QString here, so they
// compare equal to the importer's text.
QString str(const char *text) {
    return QString::fromUtf8(text);
}

// A version 3 installation in a temporary folder, and a fresh installation
// of this program with two cost accounts.
class SettingsImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Paths are set up and settings reset before the accounts are added, so each test starts
        // from defaults plus exactly accounts 3 and 7.
        installation::setupPaths();
        resetAppSettings();
        for (const auto &[number, caption] : {std::pair{3, "Futter"}, std::pair{7, "Technik"}}) {
            TCostAccountItem &account = AppSettings().CostAccounts->Add();
            account.AccountIndex = number;
            account.Caption = QString::fromLatin1(caption);
        }
    }

    QString old(const QString &relative) const {
        return m_old.path() + QLatin1Char('/') + relative;
    }
    // Parent folders are created first, so relative paths such as "data/fishdb_ge.kvd" can be
    // written into the old folder.
    void writeOld(const QString &relative, const QByteArray &bytes) const {
        QDir().mkpath(QFileInfo(old(relative)).path());
        test::writeFileBytes(old(relative), bytes);
    }
    // The trailing slash lets callers append file names directly, and matches the form the
    // importer is handed.
    QString oldFolder() const { return m_old.path() + QLatin1Char('/'); }

    // Runs the import; the kind question answers from kinds by value name
    // (absent: declined), the account question from accounts by category.
    Version3ImportResult run(bool tanks = false) {
        Version3ImportQuestions questions;
        questions.measurementKind = [this](const QString &name) -> std::optional<std::int32_t> {
            askedKinds.append(name);
            // A name missing from kinds counts as a declined question, which leaves that
            // measurement's kind at -1.
            if (!kinds.contains(name))
                return std::nullopt;
            return kinds.value(name);
        };
        questions.costAccount = [this](const QString &category) {
            askedAccounts.append(category);
            // Unknown categories answer -1, which the account table stores for that category.
            return accounts.value(category, -1);
        };
        Version3SettingsImport import(oldFolder(), questions);
        const Version3ImportResult result = import.Run(tanks);
        // The log is copied only after Run, so it holds every line of the finished import.
        log = import.Log();
        return result;
    }

    QVariant programIni(const QString &key) const {
        // A new QSettings is opened on each call, so the value is read from the program ini file.
        return QSettings(ProgramIniFileName(), QSettings::IniFormat).value(key);
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
    QTemporaryDir m_old;
    QHash<QString, std::int32_t> kinds;
    QHash<QString, std::int32_t> accounts;
    QStringList askedKinds, askedAccounts, log;
};

// The old settings file as the old program wrote it: Windows code page,
// CR LF, keys in any case.
const QByteArray oldIni =
    "[Units]\r\nLUnit=1\r\nTUnit=1\r\nHUnit=0\r\nVUnit=1\r\nGUnit=1\r\n"
    "[Einstellungen]\r\nKWPreis=0.21\r\nQMPreis=teuer\r\nSystemwaehrung=0\r\n"
    "Waehrung=CHF\r\nCalcAutoSchedules=0\r\nOpenlastfiles=1\r\nTermincheck=0\r\n"
    "[Mess1]\r\nName=pH\r\nWMin=6,5\r\nWMax=7.5\r\nColor=clRed\r\n"
    "[Mess2]\r\nName=Nitrat\r\nEinheit=mg/l\r\n"
    "[Mess4]\r\nName=Leitf\xe4higkeit\r\nColor=$00FF00\r\n"
    "[Eigendaten2]\r\nCaption=D\xfcngung\r\nText=Eisen\r\nStats=1\r\n"
    "[Eigendaten7]\r\nCaption=Zugabe\r\nEinheit=ml\r\n"
    "[costkategory]\r\nK1=Futter f\xfcr alle\r\nK0=Strom\r\n";

TEST_F(SettingsImportTest, TakesOverSettingsEventsAndAccountsAndMarksItselfDone) {
    writeOld(QStringLiteral("korvane.ini"), oldIni);
    // Nitrat is left out of kinds, so its question is declined and slot 1 keeps kind -1.
    kinds = {{QStringLiteral("pH"), 0}, {str("Leitfähigkeit"), 4}}; // "Nitrat" declined
    accounts = {{str("Futter für alle"), 3}};
    // The event id counter and the number of event kinds are recorded first, so the new events can
    // be checked relative to them.
    const std::int32_t lastEventId = AppSettings().UserEventIndex;
    const int eventKinds = AppSettings().ESettings->Count();

    ASSERT_EQ(run(), Version3ImportResult::Done);

    const TSettings &s = AppSettings();
    EXPECT_EQ(s.LengthUnit, 1);
    EXPECT_EQ(s.TempUnit, 1);
    EXPECT_EQ(s.VolUnit, 2) << "VUnit and GUnit set: British gallon";
    EXPECT_DOUBLE_EQ(s.EPrice, 0.21) << "point as decimal sign";
    // QMPreis holds "teuer", which cannot be read as a number; WPrice must then be 2.5.
    EXPECT_DOUBLE_EQ(s.WPrice, 2.5) << "unreadable price";
    EXPECT_FALSE(s.UseSystemCurrency);
    EXPECT_EQ(s.Currency, QStringLiteral("CHF"));
    EXPECT_FALSE(s.CalcAutoSchedules);
    EXPECT_TRUE(s.OpenLastFilesOnStartup);
    EXPECT_TRUE(s.ShowHints) << "missing switch keeps its default";
    EXPECT_FALSE(s.ShowSchedulesOnStartup);

    // Questions come in section order Mess1, Mess2, Mess4; the absent Mess3 asks nothing.
    EXPECT_EQ(askedKinds,
              (QStringList{QStringLiteral("pH"), QStringLiteral("Nitrat"), str("Leitfähigkeit")}));
    struct Slot {
        int slot;
        const char *caption;
        std::int32_t kind;
        std::uint32_t color;
    };
    // Section MessN fills slot N-1, so Mess4 lands in slot 3. Slot 2, with no section, and slot 20
    // keep an empty caption and kind -1.
    for (const Slot &c :
         {Slot{0, "pH", 0, 0x0000FF}, Slot{1, "Nitrat", -1, 0x808000}, Slot{2, "", -1, 0xFF0000},
          Slot{3, "Leitfähigkeit", 4, 0x00FF00}, Slot{20, "", -1, 0}}) {
        const MeasurementDefinition &m = s.MSettings[static_cast<std::size_t>(c.slot)];
        EXPECT_EQ(m.Caption, str(c.caption)) << c.slot;
        EXPECT_EQ(m.ShortCaption, str(c.caption)) << c.slot;
        EXPECT_EQ(m.kind, c.kind) << c.slot;
        EXPECT_EQ(m.Color, c.color) << c.slot;
    }
    // WMin is written with a comma and WMax with a point, and both must be read as numbers.
    EXPECT_DOUBLE_EQ(double(s.MSettings[0].Minvalue), 6.5);
    EXPECT_DOUBLE_EQ(double(s.MSettings[0].Maxvalue), 7.5);
    EXPECT_EQ(s.MSettings[1].UnitCaption, QStringLiteral("mg/l"));

    // Two own events, handed the next ids; the others map to -1.
    ASSERT_EQ(s.ESettings->Count(), eventKinds + 2);
    // Imported events are appended after the existing kinds, in section order, so Eigendaten2
    // comes before Eigendaten7.
    const TUsereventItem &fertiliser = s.ESettings->Items(eventKinds);
    EXPECT_EQ(fertiliser.Caption, str("Düngung"));
    EXPECT_EQ(fertiliser.Comment, QStringLiteral("Eisen"));
    EXPECT_TRUE(fertiliser.ShowInStats);
    EXPECT_FALSE(fertiliser.HasValue);
    EXPECT_EQ(fertiliser.EventImageIndex, 16);
    EXPECT_EQ(fertiliser.EventIndex, lastEventId + 1);
    const TUsereventItem &dose = s.ESettings->Items(eventKinds + 1);
    EXPECT_TRUE(dose.HasValue) << "own events 6 to 11 carry a value";
    EXPECT_EQ(dose.UnitCaption, QStringLiteral("ml"));
    EXPECT_EQ(s.UserEventIndex, lastEventId + 2);
    // What the conversion of old aquariums reads back.
    QList<int> ownEvents;
    // The old-event table has one entry per own event, where EigendatenN sits at index N-1. Index
    // 1 gets lastEventId + 1 and index 6 gets lastEventId + 2, and every other index gets -1.
    ASSERT_EQ(ReadOldEvents(OldEventsFileName(), ownEvents), OldMappingResult::Read);
    EXPECT_EQ(ownEvents,
              (QList<int>{-1, lastEventId + 1, -1, -1, -1, -1, lastEventId + 2, -1, -1, -1, -1}));
    const QString programFolder = processValues().ProgramFolder;

    // Categories in file order, not sorted by key.
    EXPECT_EQ(askedAccounts, (QStringList{str("Futter für alle"), QStringLiteral("Strom")}));
    QList<int> accountTable;
    ASSERT_EQ(ReadOldAccounts(OldAccountsFileName(), accountTable), OldMappingResult::Read);
    // The table also follows file order. "Futter für alle" gets account 3, and the unanswered
    // "Strom" gets -1. The third entry was never asked, so it holds OldAccountUnset.
    EXPECT_EQ(accountTable.mid(0, 3), (QList<int>{3, -1, OldAccountUnset}));

    // The saved settings file holds the import.
    TSettings saved;
    // Loading a separate TSettings from the settings file shows that the import was saved to disk
    // and not only kept in memory.
    ASSERT_EQ(saved.LoadFromFile(processValues().SettingsFileName), LoadResult::Loaded);
    EXPECT_EQ(saved.MSettings[3].kind, 4);
    EXPECT_EQ(saved.UserEventIndex, lastEventId + 2);

    for (const char *line :
         {"Einheiten wurden konvertiert.", "Messwerteinstellung für <Nitrat> wurde hinzugefügt",
          "Ereignis <Düngung> wurde hinzugefügt",
          "Alte Kostenkategorie <Futter für alle> wurden dem neuen Konto <Futter> zugeordnet"})
        EXPECT_TRUE(log.contains(str(line))) << line;
    // The pH line is matched only up to the kind name, which the test does not fix.
    EXPECT_TRUE(log.filter(QStringLiteral("Messwert <pH> wurde dem Typ <")).size() == 1);
    // convert.log ends every line with CR LF. Splitting therefore gives one more piece than there
    // are log lines: two lines "a\r\nb\r\n" give three pieces.
    EXPECT_EQ(
        QString::fromLatin1(test::fileBytes(programFolder + "convert.log")).split("\r\n").size(),
        log.size() + 1);
    // A finished import marks itself DONE and switches off the start-up offer, SHOW.
    EXPECT_EQ(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).toBool(), true);
    EXPECT_EQ(programIni(QStringLiteral("CONVERTOLDSETTINGS/SHOW")).toBool(), false);
}

TEST_F(SettingsImportTest, WithoutCategoriesAsksForTheFiveStandardOnes) {
    // Without a cost category section, the importer asks for five standard categories in a fixed
    // order.
    writeOld(QStringLiteral("korvane.ini"), "[Units]\r\nLUnit=0\r\n");
    ASSERT_EQ(run(), Version3ImportResult::Done);
    EXPECT_EQ(askedAccounts,
              (QStringList{str("Futterkosten"), str("Sonstige Kosten"), str("Filtermaterial"),
                           str("Zubehör"), str("Literatur")}));
    EXPECT_TRUE(askedKinds.isEmpty());
    // accounts is empty, so each of the five answers is -1, and oldacc.dat gets five "-1" lines
    // with CR LF.
    EXPECT_EQ(test::fileBytes(processValues().ProgramFolder + "oldacc.dat"),
              QByteArray("-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n"));
}

TEST_F(SettingsImportTest, PricesReadWithEitherDecimalSign) {
    struct Case {
        const char *written;
        double price;
    };
    // Both decimal signs are accepted. An empty or unreadable KWPreis leaves EPrice at 0.13 in
    // this fixture.
    for (const Case &c : {Case{"0,25", 0.25}, Case{"0.25", 0.25}, Case{"1", 1.0}, Case{"", 0.13},
                          Case{"zwölf", 0.13}}) {
        // Each case overwrites korvane.ini and runs the import again in the same fixture, and
        // every run must end as Done.
        writeOld(QStringLiteral("korvane.ini"),
                 QByteArray("[Einstellungen]\r\nKWPreis=") + c.written + "\r\n");
        ASSERT_EQ(run(), Version3ImportResult::Done) << c.written;
        EXPECT_DOUBLE_EQ(AppSettings().EPrice, c.price) << c.written;
    }
}

TEST_F(SettingsImportTest, RefusesTheProgramFolderAndAFolderWithoutSettings) {
    // No old settings: nothing happens at all.
    ASSERT_EQ(run(), Version3ImportResult::Refused);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(processValues().ProgramFolder + "oldacc.dat"));

    // The old settings are written into the program folder itself, so the refusal below comes from
    // the folder check and not from missing settings.
    home.writeFile(QStringLiteral("korvane.ini"), oldIni);
    // The questions are left empty because the refusal happens before any question would be asked.
    Version3SettingsImport same(processValues().ProgramFolder, {});
    EXPECT_EQ(same.Run(false), Version3ImportResult::Refused);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().front().text.startsWith(
        str("Das gewählte Verzeichnis der alten Version ist identisch")));
    // Nothing from the ini is applied and DONE stays unset when the import is refused.
    EXPECT_EQ(AppSettings().LengthUnit, 0);
    EXPECT_FALSE(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).toBool());
}

// An old database replaces the current one, and the current file is kept beside it with
// ".original". A database with no old counterpart stays untouched. A clashing picture is copied
// under a " (2)" name so the current picture survives. The old folder is only read.
TEST_F(SettingsImportTest, ReplacesDatabasesKeepingTheOriginalAndCopiesPicturesBeside) {
    writeOld(QStringLiteral("korvane.ini"), "[Units]\r\n");
    writeOld(QStringLiteral("data/fishdb_ge.kvd"), "old fish");
    writeOld(QStringLiteral("fishimg/barbe.jpg"), "old picture");
    writeOld(QStringLiteral("plantimg/moos.jpg"), "moss");
    home.writeFile(QStringLiteral("data/fishdb_ge.kvd"), "current fish");
    home.writeFile(QStringLiteral("data/plantdb_ge.kvd"), "current plants");
    home.writeFile(QStringLiteral("fishimg/barbe.jpg"), "current picture");

    ASSERT_EQ(run(), Version3ImportResult::Done);
    EXPECT_EQ(test::fileBytes(home.path("data/fishdb_ge.kvd")), "old fish");
    EXPECT_EQ(test::fileBytes(home.path("data/fishdb_ge.kvd.original")), "current fish");
    EXPECT_EQ(test::fileBytes(home.path("data/plantdb_ge.kvd")), "current plants")
        << "no old plant database";
    EXPECT_FALSE(home.exists("data/plantdb_ge.kvd.original"));
    EXPECT_EQ(test::fileBytes(home.path("fishimg/barbe.jpg")), "current picture");
    EXPECT_EQ(test::fileBytes(home.path("fishimg/barbe (2).jpg")), "old picture");
    EXPECT_EQ(test::fileBytes(home.path("plantimg/moos.jpg")), "moss");
    EXPECT_TRUE(log.contains(QStringLiteral("Copied: Fish images")));
    EXPECT_TRUE(log.contains(QStringLiteral("Copied: Plant images")));
    EXPECT_FALSE(log.contains(QStringLiteral("Copied: Invert images"))) << "no old folder";
    EXPECT_EQ(test::fileBytes(old("data/fishdb_ge.kvd")), "old fish");
}

// A failed step leaves the offer open, and a failed database copy renames
// nothing.
TEST_F(SettingsImportTest, AFailedStepLosesNothingAndLeavesTheOfferOpen) {
    writeOld(QStringLiteral("korvane.ini"), "[Units]\r\n");
    // The 4096-byte old database gives the write to the ".import" file, which FailingWrites makes
    // fail, enough data to reach the failure.
    writeOld(QStringLiteral("data/fishdb_ge.kvd"), QByteArray(4096, 'o'));
    home.writeFile(QStringLiteral("data/fishdb_ge.kvd"), "current fish");
    {
        // The failing device lives only in this block, so the later runs write normally.
        test::FailingWrites full(processValues().DataFolder + "fishdb_ge.kvd.import", 100);
        EXPECT_EQ(run(), Version3ImportResult::Failed);
    }
    // The copy goes through a ".import" file beside the target. When it fails, the current
    // database stays, nothing is renamed to ".original", and the partial ".import" file is
    // removed.
    EXPECT_EQ(test::fileBytes(home.path("data/fishdb_ge.kvd")), "current fish");
    EXPECT_FALSE(home.exists("data/fishdb_ge.kvd.original"));
    EXPECT_FALSE(home.exists("data/fishdb_ge.kvd.import"));
    EXPECT_FALSE(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).toBool());
    EXPECT_FALSE(dialogs.shown().isEmpty()) << "the failure was reported";

    // The settings file cannot be written: the same.
    dialogs.clear();
    // A settings file in a folder that does not exist cannot be saved, which must also fail the
    // import and leave DONE unset.
    processValues().SettingsFileName = home.path("no such folder/korvane.cfg");
    EXPECT_EQ(run(), Version3ImportResult::Failed);
    EXPECT_FALSE(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).toBool());
    EXPECT_FALSE(dialogs.shown().isEmpty());

    // Once the steps succeed the offer is done.
    installation::setupPaths();
    EXPECT_EQ(run(), Version3ImportResult::Done);
    EXPECT_TRUE(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).toBool());
    EXPECT_EQ(test::fileBytes(home.path("data/fishdb_ge.kvd")), QByteArray(4096, 'o'));
}

// A version 3 file as the loader recognises it: a length, then the header.
QByteArray oldTankFile(const QByteArray &rest) {
    // The length prefix is 4, little-endian, which matches the four header bytes "KV45". The
    // header is followed by space padding and then the given rest.
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(4, bytes.data());
    return bytes + "KV45" + QByteArray(36, ' ') + rest;
}

TEST_F(SettingsImportTest, ConvertsOldAquariumsThroughTheLoaderIntoTheProgramFolder) {
    writeOld(QStringLiteral("korvane.ini"), "[Units]\r\n");
    writeOld(QStringLiteral("Becken.KVN"), oldTankFile("good"));
    writeOld(QStringLiteral("kaputt.kvn"), oldTankFile("bad"));
    writeOld(QStringLiteral("notes.txt"), "not an aquarium");
    // Stands in for the conversion: names the tank after the file's content.
    SetVersion3Converter([](TTank &tank, const QString &fileName) {
        const QByteArray bytes = test::fileBytes(fileName);
        if (bytes.endsWith("bad"))
            return false;
        tank.Name = QString::fromLatin1(bytes.right(4));
        return true;
    });
    const Version3ImportResult result = run(true);
    // The converter is cleared before the ASSERT, so a failed assertion cannot return early and
    // leave it installed.
    SetVersion3Converter({});
    ASSERT_EQ(result, Version3ImportResult::Done);

    TTank converted;
    // A converted file is written to the program folder under the old name prefixed with "KVN4-".
    ASSERT_EQ(converted.LoadFromFile(home.path("KVN4-Becken.KVN")), LoadResult::Loaded);
    EXPECT_EQ(converted.Name, QStringLiteral("good"));
    EXPECT_EQ(test::fileBytes(old("Becken.KVN")), oldTankFile("good")) << "old file untouched";
    // The failed file and the text file, which has no version-3 header, produce no converted file.
    EXPECT_FALSE(home.exists("KVN4-kaputt.kvn"));
    EXPECT_FALSE(home.exists("KVN4-notes.txt"));
    EXPECT_TRUE(log.contains(
        str("Die Datei \"Becken.KVN\" wurde konvertiert in \"KVN4-Becken.KVN\" umbenannt!")));
    EXPECT_TRUE(log.contains(
        str("FEHLER: Die alte Datei \"kaputt.kvn\" konnte nicht konvertiert werden!")));
}

TEST_F(SettingsImportTest, DecliningClearsTheOfferAndRemembersTheChoice) {
    {
        // DONE is set first, so the test can show that declining removes the key entirely.
        QSettings ini(ProgramIniFileName(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CONVERTOLDSETTINGS/DONE"), true);
    }
    for (const bool dontShow : {true, false}) {
        // Declining sets SHOW to the opposite of dontShow and removes DONE, in both passes of the
        // loop.
        DeclineVersion3Import(dontShow);
        EXPECT_EQ(programIni(QStringLiteral("CONVERTOLDSETTINGS/SHOW")).toBool(), !dontShow);
        EXPECT_FALSE(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).isValid());
    }
}

} // namespace
