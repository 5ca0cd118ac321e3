// korvane4-cli report: the named reports of the installed project as files.
#include "common/daynumber.h"
#include "document/documenttesting.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// An installation with the built German report project and an aquarium
// with measurements on 1, 10 (23:59) and 11 March 2026.
class CliReport : public DocumentTest {
protected:
    void SetUp() override {
        installation.writeFile(
            "reports/kvn4de.rav",
            fileBytes(QStringLiteral(KORVANE_TEST_INSTALLATION "/reports/kvn4de.rav")));
        ASSERT_FALSE(fileBytes(installation.path("reports/kvn4de.rav")).isEmpty());
        TTank tank;
        tank.Name = QStringLiteral("Becken");
        tank.Useappsettings = true;
        for (const QDateTime &when : {QDateTime(QDate(2026, 3, 1), QTime(8, 0)),
                                      QDateTime(QDate(2026, 3, 10), QTime(23, 59)),
                                      QDateTime(QDate(2026, 3, 11), QTime(0, 0))}) {
            TEventItem &e = tank.Eventdata.Add();
            e.Date = toDayNumber(when);
            e.Values[0] = 7.5L;
        }
        file = installation.path("Becken.kvn");
        ASSERT_EQ(tank.SaveToFile(file), SaveResult::Saved);
    }

    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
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

TEST_F(CliReport, ListsTheReportsAndWritesThePeriodAsked) {
    ASSERT_EQ(run({"report", "--list"}), 0) << errors.toStdString();
    EXPECT_EQ(output.count(QLatin1Char('\n')), 10);
    EXPECT_TRUE(output.contains(QStringLiteral("MEASUREDE\tMesswerte\n")));

    const QString text = installation.path("messwerte.txt");
    ASSERT_EQ(
        run({"report", "measurede", file, text, "--from", "2026-03-01", "--to", "2026-03-10"}), 0)
        << errors.toStdString();
    const QString written = QString::fromUtf8(fileBytes(text));
    EXPECT_TRUE(written.startsWith(QStringLiteral("Messwerte: Becken\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("01.03.2026")));
    EXPECT_TRUE(written.contains(QStringLiteral("10.03.2026")));
    EXPECT_FALSE(written.contains(QStringLiteral("11.03.2026")));

    const QString pdf = installation.path("daten.pdf");
    ASSERT_EQ(run({"report", "TANKDE", file, pdf}), 0) << errors.toStdString();
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}

TEST_F(CliReport, RefusesBadArgumentsAndWhatCannotBeDone) {
    const QString out = installation.path("out.pdf");
    const struct {
        QStringList args;
        int code;
        const char *message;
    } cases[] = {
        {{"report", "TANKDE", file}, 2, "usage:"},
        {{"report", "TANKDE", file, installation.path("out.doc")}, 2, "Ausgabeformat"},
        {{"report", "NOSUCH", file, out}, 2, "Unbekannter Report: NOSUCH"},
        {{"report", "EVENTDE", file, out, "--from", "2026-3-1"}, 2, "usage:"},
        {{"report", "EVENTDE", file, out, "--from", "2026-03-05", "--to", "2026-03-01"},
         2,
         "usage:"},
        {{"report", "TANKDE", installation.path("fehlt.kvn"), out}, 1, ""},
        {{"report", "FISHDE", file, out}, 1, "keine Art"},
        {{"report", "TANKDE", file, installation.path("kein/Ordner/out.pdf")},
         1,
         "kann nicht geschrieben werden"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(c.args), c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    QFile::remove(installation.path("reports/kvn4de.rav"));
    EXPECT_EQ(run({"report", "--list"}), 1);
    EXPECT_TRUE(errors.contains(QStringLiteral("Keine Reportdatei gefunden")));
}

} // namespace
} // namespace korvane::test
