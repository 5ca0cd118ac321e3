/*
 * Drives the name database window and the main window's database commands through a scripted
 * dialog runner. Each test writes a small name file and runs the command, handing its window to a
 * lambda that acts on it. It then checks the rows shown, the bytes left on disk and the texts
 * recorded by the fake dialogs.
 */
#include "app/ui/mainform.h"
#include "species/ui/dbcommands.h"
#include "species/ui/namedbwindow.h"
#include "species/ui/speciesbrowser.h"
#include "speciesfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace korvane;
using namespace korvane::ui;

namespace {

class NameDbTest : public test::SpeciesWindowTest {
protected:
    QByteArray writeNames(const QList<std::pair<QString, QString>> &pairs) {
        return write<TNameDB>(NameDbPath(), pairs);
    }
    // Each row becomes "position latin/german", so the whole list compares in one assertion; the
    // first row of the first test reads "0 Ancistrus/Antennenwels".
    static QStringList rows(const TNDB_enterform &window) {
        QStringList result;
        for (int i = 0; i < window.list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = window.list()->topLevelItem(i);
            result << row->text(0) + ' ' + row->text(1) + '/' + row->text(2);
        }
        return result;
    }
    // Runs the name command; the window is handed to act, which ends it.
    static void runCommand(std::function<void(TNDB_enterform &)> act) {
        // The runner must be installed before OpenNameDatabase is called, because the command
        // hands its window to whatever runner is set at that moment; the dialog result returned is
        // whatever act left it with.
        setDialogRunner([act = std::move(act)](QDialog &dialog) {
            auto &window = dynamic_cast<TNDB_enterform &>(dialog);
            window.show();
            act(window);
            return window.result();
        });
        OpenNameDatabase(nullptr);
    }
    // The next edit dialog gets these texts and ends with "&OK".
    static void answerEditor(const QString &lat, const QString &com) {
        // Captures by copy because the runner fires later, when NewPair or EditPair opens the
        // editor, after this function has returned.
        setDialogRunner([=](QDialog &dialog) {
            auto &editor = dynamic_cast<TNDB_EditForm &>(dialog);
            editor.latName()->setText(lat);
            editor.comName()->setText(com);
            editor.okButton()->click();
            return editor.result();
        });
    }
};

TEST_F(NameDbTest, OpensInLatinOrderAndEscapeSavesWhatIsShown) {
    // Written out of Latin order, so the window's own sorting shows in the rows it displays.
    writeNames({{"Danio rerio", "Zebrabärbling"},
                {"Betta splendens", "Kampffisch"},
                {"Ancistrus", "Antennenwels"}});
    runCommand([](TNDB_enterform &window) {
        EXPECT_EQ(window.windowTitle(), "Fischnamen-Datenbank");
        EXPECT_LE(window.width(), 533);
        EXPECT_EQ(rows(window),
                  QStringList({"0 Ancistrus/Antennenwels", "1 Betta splendens/Kampffisch",
                               "2 Danio rerio/Zebrabärbling"}));
        answerEditor("Corydoras", "Panzerwels");
        window.NewPair();
        // NewPair appends the pair with the next position, 3; sorting by column 1, the Latin name,
        // puts Corydoras third and renumbers it to 2.
        EXPECT_EQ(rows(window).last(), "3 Corydoras/Panzerwels"); // last until sorted
        window.SortByColumn(1);
        EXPECT_EQ(rows(window)[2], "2 Corydoras/Panzerwels");
        // Escape still saves: the file afterwards holds the four Latin names in the order the
        // window showed.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(latNames<TNameDB>(NameDbPath()),
              QStringList({"Ancistrus", "Betta splendens", "Corydoras", "Danio rerio"}));
}

TEST_F(NameDbTest, TitleBarCloseDiscardsAndEmptyNamesAreNeverStored) {
    const QByteArray before = writeNames({{"Betta splendens", "Kampffisch"}});
    runCommand([](TNDB_enterform &window) {
        // An edit to an empty German name and a new pair with an empty Latin name both leave the
        // list unchanged, as the check after them shows.
        answerEditor("Betta splendens", "");
        window.EditPair();
        answerEditor("", "Neu");
        window.NewPair();
        EXPECT_EQ(rows(window), QStringList({"0 Betta splendens/Kampffisch"}));
        answerEditor("Betta", "Siamesischer Kampffisch");
        window.EditPair();
        EXPECT_EQ(rows(window), QStringList({"0 Betta/Siamesischer Kampffisch"}));
        // Closing by the title bar discards even the accepted edit, so the file keeps the bytes it
        // had before.
        window.close();
    });
    EXPECT_EQ(test::fileBytes(NameDbPath()), before);
}

TEST_F(NameDbTest, DeletingTheOnlyPairAndOkWritesAnEmptyList) {
    writeNames({{"Betta splendens", "Kampffisch"}});
    runCommand([this](TNDB_enterform &window) {
        // Scripts Yes for the question the delete button asks; with the only row gone, Edit has
        // nothing to act on and is disabled.
        dialogs.answerNext(UserDialogs::Answer::Yes);
        window.deleteButton()->click();
        EXPECT_FALSE(window.editButton()->isEnabled());
        window.okButton()->click();
    });
    // The whole file written for an empty list, compared byte for byte.
    EXPECT_EQ(test::fileBytes(NameDbPath()), QByteArray("\x06\0\0\0NDKV10\0\0\0\0", 14));
}

TEST_F(NameDbTest, UnreadableFileIsReportedAndNotWrittenOver) {
    // Bytes the name list cannot load; pressing OK must leave them in place, and the load failure
    // is reported as the only message.
    const QByteArray broken("\x06\0\0\0FDKV10\0\0\0\0", 14);
    test::writeFileBytes(NameDbPath(), broken);
    runCommand([](TNDB_enterform &window) { window.okButton()->click(); });
    EXPECT_EQ(test::fileBytes(NameDbPath()), broken);
    EXPECT_EQ(dialogs.texts(), QStringList({"Wrong fileformat !"}));
}

TEST_F(NameDbTest, MainWindowDatabaseCommandsReportMissingFilesAndCloseNothing) {
    // A template installation in which the four database files are absent, as the four messages
    // checked below show.
    home.copyFromSourceInstallation(QStringLiteral("template"));
    TMainForm form;
    form.show();
    // Any window opened here fails the test, because a missing database must only be reported.
    setDialogRunner([](QDialog &dialog) -> int {
        ADD_FAILURE() << "no window for a missing database: " << dialog.windowTitle().toStdString();
        return QDialog::Rejected;
    });
    for (QAction *action :
         {form.actionFishDb(), form.actionPlantDb(), form.actionInvertDb(), form.actionNameDb()}) {
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
    }
    EXPECT_EQ(dialogs.texts(), QStringList({"Mainform: Fish database was not found!",
                                            "Mainform: Plant database was not found!",
                                            "Mainform: Invert database was not found!",
                                            "Keine Namensdatenbank gefunden"}));
    // The main form stays open after all four reports.
    EXPECT_TRUE(form.isVisible());

    // With the file there, F7 opens the invertebrate browser.
    writeDb(TSpeciesGroup::Invertebrates, {{"Neocaridina davidi", "Garnele"}});
    QString opened;
    setDialogRunner([&](QDialog &dialog) {
        opened = dialog.windowTitle();
        // Opened from the main form, the browser hides its Import button, which picker mode shows.
        EXPECT_FALSE(dynamic_cast<TSpeciesBrowser &>(dialog).importButton()->isVisibleTo(&dialog));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(form.actionInvertDb()->shortcut(), QKeySequence(Qt::Key_F7));
    form.actionInvertDb()->trigger();
    EXPECT_EQ(opened, "Wirbellosen-Datenbank");
}

} // namespace
