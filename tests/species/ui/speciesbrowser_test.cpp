/*
 * Exercises the species browser against database files written by the fixture. It covers how the
 * list order is written back on release and how failed loads and write errors leave the file as it
 * was. It also checks that the record editor round-trips values shown in other units, and how
 * keys, selection, new and deleted records, pictures, zoom and window state behave. Editors and
 * other modal dialogs are driven by runners installed just before the command that opens them.
 */
#include "app/processvalues.h"
#include "app/session.h"
#include "app/ui/filedialogs.h"
#include "app/ui/numedit.h"
#include "settings/settings.h"
#include "species/ui/animaldetails.h"
#include "species/ui/dbpicturepanel.h"
#include "species/ui/dbrecordeditor.h"
#include "species/ui/dbvaluegrid.h"
#include "species/ui/plantdetails.h"
#include "species/ui/speciesbrowser.h"
#include "species/ui/speciesrows.h"
#include "speciesfixture.h"
#include "support/failingdevice.h"

#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace korvane;
using namespace korvane::ui;

namespace {

class BrowserTest : public test::SpeciesWindowTest {
protected:
    // Joins the position and Latin name columns of each row, such as "0 Corydoras paleatus".
    static QStringList rowCaptions(const TSpeciesBrowser &browser) {
        QStringList captions;
        for (int i = 0; i < browser.list()->topLevelItemCount(); ++i)
            captions << browser.list()->topLevelItem(i)->text(0) + QLatin1Char(' ') +
                            browser.list()->topLevelItem(i)->text(1);
        return captions;
    }
    // Index of the current row, or -1 when no item is current.
    static int selectedRow(const TSpeciesBrowser &browser) {
        return browser.list()->indexOfTopLevelItem(browser.list()->currentItem());
    }

    // Makes the next editor run call edit on it and press "&Speichern".
    static void saveNextEditorWith(std::function<void(TDbRecordEditor &)> edit) {
        // The edit callback runs before Save is clicked, so whatever it changes is what the editor
        // saves; the dialog result goes back to the browser as the run's outcome.
        setDialogRunner([edit = std::move(edit)](QDialog &dialog) {
            auto &editor = dynamic_cast<TDbRecordEditor &>(dialog);
            edit(editor);
            editor.saveButton()->click();
            return editor.result();
        });
    }
};

TEST_F(BrowserTest, EveryReleaseWritesTheListInTheOrderShown) {
    const QList<std::pair<QString, QString>> names = {
        {"Corydoras paleatus", "Marmorierter Panzerwels"},
        {"Betta splendens", "Kampffisch"},
        {"Ancistrus dolichopterus", "Blauer Antennenwels"}};
    // Repeated for each group with a freshly written file; SCOPED_TRACE names the group in any
    // failure.
    for (TSpeciesGroup group : AllSpeciesGroups) {
        SCOPED_TRACE(int(group));
        writeDb(group, names);
        const QString path = SpeciesDbPath(group);
        {
            TSpeciesBrowser browser(group);
            // Rows appear in file order with positions 0 to 2, and the first row is current.
            EXPECT_EQ(rowCaptions(browser),
                      QStringList({"0 Corydoras paleatus", "1 Betta splendens",
                                   "2 Ancistrus dolichopterus"}));
            EXPECT_EQ(selectedRow(browser), 0);
            browser.SortByColumn(0); // "Nr" sorts nothing
            // German names Blauer…, Kampffisch, Marmorierter… give Latin order Ancistrus, Betta,
            // Corydoras, which is what the file holds after Cancel.
            browser.SortByColumn(2); // by German name
            // Even Cancel writes the list in its shown order when the browser is released.
            browser.cancelButton()->click();
        }
        const QStringList expected = {"Ancistrus dolichopterus", "Betta splendens",
                                      "Corydoras paleatus"};
        // Plant files are read with the plant type; fish and invertebrate files are both read here
        // with TFishDB.
        if (group == TSpeciesGroup::Plants)
            EXPECT_EQ(latNames<TPlantDB>(path), expected);
        else
            EXPECT_EQ(latNames<TFishDB>(path), expected);
    }
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(BrowserTest, FileThatFailedToLoadIsNeverWrittenOver) {
    // Cutting three bytes off a valid two-record file gives a file that fails to load.
    const QByteArray shortened = writeDb(TSpeciesGroup::Fish, {{"A", "a"}, {"B", "b"}}).chopped(3);
    const QString path = SpeciesDbPath(TSpeciesGroup::Fish);
    test::writeFileBytes(path, shortened);
    {
        TSpeciesBrowser browser(TSpeciesGroup::Fish);
        EXPECT_FALSE(browser.loaded());
        EXPECT_EQ(browser.recordCount(), 0);
        EXPECT_FALSE(browser.newButton()->isEnabled());
        // A sort before closing, which for a loaded file leads to a write on release, must here
        // leave the file alone.
        browser.SortByColumn(2);
        browser.cancelButton()->click();
    }
    EXPECT_EQ(test::fileBytes(path), shortened);
    ASSERT_EQ(dialogs.texts().size(), 1); // said once, when the window opened
    EXPECT_TRUE(dialogs.texts().first().contains("nicht überschrieben"));
}

TEST_F(BrowserTest, WriteErrorOnCloseIsReportedAndKeepsTheOldFile) {
    const QByteArray before = writeDb(TSpeciesGroup::Plants, {{"B", "b"}, {"A", "a"}});
    const QString path = SpeciesDbPath(TSpeciesGroup::Plants);
    {
        // While failing is alive, writes to this path fail; the browser is closed inside the same
        // scope, so its save on release meets the failure.
        test::FailingWrites failing(path, 10);
        TSpeciesBrowser browser(TSpeciesGroup::Plants);
        browser.SortByColumn(1);
        browser.cancelButton()->click();
    }
    // The failed save leaves the previous bytes, not a partial file.
    EXPECT_EQ(test::fileBytes(path), before);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().contains(test::FailingDevice::fullDiskText()))
        << dialogs.texts().first().toStdString();
}

TEST_F(BrowserTest, SavingAnUnchangedRecordKeepsItExactly) {
    TSettings &settings = AppSettings();
    // Fahrenheit display means every temperature field shows a converted value, yet an unchanged
    // save must return the exact stored floats.
    settings.TempUnit = 1; // °F
    settings.LengthUnit = 0;
    settings.UpdateUnitTexts();
    TFishDB db;
    TFishDBitem &item = db.Add();
    item.LatName = "Poecilia wingei";
    item.Category = "kein Wert";
    item.Origin = "Venezuela\r\nCampoma";
    item.Length = 2.5f;
    item.MinTankLength = 60.4f;
    item.TempMin = 24;
    item.TempMax = 28.3f;
    item.pHMin = 6.55f;
    item.GHMin = 7.123f;
    item.DiffLevel = 2;
    ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Fish)).ok());

    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    EXPECT_EQ(dynamic_cast<TAnimalDetails *>(browser.details())->lengthField()->text(), "2");
    saveNextEditorWith([](TDbRecordEditor &) {});
    browser.EditRecord();
    // Saving without edits gives back an equal record, even though temperatures were shown in °F
    // and the length 2.5 was shown as "2".
    EXPECT_EQ(*browser.animalRecord(0), item);

    // Edited fields are taken as shown: the length as a whole number, the
    // temperature converted back from °F; the others stay as they were.
    saveNextEditorWith([](TDbRecordEditor &editor) {
        editor.animalDetails()->lengthField()->setText("3");
        // Grid row 1, column 0 holds the minimum temperature here; 77 °F converts back to 25 °C.
        editor.animalDetails()->grid()->item(1, 0)->setText("77");
    });
    browser.EditRecord();
    TFishDBitem expected = item;
    expected.Length = 3;
    expected.TempMin = float(TempFromDisplay(settings, 77));
    EXPECT_EQ(*browser.animalRecord(0), expected);
    EXPECT_NEAR(expected.TempMin, 25, 1e-3);
}

TEST_F(BrowserTest, SavingAnUnchangedPlantUnderOtherUnitsKeepsItExactly) {
    AppSettings().TempUnit = 1;     // °F
    AppSettings().HardnessUnit = 1; // ppm
    AppSettings().UpdateUnitTexts();
    TPlantDB db;
    TPlantDBitem &item = db.Add();
    item.LatName = "Cryptocoryne wendtii";
    item.Culture = "Boden\r\nnährstoffreich";
    item.PlantKind = 7; // outside the groups
    item.KHMin = 3.3f;
    item.GHMax = 11.7f;
    item.TempMin = 24;
    item.LightMax = 0.45f;
    item.Cichlid = true;
    ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Plants)).ok());
    TSpeciesBrowser browser(TSpeciesGroup::Plants);
    saveNextEditorWith([](TDbRecordEditor &) {});
    // Ppm hardness and °F are shown converted; an unchanged save still keeps KHMin 3.3, GHMax
    // 11.7, kind 7 and the flag exactly.
    browser.EditRecord();
    EXPECT_EQ(*browser.plantRecord(0), item);
}

TEST_F(BrowserTest, ListKeysRunTheCommandsOfEnabledButtons) {
    // An empty database, so no row is current.
    writeDb(TSpeciesGroup::Fish, {});
    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    int editors = 0;
    setDialogRunner([&](QDialog &dialog) {
        ++editors;
        return dynamic_cast<TDbRecordEditor &>(dialog).result();
    });
    QTest::keyClick(browser.list(), Qt::Key_Return); // nothing selected: no editor
    // Delete without a row is ignored too: no question is asked, as the empty message list at the
    // end shows.
    QTest::keyClick(browser.list(), Qt::Key_Delete);
    EXPECT_EQ(editors, 0);
    // Insert opens the editor for a new record even on an empty list.
    QTest::keyClick(browser.list(), Qt::Key_Insert);
    EXPECT_EQ(editors, 1);
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST_F(BrowserTest, GridCellThatIsNoNumberIsRefusedAndTheRecordStaysAsItWas) {
    writeDb(TSpeciesGroup::Invertebrates, {{"Neocaridina davidi", "Garnele"}});
    TSpeciesBrowser browser(TSpeciesGroup::Invertebrates);
    const auto before = browser.animalRecord(0);
    bool stayedOpen = false;
    setDialogRunner([&](QDialog &dialog) {
        auto &editor = dynamic_cast<TDbRecordEditor &>(dialog);
        // open() shows the editor so that isVisible afterwards reports whether Save closed it.
        editor.open();
        // "7,5x" is no number even with a decimal comma, so Save refuses it, reports it and keeps
        // the editor open.
        editor.animalDetails()->grid()->item(0, 1)->setText("7,5x");
        editor.saveButton()->click();
        stayedOpen = editor.isVisible();
        editor.cancelButton()->click();
        return editor.result();
    });
    browser.EditRecord();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(browser.animalRecord(0), before);
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Bitte tragen Sie bei den Wasserwerten nur Zahlen ein."}));
}

TEST_F(BrowserTest, AfterAnEditTheRowAtTheEditedPositionStaysSelectedFromTheThirdRowOn) {
    const QList<std::pair<QString, QString>> names = {{"A", ""}, {"C", ""}, {"E", ""},
                                                      {"G", ""}, {"I", ""}, {"K", ""}};
    struct Case {
        int row;
        int selectedAfter;
    };
    // Renaming to "0" moves the edited record to the front. Editing row 4 (I) leaves index 4
    // selected, which now holds G, while edits of rows 0 and 1 end with row 0 selected.
    for (const Case &c : {Case{0, 0}, Case{1, 0}, Case{4, 4}, Case{5, 5}}) {
        SCOPED_TRACE(c.row);
        writeDb(TSpeciesGroup::Fish, names);
        TSpeciesBrowser browser(TSpeciesGroup::Fish);
        browser.list()->setCurrentItem(browser.list()->topLevelItem(c.row));
        // The edited record moves to the front.
        saveNextEditorWith([](TDbRecordEditor &e) { e.animalDetails()->latName()->setText("0"); });
        browser.EditRecord();
        EXPECT_EQ(browser.list()->topLevelItem(0)->text(1), "0");
        EXPECT_EQ(selectedRow(browser), c.selectedAfter);
        // Edit stays enabled because a row is still current.
        EXPECT_TRUE(browser.editButton()->isEnabled());
    }
}

TEST_F(BrowserTest, NewRecordIsSortedInAndCancelledOnesAreDiscarded) {
    writeDb(TSpeciesGroup::Plants, {{"Riccia fluitans", ""}, {"Anubias nana", ""}});
    TSpeciesBrowser browser(TSpeciesGroup::Plants);
    // The first editor run is cancelled, so no record is added.
    setDialogRunner([](QDialog &dialog) {
        auto &editor = dynamic_cast<TDbRecordEditor &>(dialog);
        editor.cancelButton()->click();
        return editor.result();
    });
    browser.NewRecord();
    EXPECT_EQ(browser.recordCount(), 2);
    saveNextEditorWith([](TDbRecordEditor &e) {
        e.plantDetails()->latName()->setText("Limnophila");
        // Kind button 2 gives the new plant PlantKind 2.
        e.plantDetails()->kindGroup()->button(2)->click();
    });
    browser.NewRecord();
    // The saved plant is placed by Latin name between the two existing ones, and positions are
    // renumbered.
    EXPECT_EQ(rowCaptions(browser),
              QStringList({"0 Anubias nana", "1 Limnophila", "2 Riccia fluitans"}));
    EXPECT_EQ(browser.plantRecord(1)->PlantKind, 2);
    // Values not touched in the editor stay 0.
    EXPECT_EQ(browser.plantRecord(1)->pHMax, 0.0f);
}

TEST_F(BrowserTest, DeletingAsksAndShowsTheFullListAgain) {
    writeDb(TSpeciesGroup::Fish, {{"A", "x"}, {"B", "y"}, {"C", "y"}});
    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    // A list reduced to records 1 and 2, as a search leaves it.
    FillSpeciesRows(*browser.list(), {1, 2}, [](int p) {
        return std::pair{QString(QChar('A' + p)), QString()};
    });
    // Answering No keeps every record.
    dialogs.answerNext(UserDialogs::Answer::No);
    browser.DeleteRecord();
    EXPECT_EQ(browser.recordCount(), 3);
    dialogs.answerNext(UserDialogs::Answer::Yes);
    // Yes removes B, and the list is refilled from all remaining records rather than the reduced
    // view, with the first row current.
    browser.DeleteRecord();
    EXPECT_EQ(rowCaptions(browser), QStringList({"0 A", "1 C"}));
    EXPECT_EQ(selectedRow(browser), 0);
    // Each delete asked the same question once.
    EXPECT_EQ(dialogs.texts(), QStringList(2, "Datenbankeintrag wirklich löschen?"));
}

TEST_F(BrowserTest, LoadedPictureNeverOverwritesAFileOfThatName) {
    writeDb(TSpeciesGroup::Fish, {{"Betta splendens", "Kampffisch"}});
    const QString folder = processValues().FishImageFolder;
    QImage existing(40, 20, QImage::Format_RGB32);
    existing.fill(Qt::red);
    // A red picture already in the fish image folder, under the name the chosen file also has.
    ASSERT_TRUE(existing.save(folder + "betta.jpg"));
    const QByteArray existingBytes = test::fileBytes(folder + "betta.jpg");
    QImage other(30, 60, QImage::Format_RGB32);
    other.fill(Qt::blue);
    // The blue pictures to load live in the home folder, one sharing the name betta.jpg.
    ASSERT_TRUE(other.save(home.path("betta.jpg")));
    ASSERT_TRUE(other.save(home.path("neu.bmp")));

    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    // The record has no picture yet, so zoom is disabled.
    EXPECT_FALSE(browser.picture()->zoomButton()->isEnabled());
    // Queued so the editor's file dialog returns this path without being shown.
    FileDialogs::queueChoice({home.path("betta.jpg")});
    saveNextEditorWith([](TDbRecordEditor &e) {
        e.loadPictureButton()->click();
        EXPECT_TRUE(e.animalDetails()->picture()->zoomButton()->isEnabled());
    });
    browser.EditRecord();
    EXPECT_EQ(browser.animalRecord(0)->Picture, "betta.jpg");
    // The record takes the name only; the red file in the image folder keeps its bytes and is the
    // one the browser now shows.
    EXPECT_EQ(test::fileBytes(folder + "betta.jpg"), existingBytes);
    EXPECT_EQ(browser.picture()->file(), folder + "betta.jpg");
    EXPECT_TRUE(browser.picture()->zoomButton()->isEnabled());

    // A new name is copied in; removing the picture clears the reference.
    FileDialogs::queueChoice({home.path("neu.bmp")});
    saveNextEditorWith([](TDbRecordEditor &e) { e.loadPictureButton()->click(); });
    browser.EditRecord();
    // A name not yet in the folder is copied in byte for byte.
    EXPECT_EQ(test::fileBytes(folder + "neu.bmp"), test::fileBytes(home.path("neu.bmp")));
    saveNextEditorWith([](TDbRecordEditor &e) {
        e.removePictureButton()->click();
        EXPECT_FALSE(e.animalDetails()->picture()->zoomButton()->isEnabled());
    });
    browser.EditRecord();
    // Removing the picture clears the record's reference and disables zoom in the browser as well.
    EXPECT_TRUE(browser.animalRecord(0)->Picture.isEmpty());
    EXPECT_FALSE(browser.picture()->zoomButton()->isEnabled());
}

TEST_F(BrowserTest, ZoomShowsThePictureOverTheDetailPanel) {
    TFishDB db;
    db.Add().Picture = "z.jpg";
    db.Add().Picture = "z.png"; // not a picture the windows show
    ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Fish)).ok());
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(processValues().FishImageFolder + "z.jpg"));
    ASSERT_TRUE(image.save(processValues().FishImageFolder + "z.png"));
    AppSettings().ResizeImages = true;

    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    browser.show();
    ASSERT_TRUE(browser.picture()->zoomButton()->isEnabled());
    browser.picture()->zoomButton()->click();
    TZoomForm *zoom = browser.picture()->zoomForm();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isVisible());
    // The zoom window covers the detail panel exactly, in screen coordinates.
    EXPECT_EQ(zoom->geometry(),
              QRect(browser.details()->mapToGlobal(QPoint(0, 0)), browser.details()->size()));
    QStringList texts;
    for (const QLabel *label : zoom->findChildren<QLabel *>())
        texts << label->text();
    // Labels give the picture's size, 40x20, and its full path.
    EXPECT_TRUE(texts.join('|').contains("Groesse: 40x20")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.join('|').contains(processValues().FishImageFolder + "z.jpg"));
    QTest::keyClick(zoom, Qt::Key_Escape);
    EXPECT_FALSE(zoom->isVisible());

    // Moving to the second record shows no picture file for it, so zoom turns off.
    browser.list()->setCurrentItem(browser.list()->topLevelItem(1));
    EXPECT_FALSE(browser.picture()->zoomButton()->isEnabled());
    EXPECT_TRUE(browser.picture()->file().isEmpty());
    browser.cancelButton()->click();
}

TEST_F(BrowserTest, PlantBrowserRadioGroupsOnlyShowTheRecord) {
    TPlantDB db;
    db.Add().PlantKind = 2;
    ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Plants)).ok());
    TSpeciesBrowser browser(TSpeciesGroup::Plants);
    auto *details = dynamic_cast<TPlantDetails *>(browser.details());
    // Clicking another kind button does not change the shown kind; the group stays at the record's
    // 2.
    QTest::mouseClick(details->kindGroup()->button(1), Qt::LeftButton);
    EXPECT_EQ(details->kindGroup()->checkedId(), 2);
    EXPECT_EQ(details->symbols()[2]->toolTip(), "Gruppenpflanze oder Solitär");
}

TEST_F(BrowserTest, WindowStateIsKeptInItsSection) {
    writeDb(TSpeciesGroup::Invertebrates, {{"A", "a"}});
    {
        TSpeciesBrowser browser(TSpeciesGroup::Invertebrates);
        browser.show();
        browser.resize(900, 650);
        browser.cancelButton()->click();
    }
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    // Closing stores the geometry under IDBMAINFORM in the session ini file.
    EXPECT_FALSE(ini.value("IDBMAINFORM/Geometry").toByteArray().isEmpty());
    TSpeciesBrowser again(TSpeciesGroup::Invertebrates);
    again.show();
    // A second browser of the same group restores 900x650, while its minimum size stays 794x576.
    EXPECT_EQ(again.size(), QSize(900, 650));
    EXPECT_EQ(again.minimumSize(), QSize(794, 576));
    EXPECT_EQ(again.windowTitle(), "Wirbellosen-Datenbank");
    again.cancelButton()->click();
}

} // namespace
