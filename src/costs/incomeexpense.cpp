#include "costs/incomeexpense.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/moneytext.h"
#include "document/tank.h"

#include <algorithm>

namespace korvane {

void IncomeExpenseRecords::append(const TTank &tank) {
    for (int i = 0; i < tank.Incomedata.Count(); ++i)
        income.push_back(tank.Incomedata.Items(i));
    for (int i = 0; i < tank.Expensedata.Count(); ++i)
        expense.push_back(tank.Expensedata.Items(i));
}

QList<int> IncomeExpenseRecords::years(const QDate &today) const {
    int first = today.year() + 1;
    for (const auto *list : {&income, &expense})
        for (const TCostItem &item : *list) {
            const QDate day = dateOf(item.Date);
            if (day.isValid())
                first = std::min(first, day.year());
        }
    QList<int> result;
    for (int year = first; year <= today.year(); ++year)
        result.append(year);
    return result;
}

IncomeExpenseReport ComputeIncomeExpense(const IncomeExpenseRecords &records,
                                         const TCostAccountList &accounts,
                                         const CostPeriod &period) {
    const DayRange range = IncomeExpenseDays(period);
    IncomeExpenseReport report;
    report.unknown.caption = CoreText::tr("UNBEKANNT");
    for (int i = 0; i < accounts.Count(); ++i)
        report.accounts.push_back(
            {accounts.Items(i).AccountIndex, accounts.Items(i).Caption, 0, 0});

    auto book = [&](const std::vector<TCostItem> &list, long double IncomeExpenseRow::*column) {
        for (const TCostItem &item : list) {
            if (!range.contains(wholeDays(item.Date)))
                continue;
            bool known = false;
            for (IncomeExpenseRow &row : report.accounts)
                if (row.account == item.AccountIndex) {
                    row.*column += item.Amount;
                    known = true;
                }
            if (!known)
                report.unknown.*column += item.Amount;
        }
    };
    book(records.income, &IncomeExpenseRow::income);
    book(records.expense, &IncomeExpenseRow::expense);

    for (const IncomeExpenseRow &row : report.accounts) {
        report.totalIncome += row.income;
        report.totalExpense += row.expense;
    }
    report.totalIncome += report.unknown.income;
    report.totalExpense += report.unknown.expense;
    return report;
}

QList<QStringList> IncomeExpenseDisplayRows(const IncomeExpenseReport &report,
                                            const QString &currency, const QLocale &locale) {
    auto money = [&](long double value) { return moneyWithCurrency(value, currency, locale); };
    QList<QStringList> rows;
    for (const IncomeExpenseRow &row : report.accounts)
        rows.append({row.caption, money(row.income), money(row.expense)});
    rows.append(
        {report.unknown.caption, money(report.unknown.income), money(report.unknown.expense)});
    rows.append({QString(), QString(), QString()});
    rows.append({CoreText::tr("Total:"), money(report.totalIncome), money(report.totalExpense)});
    rows.append({CoreText::tr("Gewinn:"), money(report.profit()), QString()});
    return rows;
}

QList<IncExpReportRow> IncomeExpensePrintRows(const QList<QStringList> &rows) {
    QList<IncExpReportRow> result;
    for (const QStringList &row : rows) {
        QStringList texts = row.mid(1);
        while (!texts.isEmpty() && texts.last().isEmpty())
            texts.removeLast();
        result.append({row.value(0), texts});
    }
    return result;
}

} // namespace korvane
