#include "costs/ui/incexpprint.h"

#include "costs/incomeexpense.h"
#include "reports/ui/printcommands.h"
#include "reports/ui/printrunner.h"

namespace korvane::ui {

void PrintIncomeExpense(QWidget *window, TTank *tank, const QString &title,
                        const QList<QStringList> &rows) {
    const QList<IncExpReportRow> printed = IncomeExpensePrintRows(rows);
    TReportContext &context = PrintContext();
    context.Tank = tank;
    context.IncExpTitle = title;
    context.IncExpRows = &printed;
    PrintReport(window, QStringLiteral("INCEXPREPORT"), context);
    // The rows live only as long as this print.
    context.IncExpRows = nullptr;
}

} // namespace korvane::ui
