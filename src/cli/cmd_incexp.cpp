// korvane4-cli incexp TANK.kvn… | --all [--period P]: income and expenses
// per cost account of the program settings.
//   number<TAB>caption<TAB>income<TAB>expense   per account, in list order
//   UNBEKANNT<TAB>income<TAB>expense            numbers that name no account
//   Total<TAB>income<TAB>expense
//   Gewinn<TAB>income minus expense
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "cli/costsupport.h"
#include "common/moneytext.h"
#include "costs/incomeexpense.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

namespace korvane::cli {

namespace {

const char IncExpUsage[] =
    "usage: korvane4-cli incexp TANK.kvn... | --all [--period total|year:YYYY|month:YYYY-MM|"
    "quarter:YYYY-Q|range:YYYY-MM-DD:YYYY-MM-DD]\n";

int printIncomeExpense(const QStringList &args, QTextStream &out, QTextStream &err) {
    const auto arguments = parseCostArguments(args);
    if (!arguments)
        return err << IncExpUsage, 2;
    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    IncomeExpenseRecords records;
    if (!forEachNamedAquarium(*arguments, err, [&](const TTank &tank) { records.append(tank); }))
        return 1;
    const IncomeExpenseReport report =
        ComputeIncomeExpense(records, *AppSettings().CostAccounts, arguments->period);

    QStringList lines;
    bool writable = true;
    auto line = [&](QStringList fields, std::initializer_list<long double> values) {
        for (long double value : values) {
            const auto text = decimalText(value);
            writable = writable && text.has_value();
            fields << text.value_or(QString());
        }
        for (QString &field : fields)
            field.replace(QLatin1Char('\t'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '))
                .remove(QLatin1Char('\r'));
        lines << fields.join(QLatin1Char('\t'));
    };
    for (const IncomeExpenseRow &row : report.accounts)
        line({QString::number(row.account), row.caption}, {row.income, row.expense});
    line({QStringLiteral("UNBEKANNT")}, {report.unknown.income, report.unknown.expense});
    line({QStringLiteral("Total")}, {report.totalIncome, report.totalExpense});
    line({QStringLiteral("Gewinn")}, {report.profit()});
    if (!writable) {
        err << "incexp: " << NotFormattableText() << '\n';
        return 1;
    }
    for (const QString &text : lines)
        out << text << '\n';
    return 0;
}

const CommandRegistration registration{
    {QStringLiteral("incexp"),
     QStringLiteral("incexp TANK.kvn... | --all [--period total|year:YYYY|month:YYYY-MM|"
                    "quarter:YYYY-Q|range:YYYY-MM-DD:YYYY-MM-DD]"),
     printIncomeExpense}};

} // namespace

} // namespace korvane::cli
