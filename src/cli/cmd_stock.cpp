// korvane4-cli stock: the stock of an aquarium.
//   stock list TANK.kvn
//   stock add TANK.kvn fish|plant|invert NAME
//   stock buy TANK.kvn NAME (--m N --f N --j N | --count N) --price P [--date YYYY-MM-DD]
//   stock remove TANK.kvn NAME (--m N --f N --j N | --count N)
//                --reason tod|verkauft|getauscht|verschenkt|anders [--amount X] [--date D]
//                [--entry K]   (the K-th stock entry of the species, 1 by default)
//   stock move FROM.kvn TO.kvn NAME
// Every change is built by the same rules and applied by the same operation
// as in the tank window, and saved with the aquarium save.
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "common/daynumber.h"
#include "common/textcase.h"
#include "common/userdialogs.h"
#include "document/speciesgroup.h"
#include "document/tank.h"
#include "operations/stockoperations.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "species/dbmapping.h"
#include "species/speciesdb.h"
#include "stock/speciesorder.h"
#include "stock/stockchange.h"
#include "stock/stocktransfer.h"

#include <QDate>
#include <QFileInfo>
#include <QMap>
#include <cstdio>
#include <optional>

namespace korvane::cli {

namespace {

const char Usage[] =
    "usage: korvane4-cli stock list TANK.kvn\n"
    "       korvane4-cli stock add TANK.kvn fish|plant|invert NAME\n"
    "       korvane4-cli stock buy TANK.kvn NAME (--m N --f N --j N | --count N) --price P "
    "[--date YYYY-MM-DD]\n"
    "       korvane4-cli stock remove TANK.kvn NAME (--m N --f N --j N | --count N) "
    "--reason tod|verkauft|getauscht|verschenkt|anders [--amount X] [--date YYYY-MM-DD] "
    "[--entry K]\n"
    "       korvane4-cli stock move FROM.kvn TO.kvn NAME\n";

int usage(QTextStream &err) {
    err << Usage;
    return 2;
}

bool saveTank(TTank &tank, const QString &file) {
    return tank.SaveToFile(file, TankFileFormat::Native) == SaveResult::Saved; // reported
}

const char *groupWord(TSpeciesGroup group) {
    switch (group) {
    case TSpeciesGroup::Fish:
        return "fish";
    case TSpeciesGroup::Plants:
        return "plant";
    case TSpeciesGroup::Invertebrates:
        break;
    }
    return "invert";
}

std::optional<TSpeciesGroup> groupOfWord(const QString &word) {
    for (const TSpeciesGroup group : AllSpeciesGroups)
        if (word == QLatin1String(groupWord(group)))
            return group;
    return std::nullopt;
}

// The one species of the tank whose Latin or German name is name (letters a
// to z compared without case); null with a message when none or several.
TFPIItem *findSpecies(TTank &tank, const QString &name, QTextStream &err) {
    TFPIItem *found = nullptr;
    int matches = 0;
    for (const TSpeciesGroup group : AllSpeciesGroups)
        for (TFPIItem &species : SpeciesList(tank, group))
            if (equalsUpperAscii(species.LatName, name) ||
                equalsUpperAscii(species.ComName, name)) {
                found = &species;
                ++matches;
            }
    if (matches == 0) {
        err << QStringLiteral("Die Art \"%1\" ist nicht in diesem Aquarium.").arg(name) << '\n';
        return nullptr;
    }
    if (matches > 1) {
        err << QStringLiteral("Der Name \"%1\" passt auf mehrere Arten in diesem Aquarium.")
                   .arg(name)
            << '\n';
        return nullptr;
    }
    return found;
}

// Loads the aquarium and finds the species named on the command line; null
// (the message written) when either fails.
TFPIItem *loadSpecies(TTank &tank, const QString &file, const QString &name, QTextStream &err) {
    if (!loadTank(tank, file, err))
        return nullptr;
    return findSpecies(tank, name, err);
}

// Options "--name value" after the positional arguments.
struct Options {
    QMap<QString, QString> values;

    // Reads the options; false for an unknown option or one without value.
    bool read(const QStringList &args, int from, const QStringList &known) {
        for (int i = from; i < args.size(); i += 2) {
            const QString &name = args.at(i);
            if (!name.startsWith(QLatin1String("--")) || !known.contains(name.mid(2)) ||
                i + 1 >= args.size() || values.contains(name.mid(2)))
                return false;
            values.insert(name.mid(2), args.at(i + 1));
        }
        return true;
    }
    bool has(const char *name) const { return values.contains(QLatin1String(name)); }
    // A whole number (negative ones too: core refuses them); nullopt when
    // the text is not a number.
    std::optional<std::int32_t> count(const char *name) const {
        if (!has(name))
            return 0;
        bool ok = false;
        const int value = values.value(QLatin1String(name)).toInt(&ok);
        return ok ? std::optional<std::int32_t>(value) : std::nullopt;
    }
    std::optional<double> number(const char *name) const {
        if (!has(name))
            return 0.0;
        bool ok = false;
        const double value = values.value(QLatin1String(name)).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    // The day of --date, today without it; nullopt for a bad date.
    std::optional<DayNumber> date() const {
        if (!has("date"))
            return todayDayNumber();
        const QDate d =
            QDate::fromString(values.value(QStringLiteral("date")), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? std::optional<DayNumber>(toDayNumber(d)) : std::nullopt;
    }
};

QString negativeCountText() {
    return QStringLiteral("Negative Stückzahlen werden nicht angenommen.");
}

// ---------------------------------------------------------------------------

int list(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1)
        return usage(err);
    loadInstallationSettings();
    TTank tank;
    if (!loadTank(tank, args.at(0), err))
        return 1;
    for (const TSpeciesGroup group : AllSpeciesGroups) {
        const TFPI &species = SpeciesList(tank, group);
        for (const int i : SpeciesViewOrder(species, AppSettings().NameSettings)) {
            const TFPIItem &s = species.Items(i);
            const TStockList &stock = s.StockList;
            out << groupWord(group) << '\t' << s.LatName << '\t' << s.ComName << '\t';
            if (group == TSpeciesGroup::Plants)
                out << stock.Count(StockPlants) << "\t0\t0\n";
            else
                out << stock.Count(StockMales) << '\t' << stock.Count(StockFemales) << '\t'
                    << stock.Count(StockJuveniles) << '\n';
        }
    }
    return 0;
}

// The one record of a database whose Latin or German name is name.
template <class List>
std::optional<typename List::ItemType> findRecord(const QString &path, const QString &name,
                                                  QTextStream &err) {
    List db;
    const DbLoadResult loaded = db.Load(path);
    if (!loaded.ok()) {
        err << loaded.message << '\n';
        return std::nullopt;
    }
    std::optional<typename List::ItemType> found;
    int matches = 0;
    for (const auto &record : db)
        if (equalsUpperAscii(record->LatName, name) || equalsUpperAscii(record->ComName, name)) {
            found = *record;
            ++matches;
        }
    if (matches == 0)
        err << QStringLiteral("Die Art \"%1\" ist nicht in der Datenbank.").arg(name) << '\n';
    else if (matches > 1)
        err << QStringLiteral("Der Name \"%1\" passt auf mehrere Einträge der Datenbank.").arg(name)
            << '\n';
    if (matches != 1)
        return std::nullopt;
    return found;
}

int add(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 3)
        return usage(err);
    const std::optional<TSpeciesGroup> group = groupOfWord(args.at(1));
    if (!group)
        return usage(err);
    const QString &file = args.at(0);
    const QString &name = args.at(2);
    loadInstallationSettings();
    TTank tank;
    if (!loadTank(tank, file, err))
        return 1;

    const QString path = SpeciesDbPath(*group);
    if (!QFileInfo(path).isFile()) {
        static const char *const missing[] = {"Mainform: Fish database was not found!",
                                              "Mainform: Plant database was not found!",
                                              "Mainform: Invert database was not found!"};
        err << missing[static_cast<int>(*group)] << '\n';
        return 1;
    }
    std::unique_ptr<TFPIItem> imported;
    switch (*group) {
    case TSpeciesGroup::Fish:
        if (auto record = findRecord<TFishDB>(path, name, err))
            imported = ImportSpecies(*record);
        break;
    case TSpeciesGroup::Plants:
        if (auto record = findRecord<TPlantDB>(path, name, err))
            imported = ImportSpecies(*record);
        break;
    case TSpeciesGroup::Invertebrates:
        if (auto record = findRecord<TInvertDB>(path, name, err))
            imported = ImportSpecies(*record);
        break;
    }
    if (!imported)
        return 1;
    const QString added = tank.DisplayName(*imported);
    auto changes = DatabaseImportChange(tank, std::move(imported));
    if (!changes || !ApplyStockChange(tank, std::move(*changes)))
        return 1;
    if (!saveTank(tank, file))
        return 1;
    out << "added: " << added << '\n';
    return 0;
}

// Counts of --m/--f/--j or --count, as the group of the species takes them.
struct CountArgs {
    std::int32_t males = 0;
    std::int32_t females = 0;
    std::int32_t juveniles = 0;
    std::int32_t plants = 0;
};

std::optional<CountArgs> readCounts(const Options &options, bool plant) {
    if (plant ? (options.has("m") || options.has("f") || options.has("j")) : options.has("count"))
        return std::nullopt;
    const auto m = options.count("m");
    const auto f = options.count("f");
    const auto j = options.count("j");
    const auto p = options.count("count");
    if (!m || !f || !j || !p)
        return std::nullopt;
    return CountArgs{*m, *f, *j, *p};
}

int buy(const QStringList &args, QTextStream &out, QTextStream &err) {
    Options options;
    if (args.size() < 2 || !options.read(args, 2, {"m", "f", "j", "count", "price", "date"}) ||
        !options.has("price"))
        return usage(err);
    const auto price = options.number("price");
    const auto date = options.date();
    if (!price || !date)
        return usage(err);
    const QString &file = args.at(0);
    loadInstallationSettings();
    TTank tank;
    TFPIItem *species = loadSpecies(tank, file, args.at(1), err);
    if (!species)
        return 1;
    const bool plant = SpeciesGroupOfKind(species->Kind) == TSpeciesGroup::Plants;
    const auto counts = readCounts(options, plant);
    if (!counts)
        return usage(err);

    // A new stock entry as the species editor's "Neu" makes it, bought.
    TStockListItem entry;
    entry.Date = *date;
    if (plant) {
        entry.pQty = counts->plants;
        entry.pPrice = *price;
    } else {
        entry.mQty = counts->males;
        entry.fQty = counts->females;
        entry.jQty = counts->juveniles;
        // The price goes to the classes bought, as a keeper fills the grid.
        entry.mPrice = entry.mQty > 0 ? *price : 0;
        entry.fPrice = entry.fQty > 0 ? *price : 0;
        entry.jPrice = entry.jQty > 0 ? *price : 0;
    }
    if (entry.TotalCount() <= 0 && !HasNegativeCount(entry)) {
        err << QStringLiteral("Es wurden keine Stückzahlen angegeben.") << '\n';
        return 1;
    }
    TStockReason reason;
    reason.Reason = static_cast<int>(AdditionReason::Purchase);
    reason.Date = *date;
    const auto records = AdditionRecords(tank, *species, TStockListItem(), entry, reason);
    auto content = CopyOfSpecies(*species);
    content->StockList.Add(std::make_unique<TStockListItem>(entry));
    auto changes =
        records ? SpeciesEditorChange(species, std::move(content), *records) : std::nullopt;
    if (!changes || !ApplyStockChange(tank, std::move(*changes))) {
        err << negativeCountText() << '\n';
        return 1;
    }
    if (!saveTank(tank, file))
        return 1;
    out << "bought: " << tank.DisplayName(*species) << '\n';
    return 0;
}

std::optional<RemovalReason> reasonOfWord(const QString &word) {
    static const char *const words[] = {"tod", "verkauft", "getauscht", "verschenkt", "anders"};
    for (int i = 0; i < 5; ++i)
        if (word == QLatin1String(words[i]))
            return static_cast<RemovalReason>(i);
    return std::nullopt;
}

int remove(const QStringList &args, QTextStream &out, QTextStream &err) {
    Options options;
    if (args.size() < 2 ||
        !options.read(args, 2, {"m", "f", "j", "count", "reason", "amount", "date", "entry"}) ||
        !options.has("reason"))
        return usage(err);
    const auto reason = reasonOfWord(options.values.value(QStringLiteral("reason")));
    const auto amount = options.number("amount");
    const auto date = options.date();
    const auto entry = options.has("entry") ? options.count("entry") : 1;
    if (!reason || !amount || !date || !entry || *entry < 1)
        return usage(err);
    const QString &file = args.at(0);
    loadInstallationSettings();
    TTank tank;
    TFPIItem *species = loadSpecies(tank, file, args.at(1), err);
    if (!species)
        return 1;
    const bool plant = SpeciesGroupOfKind(species->Kind) == TSpeciesGroup::Plants;
    const auto counts = readCounts(options, plant);
    if (!counts)
        return usage(err);
    if (species->StockList.Count() == 0) {
        err << QStringLiteral("Diese Art hat keine Besatzdaten.") << '\n';
        return 1;
    }
    if (*entry > species->StockList.Count()) {
        err << QStringLiteral("Diese Art hat nur %1 Besatzeinträge.")
                   .arg(species->StockList.Count())
            << '\n';
        return 1;
    }

    // The deletion dialog on the chosen stock entry (it opens on the first).
    TCountDeletion deletion;
    deletion.StockIndex = *entry - 1;
    deletion.Males = counts->males;
    deletion.Females = counts->females;
    deletion.Juveniles = counts->juveniles;
    deletion.Plants = counts->plants;
    deletion.Reason = static_cast<int>(*reason);
    deletion.Amount = *amount;
    deletion.Date = *date;
    switch (ClassifyCountDeletion(*species, deletion)) {
    case CountDeletionShape::Nothing:
        err << QStringLiteral("Es wurden keine Stückzahlen angegeben.") << '\n';
        return 1;
    case CountDeletionShape::Refused:
        if (counts->males < 0 || counts->females < 0 || counts->juveniles < 0 || counts->plants < 0)
            err << negativeCountText() << '\n';
        else
            err << QStringLiteral("Die Stückzahlen übersteigen den Besatz dieses Eintrags.")
                << '\n';
        return 1;
    default:
        break;
    }
    // The species stays when its last stock leaves (the window asks; the
    // command line keeps the species data).
    auto changes = CountDeletionChange(tank, *species, deletion, false);
    if (!changes || !ApplyStockChange(tank, std::move(*changes)))
        return 1;
    if (!saveTank(tank, file))
        return 1;
    out << "removed: " << tank.DisplayName(*species) << '\n';
    return 0;
}

int move(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 3)
        return usage(err);
    const QString &fromFile = args.at(0);
    const QString &toFile = args.at(1);
    loadInstallationSettings();
    TTank from;
    TFPIItem *species = loadSpecies(from, fromFile, args.at(2), err);
    if (!species)
        return 1;
    if (species->StockList.Count(StockAll) <= 0) {
        err << QStringLiteral("Diese Art hat keinen Besatz, der umgesetzt werden könnte.") << '\n';
        return 1;
    }
    TTank to;
    if (LoadOtherTank(to, toFile, fromFile) != OtherTankResult::Loaded)
        return 1; // reported

    TStockMove stockMove;
    stockMove.All = true;
    auto changes = StockMoveChanges(from, *species, to, stockMove, true);
    if (!changes)
        return 1;
    const QString moved = from.DisplayName(*species);
    // The target first: only when its file is safe does the stock leave.
    if (!ApplyStockChange(to, std::move(changes->Target)) || !saveTank(to, toFile))
        return 1;
    if (!ApplyStockChange(from, std::move(changes->Source)) || !saveTank(from, fromFile))
        return 1;
    out << "moved: " << moved << '\n';
    return 0;
}

int run(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty())
        return usage(err);
    ConsoleDialogs dialogs(err, ConsoleDialogs::WaterCheck::Accept);
    const QString &sub = args.first();
    const QStringList rest = args.mid(1);
    if (sub == QLatin1String("list"))
        return list(rest, out, err);
    if (sub == QLatin1String("add"))
        return add(rest, out, err);
    if (sub == QLatin1String("buy"))
        return buy(rest, out, err);
    if (sub == QLatin1String("remove"))
        return remove(rest, out, err);
    if (sub == QLatin1String("move"))
        return move(rest, out, err);
    return usage(err);
}

const CommandRegistration registration{
    {QStringLiteral("stock"),
     QStringLiteral("stock list|add|buy|remove|move ... (korvane4-cli stock for details)"), run}};

} // namespace

} // namespace korvane::cli
