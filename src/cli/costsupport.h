#pragma once

// What the commands on money and running costs share: the aquariums named
// on the command line (files, or --all for the aquarium files of the search
// folders), the period, and numbers with "." as decimal sign.
#include "costs/costperiod.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>

namespace korvane {
class TTank;
}

namespace korvane::cli {

struct CostArguments {
    QStringList files;
    bool all = false;
    CostPeriod period;
};

// Reads "TANK.kvn… | --all [--period P]"; nothing for anything else.
std::optional<CostArguments> parseCostArguments(const QStringList &args);

// Hands every aquarium to visit: the named files (a file that does not load
// is refused with its message: false), or the aquarium files of the search
// folders (files that do not load are left out).
bool forEachNamedAquarium(const CostArguments &arguments, QTextStream &err,
                          const std::function<void(const TTank &)> &visit);

// Two decimals with "."; nothing when the value is not finite.
std::optional<QString> decimalText(long double value);

} // namespace korvane::cli
