// korvane4-cli calc: runs one of the registered calculators (calcregistry.h)
// with its options, or lists them all with "calc --list".
#include "cli/calcregistry.h"
#include "cli/command.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

using korvane::cli::Calculator;
using korvane::cli::CalcValues;

// The registry is copied before sorting, so the shared list keeps its order of registration.
// Sorting by name makes the listing and the usage text stable, whatever the order of static
// initialisation.
QList<Calculator> sortedCalculators() {
    QList<Calculator> list = korvane::cli::calculators();
    std::sort(list.begin(), list.end(),
              [](const Calculator &a, const Calculator &b) { return a.name < b.name; });
    return list;
}

// Each option becomes "--name NAME", and options with a default are put in brackets. For example:
// "calc hardness --tap TAP --osmosis OSMOSIS --target TARGET [--amount AMOUNT]".
QString synopsis(const Calculator &calculator) {
    QString text = QStringLiteral("calc ") + calculator.name;
    for (const auto &option : calculator.options) {
        const QString part =
            QStringLiteral("--") + option.name + QLatin1Char(' ') + option.name.toUpper();
        text += QLatin1Char(' ') +
                (option.defaultValue ? QLatin1Char('[') + part + QLatin1Char(']') : part);
    }
    return text;
}

int list(QTextStream &out) {
    for (const auto &calculator : sortedCalculators()) {
        out << synopsis(calculator) << '\n' << "    " << calculator.description << '\n';
        for (const auto &option : calculator.options) {
            out << "    --" << option.name << '\t' << option.meaning;
            if (option.defaultValue)
                out << " (Vorgabe " << QLocale::c().toString(*option.defaultValue, 'g', 12) << ')';
            out << '\n';
        }
    }
    return 0;
}

int usage(QTextStream &err) {
    err << "usage: korvane4-cli calc --list\n";
    for (const auto &calculator : sortedCalculators())
        err << "       korvane4-cli " << synopsis(calculator) << '\n';
    return 2;
}

// Reads "--name value" pairs into values; reports the first fault on err.
bool parseOptions(const Calculator &calculator, const QStringList &args, CalcValues &values,
                  QTextStream &err) {
    // Arguments are read as pairs, so the index moves in steps of two. A lone "--" is rejected by
    // the length test as an unexpected argument.
    for (qsizetype i = 0; i < args.size(); i += 2) {
        const QString &word = args.at(i);
        if (!word.startsWith(QLatin1String("--")) || word.size() < 3) {
            err << "calc " << calculator.name << ": unerwartetes Argument \"" << word << "\"\n";
            return false;
        }
        const QString name = word.mid(2);
        const auto known = std::find_if(calculator.options.cbegin(), calculator.options.cend(),
                                        [&](const auto &option) { return option.name == name; });
        if (known == calculator.options.cend()) {
            err << "calc " << calculator.name << ": unbekannte Option " << word << '\n';
            return false;
        }
        // A repeated option is reported before its value is read, even when the value would not be
        // a number.
        if (values.contains(name)) {
            err << "calc " << calculator.name << ": Option " << word << " ist doppelt\n";
            return false;
        }
        if (i + 1 >= args.size()) {
            err << "calc " << calculator.name << ": Option " << word << " erwartet eine Zahl\n";
            return false;
        }
        bool ok = false;
        // The value is trimmed and read in the C locale, so "1.5" is accepted and "1,5" is not.
        // Values that are not finite are also rejected.
        const double value = QLocale::c().toDouble(args.at(i + 1).trimmed(), &ok);
        if (!ok || !std::isfinite(value)) {
            err << "calc " << calculator.name << ": Option " << word
                << " erwartet eine Zahl, nicht \"" << args.at(i + 1) << "\"\n";
            return false;
        }
        values.insert(name, value);
    }
    // Defaults are filled in only after every given option has been read, so a given value always
    // takes precedence. The first required option that is missing stops the parse.
    for (const auto &option : calculator.options) {
        if (values.contains(option.name))
            continue;
        if (!option.defaultValue) {
            err << "calc " << calculator.name << ": Option --" << option.name << " fehlt\n";
            return false;
        }
        values.insert(option.name, *option.defaultValue);
    }
    return true;
}

int runCalc(const QStringList &args, QTextStream &out, QTextStream &err) {
    // "--list" counts only when it is the only argument. With more arguments it is looked up as a
    // calculator name, is not found, and ends in the usage text.
    if (args.size() == 1 && args.first() == QLatin1String("--list"))
        return list(out);
    if (args.isEmpty())
        return usage(err);
    // The registry is searched unsorted, and the first calculator with a matching name runs.
    for (const auto &calculator : korvane::cli::calculators()) {
        if (calculator.name != args.first())
            continue;
        CalcValues values;
        // After the parse fault has been reported, the calculator's synopsis is shown and the exit
        // code is 2, so the calculator never sees incomplete values.
        if (!parseOptions(calculator, args.mid(1), values, err)) {
            err << "usage: korvane4-cli " << synopsis(calculator) << '\n';
            return 2;
        }
        // The calculator's own exit code (0, 1 or 2) becomes the command's exit code.
        return calculator.run(values, out, err);
    }
    err << "calc: unbekannter Rechner \"" << args.first() << "\"\n";
    return usage(err);
}

const korvane::cli::CommandRegistration registration{
    {QStringLiteral("calc"), QStringLiteral("calc NAME --OPTION WERT ... | calc --list"), runCalc}};

} // namespace
