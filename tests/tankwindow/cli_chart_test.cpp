#include "common/daynumber.h"
#include "document/documenttesting.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// A tank with its own settings: pH with the target 6.8..7.4 and three
// weeks of daily measurements.
class CliChart : public DocumentTest {
protected:
    void SetUp() override {
        TTank tank;
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0xFF0000};
        s.MSettings[1] = {9, "Nitrat", "NO3", "mg/l", 0, 25, 0x0000FF};
        s.UpdateUnitTexts();
        tank.WaterValues[0] = {6.8L, 7.4L, 0};
        tank.StatsSettings.ChecklistData.fill(true);
        tank.StatsSettings.ZoomPos = 10;
        for (int day = 0; day < 21; ++day) {
            TEventItem &event = tank.Eventdata.Add();
            event.Date = toDayNumber(QDate(2026, 3, 1).addDays(day));
            event.Time = 0.75;
            event.Values[0] = 6.9L + (day % 5) / 10.0L;
            event.Values[1] = 10 + day;
        }
        file = installation.path("Becken.kvn");
        picture = installation.path("chart.png");
        ASSERT_EQ(tank.SaveToFile(file), SaveResult::Saved);
    }

    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        EXPECT_TRUE(cli.waitForFinished(60000));
        errors = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    QString file;
    QString picture;
    QString errors;
};

TEST_F(CliChart, WritesThePictureOfTheRequestedSize) {
    ASSERT_EQ(run({"chart", file, picture, "--size", "640x360", "--values", "ph,NO3"}), 0)
        << errors.toStdString();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(640, 360));
    // The target band of pH and both curves are in it.
    int band = 0;
    int ph = 0;
    int nitrate = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            band += c == QColor(240, 255, 240);
            ph += c == QColor(0, 0, 255);
            nitrate += c == QColor(255, 0, 0);
        }
    EXPECT_GT(band, 10000);
    EXPECT_GT(ph, 500);
    EXPECT_GT(nitrate, 100);
}

TEST_F(CliChart, RefusesBadArgumentsAndMissingFiles) {
    struct Case {
        QStringList args;
        int code;
    };
    const QList<Case> cases = {
        {{"chart", file, picture, "--values", "Kupfer"}, 2},
        {{"chart", file, picture, "--size", "640"}, 2},
        {{"chart", file, picture, "--from", "1.3.2026"}, 2},
        {{"chart", file}, 2},
        {{"chart", installation.path("fehlt.kvn"), picture}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run(c.args), c.code);
        EXPECT_FALSE(QFile::exists(picture));
    }
}

} // namespace
} // namespace korvane::test
