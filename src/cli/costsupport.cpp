#include "cli/costsupport.h"

#include "cli/consolesupport.h"
#include "costs/aquariumfiles.h"
#include "document/tank.h"

#include <cmath>

namespace korvane::cli {

std::optional<CostArguments> parseCostArguments(const QStringList &args) {
    CostArguments result;
    bool periodGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--all")) {
            result.all = true;
        } else if (arg == QLatin1String("--period")) {
            if (periodGiven || i + 1 >= args.size())
                return std::nullopt;
            const auto period = ParseCostPeriod(args.at(++i));
            if (!period)
                return std::nullopt;
            result.period = *period;
            periodGiven = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return std::nullopt;
        } else {
            result.files.append(arg);
        }
    }
    // Either files or --all.
    if (result.all == !result.files.isEmpty())
        return std::nullopt;
    return result;
}

bool forEachNamedAquarium(const CostArguments &arguments, QTextStream &err,
                          const std::function<void(const TTank &)> &visit) {
    if (arguments.all) {
        ForEachAquarium(AllAquariumFiles(), {}, visit);
        return true;
    }
    for (const QString &file : arguments.files) {
        TTank tank;
        if (!loadTank(tank, file, err))
            return false;
        visit(tank);
    }
    return true;
}

std::optional<QString> decimalText(long double value) {
    const double shown = static_cast<double>(value);
    if (!std::isfinite(shown))
        return std::nullopt;
    const QString text = QString::number(shown, 'f', 2);
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

} // namespace korvane::cli
