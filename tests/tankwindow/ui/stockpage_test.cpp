/*
 * Drives the stock page of a tank window, a tree of species groups, species and their stock
 * entries with "Neu" and edit menus whose commands create, edit, delete, print, export, import and
 * move species and stock. Helper functions fill the document directly, and fill() rebuilds the
 * tree from it. Tests then select nodes, trigger the page's actions or keys, and answer the modal
 * questions, editors and file dialogs through the fixture's queued answers and callbacks. Results
 * are checked on the document, its undo stack and its serialized bytes, on other aquarium files on
 * disk and on documents open in other windows. TearDown drains unused file choices so none carry
 * over into the next test.
 */
#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "species/fishdb.h"
#include "species/speciesdb.h"
#include "species/ui/speciespicker.h"
#include "stock/stocktransfer.h"
#include "stock/ui/stockcountpanel.h"
#include "stock/ui/stocklistdeleteform.h"
#include "stock/ui/stocklistmoveform.h"
#include "stock/ui/tankimportform.h"
#include "storage/bexbinarystreamdata.h"
#include "support/failingdevice.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/stockpage.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;
using Answer = korvane::UserDialogs::Answer;
using Command = korvane::ui::TStockPage::Command;

namespace {

// Serializes the document through the binary tree format so that two states can be compared byte
// for byte, which the tests use to prove that Cancel, a failed write or undo left nothing behind.
QByteArray documentBytes(const TTank &tank) {
    TBexBinaryStreamData tree;
    tank.WriteToTree(tree);
    return tree.SaveToBytes();
}

TFPIItem &addSpecies(TTank &tank, int kind, const QString &latName) {
    // Kind 0 selects the fish list and kind 1 the plant list; any other value goes to the
    // invertebrate list.
    TFPI &list = kind == 0 ? tank.Fishdata : kind == 1 ? tank.Plantdata : tank.Invertdata;
    TFPIItem &species = list.Add(std::make_unique<TFPIItem>(kind));
    species.LatName = latName;
    return species;
}

TStockListItem &addStock(TFPIItem &species, int m, int f, int j, int p = 0) {
    TStockListItem &entry = species.StockList.Add();
    // A fixed date keeps the stored bytes and entry texts independent of the day the tests run.
    entry.Date = toDayNumber(QDate(2025, 6, 1));
    entry.mQty = m;
    entry.fQty = f;
    entry.jQty = j;
    entry.pQty = p;
    return entry;
}

class StockPageTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        form->tank().Name = QStringLiteral("Wohnzimmer");
        form->resize(1000, 700);
        page = form->stockPage();
    }
    void TearDown() override {
        // Each queued choice is consumed by a dummy open call, so a choice a test queued but never
        // used cannot answer a dialog in the next test.
        while (FileDialogs::hasQueuedChoices())
            static_cast<void>(FileDialogs::open(nullptr, {}, {}, {}));
        // The window is destroyed before the base fixture tears down, so it is gone before the
        // shared test state is cleaned up.
        form.reset();
        PageTest::TearDown();
    }

    TTank &tank() { return form->tank(); }
    void fill() { page->FillStockTree(false, false); }
    QTreeWidgetItem *root() { return page->tree()->topLevelItem(0); }
    QTreeWidgetItem *group(int g) { return root()->child(g); }
    void select(QTreeWidgetItem *node) { page->tree()->setCurrentItem(node); }
    QStringList enabledEditCommands() {
        QStringList enabled;
        // The loop relies on the edit commands lying contiguously from FPIEdit to FPIPrint in the
        // Command enum, and it collects the texts of the enabled ones in enum order.
        for (int c = Command::FPIEdit; c <= Command::FPIPrint; ++c)
            if (page->action(static_cast<Command>(c))->isEnabled())
                enabled << page->action(static_cast<Command>(c))->text();
        return enabled;
    }
    // Saves a second aquarium with the given species into the temporary
    // installation and returns its file name.
    QString saveOtherTank(const std::function<void(TTank &)> &build) {
        TTank other;
        // The name "Keller" is what the import form later shows as the source aquarium's name.
        PrepareNewTank(other, QStringLiteral("Keller"));
        build(other);
        const QString fileName = home.path(QStringLiteral("keller.kvn"));
        EXPECT_EQ(other.SaveToFile(fileName), SaveResult::Saved);
        // Messages shown while saving are cleared so that tests see only the dialogs of the
        // command they trigger.
        dialogs.clear();
        return fileName;
    }

    std::unique_ptr<TTankform> form;
    TStockPage *page = nullptr;
};

TEST_F(StockPageTest, CommandsFollowTheSelectedNode) {
    TFPIItem &neon = addSpecies(tank(), 0, QStringLiteral("Paracheirodon innesi"));
    addStock(neon, 5, 5, 0);
    // This fish has no stock entry, which changes the delete question and hides the move command.
    addSpecies(tank(), 0, QStringLiteral("Betta splendens")); // no stock
    TFPIItem &anubias = addSpecies(tank(), 1, QStringLiteral("Anubias barteri"));
    // A stock entry whose counts are all zero, used to show that an empty entry still offers no
    // move to another species.
    addStock(anubias, 0, 0, 0, 0); // an entry without plants
    fill();

    // Menus, captions and separators.
    QStringList newMenu, editMenu;
    for (QAction *a : page->newMenu()->actions())
        newMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    for (QAction *a : page->editMenu()->actions())
        editMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(newMenu,
              QStringList({"Neue Fischart anlegen", "Neue Pflanzenart anlegen",
                           "Neue Wirbellosen-Art anlegen", "Import aus Fischdatenbank",
                           "Import aus Pflanzendatenbank", "Import aus Wirbellosen-Datenbank",
                           "Import aus Exportdatei", "Import aus anderem Aquarium"}));
    EXPECT_EQ(editMenu, QStringList({"Bearbeiten", "Löschen", "-", "Export in anderes Aquarium",
                                     "Export in Exportdatei", "Export in Datenbank", "-",
                                     "Umsetzen in anderes Aquarium",
                                     "Besatz einer anderen Art zuordnen", "-", "Drucken"}));
    // The toolbar buttons open the same menu objects that the context menu returns.
    EXPECT_EQ(page->newButton()->menu(), page->newMenu());
    EXPECT_EQ(page->editButton()->menu(), page->editMenu());

    // These five commands are enabled for any species or stock entry; the cases add the move
    // commands where stock allows them.
    const QStringList species = {"Bearbeiten", "Löschen", "Export in anderes Aquarium",
                                 "Export in Exportdatei", "Export in Datenbank"};
    QTreeWidgetItem *neonNode = page->nodeOf(&neon);
    QTreeWidgetItem *anubiasNode = page->nodeOf(&anubias);
    ASSERT_TRUE(neonNode && anubiasNode);
    struct Case {
        const char *name;
        QTreeWidgetItem *node;
        QStringList enabled;
        QMenu *menu;
    };
    // Root and group nodes enable no edit command and get the "Neu" menu as their context menu,
    // while species and stock entries get the edit menu.
    const Case cases[] = {
        {"root", root(), {}, page->newMenu()},
        {"fish group", group(0), {}, page->newMenu()},
        {"species with stock", neonNode, species + QStringList{"Umsetzen in anderes Aquarium"},
         page->editMenu()},
        {"species without stock", page->nodeOf(&tank().Fishdata.Items(1)), species,
         page->editMenu()},
        // Two fish: the stock entry can go to the other one.
        {"fish stock entry", neonNode->child(0),
         species + QStringList{"Umsetzen in anderes Aquarium", "Besatz einer anderen Art zuordnen"},
         page->editMenu()},
        // The only plant, and no plants in its entry.
        {"plant stock entry", anubiasNode->child(0), species, page->editMenu()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        select(c.node);
        // A species (or a stock entry of one) can always be printed.
        EXPECT_EQ(enabledEditCommands(),
                  c.enabled.isEmpty() ? c.enabled : c.enabled + QStringList{"Drucken"});
        EXPECT_EQ(page->contextMenuFor(c.node), c.menu);
    }
    // A right click outside all nodes opens the "Neu" menu.
    EXPECT_EQ(page->contextMenuFor(nullptr), page->newMenu());
    // Creation and import commands stay enabled even with a stock entry selected, the last case in
    // the loop.
    for (int c = Command::NewFish; c <= Command::ImportTank; ++c)
        EXPECT_TRUE(page->action(static_cast<Command>(c))->isEnabled());

    // Keys: Insert on the plant group creates a plant, Enter and a double
    // click edit the stock entry, Delete deletes a species.
    QStringList editors;
    // Every editor is recorded by its window title and rejected, so no editor changes the
    // document.
    ui::setDialogRunner([&editors](QDialog &dialog) {
        editors << dialog.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    });
    select(group(1));
    QTest::keyClick(page->tree(), Qt::Key_Insert);
    select(neonNode->child(0));
    QTest::keyClick(page->tree(), Qt::Key_Return);
    select(root());
    QTest::keyClick(page->tree(), Qt::Key_Return); // the root has nothing to edit
    select(neonNode);
    emit page->tree()->itemDoubleClicked(neonNode, 0);
    // Three titles for four key presses show that Return on the root opened nothing.
    EXPECT_EQ(editors, QStringList({"Pflanzendaten", "Besatz bearbeiten", "Tierdaten"}));

    select(page->nodeOf(&tank().Fishdata.Items(1)));
    dialogs.answerNext(Answer::No);
    // With No as the answer the species stays: two fish remain and no undo step is pushed.
    QTest::keyClick(page->tree(), Qt::Key_Delete);
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Diese Art hat keine Besatzdaten, möchten Sie die Artdaten löschen?"});
    EXPECT_EQ(tank().Fishdata.Count(), 2);
    EXPECT_EQ(form->undoStack()->count(), 0);
}

TEST_F(StockPageTest, DeletingAllCountsAsksForTheEntryThenTheSpeciesAndUndoes) {
    TFPIItem &neon = addSpecies(tank(), 0, QStringLiteral("Paracheirodon innesi"));
    addStock(neon, 2, 1, 0);
    TFPIItem &anubias = addSpecies(tank(), 1, QStringLiteral("Anubias barteri"));
    addStock(anubias, 0, 0, 0, 5);
    fill();
    const QByteArray before = documentBytes(tank());

    // "All" asks first; Cancel leaves everything as it was.
    answerEditors<TStocklistDeleteForm>([](TStocklistDeleteForm &d) {
        d.allBox()->setChecked(true);
        d.okButton()->click();
    });
    select(page->nodeOf(&neon));
    dialogs.answerNext(Answer::Cancel);
    page->action(Command::FPIDelete)->trigger();
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Sollen wirklich alle Besatzdaten dieser Art gelöscht werden?"});
    EXPECT_EQ(form->undoStack()->count(), 0);
    EXPECT_EQ(documentBytes(tank()), before);
    dialogs.clear();

    // Exactly all counts of the only entry, "Todesfall".
    answerEditors<TStocklistDeleteForm>([](TStocklistDeleteForm &d) {
        // Entry 0 is preselected because the editor was opened from the stock entry's node rather
        // than the species.
        EXPECT_EQ(d.selectedEntry(), 0);
        d.textEdit()->setPlainText(QStringLiteral("Krankheit"));
        d.okButton()->click();
    });
    select(page->nodeOf(&neon)->child(0));
    // The two answers are consumed in order: first the count deletion, then the offer to delete
    // the now empty species.
    dialogs.answerNext(Answer::Yes); // the entry
    dialogs.answerNext(Answer::Yes); // the species
    page->action(Command::FPIDelete)->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Sollen die ausgewählten Stückzahlen nun gelöscht werden?"));
    EXPECT_EQ(dialogs.shown()[0].buttons, UserDialogs::Buttons::YesCancel);
    EXPECT_EQ(dialogs.shown()[1].text,
              QStringLiteral("Alle Besatzdaten dieser Art wurden gelöscht. Sollen nun die Daten "
                             "der Art selbst auch gelöscht werden?"));
    EXPECT_EQ(tank().Fishdata.Count(), 0);
    ASSERT_EQ(tank().Eventdata.Count(), 1);
    const TUsereventItem &death = tank().Eventdata.Items(0).UserEvents.Items(0);
    EXPECT_EQ(death.EventIndex, 11);
    // The removed counts come from addStock(neon, 2, 1, 0), one line each, followed by the reason
    // typed into the editor, all joined with CRLF.
    EXPECT_EQ(death.Comment, QStringLiteral("Gelöscht:\r\n2 Männchen\r\n1 Weibchen\r\nKrankheit"));
    // Deleting the counts, the species and recording the event form a single undo step.
    EXPECT_EQ(form->undoStack()->count(), 1);
    EXPECT_EQ(page->tree()->currentItem(), group(0)); // the species went: its group

    // A sale of 2 of the 5 plants: no question, income on the plant account.
    dialogs.clear();
    answerEditors<TStocklistDeleteForm>([](TStocklistDeleteForm &d) {
        // Selling 2 of the 5 plants leaves 3; partial removal asks no question.
        d.counts()->countEdit(TStockCountPanel::Plants)->setText(QStringLiteral("2"));
        d.reasons()->button(TStocklistDeleteForm::Sold)->click();
        // The amount is typed in German notation, so "3,50" must be stored as 3.5.
        d.amountEdit()->setText(QStringLiteral("3,50"));
        d.okButton()->click();
    });
    select(page->nodeOf(&anubias));
    page->action(Command::FPIDelete)->trigger();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(anubias.StockList.Items(0).pQty, 3);
    ASSERT_EQ(tank().Incomedata.Count(), 1);
    EXPECT_EQ(tank().Incomedata.Items(0).AccountIndex, 1);
    EXPECT_EQ(tank().Incomedata.Items(0).Amount, 3.5L);
    EXPECT_EQ(tank().Incomedata.Items(0).Text, QStringLiteral("Anubias barteri"));
    EXPECT_EQ(page->tree()->currentItem(), page->nodeOf(&anubias));

    // Two undos revert the sale and then the deletion, bringing the bytes back to the state before
    // either, and the stack is clean again.
    form->undoStack()->undo();
    form->undoStack()->undo();
    EXPECT_EQ(documentBytes(tank()), before);
    EXPECT_TRUE(form->undoStack()->isClean());
    // The tree shows the document again.
    EXPECT_EQ(group(0)->childCount(), 1);
}

TEST_F(StockPageTest, MovingStockIntoAClosedFileSavesItFirst) {
    TFPIItem &neon = addSpecies(tank(), 0, QStringLiteral("Paracheirodon innesi"));
    addStock(neon, 4, 4, 2);
    // The document is saved and reopened so that the form has a file name; without one the move
    // could not tell its own file from another.
    const QString ownFile = home.path(QStringLiteral("wohnzimmer.kvn"));
    ASSERT_EQ(tank().SaveToFile(ownFile), SaveResult::Saved);
    ASSERT_TRUE(form->openDocument(ownFile));
    fill();
    const QString otherFile = saveOtherTank([](TTank &) {});
    const QByteArray otherBefore = test::fileBytes(otherFile);
    auto selectNeon = [&] {
        // The species is looked up again each time because the moves and undos below replace the
        // document's items.
        select(page->nodeOf(&tank().Fishdata.Items(0)));
        ASSERT_TRUE(page->action(Command::FPIMove)->isEnabled());
    };
    auto moveAll = [](TStocklistmoveform &d) {
        d.allBox()->setChecked(true);
        d.okButton()->click();
    };

    // The own file is refused before anything else.
    selectNeon();
    // The second member of a file choice selects the file type; 1 is used for aquarium files here.
    FileDialogs::queueChoice({ownFile, 1});
    // The move editor must not open when the chosen file is this window's own.
    answerEditors<TStocklistmoveform>([](TStocklistmoveform &) { ADD_FAILURE(); });
    page->action(Command::FPIMove)->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{SameAquariumFileText()});

    // Cancel leaves the other file alone, byte for byte.
    dialogs.clear();
    FileDialogs::queueChoice({otherFile, 1});
    answerEditors<TStocklistmoveform>([](TStocklistmoveform &d) { d.cancelButton()->click(); });
    page->action(Command::FPIMove)->trigger();
    EXPECT_EQ(test::fileBytes(otherFile), otherBefore);
    EXPECT_EQ(form->undoStack()->count(), 0);

    // A target that cannot be written: nothing changes here.
    const QByteArray ownBefore = documentBytes(tank());
    {
        // Writes to the target file fail while this guard lives; at least one failing write must
        // be seen, and the move must be abandoned without touching either document.
        test::FailingWrites failing(otherFile, 10);
        FileDialogs::queueChoice({otherFile, 1});
        answerEditors<TStocklistmoveform>(moveAll);
        page->action(Command::FPIMove)->trigger();
        EXPECT_GE(failing.count(), 1);
    }
    EXPECT_EQ(documentBytes(tank()), ownBefore);
    EXPECT_EQ(form->undoStack()->count(), 0);
    EXPECT_EQ(test::fileBytes(otherFile), otherBefore);
    EXPECT_FALSE(dialogs.shown().isEmpty()); // the save said why

    // Moving all: the target file holds the species and its arrival, this
    // document lost it and recorded the removal.
    dialogs.clear();
    selectNeon();
    FileDialogs::queueChoice({otherFile, 1});
    answerEditors<TStocklistmoveform>(moveAll);
    page->action(Command::FPIMove)->trigger();
    EXPECT_EQ(tank().Fishdata.Count(), 0);
    ASSERT_EQ(tank().Eventdata.Count(), 1);
    EXPECT_EQ(tank().Eventdata.Items(0).UserEvents.Items(0).EventIndex, 14);
    EXPECT_EQ(form->undoStack()->count(), 1);
    TTank other;
    ASSERT_EQ(other.LoadFromFile(otherFile), LoadResult::Loaded);
    ASSERT_EQ(other.Fishdata.Count(), 1);
    // The target received addStock(neon, 4, 4, 2), so the total StockList.Count(3) is 10.
    EXPECT_EQ(other.Fishdata.Items(0).StockList.Count(3), 10);
    ASSERT_EQ(other.Eventdata.Count(), 1);
    EXPECT_EQ(other.Eventdata.Items(0).UserEvents.Items(0).Comment,
              QStringLiteral("4 Männchen\r\n4 Weibchen\r\n2 Jungtiere\r\n\r\nUmgesetzt aus "
                             "Aquarium Wohnzimmer"));
    // Undo here puts the species back; the other file stays as saved.
    const QByteArray otherAfter = test::fileBytes(otherFile);
    // Undo restores only this document; the other file keeps what the move wrote into it.
    form->undoStack()->undo();
    EXPECT_EQ(documentBytes(tank()), ownBefore);
    EXPECT_EQ(test::fileBytes(otherFile), otherAfter);
}

TEST_F(StockPageTest, ChangesOfAnOpenAquariumGoOnItsWindowsUndoStack) {
    const QString ownFile = home.path(QStringLiteral("wohnzimmer.kvn"));
    {
        TTank own;
        PrepareNewTank(own, QStringLiteral("Wohnzimmer"));
        addStock(addSpecies(own, 0, QStringLiteral("Paracheirodon innesi")), 4, 4, 2);
        ASSERT_EQ(own.SaveToFile(ownFile), SaveResult::Saved);
    }
    const QString otherFile = saveOtherTank([](TTank &) {});
    const QString link = home.path(QStringLiteral("verweis.kvn"));
    // A symbolic link gives the other file a second name; the window lookup must resolve it to the
    // already open window.
    ASSERT_TRUE(QFile::link(otherFile, link));
    const QByteArray otherBytes = test::fileBytes(otherFile);

    TMainForm main;
    // With both aquariums open in windows, the transfers act on window b's document instead of
    // writing its file.
    TTankform *a = main.OpenTank(ownFile, true);
    TTankform *b = main.OpenTank(otherFile, true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(TMainForm::FindOpenTankWindow(link), b); // the same file by another name
    TStockPage *stock = a->stockPage();
    stock->FillStockTree(false, false);
    stock->tree()->setCurrentItem(stock->nodeOf(&a->tank().Fishdata.Items(0)));
    const QByteArray ownBefore = documentBytes(a->tank());

    // A copy with its stock, then a move of everything.
    FileDialogs::queueChoice({link, 1});
    // Yes takes the stock along with the exported species.
    dialogs.answerNext(Answer::Yes);
    stock->action(Command::FPIExportTank)->trigger();
    // The export changes only the target window, which pushes one undo step of its own and is
    // marked modified.
    EXPECT_EQ(a->undoStack()->count(), 0); // nothing changed here
    EXPECT_EQ(b->undoStack()->count(), 1);
    EXPECT_TRUE(b->isModified());
    ASSERT_EQ(b->tank().Fishdata.Count(), 1);
    EXPECT_EQ(b->tank().Fishdata.Items(0).StockList.Count(3), 10);

    // After the export the first group is current, so the species is selected again before the
    // move.
    EXPECT_EQ(stock->tree()->currentItem(), stock->tree()->topLevelItem(0)->child(0));
    stock->tree()->setCurrentItem(stock->nodeOf(&a->tank().Fishdata.Items(0)));
    FileDialogs::queueChoice({link, 1});
    answerEditors<TStocklistmoveform>([](TStocklistmoveform &d) {
        d.assignOption()->click(); // join the copy made before
        d.allBox()->setChecked(true);
        d.okButton()->click();
    });
    stock->action(Command::FPIMove)->trigger();
    EXPECT_EQ(a->tank().Fishdata.Count(), 0);
    EXPECT_EQ(a->undoStack()->count(), 1);
    EXPECT_EQ(b->undoStack()->count(), 2);
    ASSERT_EQ(b->tank().Fishdata.Count(), 1);
    // The move adds the 10 moved animals to the 10 copied before, giving 20 in the joined species.
    EXPECT_EQ(b->tank().Fishdata.Items(0).StockList.Count(3), 20);
    // The open window's file is not written; undo here undoes this side.
    EXPECT_EQ(test::fileBytes(otherFile), otherBytes);
    // Undo in window a restores the species there and leaves window b's joined total untouched.
    a->undoStack()->undo();
    EXPECT_EQ(documentBytes(a->tank()), ownBefore);
    EXPECT_EQ(b->tank().Fishdata.Items(0).StockList.Count(3), 20);
}

TEST_F(StockPageTest, ImportWithMoveRemovesOnlyTheCopiedSpecies) {
    // This tank's last pH is 7.5 and the pH check is on.
    TSettings &settings = AppSettings();
    for (auto &definition : settings.MSettings)
        definition.kind = -1;
    settings.MSettings[0].kind = 0;
    settings.CheckPH = true;
    tank().Eventdata.Add().Values[0] = 7.5L;
    const QString otherFile = saveOtherTank([](TTank &other) {
        addStock(addSpecies(other, 0, QStringLiteral("Danio rerio")), 3, 3, 0);
        TFPIItem &soft = addSpecies(other, 0, QStringLiteral("Apistogramma agassizii"));
        // A keeping pH of 6.0 to 7.0 does not include the tank's 7.5, so importing this species
        // raises the water values question.
        soft.wvKEEP[0].Min = 6.0L;
        soft.wvKEEP[0].Max = 7.0L;
        addStock(soft, 1, 1, 0);
    });
    fill();

    answerEditors<TTankImportForm>([](TTankImportForm &d) {
        EXPECT_EQ(d.sourceName()->text(), QStringLiteral("Keller"));
        // Both fish of the source aquarium are ticked in the fish list and are to be moved, not
        // just copied.
        d.list(0)->item(0)->setCheckState(Qt::Checked);
        d.list(0)->item(1)->setCheckState(Qt::Checked);
        d.moveBox()->setChecked(true);
        d.okButton()->click();
    });
    FileDialogs::queueChoice({otherFile, 1});
    dialogs.answerNext(Answer::Yes); // move them
    dialogs.answerNext(Answer::No);  // the water values do not suit the Apistogramma
    page->action(Command::ImportTank)->trigger();
    // Exactly the move question and the water values question were asked.
    ASSERT_EQ(dialogs.shown().size(), 2);

    ASSERT_EQ(tank().Fishdata.Count(), 1);
    EXPECT_EQ(tank().Fishdata.Items(0).LatName, QStringLiteral("Danio rerio"));
    // Only Danio rerio arrived, with its 3 plus 3 animals giving 6.
    EXPECT_EQ(tank().Fishdata.Items(0).StockList.Count(3), 6);
    TTank other;
    ASSERT_EQ(other.LoadFromFile(otherFile), LoadResult::Loaded);
    // The move removed only the imported species from the source file; the declined Apistogramma
    // stays there, and a removal event was recorded.
    ASSERT_EQ(other.Fishdata.Count(), 1);
    EXPECT_EQ(other.Fishdata.Items(0).LatName, QStringLiteral("Apistogramma agassizii"));
    ASSERT_EQ(other.Eventdata.Count(), 1);
    EXPECT_EQ(other.Eventdata.Items(0).UserEvents.Items(0).EventIndex, 14);
    // The whole import, including the additions to this document, is one undo step.
    EXPECT_EQ(form->undoStack()->count(), 1);
}

TEST_F(StockPageTest, DatabaseImportTakesThePickedRecordWithItsPicture) {
    struct PickerReset {
        // The destructor restores the default record picker even when an ASSERT leaves the test
        // early.
        ~PickerReset() { SetRecordPickerForTests({}); }
    } reset;
    fill();
    // A missing database says so; this window stays as it is.
    SetRecordPickerForTests([](TSpeciesGroup) { return 0; });
    page->action(Command::ImportIDB)->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{"Mainform: Invert database was not found!"});
    EXPECT_EQ(form->undoStack()->count(), 0);

    TInvertDB db;
    for (const char *name : {"Neocaridina davidi", "Anentome helena"}) {
        TinvertDBitem &item = db.Add();
        item.LatName = QString::fromLatin1(name);
        item.Picture = QStringLiteral("schnecke.jpg");
    }
    // The database is saved to the path the import reads for invertebrates.
    ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Invertebrates)).ok());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The picture is written to the folder the import loads record pictures from, under the name
    // both records refer to.
    ASSERT_TRUE(picture.save(processValues().InvertImageFolder + QStringLiteral("schnecke.jpg")));

    // Nothing picked: nothing added.
    dialogs.clear();
    // A picker result of -1 means nothing was chosen.
    SetRecordPickerForTests([](TSpeciesGroup) { return -1; });
    page->action(Command::ImportIDB)->trigger();
    EXPECT_EQ(form->undoStack()->count(), 0);

    // Index 1 picks the second record, Anentome helena.
    SetRecordPickerForTests([](TSpeciesGroup) { return 1; });
    page->action(Command::ImportIDB)->trigger();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    ASSERT_EQ(tank().Invertdata.Count(), 1);
    const TFPIItem &snail = tank().Invertdata.Items(0);
    // Kind 2 matches the invertebrate list the species was added to.
    EXPECT_EQ(snail.Kind, 2);
    EXPECT_EQ(snail.LatName, QStringLiteral("Anentome helena"));
    // The record's picture file was found and loaded into the species' image list.
    EXPECT_EQ(snail.Imagelist.Count(), 1);
    EXPECT_EQ(form->undoStack()->count(), 1);
    EXPECT_NE(page->nodeOf(&snail), nullptr);
    form->undoStack()->undo();
    EXPECT_EQ(tank().Invertdata.Count(), 0);
}

TEST_F(StockPageTest, SpeciesFilesGoOutAndComeBackIn) {
    TFPIItem &neon = addSpecies(tank(), 0, QStringLiteral("Paracheirodon innesi"));
    addStock(neon, 3, 3, 0);
    fill();
    select(page->nodeOf(&neon));
    // The name has no extension; each export adds the one of the chosen type, which the import
    // below relies on with ".kve" and the check above with ".xml".
    const QString native = home.path(QStringLiteral("neon"));
    FileDialogs::queueChoice({native, 1});
    page->action(Command::FPIExportFile)->trigger();
    // Type 2 writes the XML format instead of the native one.
    FileDialogs::queueChoice({native, 2}); // the XML type
    page->action(Command::FPIExportFile)->trigger();
    EXPECT_TRUE(test::fileBytes(native + QStringLiteral(".xml")).startsWith("<?xml"));
    EXPECT_EQ(form->undoStack()->count(), 0); // the document is not changed by an export

    FileDialogs::queueChoice({native + QStringLiteral(".kve"), 1});
    dialogs.answerNext(Answer::Yes); // the species
    dialogs.answerNext(Answer::Yes); // with its stock
    page->action(Command::ImportFile)->trigger();
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Diese Datei enthält Fischdaten.\r\nSoll die Art -> Paracheirodon "
                           "innesi <- importiert werden?",
                           "Diese Datei enthält Besatzdaten, sollen diese Daten auch importiert "
                           "werden?"}));
    ASSERT_EQ(tank().Fishdata.Count(), 2);
    // The import adds a second copy of the species with its 3 plus 3 animals, 6 in all.
    EXPECT_EQ(tank().Fishdata.Items(1).StockList.Count(3), 6);
    ASSERT_EQ(tank().Eventdata.Count(), 1); // "Importiert aus Datei"
    EXPECT_EQ(form->undoStack()->count(), 1);
    EXPECT_EQ(page->tree()->currentItem(), page->nodeOf(&neon)); // the selection stays
}

TEST_F(StockPageTest, AStaleNodeDoesNothing) {
    addStock(addSpecies(tank(), 0, QStringLiteral("Paracheirodon innesi")), 2, 2, 0);
    addSpecies(tank(), 0, QStringLiteral("Betta splendens"));
    fill();
    QTreeWidgetItem *speciesNode = page->nodeOf(&tank().Fishdata.Items(0));
    // Both nodes are taken before the species is deleted, so they point at an item the document no
    // longer holds.
    QTreeWidgetItem *stockNode = speciesNode->child(0);
    // The species leaves the document behind the tree's back; another one
    // takes its place in the list.
    tank().Fishdata.Delete(0);
    ui::setDialogRunner([](QDialog &dialog) {
        // Any editor that opens fails the test with its window title.
        ADD_FAILURE() << dialog.windowTitle().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    // A file dialog would take this choice (Cancel) instead of blocking.
    FileDialogs::queueChoice({});
    for (QTreeWidgetItem *node : {speciesNode, stockNode}) {
        select(node);
        for (const Command c : {Command::FPIEdit, Command::FPIDelete, Command::FPIMoveStock,
                                Command::FPIExportFile, Command::FPIMove}) {
            // The commands are enabled by force so that each trigger reaches the handler and
            // proves the handler itself ignores the stale node.
            page->action(c)->setEnabled(true);
            page->action(c)->trigger();
        }
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The queued Cancel is still unused, so no file dialog was opened.
    EXPECT_TRUE(FileDialogs::hasQueuedChoices()); // no file dialog was opened
    EXPECT_EQ(form->undoStack()->count(), 0);
    // Recomputing the commands for the stale selection enables none of the edit commands.
    page->updateCommands();
    EXPECT_TRUE(enabledEditCommands().isEmpty());
}

} // namespace
