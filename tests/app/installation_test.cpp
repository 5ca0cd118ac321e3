/*
 * Tests the installation routines: the write-access probe and the registry value it records, and
 * how setupPaths fills the process values from the installation folder and the language packs.
 * They also cover moving a leftover ini file, the single-instance lock and the interface language.
 * Each case builds its own temporary installation and then checks processValues(), the registry or
 * the files on disk.
 */
#include "app/installation.h"

#include "app/processvalues.h"
#include "platform/instancelock.h"
#include "platform/registry.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace korvane;

namespace {

QByteArray fixture(const char *name) {
    // If the fixture cannot be opened, the test is marked failed and the function returns empty
    // bytes.
    QFile f(QStringLiteral(KORVANE_TEST_FIXTURES "/app/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

} // namespace

TEST(WriteAccessTest, WritesTheTestFileAndTheMachineKey) {
    test::TempInstallation installation;
    // The probe removes its test file afterwards and records the value 1 under the machine root.
    // That root is stored in registry-machine.ini inside the installation.
    ASSERT_TRUE(installation::writeAccessTest());
    EXPECT_FALSE(installation.exists(QStringLiteral("data/acctest.txt")));
    platform::Registry machine(platform::Registry::Root::LocalMachine);
    ASSERT_TRUE(
        machine.openKey(QStringLiteral("\\Software\\Korvane Software\\Korvane4\\Acctest"), false));
    EXPECT_EQ(machine.readInteger(QStringLiteral("acctest")), 1);
    EXPECT_TRUE(installation.exists(QStringLiteral("registry-machine.ini")));
}

// A later start finds the value recorded and leaves the registry's file as
// it is (not even replaced by the same bytes); a file without the value gets
// it again.
TEST(WriteAccessTest, LaterStartsLeaveTheRecordedValueAlone) {
    test::TempInstallation installation;
    const QString file = installation.path(QStringLiteral("registry-machine.ini"));
    // Returns 0 when stat fails. An unchanged inode shows the file was not replaced, even by a
    // copy with the same bytes.
    const auto inode = [&file] {
        struct stat info {};
        return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    ASSERT_TRUE(installation::writeAccessTest());
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));
    ASSERT_TRUE(installation::writeAccessTest());
    EXPECT_EQ(inode(), first);

    platform::Registry machine(platform::Registry::Root::LocalMachine);
    ASSERT_TRUE(
        machine.openKey(QStringLiteral("\\Software\\Korvane Software\\Korvane4\\Acctest"), false));
    // A value other than 1 counts as missing, so the next probe writes 1 again.
    ASSERT_TRUE(machine.writeInteger(QStringLiteral("acctest"), 7));
    ASSERT_TRUE(installation::writeAccessTest());
    EXPECT_EQ(machine.readInteger(QStringLiteral("acctest")), 1);
}

TEST(WriteAccessTest, FailsWhenTheInstallationCannotBeWritten) {
    struct Case {
        const char *what;
        void (*spoil)(const test::TempInstallation &);
        // Cases marked true are skipped when running as root.
        bool byPermissions = false; // the super-user is not stopped by them
    };
    const Case cases[] = {
        {"no data folder",
         [](const test::TempInstallation &i) {
             QDir(i.path(QStringLiteral("data"))).removeRecursively();
         }},
        {"test file cannot be created",
         [](const test::TempInstallation &i) {
             // A folder in place of the test file makes its creation fail.
             QDir().mkpath(i.path(QStringLiteral("data/acctest.txt/x")));
         }},
        {"registry key cannot be created",
         [](const test::TempInstallation &i) {
             QDir().mkpath(i.path(QStringLiteral("registry-machine.ini")));
         }},
        {"read-only data folder",
         [](const test::TempInstallation &i) {
             QFile::setPermissions(i.path(QStringLiteral("data")),
                                   QFile::ReadOwner | QFile::ExeOwner);
         },
         true},
        {"read-only registry with the value recorded",
         [](const test::TempInstallation &i) {
             // Even with the value already recorded, the probe fails when the registry file cannot
             // be written.
             ASSERT_TRUE(installation::writeAccessTest());
             QFile::setPermissions(i.path(QStringLiteral("registry-machine.ini")),
                                   QFile::ReadOwner);
         },
         true},
    };
    for (const auto &c : cases) {
        // Permissions do not stop the super-user; the other cases cover
        // a folder that refuses the file then.
        if (c.byPermissions && geteuid() == 0)
            continue;
        test::TempInstallation installation;
        c.spoil(installation);
        EXPECT_FALSE(installation::writeAccessTest()) << c.what;
        // Write permission is restored so the temporary installation can be deleted.
        QFile::setPermissions(installation.path(QStringLiteral("data")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST(SetupPaths, FillsTheFoldersOfTheInstallation) {
    test::TempInstallation installation;
    // With no language pack, German is used: Language 0 and template/de/.
    installation::setupPaths();
    const ProcessValues &v = processValues();
    const QString root = installation.folder();
    EXPECT_EQ(v.ProgramFolder, root);
    EXPECT_EQ(v.DataFolder, root + "data/");
    EXPECT_EQ(v.IniFolder, root + "data/");
    EXPECT_EQ(v.TemplateFolder, root + "template/de/");
    EXPECT_EQ(v.FishImageFolder, root + "fishimg/");
    EXPECT_EQ(v.PlantImageFolder, root + "plantimg/");
    EXPECT_EQ(v.InvertImageFolder, root + "invertimg/");
    EXPECT_EQ(v.SettingsFileName, root + "data/korvane.cfg");
    EXPECT_EQ(v.ScheduleFileName, root + "data/schedule.cfg");
    EXPECT_EQ(v.Language, 0);
    EXPECT_EQ(v.MeasurementKindNames,
              (QStringList{"PH", "TEMP", "KH", "GH", "Leitwert", "Dichte", "Sauerstoff",
                           "FE (Eisen)", "NO2 (Nitrit)", "NO3 (Nitrat)", "PO4 (Phosphat)",
                           "NH4 (Ammonium)", "CU (Kupfer)", "CO2", "LICHT", "Sonstige"}));
}

TEST(SetupPaths, LanguagePacksChooseTheLanguage) {
    struct Case {
        const char *what;
        // A null array means the file is not written. An empty one writes an empty file, which
        // still selects the language.
        QByteArray english; // content of korvane4.EN, null: absent
        QByteArray italian;
        int language;
        const char *templates;
        QString conductivity;
        QString other;
    };
    const QByteArray en = fixture("korvane4.EN");
    const QByteArray it = fixture("korvane4.IT");
    // When both packs exist, Italian wins. A broken or empty pack selects its language but
    // translates nothing. The last case shows that no translation from an earlier case remains
    // installed.
    const Case cases[] = {
        {"none", {}, {}, 0, "template/de/", "Leitwert", "Sonstige"},
        {"English", en, {}, 1, "template/en/", "Conductivity", "Other"},
        {"Italian", {}, it, 2, "template/it/", QStringLiteral("Conducibilità"), "Altro"},
        {"both", en, it, 2, "template/it/", QStringLiteral("Conducibilità"), "Altro"},
        {"broken English pack", "not a translation", {}, 1, "template/en/", "Leitwert", "Sonstige"},
        {"empty Italian pack", en, "", 2, "template/it/", "Leitwert", "Sonstige"},
        {"none again", {}, {}, 0, "template/de/", "Leitwert", "Sonstige"},
    };
    for (const auto &c : cases) {
        test::TempInstallation installation;
        if (!c.english.isNull())
            installation.writeFile(QStringLiteral("korvane4.EN"), c.english);
        if (!c.italian.isNull())
            installation.writeFile(QStringLiteral("korvane4.IT"), c.italian);
        installation::setupPaths();
        const ProcessValues &v = processValues();
        EXPECT_EQ(v.Language, c.language) << c.what;
        EXPECT_EQ(v.TemplateFolder, installation.folder() + c.templates) << c.what;
        ASSERT_EQ(v.MeasurementKindNames.size(), 16) << c.what;
        EXPECT_EQ(v.MeasurementKindNames[4], c.conductivity) << c.what;
        EXPECT_EQ(v.MeasurementKindNames[15], c.other) << c.what;
        EXPECT_EQ(v.MeasurementKindNames[0], "PH") << c.what; // untranslated text stays
        // The pack translates every text of the program, not only these names.
        EXPECT_EQ(QCoreApplication::translate("Korvane", "Sonstige"), c.other) << c.what;
    }
}

TEST(SetupPaths, MovesAnIniFileLeftInTheProgramFolder) {
    struct Case {
        const char *what;
        QByteArray inProgram; // null: absent
        QByteArray inData;
        bool removeDataFolder;
        bool iniInData; // expected IniFolder
        QByteArray programAfter;
        QByteArray dataAfter;
    };
    // An ini file is moved only when the data folder lacks one. If the data folder is missing, the
    // file stays and IniFolder becomes the program folder.
    const Case cases[] = {
        {"only in the program folder",
         "[Mainform]\nTop=10\n",
         {},
         false,
         true,
         {},
         "[Mainform]\nTop=10\n"},
        {"in both folders", "[old]\n", "[new]\n", false, true, "[old]\n", "[new]\n"},
        {"only in the data folder", {}, "[new]\n", false, true, {}, "[new]\n"},
        {"nowhere", {}, {}, false, true, {}, {}},
        {"data folder missing", "[old]\n", {}, true, false, "[old]\n", {}},
    };
    for (const auto &c : cases) {
        test::TempInstallation installation;
        const QString program = installation.path(QStringLiteral("korvane.ini"));
        const QString data = installation.path(QStringLiteral("data/korvane.ini"));
        if (!c.inProgram.isNull())
            installation.writeFile(QStringLiteral("korvane.ini"), c.inProgram);
        if (!c.inData.isNull())
            installation.writeFile(QStringLiteral("data/korvane.ini"), c.inData);
        if (c.removeDataFolder)
            QDir(installation.path(QStringLiteral("data"))).removeRecursively();
        installation::setupPaths();
        EXPECT_EQ(processValues().IniFolder, installation.folder() + (c.iniInData ? "data/" : ""))
            << c.what;
        EXPECT_EQ(QFileInfo::exists(program), !c.programAfter.isNull()) << c.what;
        EXPECT_EQ(QFileInfo::exists(data), !c.dataAfter.isNull()) << c.what;
        EXPECT_EQ(test::fileBytes(program), c.programAfter) << c.what;
        EXPECT_EQ(test::fileBytes(data), c.dataAfter) << c.what;
    }
}

TEST(InstanceLockOfTheProgram, SecondInstanceIsRefusedUntilReleased) {
    ASSERT_TRUE(installation::takeInstanceLock());
    // Taking the lock again in the same process succeeds, while a separate lock object is refused
    // until the lock is released.
    EXPECT_TRUE(installation::takeInstanceLock());
    platform::InstanceLock secondInstance(QString::fromLatin1(installation::instanceLockName));
    EXPECT_FALSE(secondInstance.tryLock());
    installation::releaseInstanceLock();
    EXPECT_TRUE(secondInstance.tryLock());
    // While another holder has the lock, taking it fails, and it succeeds again after that holder
    // unlocks.
    EXPECT_FALSE(installation::takeInstanceLock());
    secondInstance.unlock();
    EXPECT_TRUE(installation::takeInstanceLock());
    installation::releaseInstanceLock();
}

TEST(InterfaceLanguage, LocaleAndQtsOwnDialogsFollowTheLanguage) {
    // The default locale is saved here and set back at the end, because each case changes it.
    const QLocale previous;
    struct Case {
        const char *pack; // nullptr: German, no pack
        QLocale system;
        const char *locale;
        const char *lookIn; // Qt's file dialog label in that language
    };
    // Without a pack, de_DE is used unless the system locale is already German, as with de_AT. The
    // Italian pack gives it_IT and Qt's own texts in Italian, even when the pack is not a real
    // translation.
    const Case cases[] = {
        {nullptr, QLocale::c(), "de_DE", "Suchen in:"},
        {nullptr, QLocale(QStringLiteral("en_US")), "de_DE", "Suchen in:"},
        {nullptr, QLocale(QStringLiteral("de_AT")), "de_AT", "Suchen in:"},
        {"korvane4.IT", QLocale::c(), "it_IT", "Cerca in:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        test::TempInstallation installation;
        if (c.pack)
            installation.writeFile(QString::fromLatin1(c.pack), "not a real pack");
        installation::setupPaths();
        EXPECT_TRUE(installation::applyInterfaceLanguage(c.system));
        EXPECT_EQ(QLocale().name(), QString::fromLatin1(c.locale));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  QString::fromUtf8(c.lookIn));
    }
    QLocale::setDefault(previous);
}
