#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "document/tank.h"
#include "operations/documentoperations.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;
using korvane::test::FakeUserDialogs;

namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
    }

    // Writes an aquarium file named `name` into the installation folder.
    QString writeTank(const QString &fileName, const QString &tankName) {
        TTank tank;
        tank.Name = tankName;
        const QString path = home.path(fileName);
        EXPECT_EQ(tank.SaveToFile(path, TankFileFormat::Native), SaveResult::Saved);
        return path;
    }

    // A change of the window's document as the user makes it.
    static void change(TTankform *w) {
        w->run(new TChangeNotesOperation(w->tank(), w->notifier(), QStringLiteral("geändert")));
    }

    QSettings ini() const {
        return QSettings(processValues().IniFolder + QStringLiteral("korvane.ini"),
                         QSettings::IniFormat);
    }

    test::TempInstallation home;
    FakeUserDialogs dialogs;
};

TEST_F(MainFormTest, RefusesAFileThatIsOpenOrMissing) {
    TMainForm form;
    const QString path = writeTank(QStringLiteral("a.kvn"), QStringLiteral("A"));
    ASSERT_NE(form.OpenTank(path, true), nullptr);

    // The same file under another spelling of its path is still the same file.
    const QString roundabout = home.path(QStringLiteral("data/../a.kvn"));
    EXPECT_EQ(form.OpenTank(roundabout, true), nullptr);
    EXPECT_EQ(form.OpenTank(home.path(QStringLiteral("missing.kvn")), true), nullptr);
    EXPECT_EQ(dialogs.texts(), QStringList({QStringLiteral("Diese Datei ist bereits geöffnet"),
                                            QStringLiteral("Diese Datei existiert nicht")}));
    EXPECT_EQ(form.tankWindowCount(), 1);
}

TEST_F(MainFormTest, DamagedFileLeavesNoWindow) {
    TMainForm form;
    const QString path = home.path(QStringLiteral("broken.kvn"));
    home.writeFile(QStringLiteral("broken.kvn"), "not an aquarium");
    EXPECT_EQ(form.OpenTank(path, true), nullptr);
    EXPECT_EQ(form.tankWindowCount(), 0);
    EXPECT_FALSE(dialogs.shown().isEmpty()); // the loader said why
}

TEST_F(MainFormTest, NewWindowsAreNumberedAndNextWindowGoesToTheOldest) {
    TMainForm form;
    form.show();
    auto *a = form.OpenTank(QStringLiteral("UNBENANNT1"), false);
    auto *b = form.OpenTank(QStringLiteral("UNBENANNT2"), false);
    form.actionNew()->trigger();
    ASSERT_EQ(form.tankWindowCount(), 3);
    auto *c = form.activeTankWindow();
    EXPECT_EQ(c->caption(), QStringLiteral("UNBENANNT3"));
    EXPECT_EQ(form.tankWindows(), (QList<TTankform *>{c, b, a}));

    // Active C at position 0; the target is the last position: A.
    form.Nextwindow();
    EXPECT_EQ(form.activeTankWindow(), a);
    EXPECT_EQ(form.windowSelector()->currentText(), QStringLiteral("UNBENANNT1"));
    EXPECT_TRUE(form.actionNextWindow()->isEnabled());
}

TEST_F(MainFormTest, RecentFilesKeepTheNewestTen) {
    TMainForm form;
    for (int i = 0; i < 12; ++i)
        form.addRecentFile(QStringLiteral("/aquarien/becken%1.kvn").arg(i));
    form.addRecentFile(QStringLiteral("/aquarien/becken5.kvn"));
    const QStringList recent = form.recentFiles();
    ASSERT_EQ(recent.size(), 10);
    EXPECT_EQ(recent.first(), QStringLiteral("/aquarien/becken5.kvn"));
    EXPECT_EQ(recent.count(QStringLiteral("/aquarien/becken5.kvn")), 1);
    EXPECT_EQ(recent.last(), QStringLiteral("/aquarien/becken2.kvn"));

    // The list survives a restart.
    TMainForm again;
    EXPECT_EQ(again.recentFiles(), recent);
}

TEST_F(MainFormTest, OpenFilesComeBackInTheirOrderAtTheNextStart) {
    const QString a = writeTank(QStringLiteral("a.kvn"), QStringLiteral("A"));
    const QString b = writeTank(QStringLiteral("b.kvn"), QStringLiteral("B"));
    const QString c = writeTank(QStringLiteral("c.kvn"), QStringLiteral("C"));
    {
        TMainForm form;
        form.show();
        form.OpenTank(a, true);
        form.OpenTank(b, true);
        form.OpenTank(c, true);
        form.OpenTank(QStringLiteral("UNBENANNT4"), false);
        ASSERT_TRUE(form.close());
    }
    {
        auto settings = ini();
        EXPECT_EQ(settings.value(QStringLiteral("LastFiles/Number")).toInt(), 4);
        EXPECT_EQ(settings.value(QStringLiteral("LastFiles/File0")).toString(), QString());
        EXPECT_EQ(settings.value(QStringLiteral("LastFiles/File1")).toString(), c);
        EXPECT_EQ(settings.value(QStringLiteral("LastFiles/File3")).toString(), a);
    }
    QFile::remove(b);

    AppSettings().OpenLastFilesOnStartup = true;
    TMainForm form;
    form.show();
    form.startUp({});
    const auto windows = form.tankWindows();
    ASSERT_EQ(windows.size(), 2); // b is gone, the untitled one had no file
    EXPECT_EQ(windows.at(0)->filePath(), c);
    EXPECT_EQ(windows.at(1)->filePath(), a);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(MainFormTest, CommandLineOpensFilesAndIgnoresTheRest) {
    const QString a = writeTank(QStringLiteral("a.kvn"), QStringLiteral("A"));
    TMainForm form;
    // "-S" shows the due-appointment alert (the new aquarium's water change
    // falls due today) before the file is opened.
    int alerts = 0;
    setDialogRunner([&](QDialog &dialog) {
        ++alerts;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korvane Termine - Erinnerung"));
        EXPECT_EQ(form.tankWindowCount(), 0);
        return int(QDialog::Rejected);
    });
    form.startUp({QStringLiteral("-S"), a, QStringLiteral("kein-aquarium.kvn")});
    setDialogRunner({});
    EXPECT_EQ(alerts, 1);
    ASSERT_EQ(form.tankWindowCount(), 1);
    EXPECT_EQ(form.activeTankWindow()->filePath(), a);
}

TEST_F(MainFormTest, CancelledSaveQuestionKeepsTheProgramOpen) {
    TMainForm form;
    form.show();
    auto *w = form.OpenTank(QStringLiteral("UNBENANNT1"), false);
    change(w);

    dialogs.answerNext(UserDialogs::Answer::Cancel);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(form.tankWindowCount(), 1);
    // An aquarium without a file is named without empty parentheses.
    EXPECT_EQ(dialogs.texts().last(),
              QStringLiteral("Datei UNBENANNT wurde geändert, möchten Sie speichern?"));

    // Yes with a cancelled save dialog keeps it open too.
    dialogs.answerNext(UserDialogs::Answer::Yes);
    FileDialogs::queueChoice({});
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(w->isModified());

    dialogs.answerNext(UserDialogs::Answer::No);
    EXPECT_TRUE(form.close());
}

TEST_F(MainFormTest, SaveCommandFollowsTheActiveWindowsModifiedFlag) {
    TMainForm form;
    form.show();
    auto *w = form.OpenTank(QStringLiteral("UNBENANNT1"), false);
    QAction *save = nullptr;
    for (QAction *a : form.findChildren<QAction *>()) {
        if (a->text() == QStringLiteral("Aquarium &Speichern") && a->parent() == &form)
            save = a;
    }
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    change(w);
    EXPECT_TRUE(save->isEnabled());

    const QString path = home.path(QStringLiteral("neu.kvn"));
    FileDialogs::queueChoice({path, 1});
    save->trigger();
    EXPECT_FALSE(w->isModified());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(w->caption(), QStringLiteral("neu.kvn"));
    EXPECT_EQ(form.recentFiles().value(0), path);
}

TEST_F(MainFormTest, FileMenuSavesWithTheToolBarsCommandAndState) {
    TMainForm form;
    form.show();
    auto *w = form.OpenTank(QStringLiteral("UNBENANNT1"), false);
    QMenu *fileMenu = form.menuBar()->actions().constFirst()->menu();
    ASSERT_NE(fileMenu, nullptr);
    emit fileMenu->aboutToShow();
    QList<QAction *> saves;
    for (QAction *a : fileMenu->actions())
        if (a->text() == QStringLiteral("Aquarium &Speichern"))
            saves << a;
    ASSERT_EQ(saves.size(), 1);
    QAction *menuSave = saves.constFirst();
    QToolBar *bar = form.findChild<QToolBar *>(QStringLiteral("MainToolBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->actions().contains(menuSave));
    EXPECT_EQ(menuSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    EXPECT_FALSE(menuSave->isEnabled()); // nothing changed yet
    change(w);
    EXPECT_TRUE(menuSave->isEnabled());
    w->undoStack()->undo();
    EXPECT_FALSE(menuSave->isEnabled());
}

} // namespace
