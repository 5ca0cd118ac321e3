#include "app/backup.h"
#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/backupcommands.h"
#include "app/ui/backupwindow.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "document/tank.h"
#include "operations/documentoperations.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

const QString CloseQuestion =
    QStringLiteral("Vor einer Datensicherung müssen alle offenen Dateien geschlossen werden. "
                   "Sollen die Aquarien geschlossen werden?");

class BackupCommands : public ::testing::Test {
protected:
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
    }

    QString writeTank(const QString &fileName, const QString &name) {
        TTank tank;
        tank.Name = name;
        const QString path = home.path(fileName);
        EXPECT_EQ(tank.SaveToFile(path, TankFileFormat::Native), SaveResult::Saved);
        return path;
    }
    TTankform *openChanged(TMainForm &form, const QString &path) {
        TTankform *w = form.OpenTank(path, true);
        w->run(new TChangeNotesOperation(w->tank(), w->notifier(), QStringLiteral("geändert")));
        return w;
    }

    test::TempInstallation home;
    QTemporaryDir outside;
    test::FakeUserDialogs dialogs;
};

TEST_F(BackupCommands, MenuCommandsAreEnabled) {
    TMainForm form;
    EXPECT_TRUE(form.actionBackup()->isEnabled());
    EXPECT_TRUE(form.actionRestore()->isEnabled());
}

TEST_F(BackupCommands, CancelledSaveQuestionEndsTheBackupBeforeTheSaveDialog) {
    TMainForm form;
    openChanged(form, writeTank("a.kvn", "A"));
    dialogs.clear();
    dialogs.answerNext(UserDialogs::Answer::Yes);
    dialogs.answerNext(UserDialogs::Answer::Cancel);
    FileDialogs::queueChoice({outside.filePath("never.zip")});
    EXPECT_EQ(BackupCommand(form), nullptr);
    EXPECT_EQ(form.tankWindowCount(), 1);
    ASSERT_GE(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.texts().first(), CloseQuestion);
    EXPECT_TRUE(dialogs.texts().at(1).startsWith("Datei A (a.kvn) wurde geändert"));
    // The save dialog was never asked.
    EXPECT_TRUE(FileDialogs::hasQueuedChoices());
    FileDialogs::open(nullptr, {}, {}, {});
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("never.zip")));
}

TEST_F(BackupCommands, BackupThenRestoreOverAnOpenWindow) {
    const QString path = writeTank("a.kvn", "A");
    const QByteArray saved = test::fileBytes(path);
    TMainForm form;
    form.OpenTank(path, true);

    // The open window is closed (unchanged: no question), the backup written.
    const QString archive = outside.filePath("Kvnback.zip");
    dialogs.answerNext(UserDialogs::Answer::Yes);
    FileDialogs::queueChoice({archive});
    QPointer<TBackupProgressForm> window = BackupCommand(form);
    ASSERT_TRUE(window);
    QApplication::processEvents();
    EXPECT_EQ(form.tankWindowCount(), 0);
    EXPECT_TRUE(QFileInfo(archive).isFile());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->findChild<QPushButton *>("closeButton")->isVisible());
    EXPECT_FALSE(window->findChild<QProgressBar *>("itemBar")->isVisible());
    EXPECT_TRUE(window->findChild<QLabel *>("archiveLabel")->text().isEmpty());
    EXPECT_TRUE(window->findChild<QPlainTextEdit *>("backupLog")
                    ->toPlainText()
                    .endsWith("Datensicherung war erfolgreich"));
    QTest::mouseClick(window->findChild<QPushButton *>("closeButton"), Qt::LeftButton);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_TRUE(test::fileBytes(home.path("backup.log")).startsWith("Start backup: "));

    // A changed window over the file: the restore closes it first (its
    // changes discarded with "No"), so nothing saves over the restored file.
    TTankform *w = openChanged(form, path);
    ASSERT_NE(w, nullptr);
    test::writeFileBytes(path, "changed on disk");
    dialogs.clear();
    dialogs.answerNext(UserDialogs::Answer::Yes); // overwrite
    dialogs.answerNext(UserDialogs::Answer::No);  // do not save A
    FileDialogs::queueChoice({archive});
    QPointer<TBackupProgressForm> restored = RestoreCommand(form);
    ASSERT_TRUE(restored);
    QApplication::processEvents();
    EXPECT_EQ(form.tankWindowCount(), 0);
    EXPECT_EQ(test::fileBytes(path), saved);
    EXPECT_TRUE(restored->logLines().endsWith("Datenwiederherstellung ist erfolgt."));
    restored->close();
}

} // namespace
