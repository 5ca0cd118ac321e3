/*
 * readTable opens a file and passes its bytes to parseTable, which decodes them, compares the
 * header with a field list and runs checkCell on each cell of every row that has the right width.
 * Rows without a problem go into Table::rows, and each row problem is added to Table::errors
 * without stopping the parse. Only a decoding or header failure ends it early. The fill functions
 * then look cells up by field name through Table and copy them into database items, and fillList
 * does this for every kept row before sorting. The same field list must serve both parsing and
 * lookup, since a name missing from it reads as an empty cell.
 */
#pragma once

// Reader of the tab-separated text sources of the shipped species databases
// (fish, invertebrates, plants, names). Each source starts with a header line
// naming the record fields in file order; every further line is one record.
// Cells are plain text: no quoting, no escapes, no tabs or line breaks inside.
//
// The reader checks the form of the data (header, column count, numbers,
// flags, UTF-8 and code page 1252) and turns rows into database records.
// Plausibility of the values is left to the data test.

#include "common/windows1252.h"
#include "species/fishdb.h"
#include "species/namedb.h"
#include "species/plantdb.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>
#include <span>

namespace korvane::speciestsv {

// The kind picks the check checkCell applies and the Table accessor a fill function should use for
// the column.
enum class FieldKind { Text, Float, Integer, Flag };

// name is both the exact header text and the key that Table::column searches; kind selects the
// cell check.
struct Field {
    const char *name;
    FieldKind kind;
};

using K = FieldKind;

// Fish and invertebrates share one record layout.
inline constexpr Field AnimalFields[] = {
    {"Category", K::Integer}, {"LatFam", K::Text},       {"ComFam", K::Text},
    {"LatSubFam", K::Text},   {"ComSubFam", K::Text},    {"LatName", K::Text},
    {"ComName", K::Text},     {"Synonym", K::Text},      {"Origin", K::Text},
    {"Sex", K::Text},         {"Social", K::Text},       {"Keep", K::Text},
    {"Breed", K::Text},       {"Food", K::Text},         {"Comments", K::Text},
    {"Picture", K::Text},     {"TempMin", K::Float},     {"TempMax", K::Float},
    {"pHMin", K::Float},      {"pHMax", K::Float},       {"GHMin", K::Float},
    {"GHMax", K::Float},      {"Length", K::Float},      {"MinTankLength", K::Float},
    {"DiffLevel", K::Float},  {"Swarm", K::Flag},        {"Pair", K::Flag},
    {"Single", K::Flag},      {"RegionBottom", K::Flag}, {"RegionMiddle", K::Flag},
    {"RegionTop", K::Flag},
};

// The order here is the column order the header must show, giving plant sources 25 columns against
// 31 for animal sources.
inline constexpr Field PlantFields[] = {
    {"LatName", K::Text},       {"ComName", K::Text},   {"Origin", K::Text},
    {"Propagation", K::Text},   {"Features", K::Text},  {"Culture", K::Text},
    {"Growth", K::Text},        {"Comments", K::Text},  {"Height", K::Text},
    {"DennerleNr", K::Text},    {"Picture", K::Text},   {"PlantKind", K::Integer},
    {"PlantPlace", K::Integer}, {"Cichlid", K::Flag},   {"Emers", K::Flag},
    {"pHMin", K::Float},        {"pHMax", K::Float},    {"KHMin", K::Float},
    {"KHMax", K::Float},        {"GHMin", K::Float},    {"GHMax", K::Float},
    {"LightMin", K::Float},     {"LightMax", K::Float}, {"TempMin", K::Float},
    {"TempMax", K::Float},
};

// Name sources have exactly two columns, so any other line width is reported.
inline constexpr Field NameFields[] = {{"LatName", K::Text}, {"ComName", K::Text}};

struct Row {
    int line = 0; // line number in the source, from 1
    // For every kept row this holds one cell per field, in field order.
    QStringList cells;
};

class Table {
public:
    // A non-owning view of the list passed to parseTable; the static arrays above outlive any
    // table.
    std::span<const Field> fields;
    // Holds only rows with the right column count and no bad cell; rejected rows leave just their
    // error text.
    QList<Row> rows;
    QStringList errors; // "source:line: text"; empty when the source is sound

    bool ok() const { return errors.isEmpty(); }

    // Linear search by exact name; -1 for a name not in the field list.
    int column(const char *name) const {
        for (size_t i = 0; i < fields.size(); ++i)
            if (qstrcmp(fields[i].name, name) == 0)
                return static_cast<int>(i);
        return -1;
    }
    // QStringList::value(-1) gives an empty string, so an unknown name reads as empty here, as 0
    // for number and integer, and as false for flag.
    QString text(const Row &row, const char *name) const { return row.cells.value(column(name)); }
    // Kept rows passed checkCell, so the conversion succeeds; "7.5" gives 7.5.
    double number(const Row &row, const char *name) const {
        return row.cells.value(column(name)).toDouble();
    }
    int integer(const Row &row, const char *name) const {
        return row.cells.value(column(name)).toInt();
    }
    // Only the exact text "1" is true; checkCell has already limited flags to "0" or "1".
    bool flag(const Row &row, const char *name) const {
        return row.cells.value(column(name)) == QLatin1String("1");
    }
};

// The problem with one cell, or an empty string when the cell suits its kind.
inline QString checkCell(const QString &cell, FieldKind kind) {
    bool ok = false;
    switch (kind) {
    case FieldKind::Text:
        // Any control character fails the cell, for example a carriage return left inside a line.
        for (const QChar c : cell)
            if (c.category() == QChar::Other_Control)
                return QStringLiteral("control character");
        // A cell that changes on conversion to code page 1252 and back holds a character the
        // databases cannot store.
        if (fromWindows1252(toWindows1252(cell)) != cell)
            return QStringLiteral("character outside code page 1252");
        // An empty cell passes all three text checks, so text columns may be blank.
        if (cell != cell.trimmed())
            return QStringLiteral("blanks around the text");
        return {};
    case FieldKind::Float: {
        // An empty cell fails to convert, so numeric columns may not be blank; infinities and NaN
        // parse but are still rejected.
        const double value = cell.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return QStringLiteral("not a number");
        return {};
    }
    case FieldKind::Integer:
        // Only validity matters here; a value beyond the int range also fails.
        cell.toInt(&ok);
        return ok ? QString() : QStringLiteral("not a whole number");
    case FieldKind::Flag:
        // Exact match only: "00", " 1" or "true" are rejected.
        return cell == QLatin1String("0") || cell == QLatin1String("1")
                   ? QString()
                   : QStringLiteral("flag must be 0 or 1");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

// Parses the UTF-8 bytes of one source. source names it in error texts.
inline Table parseTable(const QByteArray &bytes, std::span<const Field> fields,
                        const QString &source) {
    Table table;
    table.fields = fields;
    // Produces texts such as "fish.tsv:5: TempMin: not a number".
    auto error = [&](int line, const QString &text) {
        table.errors << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(text);
    };

    // The whole source is decoded in one call, so hasError covers every byte.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString content = decoder(bytes);
    if (decoder.hasError()) {
        error(0, QStringLiteral("not valid UTF-8"));
        return table;
    }

    QStringList lines = content.split(QLatin1Char('\n'));
    // "a\tb\n" splits into "a\tb" and an empty string, which is removed; a second trailing newline
    // would leave an empty line that fails the column count.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the newline that ends the last line
    // Accepts CRLF line ends by dropping one final carriage return per line.
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);

    QStringList expected;
    for (const Field &field : fields)
        expected << QString::fromLatin1(field.name);
    // Names and order must match exactly; an empty source also ends here, since its single empty
    // line is removed above.
    if (lines.isEmpty() || lines.first() != expected.join(QLatin1Char('\t'))) {
        error(1, QStringLiteral("header must be: %1").arg(expected.join(QLatin1Char(' '))));
        return table;
    }

    for (int i = 1; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        Row row{lineNo, lines[i].split(QLatin1Char('\t'))};
        // A trailing tab adds an empty cell and therefore counts as an extra column.
        if (row.cells.size() != static_cast<qsizetype>(fields.size())) {
            error(lineNo, QStringLiteral("%1 columns instead of %2")
                              .arg(row.cells.size())
                              .arg(fields.size()));
            // Cell checks are skipped because cells could not be paired with fields.
            continue;
        }
        bool rowOk = true;
        // Every bad cell of the row is reported, not just the first.
        for (size_t c = 0; c < fields.size(); ++c) {
            const QString problem = checkCell(row.cells[static_cast<qsizetype>(c)], fields[c].kind);
            if (!problem.isEmpty()) {
                error(lineNo,
                      QStringLiteral("%1: %2").arg(QString::fromLatin1(fields[c].name), problem));
                rowOk = false;
            }
        }
        if (rowOk)
            table.rows << row;
    }
    return table;
}

inline Table readTable(const QString &path, std::span<const Field> fields) {
    QFile file(path);
    // This error carries only the path and Qt's message, without a line number, and the table has
    // no rows.
    if (!file.open(QIODevice::ReadOnly)) {
        Table table;
        table.fields = fields;
        table.errors << QStringLiteral("%1: %2").arg(path, file.errorString());
        return table;
    }
    // The path doubles as the source name in error texts.
    return parseTable(file.readAll(), fields, path);
}

// Record builders. They expect a row of a table parsed with the matching
// field list.
inline void fillAnimal(TFishDBitem &item, const Table &t, const Row &r) {
    item.Category = t.text(r, "Category");
    item.LatFam = t.text(r, "LatFam");
    item.ComFam = t.text(r, "ComFam");
    item.LatSubFam = t.text(r, "LatSubFam");
    item.ComSubFam = t.text(r, "ComSubFam");
    item.LatName = t.text(r, "LatName");
    item.ComName = t.text(r, "ComName");
    item.Synonym = t.text(r, "Synonym");
    item.Origin = t.text(r, "Origin");
    item.Sex = t.text(r, "Sex");
    item.Social = t.text(r, "Social");
    item.Keep = t.text(r, "Keep");
    item.Breed = t.text(r, "Breed");
    item.Food = t.text(r, "Food");
    item.Comments = t.text(r, "Comments");
    item.Picture = t.text(r, "Picture");
    // Values are read as double and narrowed to the item's float fields.
    item.TempMin = float(t.number(r, "TempMin"));
    item.TempMax = float(t.number(r, "TempMax"));
    item.pHMin = float(t.number(r, "pHMin"));
    item.pHMax = float(t.number(r, "pHMax"));
    item.GHMin = float(t.number(r, "GHMin"));
    item.GHMax = float(t.number(r, "GHMax"));
    item.Length = float(t.number(r, "Length"));
    item.MinTankLength = float(t.number(r, "MinTankLength"));
    item.DiffLevel = float(t.number(r, "DiffLevel"));
    item.Swarm = t.flag(r, "Swarm");
    item.Pair = t.flag(r, "Pair");
    item.Single = t.flag(r, "Single");
    item.RegionBottom = t.flag(r, "RegionBottom");
    item.RegionMiddle = t.flag(r, "RegionMiddle");
    item.RegionTop = t.flag(r, "RegionTop");
}

inline void fillPlant(TPlantDBitem &item, const Table &t, const Row &r) {
    item.LatName = t.text(r, "LatName");
    item.ComName = t.text(r, "ComName");
    item.Origin = t.text(r, "Origin");
    item.Propagation = t.text(r, "Propagation");
    item.Features = t.text(r, "Features");
    item.Culture = t.text(r, "Culture");
    item.Growth = t.text(r, "Growth");
    item.Comments = t.text(r, "Comments");
    item.Height = t.text(r, "Height");
    item.DennerleNr = t.text(r, "DennerleNr");
    item.Picture = t.text(r, "Picture");
    item.PlantKind = t.integer(r, "PlantKind");
    item.PlantPlace = t.integer(r, "PlantPlace");
    item.Cichlid = t.flag(r, "Cichlid");
    item.Emers = t.flag(r, "Emers");
    item.pHMin = float(t.number(r, "pHMin"));
    item.pHMax = float(t.number(r, "pHMax"));
    item.KHMin = float(t.number(r, "KHMin"));
    item.KHMax = float(t.number(r, "KHMax"));
    item.GHMin = float(t.number(r, "GHMin"));
    item.GHMax = float(t.number(r, "GHMax"));
    item.LightMin = float(t.number(r, "LightMin"));
    item.LightMax = float(t.number(r, "LightMax"));
    item.TempMin = float(t.number(r, "TempMin"));
    item.TempMax = float(t.number(r, "TempMax"));
}

inline void fillName(TNameDBitem &item, const Table &t, const Row &r) {
    // Reserved has no column and is always set to zero.
    item.Reserved = 0;
    item.LatName = t.text(r, "LatName");
    item.ComName = t.text(r, "ComName");
}

// A whole database from a parsed table, sorted by Latin name.
template <typename List, typename Fill>
inline void fillList(List &list, const Table &table, Fill fill) {
    // Only rows that passed every check reach a fill function, which fills the item list.Add()
    // returns.
    for (const Row &row : table.rows)
        fill(list.Add(), table, row);
    // Sorting runs once, after all rows are added.
    list.SortByLatName();
}

} // namespace korvane::speciestsv
