/*
 * Exercises the CO2, CO2-bubble and hardness-mixing calculator windows and the main-window
 * commands that open them, under a German default locale so numbers show with a decimal comma.
 * Each test builds a window from the fixture's unit settings, often shows it so its results are
 * computed, then reads back labels, sliders and colours. The fixture sets paths and resets app
 * settings before each test. On teardown it clears the dialog runner hook, restores the previous
 * locale and resets settings again, so one test's changes do not carry into the next. The command
 * test replaces the dialog runner with a lambda that inspects each opened dialog instead of
 * running it.
 */
#include "app/installation.h"
#include "app/ui/mainform.h"
#include "app/ui/numedit.h"
#include "calculators/ui/co2bubbledialog.h"
#include "calculators/ui/co2dialog.h"
#include "calculators/ui/co2tablepicture.h"
#include "calculators/ui/hardnessdialog.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <gtest/gtest.h>

namespace korvane {
namespace {

using ui::TCO2BubbleForm;
using ui::TCO2Form;
using ui::THardnessForm;

class CalculatorWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
        // The current locale is saved before being replaced so TearDown can restore it.
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Unit texts are rebuilt after the German locale is set, so they are built under it.
        units.UpdateUnitTexts();
    }
    void TearDown() override {
        // An empty runner removes the hook a command test installs, so dialogs in later tests are
        // not intercepted.
        ui::setDialogRunner({});
        QLocale::setDefault(m_previousLocale);
        resetAppSettings();
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
    // Unit settings the tests change, such as the hardness or volume unit, and pass to each form.
    TSettings units;

private:
    QLocale m_previousLocale;
};

TEST_F(CalculatorWindowsTest, CO2ResultAndColourFollowTheSliders) {
    TCO2Form form(units, nullptr);
    // Nothing is computed while the window is built.
    EXPECT_TRUE(form.resultText().isEmpty());
    form.show();
    // Showing computes the first result from the sliders' start positions, 70 and 100, which are
    // pH 7.0 and KH 10, giving 28,1 in the green band.
    EXPECT_EQ(form.resultText(), QStringLiteral("28,1"));
    EXPECT_EQ(form.bandColour(), QColor(0, 255, 0));

    // Slider values are tenths: ph 60 is pH 6.0 and kh 100 is KH 10. The cases run from red at
    // 281,4 through orange, green and cyan down to blue at 2,8.
    struct Case {
        int ph, kh;
        const char *shown;
        QColor colour;
    } cases[] = {
        {60, 100, "281,4", QColor(255, 0, 0)}, {80, 100, "2,8", QColor(50, 100, 255)},
        {68, 80, "35,7", QColor(0, 255, 0)},   {66, 80, "56,6", QColor(255, 100, 0)},
        {70, 50, "14,1", QColor(0, 255, 255)},
    };
    for (const Case &c : cases) {
        // Each setValue recomputes, so the result read after the second call reflects both
        // sliders.
        form.phSlider()->setValue(c.ph);
        form.khSlider()->setValue(c.kh);
        // Streaming the slider values names the failing case in the test output.
        EXPECT_EQ(form.resultText(), QString::fromLatin1(c.shown)) << c.ph << ' ' << c.kh;
        EXPECT_EQ(form.bandColour(), c.colour) << c.ph << ' ' << c.kh;
    }
}

TEST_F(CalculatorWindowsTest, HardnessInPpmWidensTheSliders) {
    // Hardness unit 1 puts the KH slider in ppm, as the 178.6 ppm case below shows.
    units.HardnessUnit = 1;
    units.UpdateUnitTexts();
    TCO2Form co2(units, nullptr);
    // In ppm the KH slider spans 10 to 3600 tenths, that is 1 to 360 ppm, against 10 to 100 for KH
    // itself.
    EXPECT_EQ(co2.khSlider()->minimum(), 10);
    EXPECT_EQ(co2.khSlider()->maximum(), 3600);
    co2.show();
    co2.khSlider()->setValue(1786); // 178.6 ppm, 10 German degrees
    // 178.6 ppm equals 10 German degrees, so at the default pH 7.0 the result matches the 28,1 of
    // the first test.
    EXPECT_EQ(co2.resultText(), QStringLiteral("28,1"));

    TCO2BubbleForm bubbles(units, nullptr);
    // The bubble form is never shown here, yet its KH range already follows the ppm unit and its
    // result follows the sliders.
    EXPECT_EQ(bubbles.khSlider()->maximum(), 360);
    bubbles.volumeSlider()->setValue(120);
    bubbles.khSlider()->setValue(107);
    EXPECT_EQ(bubbles.resultText(), QStringLiteral("14"));
}

TEST_F(CalculatorWindowsTest, MixingGroupsComputeTheirOwnResult) {
    THardnessForm form(units);
    form.show();
    const auto &h = form.hardness();
    const auto &c = form.conductivity();
    // Hardness start values are tap 10, osmosis 0.1, wanted 4 and 60 in all: (10 − 4) / (4 − 0.1)
    // = 1,54 parts osmosis per part tap, so 60 / 2,54 = 23,64 tap and 36,36 osmosis.
    EXPECT_EQ(h.ratio->text(), QStringLiteral("Mischungsverhältnis 1 : 1,54"));
    EXPECT_EQ(h.tapAmount->text(), QStringLiteral("23,64"));
    EXPECT_EQ(h.osmosisAmount->text(), QStringLiteral("36,36"));
    // Conductivity starts at tap 600, osmosis 100 and wanted 200: (600 − 200) / (200 − 100) = 4,
    // so 12 + 48 = 60.
    EXPECT_EQ(c.ratio->text(), QStringLiteral("Mischungsverhältnis 1 : 4,00"));
    EXPECT_EQ(c.tapAmount->text(), QStringLiteral("12,00"));
    EXPECT_EQ(c.osmosisAmount->text(), QStringLiteral("48,00"));
    // Every hint stays hidden while both groups have a possible mix.
    for (QLabel *hint : h.hints + c.hints)
        EXPECT_TRUE(hint->isHidden());

    // An emptied field leaves the result standing.
    h.target->clear();
    EXPECT_EQ(h.ratio->text(), QStringLiteral("Mischungsverhältnis 1 : 1,54"));
    // A wanted 12 is above the tap water's 10, so no mix can reach it and the amounts show "?".
    h.target->setText(QStringLiteral("12"));
    EXPECT_EQ(h.ratio->text(), QStringLiteral("Nicht möglich"));
    EXPECT_EQ(h.tapAmount->text(), QStringLiteral("?"));
    // The hints of this group appear only in the impossible case.
    for (QLabel *hint : h.hints)
        EXPECT_FALSE(hint->isHidden());
    // The other group is left alone.
    EXPECT_EQ(c.ratio->text(), QStringLiteral("Mischungsverhältnis 1 : 4,00"));

    h.target->setText(QStringLiteral("0.1")); // the point is read as a comma
    // Wanted 0,1 equals the osmosis value, so osmosis water alone fills all 60.
    EXPECT_EQ(h.ratio->text(), QStringLiteral("Mischungsverhältnis 0 : 1"));
    EXPECT_EQ(h.tapAmount->text(), QStringLiteral("0"));
    EXPECT_EQ(h.osmosisAmount->text(), QStringLiteral("60,00"));
    for (QLabel *hint : h.hints)
        EXPECT_TRUE(hint->isHidden());

    // The wanted 600 equals the tap value, so tap water alone is used even though the osmosis
    // value of 700 is larger.
    c.osmosis->setText(QStringLiteral("700"));
    c.target->setText(QStringLiteral("600"));
    EXPECT_EQ(c.ratio->text(), QStringLiteral("Mischungsverhältnis 1 : 0"));
    EXPECT_EQ(c.tapAmount->text(), QStringLiteral("60,00"));
    EXPECT_EQ(c.osmosisAmount->text(), QStringLiteral("0"));
}

TEST_F(CalculatorWindowsTest, GallonsAreMixedInLitresAndShownInGallons) {
    // Volume unit 1 makes the amount field gallons.
    units.VolUnit = 1;
    units.UpdateUnitTexts();
    THardnessForm form(units);
    form.show();
    // 10 gallons split at 1 : 1,54 gives 3,94 tap and 6,06 osmosis, the same shares as 23,64 and
    // 36,36 of 60.
    form.hardness().amount->setText(QStringLiteral("10"));
    EXPECT_EQ(form.hardness().tapAmount->text(), QStringLiteral("3,94"));
    EXPECT_EQ(form.hardness().osmosisAmount->text(), QStringLiteral("6,06"));
}

// The commands of the main window open the calculators on the active
// aquarium: 1500 litres with a last KH of 6.
TEST_F(CalculatorWindowsTest, CommandsStartFromTheActiveAquarium) {
    ui::TMainForm form;
    // Finds an action by its German caption and gives nullptr when no action has that caption.
    const auto command = [&form](const QString &caption) -> QAction * {
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == caption)
                return action;
        return nullptr;
    };
    QAction *co2 = command(QStringLiteral("CO2 Berechnen"));
    QAction *bubbles = command(QStringLiteral("CO2-Blasen Berechnung"));
    QAction *hardness = command(QStringLiteral("Wasserhärte und Leitwert Berechnung"));
    // ASSERT ends the test here, so the triggers below never use a missing action.
    ASSERT_TRUE(co2 && bubbles && hardness);
    EXPECT_EQ(co2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(bubbles->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
    EXPECT_EQ(hardness->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));

    QStringList seen;
    // Records what each opened dialog shows and returns Accepted instead of running it. The bubble
    // form is not shown, so its entry holds the volume slider's value and range, its high label
    // and its result.
    ui::setDialogRunner([&seen](QDialog &dialog) {
        if (auto *f = qobject_cast<TCO2Form *>(&dialog)) {
            f->show();
            seen << QStringLiteral("co2 %1 %2 %3")
                        .arg(f->phSlider()->value())
                        .arg(f->khSlider()->value())
                        .arg(f->resultText());
        } else if (auto *b = qobject_cast<TCO2BubbleForm *>(&dialog)) {
            seen << QStringLiteral("bubbles %1/%2 %3 %4")
                        .arg(b->volumeSlider()->value())
                        .arg(b->volumeSlider()->maximum())
                        .arg(b->volumeHighLabel(), b->resultText());
        } else if (auto *h = qobject_cast<THardnessForm *>(&dialog)) {
            h->show();
            seen << QStringLiteral("hardness ") + h->hardness().ratio->text();
        }
        return int(QDialog::Accepted);
    });

    // Without a tank window the designed positions.
    for (QAction *action : {co2, bubbles, hardness}) {
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
    }
    // Without a tank, CO2 starts at pH 7.0 and KH 10, and the bubble volume slider at 0 of 1000.
    EXPECT_EQ(seen, QStringList({QStringLiteral("co2 70 100 28,1"),
                                 QStringLiteral("bubbles 0/1000 1000 0"),
                                 QStringLiteral("hardness Mischungsverhältnis 1 : 1,54")}));

    ui::TTankform *window = form.OpenTank(QStringLiteral("UNBENANNT1"), false);
    ASSERT_NE(window, nullptr);
    TTank &tank = window->tank();
    // 1500 litres puts the bubble volume slider at 1500 and widens it to 3000.
    tank.Volume = 1500;
    // The aquarium's own measurement kinds: pH in slot 4, KH in slot 6.
    tank.Useappsettings = false;
    // Every slot is cleared first, so the two kinds set below are the only ones found.
    for (auto &definition : tank.BackupSettings.MSettings)
        definition.kind = -1;
    const int phSlot = 4;
    const int khSlot = 6;
    tank.BackupSettings.MSettings[phSlot].kind = int(MeasurementKind::PH);
    tank.BackupSettings.MSettings[khSlot].kind = int(MeasurementKind::KH);
    // The older entry has pH 6.8 and KH 6, the newer one only pH 7.2. The CO2 form takes the
    // latest value of each kind: pH 7.2 from the newer entry and KH 6 from the older.
    TEventItem &older = tank.Eventdata.Add();
    older.Values[std::size_t(phSlot)] = 6.8L;
    older.Values[std::size_t(khSlot)] = 6;
    tank.Eventdata.Add().Values[std::size_t(phSlot)] = 7.2L;

    seen.clear();
    co2->trigger();
    bubbles->trigger();
    // pH 72 and KH 60 in tenths give 10,7. The bubble volume follows the tank's 1500 litres and
    // gives 180.
    EXPECT_EQ(seen, QStringList({QStringLiteral("co2 72 60 10,7"),
                                 QStringLiteral("bubbles 1500/3000 3000 180")}));
}

// The picture's cells carry the colours of their bands; its caption follows
// the program's language.
TEST_F(CalculatorWindowsTest, ExplanatoryPictureColoursEveryCellByItsBand) {
    const QImage picture = ui::CO2TablePicture(0).toImage();
    struct Case {
        int column, row; // pH 6.0 + 0.2 × column, KH 2 × (row + 1)
        QColor colour;
    } cases[] = {
        {5, 4, QColor(0, 255, 0)},    // pH 7.0, KH 10: 28.1
        {0, 4, QColor(255, 0, 0)},    // pH 6.0, KH 10: 281.4
        {8, 0, QColor(50, 100, 255)}, // pH 7.6, KH 2: 1.4
        {5, 2, QColor(0, 255, 255)},  // pH 7.0, KH 6: 16.9
        {3, 4, QColor(255, 100, 0)},  // pH 6.6, KH 10: 70.7
    };
    for (const Case &c : cases) {
        // Probes 2 pixels into the cell so it samples the cell's own fill rather than its edge.
        const QPoint inside = ui::CO2TableCell(c.column, c.row).topLeft() + QPoint(2, 2);
        EXPECT_EQ(picture.pixelColor(inside), c.colour) << c.column << ' ' << c.row;
    }
    // Argument 1 gives a different image than 0; the comment before the test ties the caption to
    // the program's language.
    EXPECT_NE(ui::CO2TablePicture(1).toImage(), picture);

    TCO2Form form(units, nullptr);
    // The CO2 form already holds the picture before it is shown.
    EXPECT_FALSE(form.picture()->pixmap().isNull());
}

} // namespace
} // namespace korvane
