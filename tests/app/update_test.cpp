#include "app/installation.h"
#include "app/processvalues.h"
#include "app/update.h"
#include "app/updateinstall.h"
#include "app/updatetestsupport.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <zip.h>

#include <memory>
#include <sys/stat.h>

using namespace korvane;
using Answer = UserDialogs::Answer;
using Outcome = update::UpdateCheck::Outcome;

using namespace korvane::test;

namespace {

// The files directly in a folder, sorted.
QStringList FilesIn(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString NextVersionLines(int majorDelta, int minorDelta, int releaseDelta) {
    const auto v = update::RunningVersion();
    return QStringLiteral("Version1=%1\r\nVersion2=%2\r\nVersion3=%3\r\n")
        .arg(v.major + majorDelta)
        .arg(v.minor + minorDelta)
        .arg(v.release + releaseDelta);
}

// A temporary installation with a test key in place of the built-in one.
class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        m_key = NewKey();
        test::writeFileBytes(m_keyDir.filePath(QStringLiteral("key.pem")), PublicPem(m_key.get()));
        qputenv(update::KeyEnvironmentVariable,
                QFile::encodeName(m_keyDir.filePath(QStringLiteral("key.pem"))));
        update::PendingUpdateFile().clear();
        // Files the installation holds before any download.
        m_installation.writeFile(QStringLiteral("korvane4"), "the program");
        m_installation.writeFile(QStringLiteral("data/korvane.cfg"), "settings");
    }
    void TearDown() override { qunsetenv(update::KeyEnvironmentVariable); }

    QString folder() const { return processValues().ProgramFolder; }

    test::TempInstallation m_installation;
    QTemporaryDir m_keyDir;
    Key m_key;
};

TEST(UpdateVersionRule, OffersOnlyALaterReleaseOfTheSameMajorVersion) {
    struct Case {
        update::Version offered, running;
        bool offeredExpected;
        const char *offeredText;
    };
    const Case cases[] = {
        {{4, 1, 9}, {4, 1, 8}, true, "4.19"},  {{4, 1, 8}, {4, 1, 8}, false, "4.18"},
        {{5, 0, 0}, {4, 1, 8}, false, "5.00"}, {{4, 2, 0}, {4, 1, 5}, false, "4.20"},
        {{4, 1, 6}, {4, 1, 5}, true, "4.16"},  {{4, 2, 9}, {4, 1, 5}, true, "4.29"},
        {{4, 0, 9}, {4, 1, 5}, false, "4.09"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(update::IsOffered(c.offered, c.running), c.offeredExpected) << c.offeredText;
        EXPECT_EQ(update::VersionText(c.offered), QLatin1String(c.offeredText));
    }
}

TEST(UpdateVersionFile, ReadsNamesWithoutCaseAndSplitsAtTheFirstEqualSign) {
    const update::VersionFile file("version1=4\r\nURL=http://h/x?a=b\nSIZE= 12 \r\nnoise\n");
    EXPECT_EQ(file.value(QStringLiteral("Version1")), QStringLiteral("4"));
    EXPECT_EQ(file.value(QStringLiteral("url")), QStringLiteral("http://h/x?a=b"));
    EXPECT_EQ(file.value(QStringLiteral("Size")), QStringLiteral(" 12 "));
    EXPECT_EQ(file.value(QStringLiteral("File")), QString());
    EXPECT_TRUE(update::VersionFile("").isEmpty());
}

TEST(UpdateInstallerName, KeepsThePlainNameAndRefusesNamesOfTheInstallation) {
    const std::pair<const char *, const char *> cases[] = {
        {"korvane-4.0.1.kvnupd", "korvane-4.0.1.kvnupd"},
        {"download/setup/korvane-4.0.1.kvnupd", "korvane-4.0.1.kvnupd"},
        {"C:\\setup\\k401.kvnupd", "k401.kvnupd"},
        {"../../k401.kvnupd", "k401.kvnupd"},
        {"korvane4", ""},
        {"korvane4-cli", ""},
        {"data/korvane.cfg", ""},
        {"korvane.kvnupd/", ""},
        {".kvnupd", ""},
        {".hidden.kvnupd", ""},
        {"with blank.kvnupd", ""},
        {"", ""},
    };
    for (const auto &[file, expected] : cases)
        EXPECT_EQ(update::CheckedInstallerName(QString::fromUtf8(file)),
                  QString::fromUtf8(expected))
            << file;
}

// One check against the local server: what was shown, what became of the
// download, and that nothing else appeared in the installation folder.
TEST_F(UpdateTest, CheckAgainstLocalServer) {
    const QByteArray installer = ZipOf({{"template/de/neu.htm", "<p>neu</p>"}});
    const QByteArray goodSig = Sign(m_key.get(), installer).toBase64();
    const Key otherKey = NewKey();
    const QByteArray tampered = QByteArray(installer).replace("neu", "alt");
    const QString size = QString::number(installer.size());
    const QString offered = NextVersionLines(0, 0, 1);
    const QString offeredText =
        update::VersionText({update::RunningVersion().major, update::RunningVersion().minor,
                             update::RunningVersion().release + 1});
    const QString newest =
        QStringLiteral("Diese Version ist die aktuellste, es wird nichts installiert.");
    const QString loadError = QStringLiteral("Fehler beim laden der Updatedatei.");
    const QString sizeError =
        QStringLiteral("Fehler beim laden der Updatedatei, Dateigröße ist nicht korrekt.");
    const QString badFile = QStringLiteral("Fehler: Die geladene Versionsdatei ist nicht korrekt");
    const QString question =
        QStringLiteral("Es ist eine neue Version (%1) erhältlich. Soll diese installiert werden?")
            .arg(offeredText);
    const QString loaded = QStringLiteral(
        "Das Update wurde geladen und wird nach Beenden von Korvane automatisch ausgeführt.\r\n"
        "Soll Korvane jetzt sofort beendet werden um das Update zu installieren?\r\n"
        "(Klicken Sie auf [NEIN] um Korvane später zu beenden)");

    struct Case {
        const char *name;
        QString versionFile;
        QByteArray served; // installer bytes the server hands out
        bool serverDown = false;
        QList<Answer> answers;
        Outcome outcome;
        QStringList texts;
        QString pending; // expected pending installer, empty for none
    };
    const auto lines = [&](const QString &extra) { return offered + extra; };
    const Case cases[] = {
        {"same version",
         NextVersionLines(0, 0, 0) + "Size=1\r\n",
         installer,
         false,
         {},
         Outcome::NotOffered,
         {newest},
         {}},
        {"next major",
         NextVersionLines(1, 0, 1) + "Size=1\r\n",
         installer,
         false,
         {},
         Outcome::NotOffered,
         {newest},
         {}},
        {"offered and verified",
         lines("Size=" + size +
               "\r\nURL=SERVER/files/k.kvnupd\r\nFile=setup/k.kvnupd\r\n"
               "Signature=" +
               goodSig + "\r\n"),
         installer,
         false,
         {Answer::Yes, Answer::No},
         Outcome::Pending,
         {question, loaded},
         QStringLiteral("k.kvnupd")},
        {"declined",
         lines("Size=" + size +
               "\r\nURL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + goodSig),
         installer,
         false,
         {Answer::No},
         Outcome::Declined,
         {question},
         {}},
        {"size mismatch",
         lines("Size=" + QString::number(installer.size() + 1) +
               "\r\nURL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + goodSig),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, sizeError},
         {}},
        {"larger than announced",
         lines("Size=" + QString::number(installer.size() - 1) +
               "\r\nURL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + goodSig),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, sizeError},
         {}},
        {"tampered file",
         lines("Size=" + size +
               "\r\nURL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + goodSig),
         tampered,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, loadError},
         {}},
        {"signed by another key",
         lines("Size=" + size + "\r\nURL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" +
               Sign(otherKey.get(), installer).toBase64()),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, loadError},
         {}},
        {"no signature",
         lines("Size=" + size + "\r\nURL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\n"),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, loadError},
         {}},
        {"without size",
         lines("URL=SERVER/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + goodSig),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {badFile, question, sizeError},
         {}},
        {"installer missing on the server",
         lines("Size=" + size +
               "\r\nURL=SERVER/files/gone.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + goodSig),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, badFile},
         {}},
        {"name of the program",
         lines("Size=" + size +
               "\r\nURL=SERVER/files/k.kvnupd\r\nFile=korvane4\r\nSignature=" + goodSig),
         installer,
         false,
         {Answer::Yes},
         Outcome::LoadFailed,
         {question, loadError},
         {}},
        {"version not a number",
         "Version1=vier\r\nVersion2=0\r\nVersion3=9\r\nSize=1\r\n",
         installer,
         false,
         {},
         Outcome::BadFile,
         {badFile},
         {}},
        {"empty reply", "", installer, false, {}, Outcome::NoReply, {}, {}},
        {"no version file",
         offered + QString(70000, QLatin1Char('x')),
         installer,
         false,
         {},
         Outcome::NoReply,
         {QStringLiteral("Verbindungsfehler, konnte keine Updatedaten laden")},
         {}},
        {"server down",
         "",
         installer,
         true,
         {},
         Outcome::NoReply,
         {QStringLiteral("Verbindungsfehler, konnte keine Updatedaten laden")},
         {}},
    };
    const QStringList before = FilesIn(folder());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        update::PendingUpdateFile().clear();
        LocalHttpServer server;
        QString versionFile = c.versionFile;
        server.serve(QStringLiteral("/download/kvn4upd.txt"),
                     versionFile.replace(QStringLiteral("SERVER"), server.address()).toLatin1());
        server.serve(QStringLiteral("/files/k.kvnupd"), c.served);
        test::FakeUserDialogs dialogs;
        for (Answer a : c.answers)
            dialogs.answerNext(a);
        update::UpdateCheck check;
        check.setServer(c.serverDown ? DeadServer() : server.address());
        QStringList log;
        QObject::connect(&check, &update::UpdateCheck::logLine,
                         [&log](const QString &line) { log << line; });
        EXPECT_EQ(check.run(), c.outcome);
        EXPECT_EQ(dialogs.texts(), c.texts);
        EXPECT_EQ(check.pendingFile(), c.pending);
        EXPECT_EQ(update::PendingUpdateFile(), c.pending);
        EXPECT_FALSE(check.quitRequested());
        // The program and the keeper's data are untouched; a refused
        // download leaves nothing behind, not even its temporary file.
        EXPECT_EQ(test::fileBytes(folder() + "korvane4"), QByteArray("the program"));
        EXPECT_EQ(test::fileBytes(folder() + "data/korvane.cfg"), QByteArray("settings"));
        if (c.pending.isEmpty()) {
            EXPECT_EQ(FilesIn(folder()), before);
        } else {
            EXPECT_EQ(test::fileBytes(folder() + c.pending), installer);
            EXPECT_TRUE(update::VerifyInstaller(c.pending));
            EXPECT_TRUE(log.contains(QStringLiteral("Verbunden mit 127.0.0.1")));
            EXPECT_TRUE(log.contains(QStringLiteral("Lade %1 Bytes..").arg(installer.size())));
            EXPECT_EQ(log.count(QStringLiteral("Datei geladen")), 2);
            EXPECT_EQ(log.last(), QStringLiteral("Verbindung getrennt"));
            QFile::remove(folder() + c.pending);
            QFile::remove(folder() + c.pending + ".sig");
        }
    }
}

// The pending installer is checked once more before it is handed over: a
// file changed after the download is deleted and reported.
TEST_F(UpdateTest, PendingInstallerChangedOnDiskIsDeletedBeforeItRuns) {
    const QByteArray installer = ZipOf({{"neu.txt", "neu"}});
    test::writeFileBytes(folder() + "k.kvnupd", installer);
    test::writeFileBytes(folder() + "k.kvnupd.sig", Sign(m_key.get(), installer).toBase64());
    EXPECT_TRUE(update::VerifyInstaller(QStringLiteral("k.kvnupd")));

    test::writeFileBytes(folder() + "k.kvnupd", QByteArray(installer).replace("neu", "bös"));
    update::PendingUpdateFile() = QStringLiteral("k.kvnupd");
    test::FakeUserDialogs dialogs;
    update::RunPendingUpdate();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Fehler beim laden der Updatedatei.")});
    EXPECT_FALSE(QFile::exists(folder() + "k.kvnupd"));
    EXPECT_FALSE(QFile::exists(folder() + "k.kvnupd.sig"));
    EXPECT_TRUE(update::PendingUpdateFile().isEmpty());
}

// The installer archive writes only plain files of the installation.
TEST_F(UpdateTest, UnpackWritesOnlyInsideTheInstallationAndSparesTheKeepersData) {
    QTemporaryDir outside;
    const QString escape = QDir(folder()).relativeFilePath(outside.filePath(QStringLiteral("x")));
    const QByteArray escapeName = escape.toUtf8();
    const QByteArray archive = ZipOf({
        {"korvane4", "new program", S_IFREG | 0755},
        {"template/de/neu.htm", "<p>neu</p>"},
        {"reports/", {}},
        {"../x", "out"},
        {escapeName.constData(), "out"},
        {"/etc/korvane-x", "out"},
        {"link", "/etc/passwd", S_IFLNK | 0777},
        {"data/korvane.cfg", "replaced"},
        {"template/./de/y.htm", "dot"},
        {"other.kvnupd", "nested"},
    });
    test::writeFileBytes(folder() + "k.kvnupd", archive);
    const auto result = update::UnpackInstaller(folder() + "k.kvnupd", folder());
    EXPECT_TRUE(result.ok()) << result.failures.join(',').toStdString();
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(result.skipped.size(), 7) << result.skipped.join('\n').toStdString();
    EXPECT_EQ(test::fileBytes(folder() + "korvane4"), QByteArray("new program"));
    EXPECT_TRUE(QFileInfo(folder() + "korvane4").isExecutable());
    EXPECT_EQ(test::fileBytes(folder() + "template/de/neu.htm"), QByteArray("<p>neu</p>"));
    EXPECT_TRUE(QFileInfo(folder() + "reports").isDir());
    EXPECT_EQ(test::fileBytes(folder() + "data/korvane.cfg"), QByteArray("settings"));
    EXPECT_FALSE(QFileInfo::exists(folder() + "link"));
    EXPECT_FALSE(QFileInfo(folder() + "link").isSymLink());
    EXPECT_FALSE(QFile::exists(outside.filePath(QStringLiteral("x"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/etc/korvane-x")));
    EXPECT_FALSE(QFile::exists(folder() + "template/de/y.htm"));
    EXPECT_FALSE(QFile::exists(folder() + "other.kvnupd"));

    EXPECT_FALSE(update::UnpackInstaller(folder() + "missing.kvnupd", folder()).ok());
}

// The command line runs the check without questions, and its installing
// helper unpacks the verified download.
TEST_F(UpdateTest, CommandLineChecksLoadsAndInstalls) {
    const QByteArray installer = ZipOf({{"template/de/neu.htm", "<p>neu</p>"}});
    LocalHttpServer server;
    const auto versionFile = [&](const QByteArray &signature) {
        return (NextVersionLines(0, 0, 1) + "Size=" + QString::number(installer.size()) +
                "\r\nURL=" + server.address() +
                "/files/k.kvnupd\r\nFile=k.kvnupd\r\nSignature=" + signature)
            .toLatin1();
    };
    server.serve(QStringLiteral("/files/k.kvnupd"), installer);

    const auto runCli = [&](const QStringList &args) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANE_HOME"), folder());
        env.remove(QStringLiteral("DISPLAY"));
        cli.setProcessEnvironment(env);
        QEventLoop loop;
        QObject::connect(&cli, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&cli, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        // The server answers from this loop while the command runs.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        loop.exec();
        EXPECT_EQ(cli.state(), QProcess::NotRunning);
        return std::tuple{cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()),
                          QString::fromUtf8(cli.readAllStandardError())};
    };
    const QStringList check = {QStringLiteral("update-check"), QStringLiteral("--server"),
                               server.address()};

    server.serve(QStringLiteral("/download/kvn4upd.txt"),
                 versionFile(Sign(m_key.get(), "something else").toBase64()));
    auto [code, out, err] = runCli(check);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, QStringLiteral("Fehler beim laden der Updatedatei.\n"));
    EXPECT_FALSE(QFile::exists(folder() + "k.kvnupd"));

    server.serve(QStringLiteral("/download/kvn4upd.txt"),
                 versionFile(Sign(m_key.get(), installer).toBase64()));
    std::tie(code, out, err) = runCli(check);
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("Das Update wurde geladen und wird nach Beenden von Korvane "
                                  "automatisch ausgeführt.\nDatei\t%1k.kvnupd\n")
                       .arg(folder()));
    EXPECT_TRUE(update::VerifyInstaller(QStringLiteral("k.kvnupd")));

    std::tie(code, out, err) =
        runCli({QStringLiteral("install-update"), QStringLiteral("k.kvnupd")});
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("installiert\t1\n"));
    EXPECT_EQ(test::fileBytes(folder() + "template/de/neu.htm"), QByteArray("<p>neu</p>"));
    EXPECT_FALSE(QFile::exists(folder() + "k.kvnupd"));
    EXPECT_FALSE(QFile::exists(folder() + "k.kvnupd.sig"));

    server.serve(QStringLiteral("/download/kvn4upd.txt"), NextVersionLines(0, 0, 0).toLatin1());
    std::tie(code, out, err) = runCli(check);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out,
              QStringLiteral("Diese Version ist die aktuellste, es wird nichts installiert.\n"));

    std::tie(code, out, err) = runCli({QStringLiteral("update-check"), QStringLiteral("--server")});
    EXPECT_EQ(code, 2);
    std::tie(code, out, err) =
        runCli({QStringLiteral("update-check"), QStringLiteral("--server"), DeadServer()});
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, QStringLiteral("Verbindungsfehler, konnte keine Updatedaten laden\n"));
}

} // namespace
