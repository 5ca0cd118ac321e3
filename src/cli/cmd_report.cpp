// korvane4-cli report: a named report of the installed report project as a
// file, the same pages the print preview shows.
//   report NAME TANK.kvn OUT.pdf|.html|.odt|.txt [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//          [--species LATNAME] [--values NAME,...]
//   report --list
// The period (both days included) limits events, measurements and income
// and expenses; without it events and measurements run from the first to the
// last event (list order), income and expenses from the earliest entry to
// today, as the print dialogs propose; the income and expense evaluation
// (INCEXPREPORT) of the aquarium takes all its entries. The
// species reports print the entry named by --species (else the first of its
// kind); the measurements report prints the named kinds (else the first 13
// that have a caption). The 30-day plan starts today (see --today) and
// lists the appointments the due alert finds.
#include "app/installation.h"
#include "app/processvalues.h"
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "common/daynumber.h"
#include "costs/costperiod.h"
#include "costs/incomeexpense.h"
#include "document/tank.h"
#include "reports/planview.h"
#include "reports/printcontext.h"
#include "reports/reportbuilder.h"
#include "reports/reportcontext.h"
#include "reports/reportproject.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "schedule/schedulescan.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QDate>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace korvane::cli {

namespace {

const char Usage[] = "usage: korvane4-cli report NAME TANK.kvn OUT.pdf|.html|.odt|.txt "
                     "[--from YYYY-MM-DD] [--to YYYY-MM-DD] [--species LATNAME] "
                     "[--values NAME,...]\n"
                     "       korvane4-cli report --list\n";

int usage(QTextStream &err) {
    err << Usage;
    return 2;
}

struct Arguments {
    QString name;
    QString tank;
    QString out;
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString species;
    QStringList values;
};

std::optional<QDate> isoDate(const QString &text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || text.size() != 10)
        return std::nullopt;
    return date;
}

std::optional<Arguments> parse(const QStringList &args) {
    if (args.size() < 3 || args.at(0).isEmpty() || args.at(1).isEmpty() || args.at(2).isEmpty())
        return std::nullopt;
    Arguments a{args.at(0), args.at(1), args.at(2), {}, {}, {}, {}};
    for (int i = 3; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return std::nullopt;
        const QString &option = args.at(i);
        const QString &value = args.at(i + 1);
        if (option == QLatin1String("--from") || option == QLatin1String("--to")) {
            const auto date = isoDate(value);
            if (!date)
                return std::nullopt;
            (option == QLatin1String("--from") ? a.from : a.to) = date;
        } else if (option == QLatin1String("--species") && !value.isEmpty()) {
            a.species = value;
        } else if (option == QLatin1String("--values")) {
            for (const QString &n : value.split(QLatin1Char(',')))
                if (!n.trimmed().isEmpty())
                    a.values << n.trimmed();
            if (a.values.isEmpty())
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (a.from && a.to && *a.to < *a.from)
        return std::nullopt;
    return a;
}

std::optional<int> slotNamed(const QString &name) {
    for (int slot = 0; slot < ReportMeasureSlotCount; ++slot) {
        const MeasurementDefinition &d = AppSettings().MSettings[static_cast<std::size_t>(slot)];
        if (d.Caption.isEmpty())
            continue;
        if (name.compare(d.Caption, Qt::CaseInsensitive) == 0 ||
            (!d.ShortCaption.isEmpty() && name.compare(d.ShortCaption, Qt::CaseInsensitive) == 0))
            return slot;
    }
    return std::nullopt;
}

int list(QTextStream &out, QTextStream &err) {
    loadInstallationSettings();
    const std::optional<ReportProject> project = ReportProject::LoadInstalled();
    if (!project) {
        err << "Keine Reportdatei gefunden\n";
        return 1;
    }
    for (const QString &name : project->names())
        out << name << '\t' << project->layout(name)->Title << '\n';
    return 0;
}

int report(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() == 1 && args.first() == QLatin1String("--list"))
        return list(out, err);
    const std::optional<Arguments> a = parse(args);
    if (!a)
        return usage(err);
    if (ReportFormatOfFile(a->out) == ReportFormat::Unknown) {
        err << "Unbekanntes Ausgabeformat (PDF, HTML, ODT oder TXT): " << a->out << '\n';
        return 2;
    }
    ConsoleDialogs dialogs(err);
    loadInstallationSettings();
    static_cast<void>(installation::applyInterfaceLanguage(QLocale::system()));
    const std::optional<ReportProject> project = ReportProject::LoadInstalled();
    if (!project) {
        err << "Keine Reportdatei gefunden\n";
        return 1;
    }
    const std::optional<ReportLayout> layout = project->layout(a->name);
    if (!layout) {
        err << "Unbekannter Report: " << a->name << '\n';
        return 2;
    }
    TTank tank;
    if (!loadTank(tank, a->tank, err))
        return 1;

    TReportContext context;
    context.Tank = &tank;
    QList<IncExpReportRow> incExpRows;
    const QString name = layout->Name.toUpper();
    const double today = todayDayNumber();
    // The period dialogs' proposals, limited by --from and --to.
    auto asked = [&a](DateRange range) {
        if (a->from)
            range.From = toDayNumber(*a->from);
        if (a->to)
            range.To = toDayNumber(*a->to);
        return range;
    };
    if (name == QLatin1String("EVENTDE") || name == QLatin1String("MEASUREDE")) {
        const DateRange range = asked(ProposedPrintRange(tank, 0));
        std::array<bool, ReportMeasureSlotCount> selection{};
        if (a->values.isEmpty())
            selection = DefaultMeasureSelection(AppSettings());
        for (const QString &value : a->values) {
            const auto slot = slotNamed(value);
            if (!slot) {
                err << "Unbekannter Messwert: " << value << '\n';
                return 2;
            }
            selection[static_cast<std::size_t>(*slot)] = true;
        }
        PrepareEventPrint(context, tank, range, true);
        PrepareMeasurementPrint(context, tank, range, selection);
    } else if (name == QLatin1String("COSTSDE")) {
        PrepareCostPrint(context, tank, asked(ProposedCostPrintRange(tank, today)));
    } else if (name == QLatin1String("FISHDE") || name == QLatin1String("PLANTDE") ||
               name == QLatin1String("INVERTDE")) {
        const TFPI &list = name == QLatin1String("FISHDE")    ? tank.Fishdata
                           : name == QLatin1String("PLANTDE") ? tank.Plantdata
                                                              : tank.Invertdata;
        for (const TFPIItem &s : list)
            if (a->species.isEmpty() || s.LatName.compare(a->species, Qt::CaseInsensitive) == 0) {
                context.Species = &s;
                break;
            }
        if (!context.Species) {
            err << (a->species.isEmpty()
                        ? QStringLiteral("Das Aquarium hat keine Art dieser Gruppe.")
                        : QStringLiteral("Art nicht gefunden: %1").arg(a->species))
                << '\n';
            return 1;
        }
    } else if (name == QLatin1String("INCEXPREPORT")) {
        // The income and expense evaluation of this aquarium: all entries, or
        // the range asked for.
        CostPeriod period;
        if (a->from || a->to) {
            const DateRange range = asked(ProposedCostPrintRange(tank, today));
            period.kind = PeriodKind::Range;
            period.from = dateOf(range.From);
            period.to = dateOf(range.To);
        }
        IncomeExpenseRecords records;
        records.append(tank);
        incExpRows = IncomeExpensePrintRows(IncomeExpenseDisplayRows(
            ComputeIncomeExpense(records, *AppSettings().CostAccounts, period),
            AppSettings().CurrencyText));
        context.IncExpRows = &incExpRows;
        context.IncExpTitle = IncomeExpenseTitle(period);
    }

    std::unique_ptr<QTextDocument> document;
    TScheduleLists lists;
    if (name == QLatin1String("SCHEDULEDE")) {
        releaseAppSchedule();
        if (QFileInfo::exists(processValues().ScheduleFileName))
            static_cast<void>(AppSchedule().LoadFromFile(processValues().ScheduleFileName));
        // The due alert's lists: the program schedule, this aquarium's own
        // and automatic appointments, and those of the aquarium files in the
        // search folders.
        lists.Fill(AppSchedule(), &tank, a->tank,
                   ScheduleSearchFolders(processValues().ProgramFolder, AppSettings().Paths),
                   [](const QString &) -> TTank * { return nullptr; });
        document = BuildPlanReport(*project, context, lists.view, today);
    } else {
        document = BuildReport(*project, layout->Name, context);
    }
    if (!document)
        return 1;
    if (WriteReport(*document, a->out) != ReportWriteResult::Written)
        return 1;
    out << "written: " << a->out << '\n';
    return 0;
}

const CommandRegistration registration{
    {QStringLiteral("report"),
     QStringLiteral("report NAME TANK.kvn OUT.pdf|.html|.odt|.txt [--from YYYY-MM-DD] "
                    "[--to YYYY-MM-DD] [--species LATNAME] [--values NAME,...] | report --list"),
     report, true}};

} // namespace

} // namespace korvane::cli
