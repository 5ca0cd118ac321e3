#include "document/documenttesting.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// A tank with its own settings in °F and ppm: pH, temperature ("Temp"),
// KH and nitrate, and the water change kind.
class CliEvents : public DocumentTest {
protected:
    void SetUp() override {
        TTank tank;
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        for (auto &d : s.MSettings)
            d.kind = -1;
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0};
        s.MSettings[1] = {1, "Temperatur", "Temp", "", 24, 27, 0};
        s.MSettings[2] = {2, "Karbonathärte", "KH", "", 4, 10, 0};
        s.MSettings[3] = {9, "Nitrat", "NO3", "mg/l", 0, 25, 0};
        s.TempUnit = 1;
        s.HardnessUnit = 1;
        s.ESettings->Clear();
        TUsereventItem &water = s.ESettings->Add();
        water.Caption = QStringLiteral("Wasserwechsel");
        water.EventIndex = 0;
        s.UpdateUnitTexts();
        file = installation.path("Becken.kvn");
        ASSERT_EQ(tank.SaveToFile(file), SaveResult::Saved);
    }

    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        output = QString::fromUtf8(cli.readAllStandardOutput());
        errors = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    QByteArray fileBytes() const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString file;
    QString output;
    QString errors;
};

TEST_F(CliEvents, AddedValuesComeBackInTheDisplayUnits) {
    ASSERT_EQ(run({"add-event", file, "--date", "2026-03-10", "--time", "18:30", "--name",
                   "Messung", "--value", "ph=7.2", "--value", "Temperatur=77", "--value",
                   "KH=178.575", "--value", "no3=10", "--water", "50"}),
              0)
        << errors.toStdString();
    ASSERT_EQ(run({"add-event", file, "--date", "2026-03-11", "--name", "Später", "--time", "07:05",
                   "--value", "pH=6.5"}),
              0)
        << errors.toStdString();
    ASSERT_EQ(run({"events", file}), 0) << errors.toStdString();
    // The later event first; KH 10 °dH and pH 7.2 give 17.758 mg/l CO2.
    EXPECT_EQ(output.toStdString(),
              "2026-03-11\t07:05\tSpäter\tpH=6.50\n"
              "2026-03-10\t18:30\tMessung\tpH=7.20\tTemp=77.00\tKH=178.575\tNO3=10.00"
              "\tCO2=17.758\tevent=Wasserwechsel\n");

    ASSERT_EQ(run({"events", file, "--from", "2026-03-11"}), 0);
    EXPECT_TRUE(output.startsWith("2026-03-11")) << output.toStdString();
    EXPECT_EQ(output.count('\n'), 1);
    ASSERT_EQ(run({"events", file, "--to", "2026-03-10"}), 0);
    EXPECT_TRUE(output.startsWith("2026-03-10")) << output.toStdString();
    EXPECT_EQ(output.count('\n'), 1);

    // Stored in litres, °C and German degrees.
    TTank tank;
    ASSERT_EQ(tank.LoadFromFile(file), LoadResult::Loaded);
    const TEventItem &event = tank.Eventdata.Items(0);
    EXPECT_NEAR(static_cast<double>(event.Values[1]), 25, 1e-3);
    EXPECT_NEAR(static_cast<double>(event.Values[2]), 10, 1e-12);
    EXPECT_EQ(event.UserEvents.Items(0).Wateramount, 50);
}

TEST_F(CliEvents, RefusedArgumentsLeaveTheFileAlone) {
    const QByteArray before = fileBytes();
    const QStringList base = {"add-event", file, "--date", "2026-03-10", "--name", "x"};
    const struct {
        QStringList extra;
        const char *why;
    } cases[] = {
        {{"--value", "Kupfer=1"}, "unknown name"},     {{"--value", "pH=sieben"}, "not a number"},
        {{"--value", "pH=7,2"}, "comma decimal sign"}, {{"--value", "pH"}, "no number at all"},
        {{"--water", "viel"}, "water not a number"},   {{"--time", "25:00"}, "bad time"},
        {{"--unknown", "1"}, "unknown option"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(base + c.extra), 2) << c.why;
        EXPECT_EQ(fileBytes(), before) << c.why;
    }
    EXPECT_EQ(run({"add-event", file, "--date", "10.03.2026", "--name", "x"}), 2);
    EXPECT_EQ(run({"add-event", file, "--date", "2026-03-10"}), 2);
    EXPECT_EQ(run({"events", file, "--from", "gestern"}), 2);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(run({"events", installation.path("fehlt.kvn")}), 1);
}

} // namespace
} // namespace korvane::test
