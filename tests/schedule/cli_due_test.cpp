#include "../document/documenttesting.h"
#include "common/daynumber.h"
#include "schedule/schedule.h"
#include "settings/settings.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// korvane4-cli due --scan on a temporary installation whose settings name a
// second search folder (and the program folder once more).
class CliDueScan : public DocumentTest {
protected:
    CliDueScan() {
        TSettings settings;
        settings.PreviewDays = 0;
        settings.Paths = {other.path(), installation.folder() + QStringLiteral("data/..")};
        EXPECT_EQ(settings.SaveToFile(installation.path("data/korvane.cfg")), SaveResult::Saved);
    }

    // An aquarium with one appointment on 2027-03-01 + offset and a water
    // change every 7 days counted from its set-up on 2027-02-22.
    QString writeTank(const QString &path, const QString &name, int offset) {
        TTank tank;
        tank.Name = name;
        tank.Date = toDayNumber(QDate(2027, 2, 22));
        tank.Waterchange = 7;
        TScheduleitem &it = tank.Scheduledata.Add();
        it.Caption = name + QStringLiteral(" düngen");
        it.StartDate = toDayNumber(QDate(2027, 3, 1).addDays(offset));
        it.EndDate = NoEndDate;
        EXPECT_EQ(tank.SaveToFile(path), SaveResult::Saved);
        return path;
    }

    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        EXPECT_TRUE(cli.waitForFinished(60000)) << cli.errorString().toStdString();
        output = QString::fromUtf8(cli.readAllStandardOutput());
        errors = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }

    QTemporaryDir other;
    QString output;
    QString errors;
};

TEST_F(CliDueScan, AddsTheAquariumsOfTheSearchFoldersInTheAlertsOrder) {
    const QString given = writeTank(installation.path("b.kvn"), "Becken B", 0);
    writeTank(installation.path("a.kvn"), "Becken A", 1);
    writeTank(other.path() + QStringLiteral("/c.kvn"), "Becken C", 0);
    test::writeFileBytes(other.path() + QStringLiteral("/kaputt.kvn"), "kein Aquarium");

    ASSERT_EQ(run({"--today", "2027-03-01", "due", "--days", "1", "--scan", given}), 0)
        << errors.toStdString();
    EXPECT_EQ(output, QString::fromUtf8("2027-03-01\tBecken B düngen\tBecken B\n"
                                        "2027-03-01\tBecken C düngen\tBecken C\n"
                                        "2027-03-01\tWasserwechsel\tBecken B\n"
                                        "2027-03-01\tWasserwechsel\tBecken A\n"
                                        "2027-03-01\tWasserwechsel\tBecken C\n"
                                        "2027-03-02\tBecken A düngen\tBecken A\n"));
    EXPECT_TRUE(errors.contains(QDir(other.path()).canonicalPath() + "/kaputt.kvn"))
        << errors.toStdString();

    // Without --scan only the given file; the day comes from --today.
    ASSERT_EQ(run({"--today", "2027-03-02", "due", "--days", "0", given}), 0);
    EXPECT_EQ(output, QString());
    ASSERT_EQ(run({"--today", "2027-03-08", "due", "--days", "0", given}), 0);
    EXPECT_EQ(output, QString::fromUtf8("2027-03-08\tWasserwechsel\tBecken B\n"));
}

} // namespace
} // namespace korvane::test
