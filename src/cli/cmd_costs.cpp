// korvane4-cli costs TANK.kvn… | --all [--period P]: the running costs of
// the aquariums with the prices of the program settings.
//   <list><TAB>kWh<TAB>cost         for filters, lights, pumps, heaters, others
//   water<TAB>tap litres<TAB>osmosis litres<TAB>waste litres<TAB>cost
//   total<TAB>cost
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "cli/costsupport.h"
#include "common/daynumber.h"
#include "common/moneytext.h"
#include "costs/runningcosts.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

namespace korvane::cli {

namespace {

const char CostsUsage[] =
    "usage: korvane4-cli costs TANK.kvn... | --all [--period total|year:YYYY|month:YYYY-MM|"
    "quarter:YYYY-Q|range:YYYY-MM-DD:YYYY-MM-DD]\n";

int printCosts(const QStringList &args, QTextStream &out, QTextStream &err) {
    const auto arguments = parseCostArguments(args);
    if (!arguments)
        return err << CostsUsage, 2;
    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    const QDate today = dateOf(todayDayNumber());
    Consumption sum;
    if (!forEachNamedAquarium(*arguments, err, [&](const TTank &tank) {
            sum += TankConsumption(tank, arguments->period, today, false);
        }))
        return 1;

    const EnergyPrices prices = EnergyPrices::Of(AppSettings());
    static const char *const listNames[ApplianceListCount] = {"filters", "lights", "pumps",
                                                              "heaters", "others"};
    QStringList lines;
    bool writable = true;
    auto line = [&](const QString &name, std::initializer_list<long double> values) {
        QStringList fields{name};
        for (long double value : values) {
            const auto text = decimalText(value);
            writable = writable && text.has_value();
            fields << text.value_or(QString());
        }
        lines << fields.join(QLatin1Char('\t'));
    };
    for (int list = 0; list < ApplianceListCount; ++list) {
        const long double kWh = sum.kWh[std::size_t(list)];
        line(QString::fromLatin1(listNames[list]), {kWh, prices.electricity(kWh)});
    }
    const WaterUse &water = sum.water;
    const long double waterCost = prices.water(water.total());
    line(QStringLiteral("water"), {water.tap, water.osmosis, water.waste, waterCost});
    line(QStringLiteral("total"), {prices.electricity(sum.totalKWh()) + waterCost});
    if (!writable) {
        err << "costs: " << NotFormattableText() << '\n';
        return 1;
    }
    for (const QString &text : lines)
        out << text << '\n';
    return 0;
}

const CommandRegistration registration{
    {QStringLiteral("costs"),
     QStringLiteral("costs TANK.kvn... | --all [--period total|year:YYYY|month:YYYY-MM|"
                    "quarter:YYYY-Q|range:YYYY-MM-DD:YYYY-MM-DD]"),
     printCosts}};

} // namespace

} // namespace korvane::cli
