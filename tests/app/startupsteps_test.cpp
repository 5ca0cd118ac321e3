#include "app/installation.h"
#include "app/processvalues.h"
#include "app/startupsteps.h"
#include "platform/registry.h"
#include "species/encyclopedia.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korvane;
using platform::Registry;

namespace {

class StartupStepsTest : public ::testing::Test {
protected:
    void SetUp() override { installation::setupPaths(); }

    void setIni(const QString &key, const QVariant &value) {
        QSettings ini(processValues().IniFolder + QStringLiteral("korvane.ini"),
                      QSettings::IniFormat);
        ini.setValue(key, value);
    }

    test::TempInstallation home;
};

TEST_F(StartupStepsTest, InstallDirIsTheProgramFolderWithoutTrailingSlash) {
    ASSERT_TRUE(recordInstallDir());
    Registry registry(Registry::Root::LocalMachine);
    ASSERT_TRUE(registry.openKey(QStringLiteral("\\SOFTWARE\\Korvane Software\\Korvane4"), false));
    QString expected = processValues().ProgramFolder;
    expected.chop(1);
    EXPECT_EQ(registry.readString(QStringLiteral("installdir")), expected);
}

TEST_F(StartupStepsTest, InstallDirOfAMovedInstallationIsReplaced) {
    Registry registry(Registry::Root::LocalMachine);
    ASSERT_TRUE(registry.openKey(QStringLiteral("\\SOFTWARE\\Korvane Software\\Korvane4"), true));
    ASSERT_TRUE(registry.writeString(QStringLiteral("InstallDir"), QStringLiteral("/opt/alt")));
    ASSERT_TRUE(recordInstallDir());
    QString expected = processValues().ProgramFolder;
    expected.chop(1);
    EXPECT_EQ(registry.readString(QStringLiteral("installdir")), expected);
    // Recorded already: the next start leaves it so.
    ASSERT_TRUE(recordInstallDir());
    EXPECT_EQ(registry.readString(QStringLiteral("InstallDir")), expected);
}

TEST_F(StartupStepsTest, VersionThreeOfferNeedsTheOldInstallationAndAnOpenOffer) {
    QTemporaryDir old;
    Registry registry(Registry::Root::LocalMachine);
    ASSERT_TRUE(registry.openKey(
        QStringLiteral("\\software\\korvane software\\korvane3\\installdir"), true));
    ASSERT_TRUE(registry.writeString(QString(), old.path()));
    const QString folder = old.path() + QLatin1Char('/');

    EXPECT_EQ(versionThreeFolder(), folder);
    EXPECT_EQ(versionThreeFolderToOffer(), QString()) << "no korvane.ini in the old folder";

    QFile(folder + QStringLiteral("korvane.ini")).open(QIODevice::WriteOnly);
    EXPECT_EQ(versionThreeFolderToOffer(), folder);

    setIni(QStringLiteral("CONVERTOLDSETTINGS/DONE"), true);
    EXPECT_EQ(versionThreeFolderToOffer(), QString());
    setIni(QStringLiteral("CONVERTOLDSETTINGS/DONE"), false);
    setIni(QStringLiteral("CONVERTOLDSETTINGS/SHOW"), false);
    EXPECT_EQ(versionThreeFolderToOffer(), QString());
}

class EncyclopediaTest : public StartupStepsTest {
protected:
    void installEncyclopedia() {
        Registry registry(Registry::Root::CurrentUser);
        ASSERT_TRUE(registry.openKey(
            QStringLiteral("\\Software\\Echte Software\\SETUP\\Zierfischlexikon"), true));
        ASSERT_TRUE(registry.writeString(QStringLiteral("Bildverzeichnis"), m_cd.path()));
        ASSERT_TRUE(registry.writeString(QStringLiteral("Installationsverzeichnis"), m_cd.path()));
        home.writeFile(QStringLiteral("data/aqf2.upd"), "update");
        home.writeFile(QStringLiteral("data/aqi2.upd"), "update");
        const QString root = m_cd.path();
        writeAt(root + QStringLiteral("/packages/zierfischlexikon/pages/art.htm.html"));
        writeAt(root + QStringLiteral("/Zierfischlexikon/large/A1.jpg"));
    }
    void TearDown() override {
        Registry(Registry::Root::CurrentUser)
            .deleteKey(QStringLiteral("\\Software\\Echte Software"));
    }
    static void writeAt(const QString &path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile(path).open(QIODevice::WriteOnly);
    }
    QTemporaryDir m_cd;
};

TEST_F(EncyclopediaTest, FoldersComeFromTheRegistry) {
    EXPECT_EQ(encyclopediaFolders().Pictures, QString());
    installEncyclopedia();
    const auto folders = encyclopediaFolders();
    EXPECT_EQ(folders.Pictures, m_cd.path() + QStringLiteral("/Zierfischlexikon/large/"));
    EXPECT_EQ(folders.Pages, m_cd.path() + QStringLiteral("/packages/zierfischlexikon/pages/"));
}

TEST_F(EncyclopediaTest, DecliningForGoodRenamesTheUpdateFiles) {
    test::FakeUserDialogs dialogs;
    EXPECT_FALSE(offerEncyclopediaMerge()) << "nothing installed, nothing asked";

    installEncyclopedia();
    dialogs.answerNext(UserDialogs::Answer::No);
    dialogs.answerNext(UserDialogs::Answer::No);
    EXPECT_TRUE(offerEncyclopediaMerge());
    EXPECT_TRUE(home.exists(QStringLiteral("data/aqf2.upd")));

    dialogs.answerNext(UserDialogs::Answer::No);
    dialogs.answerNext(UserDialogs::Answer::Yes);
    EXPECT_TRUE(offerEncyclopediaMerge());
    EXPECT_FALSE(home.exists(QStringLiteral("data/aqf2.upd")));
    EXPECT_TRUE(home.exists(QStringLiteral("data/IMP_aqf2.upd")));
    EXPECT_TRUE(home.exists(QStringLiteral("data/IMP_aqi2.upd")));
    EXPECT_TRUE(dialogs.texts().first().startsWith(
        QStringLiteral("Eine installierte Aqualex2-CDROM wurde gefunden!\r\n")));

    // Declined for good: never asked again.
    EXPECT_FALSE(offerEncyclopediaMerge());
}

} // namespace
