#include "app/installation.h"
#include "app/processvalues.h"
#include "costtesting.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/testenvironment.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane {
namespace {

struct CliRun {
    int code = -1;
    QString out;
    QString err;
};

class CliCostsTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
        TSettings &settings = AppSettings();
        settings.EPrice = 0.30;
        settings.WPrice = 2;
        settings.WWPrice = 3;
        for (const auto &[number, caption] : {std::pair{1, "Fische"}, std::pair{4, "Technik"}}) {
            TCostAccountItem &account = settings.CostAccounts->Add();
            account.AccountIndex = number;
            account.Caption = QString::fromUtf8(caption);
        }
        ASSERT_EQ(settings.SaveToFile(processValues().SettingsFileName), SaveResult::Saved);

        // A: a 10 W filter and a 50 l water change with osmosis; B (in a
        // search folder): a 20 W light; money on both.
        TTank a;
        a.Name = QStringLiteral("A");
        a.ROAvailable = true;
        a.ROCalcWaterUsage = true;
        a.ROValue = 3;
        test::addAppliance(a.Filters, QDate(2020, 1, 1), 10, 24);
        test::addWaterChange(a, QDate(2025, 3, 1), 50, 20);
        addMoney(a.Incomedata.Add(), QDate(2025, 2, 1), 25, 1);
        addMoney(a.Expensedata.Add(), QDate(2025, 2, 1), 12.5L, 4);
        addMoney(a.Expensedata.Add(), QDate(2024, 2, 1), 7, 99);
        fileA = home.path(QStringLiteral("a.kvn"));
        ASSERT_EQ(a.SaveToFile(fileA), SaveResult::Saved);

        TTank b;
        b.Name = QStringLiteral("B");
        test::addAppliance(b.Lights, QDate(2020, 1, 1), 20, 12);
        addMoney(b.Expensedata.Add(), QDate(2025, 12, 31), 100, 1);
        home.writeFile(QStringLiteral("far/b.kvn"));
        ASSERT_EQ(b.SaveToFile(home.path(QStringLiteral("far/b.kvn"))), SaveResult::Saved);
        AppSettings().Paths = {home.path(QStringLiteral("far"))};
        ASSERT_EQ(AppSettings().SaveToFile(processValues().SettingsFileName), SaveResult::Saved);
    }
    void TearDown() override { resetAppSettings(); }

    static void addMoney(TCostItem &item, QDate day, long double amount, int account) {
        item.Date = toDayNumber(day);
        item.Amount = amount;
        item.AccountIndex = account;
    }

    CliRun cli(const QStringList &args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("KORVANE_HOME"), home.folder());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"),
                      QStringList{QStringLiteral("--today"), QStringLiteral("2026-07-01")} + args);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    test::TempInstallation home;
    QString fileA;
};

TEST_F(CliCostsTest, RunningCostsOfOneAndOfAllAquariums) {
    // 0.24 kWh a day for the 365 days of 2025; water (50 + 60) l at 5 per m³.
    const CliRun one = cli(
        {QStringLiteral("costs"), fileA, QStringLiteral("--period"), QStringLiteral("year:2025")});
    EXPECT_EQ(one.code, 0) << one.err.toStdString();
    EXPECT_EQ(one.out, QStringLiteral("filters\t87.60\t26.28\n"
                                      "lights\t0.00\t0.00\n"
                                      "pumps\t0.00\t0.00\n"
                                      "heaters\t0.00\t0.00\n"
                                      "others\t0.00\t0.00\n"
                                      "water\t50.00\t20.00\t60.00\t0.55\n"
                                      "total\t26.83\n"));

    // All: A from the program folder, B from the search folder; March 2026
    // has no water change.
    const CliRun all = cli({QStringLiteral("costs"), QStringLiteral("--all"),
                            QStringLiteral("--period"), QStringLiteral("month:2026-03")});
    EXPECT_EQ(all.code, 0) << all.err.toStdString();
    EXPECT_EQ(all.out, QStringLiteral("filters\t7.44\t2.23\n"
                                      "lights\t7.44\t2.23\n"
                                      "pumps\t0.00\t0.00\n"
                                      "heaters\t0.00\t0.00\n"
                                      "others\t0.00\t0.00\n"
                                      "water\t0.00\t0.00\t0.00\t0.00\n"
                                      "total\t4.46\n"));
}

TEST_F(CliCostsTest, IncomeAndExpensePerAccount) {
    const CliRun one = cli({QStringLiteral("incexp"), fileA});
    EXPECT_EQ(one.code, 0) << one.err.toStdString();
    EXPECT_EQ(one.out, QStringLiteral("1\tFische\t25.00\t0.00\n"
                                      "4\tTechnik\t0.00\t12.50\n"
                                      "UNBEKANNT\t0.00\t7.00\n"
                                      "Total\t25.00\t19.50\n"
                                      "Gewinn\t5.50\n"));

    const CliRun all = cli({QStringLiteral("incexp"), QStringLiteral("--all"),
                            QStringLiteral("--period"), QStringLiteral("year:2025")});
    EXPECT_EQ(all.code, 0) << all.err.toStdString();
    EXPECT_EQ(all.out, QStringLiteral("1\tFische\t25.00\t100.00\n"
                                      "4\tTechnik\t0.00\t12.50\n"
                                      "UNBEKANNT\t0.00\t0.00\n"
                                      "Total\t25.00\t112.50\n"
                                      "Gewinn\t-87.50\n"));
}

TEST_F(CliCostsTest, RefusesBadArgumentsAndMissingFiles) {
    const QString missing = home.path(QStringLiteral("missing.kvn"));
    const QStringList bad[] = {
        {},
        {QStringLiteral("--period"), QStringLiteral("total")},
        {QStringLiteral("--all"), fileA},
        {fileA, QStringLiteral("--period"), QStringLiteral("year:25")},
        {fileA, QStringLiteral("--period")},
        {fileA, QStringLiteral("--from"), QStringLiteral("2026-01-01")},
    };
    for (const QString &command : {QStringLiteral("costs"), QStringLiteral("incexp")}) {
        for (const QStringList &args : bad) {
            const CliRun run = cli(QStringList{command} + args);
            EXPECT_EQ(run.code, 2) << command.toStdString() << ' ' << args.join(' ').toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
        const CliRun run = cli({command, fileA, missing});
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(missing)) << run.err.toStdString();
    }
}

} // namespace
} // namespace korvane
