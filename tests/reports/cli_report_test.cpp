// korvane4-cli report: the named reports of the installed project as files.
#include "common/daynumber.h"
#include "document/documenttesting.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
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

    const QString evaluation = installation.path("auswertung.txt");
    ASSERT_EQ(run({"report", "INCEXPREPORT", file, evaluation}), 0) << errors.toStdString();
    const QString incExp = QString::fromUtf8(fileBytes(evaluation));
    EXPECT_TRUE(
        incExp.startsWith(QStringLiteral("Einnahmen und Ausgaben: Becken\nAlle Einträge\n")))
        << incExp.toStdString();
    EXPECT_TRUE(incExp.contains(QStringLiteral("\nGewinn:")));

    const QString pdf = installation.path("daten.pdf");
    ASSERT_EQ(run({"report", "TANKDE", file, pdf}), 0) << errors.toStdString();
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}

TEST_F(CliReport, ThePlanListsTheAppointmentsOfTheSearchFolders) {
    auto once = [](TSchedule &schedule, const QDate &date, const char *caption) {
        TScheduleitem &item = schedule.Add();
        item.Kind = 0;
        item.Date = item.StartDate = toDayNumber(date);
        item.EndDate = NoEndDate;
        item.Caption = QString::fromUtf8(caption);
    };
    TTank other;
    other.Name = QStringLiteral("Zweitbecken");
    other.Calcschedules = false;
    once(other.Scheduledata, QDate(2026, 3, 7), "Pflanzen düngen");
    ASSERT_EQ(other.SaveToFile(installation.path("Zweitbecken.kvn")), SaveResult::Saved);
    TTank printed;
    ASSERT_EQ(printed.LoadFromFile(file), LoadResult::Loaded);
    printed.Calcschedules = false;
    once(printed.Scheduledata, QDate(2026, 4, 3), "Filter reinigen");
    once(printed.Scheduledata, QDate(2026, 4, 4), "nach dem Plan");
    ASSERT_EQ(printed.SaveToFile(file), SaveResult::Saved);

    const QString text = installation.path("plan.txt");
    ASSERT_EQ(run({"--today", "2026-03-05", "report", "SCHEDULEDE", file, text}), 0)
        << errors.toStdString();
    const QString plan = QString::fromUtf8(fileBytes(text));
    EXPECT_TRUE(plan.contains(QStringLiteral("Samstag - 07.03.2026")));
    EXPECT_TRUE(plan.contains(QRegularExpression(QStringLiteral("Pflanzen düngen +Zweitbecken"))))
        << plan.toStdString();
    EXPECT_TRUE(plan.contains(QRegularExpression(QStringLiteral("Filter reinigen +Becken"))));
    EXPECT_FALSE(plan.contains(QStringLiteral("nach dem Plan"))); // day 31
    EXPECT_EQ(plan.count(QStringLiteral("Keine Termine gefunden")), 28);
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
