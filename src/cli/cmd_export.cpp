// korvane4-cli export: the tables of an aquarium as one sheet in a file.
//   export TANK.kvn FORMAT OUT [--tables NAME,...]
//   export --list
// FORMAT is the format's usual extension (export --list prints them, one
// per line with its name); the tables are named measurements, fish, plants,
// invertebrates and costs, all of them without --tables. The sheet is the
// one the table page's export writes, today's date in its second row.
#include "app/installation.h"
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "reports/export/sheetexport.h"
#include "settings/appsettings.h"
#include "tankwindow/tables.h"

#include <QFileInfo>
#include <optional>

namespace korvane::cli {

namespace {

const char Usage[] = "usage: korvane4-cli export TANK.kvn FORMAT OUT [--tables NAME,...]\n"
                     "       korvane4-cli export --list\n"
                     "       tables: measurements, fish, plants, invertebrates, costs\n";

int usage(QTextStream &err) {
    err << Usage;
    return 2;
}

std::optional<TankTable> tableNamed(const QString &name) {
    for (int t = 0; t < TankTableCount; ++t)
        if (name.compare(TankTableKey(static_cast<TankTable>(t)), Qt::CaseInsensitive) == 0)
            return static_cast<TankTable>(t);
    return std::nullopt;
}

int exportSheet(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() == 1 && args.at(0) == QLatin1String("--list")) {
        for (const ExportFormatInfo &f : ExportFormats())
            out << f.Extension << '\t' << f.Caption << '\n';
        return 0;
    }
    if (args.size() != 3 && args.size() != 5)
        return usage(err);
    const std::optional<ExportFormat> format = ExportFormatOfExtension(args.at(1));
    if (!format || args.at(1).startsWith(QLatin1Char('.'))) {
        err << QStringLiteral("Unbekanntes Exportformat: %1").arg(args.at(1)) << '\n';
        return 2;
    }
    std::vector<TankTable> tables;
    if (args.size() == 5) {
        if (args.at(3) != QLatin1String("--tables"))
            return usage(err);
        for (const QString &name : args.at(4).split(QLatin1Char(','))) {
            if (name.trimmed().isEmpty())
                continue;
            const auto table = tableNamed(name.trimmed());
            if (!table) {
                err << QStringLiteral("Unbekannte Tabelle: %1").arg(name.trimmed()) << '\n';
                return 2;
            }
            tables.push_back(*table);
        }
        if (tables.empty())
            return usage(err);
    } else {
        for (int t = 0; t < TankTableCount; ++t)
            tables.push_back(static_cast<TankTable>(t));
    }
    if (args.at(0).isEmpty() || args.at(2).isEmpty())
        return usage(err);

    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    // Dates and numbers as the program writes them, whatever the console's
    // locale.
    static_cast<void>(installation::applyInterfaceLanguage(QLocale::system()));
    TTank tank;
    if (!loadTank(tank, args.at(0), err))
        return 1;
    // The system currency is the one of the language's locale, which is in
    // effect only now.
    AppSettings().UpdateUnitTexts();
    tank.Settings().UpdateUnitTexts();
    const TextTable sheet = BuildExportSheet(tank, tables, todayDayNumber());
    ExportOptions options;
    options.Title = ExportBaseName(tank);
    const WriteOutcome outcome = WriteSheet(sheet, *format, args.at(2), options);
    if (!outcome.written()) {
        err << QStringLiteral("Error in Exportmodule") << '\n' << outcome.error << '\n';
        return 1;
    }
    out << "written: " << args.at(2) << '\t' << sheet.rowCount() << '\t' << sheet.columnCount()
        << '\n';
    return 0;
}

const CommandRegistration registration{
    {QStringLiteral("export"),
     QStringLiteral("export TANK.kvn FORMAT OUT [--tables NAME,...] | export --list"), exportSheet,
     true}};

} // namespace

} // namespace korvane::cli
