/*
 * Tests the backup and restore routines against a temporary installation and a separate temporary
 * folder that holds the search folder and the archives. The fixture resets the global paths,
 * settings and schedule for each test. It lists one search folder plus the program folder in the
 * settings and saves them to the installation's settings file. Archives are built or read with
 * libzip helpers, and folders are compared as maps from relative name to bytes. A recording
 * monitor keeps each log line of a run. The last test runs the command-line program as a child
 * process, choosing the installation through an environment variable.
 */
#include "app/backup.h"
#include "app/installation.h"
#include "app/processvalues.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "settings/settingsnotifier.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace korvane {
namespace {

using test::fileBytes;

// Keeps every logged line in order, so a test can check the first line, the last line or whether a
// given line appeared.
struct RecordingMonitor final : backup::Monitor {
    QStringList lines;
    void logLine(const QString &line) override { lines << line; }
};

// One entry of a crafted archive; a link entry stores its target as bytes.
struct Entry {
    // Entry name as stored in the archive (UTF-8). Tests put "..", absolute forms and drive
    // letters here to see how restore handles such names.
    QString name;
    QByteArray bytes;
    // When set, the entry gets Unix external attributes that mark it as a symbolic link, and its
    // bytes act as the link target.
    bool link = false;
};

// Creates the zip at fileName, replacing any existing file. A failed gtest assertion only returns
// from this void helper, but the current test is still marked failed.
void writeZip(const QString &fileName, const QList<Entry> &entries) {
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const Entry &e : entries) {
        // The entries outlive zip_close(), which reads the bytes.
        zip_source_t *source = zip_source_buffer(archive, e.bytes.constData(),
                                                 static_cast<zip_uint64_t>(e.bytes.size()), 0);
        // The returned index addresses the new entry when the link attributes are set below. A
        // negative value means the add failed.
        const zip_int64_t index = zip_file_add(archive, e.name.toUtf8().constData(), source, 0);
        ASSERT_GE(index, 0) << e.name.toStdString();
        // Unix zip tools keep the file mode in the upper 16 bits of the external attributes, hence
        // S_IFLNK | 0777 shifted left by 16.
        if (e.link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    // The archive is only written to disk here, so the entry buffers must still be alive at this
    // point.
    ASSERT_EQ(zip_close(archive), 0);
}

// Names and contents of an archive's entries.
QMap<QString, QByteArray> readZip(const QString &fileName) {
    QMap<QString, QByteArray> result;
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    // A file that cannot be opened yields an empty map, so a missing archive shows up as "no
    // entries" instead of a crash.
    if (!archive)
        return result;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        // The buffer is sized from the uncompressed size, and zip_fread fills it. An entry whose
        // name repeats would replace the earlier one in the map.
        QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        result.insert(QString::fromUtf8(stat.name), bytes);
    }
    // Closes the archive without writing anything, because it was only read.
    zip_discard(archive);
    return result;
}

// Every file below a folder with its content (relative names).
QMap<QString, QByteArray> tree(const QString &folder) {
    QMap<QString, QByteArray> result;
    // Hidden and System include dot-files in the comparison. QDir::Files leaves out folders, so
    // empty folders never show up in a tree.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        result.insert(QDir(folder).relativeFilePath(file), fileBytes(file));
    }
    return result;
}

class Backup : public ::testing::Test {
protected:
    // The members, including the temporary installation, are built before SetUp runs. The paths,
    // settings and schedule are therefore set up again here so the global values describe this
    // installation.
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
        releaseAppSchedule();
        // The search folder lies two levels below the outside folder, and its name contains a
        // space.
        search = QDir(outside.path()).filePath(QStringLiteral("tanks/living room"));
        QDir().mkpath(search);
        // The program folder is listed too, in another spelling: its files
        // are not packed a second time.
        AppSettings().Paths = {search, home.folder() + QStringLiteral("./")};
        // Later tests expect the saved file to come back as data/korvane.cfg inside the archive.
        ASSERT_EQ(AppSettings().SaveToFile(processValues().SettingsFileName), SaveResult::Saved);
    }

    // Ends with a slash, so callers append file names directly, as in program() + "a.kvn".
    QString program() const { return home.folder(); }

    test::TempInstallation home;
    QTemporaryDir outside;
    QString search;
    // Records every dialog text that is shown and hands out the answers queued with answerNext.
    test::FakeUserDialogs dialogs;
};

TEST_F(Backup, PacksTheLayoutAndLeavesNoInnerArchive) {
    // Of these program-folder files, only a.kvn, B.KVN and korvane.ini are expected in the
    // archive. The dot-file, the text file and the file in data/sub are left out.
    home.writeFile(QStringLiteral("a.kvn"), "tank a");
    home.writeFile(QStringLiteral("B.KVN"), "tank b");
    home.writeFile(QStringLiteral("korvane.ini"), "[x]");
    home.writeFile(QStringLiteral(".hidden.kvn"), "hidden");
    home.writeFile(QStringLiteral("readme.txt"), "not data");
    home.writeFile(QStringLiteral("data/fishdb_ge.kvd"), "fish");
    home.writeFile(QStringLiteral("data/sub/deep.kvd"), "below data");
    // The extension matches regardless of case: c.kvn and D.Kvn are packed, photo.jpg is not.
    test::writeFileBytes(search + QStringLiteral("/c.kvn"), "tank c");
    test::writeFileBytes(search + QStringLiteral("/D.Kvn"), "tank d");
    test::writeFileBytes(search + QStringLiteral("/photo.jpg"), "no tank");
    // Left by an earlier run that failed: never packed.
    home.writeFile(QStringLiteral("CKVNFX99.ZIP"), "stale");
    home.writeFile(QStringLiteral("ekvnfx99.zip"), "stale");

    RecordingMonitor log;
    const QString archive = outside.filePath(QStringLiteral("Kvnback.zip"));
    ASSERT_EQ(backup::MakeBackup(archive, log), backup::BackupResult::Done);

    const auto entries = readZip(archive);
    // QMap sorts its keys by QString order, which puts upper case first, hence B.KVN before a.kvn.
    // The CKVNFX99.ZIP entry holds the inner archive built in this run; the checks below show it
    // does not hold the stale file.
    EXPECT_EQ(entries.keys(), (QStringList{"B.KVN", "CKVNFX99.ZIP", "a.kvn", "data/fishdb_ge.kvd",
                                           "data/korvane.cfg", "korvane.ini", "kvn4back.bak"}));
    // The marker entry is always empty.
    EXPECT_EQ(entries.value("kvn4back.bak"), QByteArray());
    EXPECT_EQ(entries.value("data/fishdb_ge.kvd"), "fish");

    // The inner archive is written to disk because readZip only takes file names.
    const QString innerCopy = outside.filePath(QStringLiteral("inner.zip"));
    test::writeFileBytes(innerCopy, entries.value("CKVNFX99.ZIP"));
    // Inner entries are named by the search folder's path without the leading slash. For example,
    // "/tmp/q/tanks/living room" becomes "tmp/q/tanks/living room/c.kvn".
    const QString below = QDir(QStringLiteral("/")).relativeFilePath(search);
    const auto inner = readZip(innerCopy);
    EXPECT_EQ(inner.keys(), (QStringList{below + "/D.Kvn", below + "/c.kvn"}));
    EXPECT_EQ(inner.value(below + "/c.kvn"), "tank c");

    // Both stale inner archives are gone after the run, while the marker file stays in the program
    // folder.
    EXPECT_FALSE(home.exists(QStringLiteral("CKVNFX99.ZIP")));
    EXPECT_FALSE(home.exists(QStringLiteral("ekvnfx99.zip")));
    EXPECT_TRUE(home.exists(QStringLiteral("kvn4back.bak")));
    // mid(0, 1) compares only the first line without breaking on an empty log.
    EXPECT_EQ(log.lines.mid(0, 1), QStringList{"Start backup: " + archive});
    EXPECT_TRUE(
        log.lines.contains("Adding aquariumfiles from " + QFileInfo(search).canonicalFilePath()));
    EXPECT_TRUE(log.lines.contains("to archive: CKVNFX99.ZIP"));
    EXPECT_EQ(log.lines.last(), "Datensicherung war erfolgreich");
    // Nothing but the archive beside it.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Kvnback.zip", "inner.zip"}));
}

TEST_F(Backup, AFailedBackupKeepsTheEarlierArchiveAndEndsWithAFailure) {
    const QString archive = outside.filePath(QStringLiteral("Kvnback.zip"));
    // An archive already at the target path must come through a failed run unchanged.
    test::writeFileBytes(archive, "earlier backup");
    // The marker cannot be written where a folder stands.
    QDir().mkpath(program() + QStringLiteral("kvn4back.bak"));

    RecordingMonitor log;
    EXPECT_EQ(backup::MakeBackup(archive, log), backup::BackupResult::Failed);
    EXPECT_EQ(fileBytes(archive), "earlier backup");
    // On failure, the whole log is printed to show which step failed.
    EXPECT_TRUE(log.lines.filter(QStringLiteral("Error:")).size() > 0)
        << log.lines.join('\n').toStdString();
    EXPECT_EQ(log.lines.last(), "Datensicherung schlug fehl!");
    EXPECT_FALSE(log.lines.contains("Datensicherung war erfolgreich"));
    // No temporary or partial file is left beside the target.
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Kvnback.zip"});
}

TEST_F(Backup, TargetThatCannotBeReplacedIsRefused) {
    const QString folderTarget = outside.filePath(QStringLiteral("taken.zip"));
    QDir().mkpath(folderTarget);
    // A folder at the target path cannot be replaced, so the check refuses it and shows exactly
    // one dialog. A path that does not exist yet passes the check.
    EXPECT_FALSE(backup::CheckBackupTarget(folderTarget));
    EXPECT_EQ(
        dialogs.texts(),
        QStringList{"Die Datei konnte nicht überschrieben werden, Sicherung wird abgebrochen."});
    EXPECT_TRUE(backup::CheckBackupTarget(outside.filePath(QStringLiteral("new.zip"))));
}

TEST_F(Backup, RestoreIntoAnEmptyInstallationGivesTheSameFiles) {
    home.writeFile(QStringLiteral("a.kvn"), "tank a");
    home.writeFile(QStringLiteral("korvane.ini"), "[LastFiles]\nNumber=0\n");
    home.writeFile(QStringLiteral("data/fishdb_ge.kvd"), "fish");
    // A schedule with one item is saved so the restored schedule can be counted afterwards.
    TSchedule schedule;
    schedule.Add().Caption = QStringLiteral("Filter reinigen");
    ASSERT_EQ(schedule.SaveToFile(processValues().ScheduleFileName), SaveResult::Saved);
    test::writeFileBytes(search + QStringLiteral("/c.kvn"), "tank c");
    test::writeFileBytes(search + QStringLiteral("/d.kvn"), "tank d");
    RecordingMonitor made;
    const QString archive = outside.filePath(QStringLiteral("Kvnback.zip"));
    ASSERT_EQ(backup::MakeBackup(archive, made), backup::BackupResult::Done);
    // These snapshots, taken after the backup, are the state the restore must reproduce.
    const auto programBefore = tree(program());
    const auto searchBefore = tree(search);

    // The search folder is deleted, so only the inner archive can bring its files back.
    QDir(search).removeRecursively();
    {
        test::TempInstallation empty;
        // The second installation is now the current one, so the global state is rebuilt for it
        // before the restore.
        installation::setupPaths();
        resetAppSettings();
        releaseAppSchedule();
        RecordingMonitor log;
        // Queues Yes for the confirmation dialog that the restore shows.
        dialogs.answerNext(UserDialogs::Answer::Yes);
        bool closed = false;
        int notified = 0;
        const auto connection = QObject::connect(&settingsNotifier(), &TSettingsNotifier::changed,
                                                 [&notified] { ++notified; });
        // The callback in the options is asked before anything is written. Returning true lets the
        // restore continue, and closed records that it was asked.
        ASSERT_EQ(backup::RestoreBackup(archive, log, {true, [&] { return closed = true; }}),
                  backup::RestoreResult::Restored)
            << log.lines.join('\n').toStdString();
        QObject::disconnect(connection);
        EXPECT_TRUE(closed);
        // The settings notifier fires exactly once for the whole restore.
        EXPECT_EQ(notified, 1);
        EXPECT_EQ(tree(empty.folder()), programBefore);
        EXPECT_EQ(tree(search), searchBefore);
        // The search path comes back as the first Paths entry, read from the restored settings
        // file.
        EXPECT_EQ(AppSettings().Paths.first(), search);
        ASSERT_EQ(AppSchedule().Count(), 1);
        EXPECT_EQ(log.lines.last(), "Datenwiederherstellung ist erfolgt.");
        EXPECT_TRUE(log.lines.contains("Extracting all aquariumfiles of drive C"));
    }
}

// Archives made by hand: only the backup's own layout is written, the rest
// is skipped and logged, nothing lands outside.
TEST_F(Backup, RestoreWritesOnlyTheBackupLayout) {
    const QString below = QDir(QStringLiteral("/")).relativeFilePath(search);
    const QString innerZip = outside.filePath(QStringLiteral("inner.zip"));
    // One good entry and four that must be skipped: a non-tank file, a link, a folder that is not
    // a search folder, and a name that climbs with "..".
    writeZip(innerZip, {{below + "/good.kvn", "good"},
                        {below + "/evil.sh", "#!/bin/sh"},
                        {below + "/link.kvn", "/etc/passwd", true},
                        {"tmp/elsewhere.kvn", "not a search folder"},
                        {below + "/../up.kvn", "up"}});
    // A name beside the installation that nothing else uses.
    const QString slip = QFileInfo(program().chopped(1)).fileName() + "-slip";
    // skipped lists the names that must each appear in a "Skipped: " log line.
    struct Case {
        const char *name;
        QList<Entry> entries;
        QStringList skipped;
    };
    const QList<Case> cases = {
        {"dot-dot",
         {{"../" + slip, "x"}, {"data/../../y.kvn", "y"}},
         {"../" + slip, "data/../../y.kvn"}},
        {"absolute", {{"/etc/x", "x"}, {"C:/x.kvn", "x"}}, {"/etc/x", "C:/x.kvn"}},
        {"link", {{"evil.kvn", "/etc/passwd", true}}, {"evil.kvn"}},
        {"other files",
         {{"readme.txt", "t"}, {"data/sub/deep.kvd", "d"}, {"fishimg/a.jpg", "j"}},
         {"readme.txt", "data/sub/deep.kvd", "fishimg/a.jpg"}},
        {"inner archive",
         {{"CKVNFX99.ZIP", fileBytes(innerZip)}},
         {"CKVNFX99.ZIP: " + below + "/evil.sh", "CKVNFX99.ZIP: " + below + "/link.kvn",
          "CKVNFX99.ZIP: tmp/elsewhere.kvn", "CKVNFX99.ZIP: " + below + "/../up.kvn"}},
    };
    // The real settings go into every archive, so the restored settings still list the search
    // folder, where the inner archive's good entry belongs.
    const auto settings = fileBytes(processValues().SettingsFileName);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<Entry> entries = c.entries;
        entries.prepend(Entry{"KVN4BACK.BAK", {}}); // the marker in upper case is accepted
        // ok.kvn is written in every case, which shows that skipped entries do not stop the
        // others.
        entries.append(Entry{"ok.kvn", "ok"});
        entries.append(Entry{"data/korvane.cfg", settings});
        // The same archive name is reused, and writeZip truncates it for each case.
        const QString archive = outside.filePath(QStringLiteral("crafted.zip"));
        writeZip(archive, entries);
        // The snapshot includes crafted.zip and inner.zip, so any other file appearing outside
        // shows up in the comparison.
        const auto outsideBefore = tree(outside.path());

        RecordingMonitor log;
        backup::RestoreOptions options;
        // With ask off, no dialog is shown and no callback is needed.
        options.ask = false;
        EXPECT_EQ(backup::RestoreBackup(archive, log, options), backup::RestoreResult::Restored)
            << log.lines.join('\n').toStdString();
        for (const QString &name : c.skipped)
            EXPECT_TRUE(log.lines.contains("Skipped: " + name)) << name.toStdString();
        EXPECT_EQ(fileBytes(program() + "ok.kvn"), "ok");
        EXPECT_TRUE(QFileInfo(program() + "kvn4back.bak").isFile());
        // Only the search folder's good file appeared outside.
        auto outsideAfter = tree(outside.path());
        // Only the inner-archive case may add a file outside. take removes it from the map, so the
        // rest must equal the snapshot.
        if (QString(c.name) == QLatin1String("inner archive")) {
            EXPECT_EQ(outsideAfter.take("tanks/living room/good.kvn"), "good");
        }
        EXPECT_EQ(outsideAfter, outsideBefore);
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/etc/x")));
        EXPECT_FALSE(QFileInfo::exists(QDir::cleanPath(program() + "../" + slip)));
        EXPECT_FALSE(QFileInfo(program() + "evil.kvn").isSymLink());
        EXPECT_FALSE(QFileInfo::exists(program() + "evil.kvn"));
        EXPECT_FALSE(home.exists("readme.txt"));
        EXPECT_FALSE(home.exists("CKVNFX99.ZIP"));
        // ok.kvn is removed so that the next case has to write it again.
        QFile::remove(program() + "ok.kvn");
    }
}

TEST_F(Backup, ArchiveWithoutMarkerIsRefusedBeforeAnythingIsWritten) {
    const QString archive = outside.filePath(QStringLiteral("foreign.zip"));
    // The marker check matches the whole name, so kvn4back.bak.old does not count as the marker.
    writeZip(archive, {{"kvn4back.bak.old", {}}, {"a.kvn", "a"}, {"data/korvane.cfg", "x"}});
    const auto before = tree(program());
    RecordingMonitor log;
    // With the default options, the marker check comes first and refuses before any question is
    // asked.
    EXPECT_EQ(backup::RestoreBackup(archive, log), backup::RestoreResult::NotABackup);
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Die gewählte Datei ist keine Datensicherungsdatei vopn Korvane 4!"});
    EXPECT_EQ(tree(program()), before);
}

TEST_F(Backup, LeftoverInnerArchiveIsNeverRestored) {
    const QString below = QDir(QStringLiteral("/")).relativeFilePath(search);
    // A stale inner archive sits in the program folder, but the archive being restored has none.
    writeZip(home.path("CKVNFX99.ZIP"), {{below + "/old.kvn", "from an earlier run"}});
    const QString archive = outside.filePath(QStringLiteral("plain.zip"));
    writeZip(archive, {{"kvn4back.bak", {}}, {"a.kvn", "a"}});
    RecordingMonitor log;
    dialogs.answerNext(UserDialogs::Answer::Yes);
    EXPECT_EQ(backup::RestoreBackup(archive, log), backup::RestoreResult::Restored);
    EXPECT_FALSE(QFileInfo::exists(search + "/old.kvn"));
    // The leftover file is also removed by the restore.
    EXPECT_FALSE(home.exists("CKVNFX99.ZIP"));
}

TEST_F(Backup, RestoreStopsWhenTheUserOrAnOpenWindowSaysNo) {
    const QString archive = outside.filePath(QStringLiteral("b.zip"));
    writeZip(archive, {{"kvn4back.bak", {}}, {"a.kvn", "a"}});
    RecordingMonitor log;
    // One No answer ends the first restore, and a Yes followed by a callback that returns false
    // ends the second. Neither writes anything.
    dialogs.answerNext(UserDialogs::Answer::No);
    EXPECT_EQ(backup::RestoreBackup(archive, log), backup::RestoreResult::Declined);
    dialogs.answerNext(UserDialogs::Answer::Yes);
    EXPECT_EQ(backup::RestoreBackup(archive, log, {true, [] { return false; }}),
              backup::RestoreResult::Declined);
    EXPECT_FALSE(home.exists("a.kvn"));
    // The first dialog shown is the confirmation question.
    EXPECT_EQ(dialogs.texts().first(),
              "Durch das Wiederherstellen werden die jetzigen Daten mit denen der Datensicherung "
              "überschrieben. Sind Sie sicher, daß Sie das möchten?");
}

TEST_F(Backup, EntryThatCannotBeWrittenEndsTheLogWithAFailure) {
    const QString archive = outside.filePath(QStringLiteral("b.zip"));
    writeZip(archive, {{"kvn4back.bak", {}}, {"a.kvn", "a"}, {"b.kvn", "b"}});
    // The folder blocks only a.kvn. b.kvn is still written, and exactly one error line names the
    // blocked file.
    QDir().mkpath(program() + "a.kvn"); // a folder stands where the file goes
    RecordingMonitor log;
    backup::RestoreOptions options;
    options.ask = false;
    EXPECT_EQ(backup::RestoreBackup(archive, log, options), backup::RestoreResult::Failed);
    EXPECT_EQ(fileBytes(program() + "b.kvn"), "b");
    EXPECT_EQ(log.lines.filter(QRegularExpression("^Error:.* File: a\\.kvn$")).size(), 1)
        << log.lines.join('\n').toStdString();
    EXPECT_EQ(log.lines.last(), "Datenwiederherstellung schlug fehl!");
}

TEST_F(Backup, LogFileHoldsTheNewestRunFirst) {
    // Each run is placed before the earlier ones and followed by a separator line. After run 1 the
    // file holds "run 1\ndone 1\nSEP\n", and run 2 puts "run 2\nSEP\n" in front of that.
    ASSERT_TRUE(backup::WriteBackupLog({"run 1", "done 1"}));
    ASSERT_TRUE(backup::WriteBackupLog({"run 2"}));
    const QString sep = QString::fromLatin1(backup::LogSeparator);
    EXPECT_EQ(QString::fromUtf8(fileBytes(program() + "backup.log")),
              "run 2\n" + sep + "\nrun 1\ndone 1\n" + sep + "\n");
}

// The command line: a backup of the installation, restored into another,
// and an archive without the marker refused.
TEST_F(Backup, CommandLineBacksUpAndRestores) {
    home.writeFile(QStringLiteral("a.kvn"), "tank a");
    test::writeFileBytes(search + QStringLiteral("/c.kvn"), "tank c");
    // KORVANE_HOME picks the installation the child process uses. The lambda waits up to 60
    // seconds and returns the exit code and standard error.
    auto run = [](const QString &homeFolder, const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANE_HOME"), homeFolder);
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        return std::pair{cli.exitCode(), QString::fromUtf8(cli.readAllStandardError())};
    };
    const QString archive = outside.filePath(QStringLiteral("cli.zip"));
    EXPECT_EQ(run(program(), {"backup", archive}).first, 0);
    const auto before = tree(program());
    QDir(search).removeRecursively();

    QTemporaryDir other;
    // The slash is added to match the form of program(), which ends with one.
    const QString otherHome = other.path() + "/";
    EXPECT_EQ(run(otherHome, {"restore", archive}).first, 0);
    auto after = tree(otherHome);
    // Each installation has its own log of its own runs.
    EXPECT_TRUE(after.take("backup.log").startsWith("Start backup: " + archive.toUtf8()));
    auto expected = before;
    expected.remove("backup.log");
    // What the installation brings itself (templates, report projects) is
    // not the user's data and not in the backup.
    for (auto *files : {&after, &expected})
        files->removeIf([](auto file) {
            return file.key().contains(u'/') && !file.key().startsWith(QLatin1String("data/"));
        });
    EXPECT_EQ(after, expected);
    EXPECT_EQ(fileBytes(search + "/c.kvn"), "tank c");

    const QString foreign = outside.filePath(QStringLiteral("foreign.zip"));
    writeZip(foreign, {{"a.kvn", "other"}});
    QTemporaryDir third;
    const auto [code, err] = run(third.path(), {"restore", foreign});
    // An archive without the marker exits with code 1, prints the refusal on standard error and
    // leaves the new folder empty.
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("Die gewählte Datei ist keine Datensicherungsdatei vopn Korvane 4!"));
    EXPECT_TRUE(QDir(third.path()).isEmpty());
    // restore without an archive argument exits with code 2.
    EXPECT_EQ(run(program(), {"restore"}).first, 2);

    // An entry that cannot be written fails the restore.
    QTemporaryDir blocked;
    // A folder stands where a.kvn would go, so the restore fails. Its log has the failure line
    // followed by the separator.
    QDir().mkpath(blocked.filePath("a.kvn"));
    EXPECT_EQ(run(blocked.path(), {"restore", archive}).first, 1);
    EXPECT_TRUE(fileBytes(blocked.filePath("backup.log"))
                    .contains("Datenwiederherstellung schlug fehl!\n####"));
}

} // namespace
} // namespace korvane
