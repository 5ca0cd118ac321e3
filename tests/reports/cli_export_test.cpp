#include "common/daynumber.h"
#include "document/documenttesting.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// An aquarium with one pH measurement and one guppy entry, saved in a
// temporary installation.
class CliExport : public DocumentTest {
protected:
    void SetUp() override {
        TTank tank;
        tank.Name = QStringLiteral("Riff");
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0xFF0000};
        s.UpdateUnitTexts();
        TEventItem &event = tank.Eventdata.Add();
        event.Date = toDayNumber(QDate(2026, 12, 14));
        event.Values[0] = 7.1L;
        TFPIItem &guppy = tank.Fishdata.Add(std::make_unique<TFPIItem>(0));
        guppy.LatName = QStringLiteral("Poecilia reticulata");
        guppy.StockList.Add().mQty = 3;
        file = installation.path("Riff.kvn");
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
        output = QString::fromUtf8(cli.readAllStandardOutput());
        errors = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    QString file;
    QString output;
    QString errors;
};

TEST_F(CliExport, ListNamesEveryFormatByItsExtension) {
    ASSERT_EQ(run({"export", "--list"}), 0) << errors.toStdString();
    QStringList extensions;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        extensions << line.section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(extensions, (QStringList{"csv", "txt", "html", "xlsx", "slk", "dif", "wks", "wq1",
                                       "sql", "xml", "rtf", "sav", "pdf", "ldif"}));
}

TEST_F(CliExport, WritesTheChosenTablesBelowTheHeaderRows) {
    const QString out = installation.path("out.csv");
    ASSERT_EQ(run({"--today", "2026-12-15", "export", file, "csv", out, "--tables", "fish"}), 0)
        << errors.toStdString();
    const QStringList lines =
        QString::fromUtf8(fileBytes(out).mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Aquarium Name: ;Riff;")));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("Exportiert am:;15.12.2026;")));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Fische;Lat. Name;")));
    EXPECT_TRUE(lines.at(4).contains(QStringLiteral(";Poecilia reticulata;;3;")));

    const QString all = installation.path("all.xlsx");
    ASSERT_EQ(run({"export", file, "XLSX", all}), 0) << errors.toStdString();
    EXPECT_TRUE(fileBytes(all).startsWith("PK\x03\x04"));
}

TEST_F(CliExport, RefusesWhatItCannotDo) {
    const struct {
        QStringList args;
        int code;
        const char *message;
    } cases[] = {
        {{"export", "FILE", "doc", "out.doc"}, 2, "Unbekanntes Exportformat: doc"},
        {{"export", "FILE", "csv", "out.csv", "--tables", "fish,wale"},
         2,
         "Unbekannte Tabelle: wale"},
        {{"export", "FILE", "csv"}, 2, "usage: korvane4-cli export"},
        {{"export", "FILE", "xlsx", "MISSING/out.xlsx"}, 1, "Error in Exportmodule"},
        {{"export", "MISSING/none.kvn", "csv", "out.csv"}, 1, ""},
    };
    for (const auto &c : cases) {
        QStringList args = c.args;
        args.replaceInStrings(QStringLiteral("FILE"), file);
        args.replaceInStrings(QStringLiteral("MISSING"), installation.path("fehlt"));
        args.replaceInStrings(QStringLiteral("out."), installation.path("out."));
        EXPECT_EQ(run(args), c.code) << args.join(' ').toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
        EXPECT_FALSE(errors.isEmpty());
        EXPECT_FALSE(QFile::exists(installation.path("out.csv")));
        EXPECT_FALSE(QFile::exists(installation.path("out.doc")));
    }
}

} // namespace
} // namespace korvane::test
