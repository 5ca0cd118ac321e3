/*
 * Tests the import of a controller's CSV export into a tank window's measurements, and the
 * controller panel and settings dialog of the tank data dialog. SetUp replaces the application's
 * measurement definitions with a known set and opens a new document in a TTankform.
 * FileDialogs::queueChoice answers the file dialog in advance, and answerEditors handles the modal
 * dialog when it opens. The fixture's dialogs object records the messages that are shown.
 */
#include "app/ui/filedialogs.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "tankwindow/ui/controllerdialogs.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/tankdatadialog.h"
#include "tankwindow/ui/tankform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

class ControllerDialogsTest : public test::PageTest {
protected:
    // Every slot is cleared to number -1 first, so only the five definitions below exist; slot 7
    // carries definition number 9, "Nitrat".
    void SetUp() override {
        PageTest::SetUp();
        TSettings &s = AppSettings();
        for (auto &d : s.MSettings)
            d = MeasurementDefinition{-1, {}, {}, {}, 0, 0, 0};
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0};
        s.MSettings[1] = {1, "Temperatur", "Temp", "", 24, 27, 0};
        s.MSettings[2] = {2, "Karbonathärte", "KH", "", 4, 10, 0};
        s.MSettings[4] = {4, "Leitwert", "LW", "", 0, 0, 0};
        s.MSettings[7] = {9, "Nitrat", "NO3", "mg/l", 0, 25, 0};
        // The form is built after the definitions are in place and gets a fresh untitled document.
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
    }
    void TearDown() override {
        form.reset();
        PageTest::TearDown();
    }

    // Writes the bytes into the fixture's home directory and returns the full path for the file
    // dialog to hand back.
    QString exportFile(const QByteArray &text) {
        const QString name = home.path(QStringLiteral("aquacontrol.csv"));
        test::writeFileBytes(name, text);
        return name;
    }

    std::unique_ptr<TTankform> form;
};

// Four readings follow the header. The line with the time "kaputt" is not listed, and the 14th has
// empty temperature and conductivity fields, which the list shows as "-".
const QByteArray exported = "Datum;Zeit;pH;Temperatur;Leitwert\n"
                            "13.12.2026;12:00;6,9;25,5;400\n"
                            "14.12.2026;12:00;7,1;;\n"
                            "15.12.2026;kaputt;7;25;400\n"
                            "15.12.2026;06:30;6,8;25,1;420\n";

TEST_F(ControllerDialogsTest, ImportsExactlyTheTickedReadingsAsOneStep) {
    // The queued choice answers the next file dialog with this file.
    FileDialogs::queueChoice({exportFile(exported), 1});
    QStringList listed;
    // Runs when the import dialog opens: the file is already fully read (progress 100) and every
    // listed reading starts ticked.
    answerEditors<TControllerImportDialog>([&](TControllerImportDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(),
                  QStringLiteral("Messwert-Import von Aquacontrol-Profiline"));
        EXPECT_EQ(dialog.progress()->value(), 100);
        for (int i = 0; i < dialog.results()->count(); ++i) {
            listed << dialog.results()->item(i)->text();
            EXPECT_EQ(dialog.results()->item(i)->checkState(), Qt::Checked);
        }
        EXPECT_TRUE(dialog.refusedLabel()->text().endsWith(QStringLiteral(": 4")));
        // Unticks the 14th, so only the readings of the 13th and of 15 Dec 06:30 become events.
        dialog.results()->item(1)->setCheckState(Qt::Unchecked);
        dialog.importButton()->click();
    });
    ASSERT_TRUE(ImportControllerMeasurements(*form));

    // Listed readings show two decimals and units, with "-" for a value missing from the file.
    EXPECT_EQ(
        listed,
        (QStringList{
            QString::fromUtf8("Messung vom 13.12.2026-12:00 : pH: 6,90, T: 25,50°C, LW: 400,00 µS"),
            QString::fromUtf8("Messung vom 14.12.2026-12:00 : pH: 7,10, T: -°C, LW: - µS"),
            QString::fromUtf8(
                "Messung vom 15.12.2026-06:30 : pH: 6,80, T: 25,10°C, LW: 420,00 µS")}));
    // Values are compared as float-rounded, the way they are stored.
    const TEvent &events = form->tank().Eventdata;
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(dateOf(events.Items(0).Date), QDate(2026, 12, 13));
    EXPECT_EQ(events.Items(0).Values[0], static_cast<float>(6.9));
    EXPECT_EQ(events.Items(0).Values[1], static_cast<float>(25.5));
    // KH (slot 2) is not in the file, so that slot stays NotMeasured.
    EXPECT_EQ(events.Items(0).Values[2], NotMeasured);
    EXPECT_EQ(events.Items(0).Values[4], 400.0L);
    EXPECT_EQ(dateOf(events.Items(1).Date), QDate(2026, 12, 15));
    EXPECT_EQ(timeOf(events.Items(1).Time), QTime(6, 30));
    EXPECT_EQ(events.Items(1).Values[4], 420.0L);

    // One step on the window's stack takes the whole import back.
    EXPECT_EQ(form->undoStack()->count(), 1);
    // A single undo removes both imported events and leaves the stack clean.
    form->undoStack()->undo();
    EXPECT_EQ(form->tank().Eventdata.Count(), 0);
    EXPECT_TRUE(form->undoStack()->isClean());
}

// Three ways end with false and no change: the import dialog rejected, the file dialog cancelled
// (empty name), and a file that does not exist. Only the last shows a message.
TEST_F(ControllerDialogsTest, CancellingOrNoFileChangesNothing) {
    FileDialogs::queueChoice({exportFile(exported), 1});
    answerEditors<TControllerImportDialog>(
        [](TControllerImportDialog &dialog) { dialog.reject(); });
    EXPECT_FALSE(ImportControllerMeasurements(*form));
    FileDialogs::queueChoice({QString(), 1}); // the file dialog cancelled
    EXPECT_FALSE(ImportControllerMeasurements(*form));
    FileDialogs::queueChoice({home.path(QStringLiteral("fehlt.csv")), 1});
    EXPECT_FALSE(ImportControllerMeasurements(*form));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Die Datei \"fehlt.csv\" konnte nicht gelesen werden.")});
    EXPECT_EQ(form->tank().Eventdata.Count(), 0);
    EXPECT_EQ(form->undoStack()->count(), 0);
    EXPECT_TRUE(form->undoStack()->isClean());
}

// The panel exists inside the dialog even while hidden, so its buttons still work; a new
// document's ID field holds "12345".
TEST_F(ControllerDialogsTest, SettingsDialogFromTheHiddenPanel) {
    TTankDataDialog data(form->tank());
    auto *panel = data.findChild<TControllerPanel *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden()) << "no device link: the panel is not shown";
    EXPECT_EQ(panel->idField()->text(), QStringLiteral("12345"));

    // The find button reports the module it found. The text after the colon in that message is
    // what lands in the ID field.
    panel->findButton()->click();
    ASSERT_EQ(dialogs.texts().size(), 1);
    const QString found = dialogs.texts().front();
    ASSERT_TRUE(found.startsWith(QStringLiteral("Neues Modul gefunden, Kennung:")));
    EXPECT_EQ(panel->idField()->text(), found.mid(found.indexOf(QLatin1Char(':')) + 1));

    dialogs.clear();
    // The ID typed here appears in the settings dialog's title.
    panel->idField()->setText(QStringLiteral("777"));
    QStringList selectedRows;
    // Runs when the settings dialog opens. The list of measurement kinds has one row per captioned
    // slot (0, 1, 2, 4 and 7), five in all.
    answerEditors<TControllerSettingsDialog>([&](TControllerSettingsDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Aquacontrol Einstellung - ID=777"));
        EXPECT_EQ(dialog.pages()->count(), 10);
        // The rows are the captioned slots in slot order; each controller
        // value selects its fixed row.
        ASSERT_EQ(dialog.measurementKinds()->count(), 5);
        // Selecting each of the first four controller values moves the kind list to its fixed row,
        // which is recorded for the check below.
        for (int row = 0; row < 4; ++row) { // Temp, pH1, pH2, Leitwert
            dialog.controllerValues()->setCurrentRow(row);
            selectedRows << dialog.measurementKinds()->currentItem()->text();
        }
        // Resetting the energy counter shows "0 KW" before saving.
        dialog.resetEnergyButton()->click();
        EXPECT_EQ(dialog.energyValue()->text(), QStringLiteral("0 KW"));
        dialog.saveButton()->click();
    });
    // This opens the settings dialog that the handler above answers; saving it shows the
    // confirmation message.
    panel->parametersButton()->click();
    EXPECT_EQ(selectedRows, (QStringList{QStringLiteral("Temperatur"), QStringLiteral("pH-Wert"),
                                         QStringLiteral("pH-Wert"), QStringLiteral("Nitrat")}));
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("Einstellungen wurden im Aquacontrol gespeichert!")});
}

} // namespace
