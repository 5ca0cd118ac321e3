#pragma once

#include "costs/costperiod.h"
#include "document/tankitems.h"
#include "reports/reportcontext.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace korvane {

class TTank;

// Copies of the income and expense records of one or more aquariums; the
// report works on these and never on the documents.
struct IncomeExpenseRecords {
    std::vector<TCostItem> income;
    std::vector<TCostItem> expense;

    void append(const TTank &tank);
    // Every year from the earliest record's year up to the current year;
    // empty without records.
    QList<int> years(const QDate &today) const;
};

struct IncomeExpenseRow {
    std::int32_t account = -1; // the account's number; -1 for "UNBEKANNT"
    QString caption;
    long double income = 0;
    long double expense = 0;
};

// The sums of the report: one row per account of the list in its order
// (an account listed twice shows the records of its number twice), the
// records of numbers that name no account, and the totals of all those rows.
struct IncomeExpenseReport {
    std::vector<IncomeExpenseRow> accounts;
    IncomeExpenseRow unknown;
    long double totalIncome = 0;
    long double totalExpense = 0;

    long double profit() const { return totalIncome - totalExpense; }
};

// Sums the records whose day lies in the period (times of day do not count).
IncomeExpenseReport ComputeIncomeExpense(const IncomeExpenseRecords &records,
                                         const TCostAccountList &accounts,
                                         const CostPeriod &period);

// The report as the window lists and prints it: caption, income text,
// expense text per row; the accounts, "UNBEKANNT", an empty row, "Total:"
// and "Gewinn:" (the profit in the income column). Amounts with two
// decimals and the currency.
QList<QStringList> IncomeExpenseDisplayRows(const IncomeExpenseReport &report,
                                            const QString &currency,
                                            const QLocale &locale = QLocale());

// The rows as the printed report takes them: the caption and its texts,
// without the empty ones at the end (the empty row has none, "Gewinn:" only
// its income text).
QList<IncExpReportRow> IncomeExpensePrintRows(const QList<QStringList> &rows);

} // namespace korvane
