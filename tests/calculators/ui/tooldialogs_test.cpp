/*
 * Tests the mat filter, temperature mix and tank volume tools, the tank data dialog's volume
 * button, and the main-window commands for these tools, all under a German default locale. Around
 * each test the fixture resets app settings and clears the dialog runner and the volume
 * calculator. It also restores the previous locale. Fields are driven through the type helper,
 * which sends key events so each form reacts as it would to typing, while sliders are set
 * directly. The button and command tests install a dialog runner that inspects the opened form and
 * returns a chosen result instead of running it.
 */
#include "app/installation.h"
#include "app/ui/mainform.h"
#include "app/ui/numedit.h"
#include "calculators/ui/matfilterdialog.h"
#include "calculators/ui/tankvolumedialog.h"
#include "calculators/ui/temperaturemixdialog.h"
#include "calculators/ui/toolcalculatorcommands.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankdatadialog.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace korvane {
namespace {

using ui::TMatFilterForm;
using ui::TNumEdit;
using ui::TTankVolumeForm;
using ui::TWaterMixForm;

class ToolDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        units.UpdateUnitTexts();
    }
    void TearDown() override {
        ui::setDialogRunner({});
        // Clears the volume calculator that InstallVolumeTool sets, so a later tank data dialog
        // starts without it.
        ui::setVolumeCalculator({});
        QLocale::setDefault(m_previousLocale);
        resetAppSettings();
    }

    // Types into a field as a keeper would: its whole text replaced.
    static void type(QLineEdit *field, const QString &text) {
        // Select-all followed by Backspace empties the field through key events, so an empty text
        // leaves a cleared field.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
    TSettings units;

private:
    QLocale m_previousLocale;
};

using Q = TMatFilterForm::Quantity;

TEST_F(ToolDialogsTest, MatFilterStartsWithPumpAreaAndSize) {
    // Without a tank volume the form starts at its designed 2000 litres.
    TMatFilterForm form(std::nullopt);
    form.show();
    EXPECT_EQ(form.field(Q::Volume)->text(), QStringLiteral("2000"));
    EXPECT_EQ(form.field(Q::Turnovers)->text(), QStringLiteral("1,0"));
    // The turnover slider moves in half steps: value 2 is 1,0 turns per hour, 4 is 2,0 and 7 is
    // 3,5.
    EXPECT_EQ(form.slider(Q::Turnovers)->value(), 2);
    EXPECT_EQ(form.highLabel(Q::Turnovers), QStringLiteral("10"));
    EXPECT_EQ(form.field(Q::Pump)->text(), QStringLiteral("2000"));
    EXPECT_EQ(form.slider(Q::Pump)->value(), 2000);
    // 2000 l/h at 10 cm/min needs 2000 × 1000 / 60 / 10 = 3333 cm².
    EXPECT_EQ(form.field(Q::Area)->text(), QStringLiteral("3333"));
    // With a 40 cm side, 3333 / 40 = 83.3, shown as 83.
    EXPECT_EQ(form.sizeText(), QStringLiteral("40 x 83 cm"));
    EXPECT_TRUE(form.areaFollowsPump()->isChecked());
}

TEST_F(ToolDialogsTest, MatFilterQuantitiesFollowEachOther) {
    // A 1000-litre tank starts the volume here.
    TMatFilterForm form(1000);
    form.show();
    // 1000 l twice an hour: 2000 l/h through 3333 cm² at 10 cm/min.
    form.slider(Q::Turnovers)->setValue(4);
    EXPECT_EQ(form.field(Q::Turnovers)->text(), QStringLiteral("2,0"));
    EXPECT_EQ(form.field(Q::Pump)->text(), QStringLiteral("2000"));
    EXPECT_EQ(form.field(Q::Area)->text(), QStringLiteral("3333"));

    // A larger mat with the pump following: 10 × 5000 × 60 / 1000.
    type(form.field(Q::Area), QStringLiteral("5000"));
    // Typing into the area field also moves its slider to the typed value.
    EXPECT_EQ(form.slider(Q::Area)->value(), 5000);
    EXPECT_EQ(form.field(Q::Pump)->text(), QStringLiteral("3000"));
    // ... or with the speed following: 1000 × 2 × 1000 / 5000 / 60 = 6,67.
    form.areaFollowsSpeed()->setChecked(true);
    type(form.field(Q::Area), QStringLiteral("5000"));
    // The computed 6,67 cm/min is shown rounded to 7.
    EXPECT_EQ(form.field(Q::Speed)->text(), QStringLiteral("7"));

    // A stronger pump turns the water over more often and chooses the pump.
    form.slider(Q::Pump)->setValue(3500);
    EXPECT_EQ(form.field(Q::Pump)->text(), QStringLiteral("3500"));
    EXPECT_TRUE(form.areaFollowsPump()->isChecked());
    // 3500 l/h over 1000 l is 3,5 turns, slider value 7 in half steps.
    EXPECT_EQ(form.slider(Q::Turnovers)->value(), 7);
    EXPECT_EQ(form.field(Q::Turnovers)->text(), QStringLiteral("3,5"));
    EXPECT_EQ(form.field(Q::Area)->text(), QStringLiteral("8333")); // 3500000 / 420
    // Up to the turnover slider's end it stays; beyond, the end moves out.
    form.slider(Q::Pump)->setValue(10000);
    EXPECT_EQ(form.slider(Q::Turnovers)->maximum(), 20);
    EXPECT_EQ(form.slider(Q::Turnovers)->value(), 20);
    type(form.field(Q::Pump), QStringLiteral("11000"));
    // 11000 l/h is 11 turns, value 22, and the maximum moves out to 23 with the high label at 11.
    EXPECT_EQ(form.slider(Q::Turnovers)->maximum(), 23);
    EXPECT_EQ(form.slider(Q::Turnovers)->value(), 22);
    EXPECT_EQ(form.field(Q::Turnovers)->text(), QStringLiteral("11,0"));
    EXPECT_EQ(form.highLabel(Q::Turnovers), QStringLiteral("11"));
}

TEST_F(ToolDialogsTest, MatFilterFieldsWidenTheirSliders) {
    TMatFilterForm form(std::nullopt);
    form.show();
    type(form.field(Q::Pump), QStringLiteral("30000"));
    // 30000 l/h is beyond the pump slider, which widens to 31000 with ticks at a tenth of that.
    EXPECT_EQ(form.slider(Q::Pump)->maximum(), 31000);
    EXPECT_EQ(form.slider(Q::Pump)->tickInterval(), 3100);
    EXPECT_EQ(form.highLabel(Q::Pump), QStringLiteral("31000"));
    EXPECT_EQ(form.slider(Q::Pump)->value(), 30000);

    type(form.field(Q::Volume), QStringLiteral("6000"));
    // For the volume the new maximum is the typed 6000 itself.
    EXPECT_EQ(form.slider(Q::Volume)->maximum(), 6000);
    EXPECT_EQ(form.highLabel(Q::Volume), QStringLiteral("6000"));

    // Leaving the area field shrinks a slider far beyond it.
    type(form.field(Q::Area), QStringLiteral("2000"));
    // editingFinished is emitted by hand because typing alone does not finish editing; only then
    // does the area slider shrink, here to 4000, twice the typed 2000.
    emit form.field(Q::Area)->editingFinished();
    EXPECT_EQ(form.slider(Q::Area)->maximum(), 4000);
    EXPECT_EQ(form.highLabel(Q::Area), QStringLiteral("4000"));

    // A tank larger than the volume slider starts it at its volume.
    TMatFilterForm large(5200);
    large.show();
    EXPECT_EQ(large.slider(Q::Volume)->maximum(), 5200);
    EXPECT_EQ(large.slider(Q::Volume)->value(), 5200);
    // At one turnover per hour the pump equals the 5200 litres.
    EXPECT_EQ(large.field(Q::Pump)->text(), QStringLiteral("5200"));
}

TEST_F(ToolDialogsTest, MatFilterSpeedIsColouredAndZeroSpeedShowsNoMat) {
    TMatFilterForm form(std::nullopt);
    form.show();
    struct Case {
        const char *typed;
        const char *colour;
    } cases[] = {{"3", "#ffcdcd"}, {"12", "#ffcdcd"}, {"5", "#00ff00"}, {"10", "#00ff00"}};
    for (const Case &c : cases) {
        type(form.field(Q::Speed), QString::fromLatin1(c.typed));
        EXPECT_TRUE(form.field(Q::Speed)->styleSheet().contains(QString::fromLatin1(c.colour)))
            << c.typed << ' ' << form.field(Q::Speed)->styleSheet().toStdString();
    }

    // No side given and no flow through the mat: no area, no size.
    type(form.sideField(), QString());
    type(form.field(Q::Speed), QStringLiteral("0"));
    EXPECT_EQ(form.field(Q::Area)->text(), QStringLiteral("0"));
    EXPECT_EQ(form.sideField()->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.sizeText(), QStringLiteral("0x0 cm"));
    // An empty speed field counts as 0 as well.
    type(form.field(Q::Speed), QString());
    EXPECT_EQ(form.sizeText(), QStringLiteral("0x0 cm"));
    // A side typed in changes the size alone.
    type(form.field(Q::Speed), QStringLiteral("10"));
    type(form.sideField(), QStringLiteral("50"));
    EXPECT_EQ(form.sizeText(), QStringLiteral("50 x 67 cm"));
    EXPECT_EQ(form.field(Q::Area)->text(), QStringLiteral("3333"));
}

TEST_F(ToolDialogsTest, TemperatureMixKeepsColdBelowAndWarmAtOrAboveTheWanted) {
    // The form is not shown, yet its labels and texts are already filled.
    TWaterMixForm form(units);
    using S = TWaterMixForm::Slider;
    // The start values are warm 59 °C, cold 11 °C, wanted 24 °C and 200 volume units. The cold
    // slider tops out at 23, one below the wanted value, and the warm slider starts at 24.
    EXPECT_EQ(form.valueLabel(S::Warm), QStringLiteral("59 °C"));
    EXPECT_EQ(form.lowLabel(S::Warm), QStringLiteral("24 °C"));
    EXPECT_EQ(form.highLabel(S::Cold), QStringLiteral("23 °C"));
    EXPECT_EQ(form.valueLabel(S::Amount), QStringLiteral("200 ") + units.VolumeUnitText);
    // (59 − 24) / (24 − 11) = 2,7 parts cold per part warm, so 200 × 13 / 48 ≈ 54 units warm and
    // 146 cold.
    EXPECT_EQ(form.ratioText(), QStringLiteral("Das Mischungsverhältnis ist 1:2,7"));
    EXPECT_EQ(form.mixText(), QStringLiteral("Mischen Sie 54 %1 mit 59 °C und 146 %1 mit 11 °C")
                                  .arg(units.VolumeUnitText));

    // Wanted 10 pulls the cold slider's top down to 9 and clamps its value there. The warm
    // slider's bottom becomes 10.
    form.slider(S::Wanted)->setValue(10);
    EXPECT_EQ(form.slider(S::Cold)->maximum(), 9);
    EXPECT_EQ(form.slider(S::Cold)->value(), 9);
    EXPECT_EQ(form.slider(S::Warm)->minimum(), 10);
    EXPECT_EQ(form.highLabel(S::Cold), QStringLiteral("9 °C"));
    // 49 / 1 with 9 °C water
    EXPECT_EQ(form.ratioText(), QStringLiteral("Das Mischungsverhältnis ist 1:49,0"));

    form.slider(S::Wanted)->setValue(40);
    // A warm 30 below the wanted 40 is raised to 40, so no cold water is needed: 1:0,0 and all 200
    // warm.
    form.slider(S::Warm)->setValue(30);
    EXPECT_EQ(form.slider(S::Warm)->value(), 40);
    EXPECT_EQ(form.ratioText(), QStringLiteral("Das Mischungsverhältnis ist 1:0,0"));
    EXPECT_EQ(
        form.mixText(),
        QStringLiteral("Mischen Sie 200 %1 mit 40 °C und 0 %1 mit 9 °C").arg(units.VolumeUnitText));
}

TEST_F(ToolDialogsTest, TemperatureMixInFahrenheit) {
    units.TempUnit = 1;
    units.UpdateUnitTexts();
    TWaterMixForm form(units);
    using S = TWaterMixForm::Slider;
    // 59 °C shows as 138 °F (59 × 9/5 + 32 = 138.2), the range as 32 to 212, and the ratio stays
    // 1:2,7.
    EXPECT_EQ(form.valueLabel(S::Warm), QStringLiteral("138 ") + units.TempUnitText);
    EXPECT_EQ(form.highLabel(S::Warm), QStringLiteral("212 ") + units.TempUnitText);
    EXPECT_EQ(form.lowLabel(S::Cold), QStringLiteral("32 ") + units.TempUnitText);
    EXPECT_EQ(form.ratioText(), QStringLiteral("Das Mischungsverhältnis ist 1:2,7"));
}

TEST_F(ToolDialogsTest, VolumeOfEveryShapeAndNeverANegativeNet) {
    TTankVolumeForm form(units);
    // Nothing is computed before the window is shown.
    EXPECT_TRUE(form.grossText().isEmpty());
    form.show();
    EXPECT_EQ(form.shape(), TankShape::Rectangle);
    const QString l = QLatin1Char(' ') + units.VolumeUnitText;
    // The default 40 × 120 × 60 cm rectangle holds 288 litres gross. Less the 6 cm of substrate,
    // 40 × 120 × 54 gives 259,20 net.
    EXPECT_EQ(form.grossText(), QStringLiteral("288,00") + l);
    EXPECT_EQ(form.netText(), QStringLiteral("259,20") + l);

    form.setShape(TankShape::Panorama);
    EXPECT_EQ(form.grossText(), QStringLiteral("516,00") + l);
    form.setShape(TankShape::Delta);
    EXPECT_EQ(form.grossText(), QStringLiteral("371,07") + l);

    // Fields of a hidden shape change nothing; half-typed ones neither.
    type(form.dimensionField(TankShape::Rectangle, 0), QStringLiteral("50"));
    EXPECT_EQ(form.grossText(), QStringLiteral("371,07") + l);
    // A lone minus sign does not parse, so the last result stays.
    type(form.heightField(), QStringLiteral("-"));
    EXPECT_EQ(form.grossText(), QStringLiteral("371,07") + l);

    form.setShape(TankShape::Rectangle);
    type(form.heightField(), QStringLiteral("5"));
    EXPECT_EQ(form.grossText(), QStringLiteral("30,00") + l); // 50 × 120 × 5
    // Height 5 is below the 6 of substrate, so the net is held at 0 rather than going negative.
    EXPECT_EQ(form.netText(), QStringLiteral("0,00") + l);
    EXPECT_EQ(form.netLitres(), 0.0);
    type(form.substrateField(), QStringLiteral("2,5"));
    // Substrate 2,5 leaves 50 × 120 × 2,5 = 15 litres net.
    EXPECT_EQ(form.netText(), QStringLiteral("15,00") + l);
}

TEST_F(ToolDialogsTest, VolumeInInchesAndGallonsReturnsLitres) {
    units.LengthUnit = 1;
    units.VolUnit = 2;
    units.UpdateUnitTexts();
    TTankVolumeForm form(units);
    form.show();
    // 40 × 120 in at 60 in, 6 in substrate.
    const double cubicInch = 2.54 * 2.54 * 2.54 / 1000;
    // netLitres stays in litres whatever the display units: 40 × 120 × 54 cubic inches at about
    // 0.016387 litres each.
    EXPECT_NEAR(form.netLitres(), 40 * 120 * 54 * cubicInch, 1e-6);
    EXPECT_TRUE(form.grossText().endsWith(QLatin1Char(' ') + units.VolumeUnitText));
}

// "Inhalt berechnen" of the tank data dialog opens the volume tool; its net
// content reaches "Inhalt" on OK only.
TEST_F(ToolDialogsTest, TankDataDialogTakesTheNetVolumeOnOk) {
    TTank tank;
    tank.Volume = 100;
    // Installs the volume tool, which enables the dialog's volume button.
    ui::InstallVolumeTool();
    ui::TTankDataDialog dialog(tank);
    ASSERT_TRUE(dialog.volumeButton()->isEnabled());

    int answer = QDialog::Rejected;
    // Each run types 10 into the substrate field and returns the current answer, so the first
    // click cancels and the second confirms.
    ui::setDialogRunner([&answer](QDialog &opened) {
        auto *form = qobject_cast<TTankVolumeForm *>(&opened);
        if (!form)
            return int(QDialog::Rejected);
        form->show();
        type(form->substrateField(), QStringLiteral("10"));
        return answer;
    });
    dialog.volumeButton()->click();
    // On Rejected the field keeps the tank's 100 litres.
    EXPECT_EQ(dialog.volumeEdit()->text(), QStringLiteral("100,00"));
    answer = QDialog::Accepted;
    dialog.volumeButton()->click();
    EXPECT_EQ(dialog.volumeEdit()->text(), QStringLiteral("240,00")); // 4800 × 50
}

// The menu commands open the tools; the mat filter starts at the volume of
// the active aquarium.
TEST_F(ToolDialogsTest, CommandsOpenTheToolsOnTheActiveAquarium) {
    ui::TMainForm form;
    const auto command = [&form](const QString &caption) -> QAction * {
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == caption)
                return action;
        return nullptr;
    };
    QAction *waterMix = command(QStringLiteral("Wassermischung Berechnung"));
    QAction *matFilter = command(QStringLiteral("Mattenfilter Berechnung"));
    ASSERT_TRUE(waterMix && matFilter);
    EXPECT_EQ(waterMix->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F8));
    EXPECT_EQ(matFilter->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));

    QStringList seen;
    ui::setDialogRunner([&seen](QDialog &dialog) {
        if (auto *m = qobject_cast<TMatFilterForm *>(&dialog)) {
            m->show();
            seen << dialog.windowTitle() + QLatin1Char(' ') + m->field(Q::Volume)->text() +
                        QLatin1Char(' ') + m->field(Q::Pump)->text();
        } else if (qobject_cast<TWaterMixForm *>(&dialog)) {
            seen << dialog.windowTitle();
        }
        return int(QDialog::Accepted);
    });
    for (QAction *action : {waterMix, matFilter}) {
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
    }
    // Without a tank the mat filter opens at 2000 litres and a 2000 l/h pump.
    EXPECT_EQ(seen, QStringList({QStringLiteral("Temperaturberechnung"),
                                 QStringLiteral("Mattenfilter Berechnung 2000 2000")}));

    ui::TTankform *window = form.OpenTank(QStringLiteral("UNBENANNT1"), false);
    ASSERT_NE(window, nullptr);
    seen.clear();
    window->tank().Volume = 259.5L; // rounds to the even 260
    matFilter->trigger();
    // A tank whose content is not given yet leaves the designed start.
    window->tank().Volume = 0;
    matFilter->trigger();
    EXPECT_EQ(seen, QStringList({QStringLiteral("Mattenfilter Berechnung 260 260"),
                                 QStringLiteral("Mattenfilter Berechnung 2000 2000")}));
}

} // namespace
} // namespace korvane
