#pragma once

// The calculators of "korvane4-cli calc NAME --option VALUE ...". Each
// calculator lives in its own source file and registers itself with a static
// CalculatorRegistration:
//
//   const korvane::cli::CalculatorRegistration registration{{
//       QStringLiteral("co2"),
//       QStringLiteral("CO2-Gehalt in mg/l aus pH und Karbonathärte"),
//       {{QStringLiteral("ph"), QStringLiteral("pH-Wert")},
//        {QStringLiteral("kh"), QStringLiteral("Karbonathärte in °dKH")}},
//       printCo2}};
//
// "calc" parses the options before it runs the calculator: every option is
// a number written with "." as decimal sign, given once; an option without a
// default must be given. A missing, repeated, unknown or non-numeric option
// ends the command with exit code 2 and the calculator is not run. The
// calculator prints its result with "." as decimal sign and returns the exit
// code (0 done, 1 refused with a German message on err, 2 bad arguments).

#include <QHash>
#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>
#include <optional>
#include <utility>

namespace korvane::cli {

struct CalcOption {
    QString name;                       // without the leading "--"
    QString meaning;                    // shown by "calc --list", with its unit
    std::optional<double> defaultValue; // none: the option must be given
};

// The parsed options of one run: every declared option has a value.
using CalcValues = QHash<QString, double>;

struct Calculator {
    QString name;        // "co2"
    QString description; // one line for "calc --list"
    QList<CalcOption> options;
    std::function<int(const CalcValues &values, QTextStream &out, QTextStream &err)> run;
};

inline QList<Calculator> &calculatorRegistry() {
    static QList<Calculator> list;
    return list;
}

// Every registered calculator (the order of registration is not fixed;
// "calc --list" sorts by name).
inline const QList<Calculator> &calculators() {
    return calculatorRegistry();
}

struct CalculatorRegistration {
    explicit CalculatorRegistration(Calculator calculator) {
        calculatorRegistry().append(std::move(calculator));
    }
};

} // namespace korvane::cli
