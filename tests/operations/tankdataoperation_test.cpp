#include "document/documenttesting.h"
#include "document/tankdata.h"
#include "operations/tankdataoperation.h"
#include "settings/appsettings.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <functional>

namespace korvane {
namespace {

// A tank with data on every page of the tank data dialog: two pictures, a
// filter, a lamp, a pump, a heater and another appliance, target ranges and
// its own settings in °F beside program settings in °C.
class TankDataOperationTest : public test::DocumentTest {
protected:
    void resetTank(bool useAppSettings) {
        m_tank = std::make_unique<TTank>();
        TTank &tank = *m_tank;
        tank.Useappsettings = useAppSettings;
        tank.BackupSettings.TempUnit = 1;
        tank.BackupSettings.UpdateUnitTexts();
        tank.Name = QStringLiteral("Riff");
        tank.Number = 3;
        tank.Date = 45000.75;
        tank.Width = 120.3L;
        tank.Height = 50;
        tank.Depth = 45;
        tank.Volume = 270.7L;
        tank.Waterchange = 7;
        tank.ROAmount = 12.5;
        for (int kind = 0; kind < TankTargetKindCount; ++kind)
            tank.WaterValues[std::size_t(kind)] = {kind + 0.25L, kind + 1.5L, 0};
        tank.Imagelist.Clear();
        for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
            TImageItem &picture = tank.Imagelist.Add();
            picture.Jpeg = test::jpegBytes(colour);
            picture.Name = colour.name();
        }
        for (TAppliance *group :
             {&tank.Filters, &tank.Lights, &tank.Pumps, &tank.Heaters, &tank.AddAppliances}) {
            group->Clear();
            TApplianceitem &a = group->Add();
            a.Name = QStringLiteral("Gerät");
            a.Power = 1000;
            a.Change = 14;
            a.Schedule = true;
        }
        tank.Filters.Add().Name = QStringLiteral("Zweitfilter");
    }

    QByteArray snapshot() const {
        TBexBinaryStreamData tree;
        m_tank->WriteToTree(tree);
        return tree.SaveToBytes();
    }

    std::unique_ptr<TTank> m_tank;
    TDocumentNotifier notifier;
};

TEST_F(TankDataOperationTest, EveryEditedValueGoesInAndUndoRestoresTheDocumentByteForByte) {
    using Change = std::function<void(TTankData &)>;
    struct Case {
        const char *what;
        Change change;
    };
    const Case cases[] = {
        {"Useappsettings", [](TTankData &d) { d.Useappsettings = !d.Useappsettings; }},
        {"Calcschedules", [](TTankData &d) { d.Calcschedules = false; }},
        {"Name", [](TTankData &d) { d.Name = QStringLiteral("Becken 2"); }},
        {"Number", [](TTankData &d) { d.Number = 9; }},
        {"Date", [](TTankData &d) { d.Date = 45100.5; }},
        {"Width", [](TTankData &d) { d.Width = 80; }},
        {"Height", [](TTankData &d) { d.Height = 60; }},
        {"Depth", [](TTankData &d) { d.Depth = 40; }},
        {"Volume", [](TTankData &d) { d.Volume = 192; }},
        {"Waterchange", [](TTankData &d) { d.Waterchange = 0; }},
        {"WC_schedbase", [](TTankData &d) { d.WC_schedbase = 1; }},
        {"Filter_schedbase", [](TTankData &d) { d.Filter_schedbase = 2; }},
        {"Pump_schedbase", [](TTankData &d) { d.Pump_schedbase = 1; }},
        {"AddApp_schedbase", [](TTankData &d) { d.AddApp_schedbase = 1; }},
        {"ROAvailable", [](TTankData &d) { d.ROAvailable = true; }},
        {"ROCalcWaterUsage", [](TTankData &d) { d.ROCalcWaterUsage = false; }},
        {"ROValue", [](TTankData &d) { d.ROValue = 3; }},
        {"ROAmount", [](TTankData &d) { d.ROAmount = 20; }},
        {"CO2 target", [](TTankData &d) { d.WaterValues[13].Max = 30; }},
        {"picture text",
         [](TTankData &d) { d.Imagelist.Items(1).Description = QStringLiteral("x"); }},
        {"picture order", [](TTankData &d) { d.Imagelist.Move(1, 0); }},
        {"picture deleted", [](TTankData &d) { d.Imagelist.Delete(0); }},
        {"filter order", [](TTankData &d) { d.Filters.Move(1, 0); }},
        {"lamp power", [](TTankData &d) { d.Lights.Items(0).Power = 80; }},
        {"pump added", [](TTankData &d) { d.Pumps.Add().Name = QStringLiteral("Strömung"); }},
        {"heater deleted", [](TTankData &d) { d.Heaters.Delete(0); }},
        {"other appliance", [](TTankData &d) { d.AddAppliances.Items(0).Qty = 2; }},
    };
    for (const bool useAppSettings : {true, false})
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(useAppSettings ? "program settings" : "own settings");
            resetTank(useAppSettings);
            TTank &tank = *m_tank;
            const QByteArray before = snapshot();
            auto values = std::make_unique<TTankData>();
            values->ReadFrom(tank);
            EXPECT_TRUE(values->SameAs(tank));
            c.change(*values);
            ASSERT_FALSE(values->SameAs(tank));
            TTankData expected;
            expected.ReadFrom(tank);
            c.change(expected);

            QUndoStack stack;
            QSignalSpy changes(&notifier, &TDocumentNotifier::changed);
            stack.push(new TEditTankDataOperation(tank, &notifier, std::move(values)));
            EXPECT_EQ(stack.undoText(), QStringLiteral("Aquariumdaten ändern"));
            EXPECT_TRUE(expected.SameAs(tank));
            const QByteArray after = snapshot();
            EXPECT_NE(after, before);

            stack.undo();
            EXPECT_EQ(snapshot(), before);
            EXPECT_TRUE(stack.isClean());
            stack.redo();
            EXPECT_EQ(snapshot(), after);
            EXPECT_TRUE(expected.SameAs(tank));

            ASSERT_EQ(changes.count(), 3);
            for (const auto &signal : changes)
                EXPECT_EQ(signal.at(0).value<DocumentPart>(), DocumentPart::TankData);
        }
}

TEST_F(TankDataOperationTest, TheChosenSettingsTakeEffectAndUndoBringsTheOthersBack) {
    resetTank(true);
    TTank &tank = *m_tank;
    auto values = std::make_unique<TTankData>();
    values->ReadFrom(tank);
    values->Useappsettings = false;
    QUndoStack stack;
    stack.push(new TEditTankDataOperation(tank, &notifier, std::move(values)));
    EXPECT_EQ(&tank.Settings(), &tank.BackupSettings);
    EXPECT_EQ(tank.Settings().TempUnitText, QStringLiteral("°F"));
    stack.undo();
    EXPECT_EQ(&tank.Settings(), &AppSettings());
}

} // namespace
} // namespace korvane
