#include "app/installation.h"
#include "app/processvalues.h"
#include "costs/aquariumfiles.h"
#include "costs/incomeexpense.h"
#include "costs/runningcosts.h"
#include "costtesting.h"
#include "schedule/schedulescan.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace korvane {
namespace {

class AllAquariumsTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
    }
    void TearDown() override { resetAppSettings(); }

    // An aquarium with one filter of the given power since 2020 and one
    // expense of the same amount.
    QString writeTank(const QString &relative, const QString &name, double watts) {
        TTank tank;
        tank.Name = name;
        test::addAppliance(tank.Filters, QDate(2020, 1, 1), watts, 24);
        tank.Expensedata.Add().Amount = watts;
        const QString path = home.path(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_EQ(tank.SaveToFile(path), SaveResult::Saved);
        return path;
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
};

TEST_F(AllAquariumsTest, ProgramFolderThenSearchFoldersEachOnce) {
    const QString a = writeTank(QStringLiteral("a.kvn"), QStringLiteral("A"), 10);
    const QString b = writeTank(QStringLiteral("more/b.KVN"), QStringLiteral("B"), 20);
    const QString c = writeTank(QStringLiteral("more/c.kvn"), QStringLiteral("C"), 40);
    writeTank(QStringLiteral("more/sub/hidden.kvn"), QStringLiteral("D"), 80);
    home.writeFile(QStringLiteral("more/broken.kvn"), "no aquarium");
    home.writeFile(QStringLiteral("more/notes.txt"), "x");
    QDir().mkpath(home.path(QStringLiteral("empty")));

    // The program folder under another spelling, a folder listed twice.
    AppSettings().Paths = {home.path(QStringLiteral("more")), home.path(QStringLiteral("empty")),
                           QDir::cleanPath(processValues().ProgramFolder),
                           home.path(QStringLiteral("more/"))};
    const QStringList files = AllAquariumFiles();
    EXPECT_EQ(files, QStringList({CanonicalFileName(a), CanonicalFileName(b),
                                  CanonicalFileName(home.path(QStringLiteral("more/broken.kvn"))),
                                  CanonicalFileName(c)}));

    // B is open in a window with unsaved changes: its window's data count.
    TTank openB;
    openB.Name = QStringLiteral("B offen");
    test::addAppliance(openB.Filters, QDate(2020, 1, 1), 1000, 24);
    openB.Expensedata.Add().Amount = 1000;
    const OpenDocumentLookup lookup = [&](const QString &file) -> const TTank * {
        return SameFile(file, b) ? &openB : nullptr;
    };

    CostPeriod year;
    year.kind = PeriodKind::Year;
    year.year = 2025;
    Consumption sum;
    QStringList names;
    IncomeExpenseRecords records;
    ForEachAquarium(files, lookup, [&](const TTank &tank) {
        names << tank.Name;
        sum += TankConsumption(tank, year, QDate(2026, 7, 1), false);
        records.append(tank);
    });
    EXPECT_EQ(names, QStringList({"A", "B offen", "C"}));
    // 10 + 1000 + 40 W for 365 days.
    EXPECT_NEAR(static_cast<double>(sum.totalKWh()), 1050 * 24 * 365 / 1000.0, 1e-6);
    const IncomeExpenseReport report =
        ComputeIncomeExpense(records, *AppSettings().CostAccounts, CostPeriod{});
    EXPECT_EQ(report.totalExpense, 1050);
    // The damaged file was left out without a word.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace korvane
