#include "common/daynumber.h"
#include "common/moneytext.h"
#include "costs/incomeexpense.h"
#include "document/tank.h"
#include "reports/reportbuilder.h"
#include "reports/reportproject.h"
#include "support/testenvironment.h"

#include <QLocale>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace korvane {
namespace {

class IncomeExpenseTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto &[number, caption] :
             {std::pair{1, "Fische"}, std::pair{4, "Technik"}, std::pair{1, "Fische (alt)"}}) {
            TCostAccountItem &account = accounts.Add();
            account.AccountIndex = number;
            account.Caption = QString::fromUtf8(caption);
        }
    }

    static TCostItem record(QDateTime when, long double amount, int account) {
        TCostItem item;
        item.Date = toDayNumber(when);
        item.Amount = amount;
        item.AccountIndex = account;
        return item;
    }

    TCostAccountList accounts;
    IncomeExpenseRecords records;
    const QLocale german{QLocale::German, QLocale::Germany};
};

TEST_F(IncomeExpenseTest, SumsPerAccountUnknownTotalAndProfit) {
    records.income = {
        record(QDateTime(QDate(2025, 12, 31), QTime(10, 0)), 30, 1),
        record(QDateTime(QDate(2025, 6, 1), QTime(0, 0)), 5, 7),    // deleted account
        record(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 1000, 4), // next year
    };
    records.expense = {
        record(QDateTime(QDate(2025, 1, 1), QTime(0, 0)), 12.5L, 4),
        record(QDateTime(QDate(2025, 3, 3), QTime(8, 0)), 2, -1),
    };
    CostPeriod year;
    year.kind = PeriodKind::Year;
    year.year = 2025;
    const IncomeExpenseReport report = ComputeIncomeExpense(records, accounts, year);

    // Account 1 is listed twice: both rows show its records, the total
    // counts them twice as the sum of the rows above it.
    const QList<QStringList> expected = {
        {"Fische", "30,00 €", "0,00 €"},
        {"Technik", "0,00 €", "12,50 €"},
        {"Fische (alt)", "30,00 €", "0,00 €"},
        {"UNBEKANNT", "5,00 €", "2,00 €"},
        {"", "", ""},
        {"Total:", "65,00 €", "14,50 €"},
        {"Gewinn:", "50,50 €", ""},
    };
    EXPECT_EQ(IncomeExpenseDisplayRows(report, QStringLiteral("€"), german), expected);
    EXPECT_EQ(report.accounts[1].account, 4);
}

TEST_F(IncomeExpenseTest, YearListAndEmptyTotal) {
    const QDate today(2026, 7, 1);
    EXPECT_TRUE(records.years(today).isEmpty());
    const IncomeExpenseReport empty = ComputeIncomeExpense(records, accounts, CostPeriod{});
    const QList<QStringList> rows = IncomeExpenseDisplayRows(empty, QStringLiteral("€"), german);
    EXPECT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(0), QStringList({"Fische", "0,00 €", "0,00 €"}));
    EXPECT_EQ(rows.at(6), QStringList({"Gewinn:", "0,00 €", ""}));

    records.expense = {record(QDateTime(QDate(2024, 5, 1), QTime()), 1, 1)};
    records.income = {record(QDateTime(QDate(2025, 5, 1), QTime()), 1, 1)};
    EXPECT_EQ(records.years(today), QList<int>({2024, 2025, 2026}));
}

TEST_F(IncomeExpenseTest, AppendCopiesTheRecordsOfEachTank) {
    TTank first;
    TTank second;
    first.Incomedata.Add().Amount = 3;
    second.Incomedata.Add().Amount = 4;
    second.Expensedata.Add().Amount = 5;
    records.append(first);
    records.append(second);
    first.Incomedata.Items(0).Amount = 99; // later changes do not reach the copies
    ASSERT_EQ(records.income.size(), 2u);
    EXPECT_EQ(records.income[0].Amount, 3);
    EXPECT_EQ(records.income[1].Amount, 4);
    EXPECT_EQ(records.expense.size(), 1u);
}

// An amount that cannot be written shows as an error, never as "0" or
// "0,00"; the totals it enters say so as well.
TEST_F(IncomeExpenseTest, UnwritableAmountShowsAsError) {
    records.income = {record(QDateTime(QDate(2025, 1, 1), QTime()),
                             std::numeric_limits<long double>::quiet_NaN(), 4)};
    records.expense = {
        record(QDateTime(QDate(2025, 1, 1), QTime()), std::numeric_limits<long double>::max(), 4)};
    const QList<QStringList> rows = IncomeExpenseDisplayRows(
        ComputeIncomeExpense(records, accounts, CostPeriod{}), QStringLiteral("€"), german);
    const QString error = NotFormattableText();
    EXPECT_NE(error, QStringLiteral("0"));
    EXPECT_EQ(rows.at(1), QStringList({"Technik", error, error}));
    EXPECT_EQ(rows.at(5), QStringList({"Total:", error, error}));
    EXPECT_EQ(rows.at(0), QStringList({"Fische", "0,00 €", "0,00 €"}));
}

// The printed report over all aquariums shows the period's title and the
// rows of the window, the profit under the income.
TEST_F(IncomeExpenseTest, PrintedReportHoldsTitleAndRows) {
    records.income = {record(QDateTime(QDate(2025, 3, 1), QTime()), 30, 4)};
    records.expense = {record(QDateTime(QDate(2025, 3, 2), QTime()), 12.5L, 9)};
    CostPeriod march;
    march.kind = PeriodKind::Month;
    march.year = 2025;
    march.month = 3;
    const QList<IncExpReportRow> rows = IncomeExpensePrintRows(IncomeExpenseDisplayRows(
        ComputeIncomeExpense(records, accounts, march), QStringLiteral("€"), german));
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows.at(4).SubTexts.isEmpty());
    EXPECT_EQ(rows.at(6).SubTexts, QStringList({"17,50 €"}));

    const auto project = ReportProject::Load(
        ReportProject::FileName(QStringLiteral(KORVANE_TEST_INSTALLATION "/"), 0));
    ASSERT_TRUE(project.has_value());
    TReportContext context;
    context.IncExpTitle = IncomeExpenseTitle(march, german);
    context.IncExpRows = &rows;
    const auto document = BuildReport(*project, QStringLiteral("INCEXPREPORT"), context);
    ASSERT_NE(document, nullptr);
    const QString text = ReportPlainText(*document);
    for (const char *expected : {"Alle Aquarien", "Einträge des Monats März", "Technik", "30,00 €",
                                 "UNBEKANNT", "12,50 €", "Total:", "Gewinn:", "17,50 €"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << '\n'
                                                                << text.toStdString();
}

} // namespace
} // namespace korvane
