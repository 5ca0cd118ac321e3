/*
 * Turns a tank document into grids of texts for the table page and for export. Each builder in the
 * anonymous namespace fills a TextTable: a header row first, then one row per event, stock entry
 * or cost record. Numbers and dates follow the given locale, and units and currency come from the
 * document's settings. TextTable keeps its cells row by row in one vector, grows only through
 * resize and appendRow, and answers reads outside the grid with a shared empty cell.
 * BuildTankTable picks the builder for a kind, and BuildExportSheet grows a sheet and copies each
 * chosen table into it with place.
 */
#include "tankwindow/tables.h"

#include "common/agetext.h"
#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "costs/costlist.h"
#include "document/tank.h"
#include "settings/settings.h"
#include "tankwindow/eventrules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace korvane {

namespace {

// One static empty cell shared by every out-of-range read, so cell() can return a reference
// without storing anything for those positions.
const TextTable::Cell &emptyCell() {
    static const TextTable::Cell cell;
    return cell;
}

QString dayText(double day, const QLocale &locale) {
    return DateText(dateOf(day), locale);
}

QString withUnit(const QString &caption, const QString &unit) {
    return caption + QStringLiteral(" [") + unit + QLatin1Char(']');
}

// Column 0 holds the date, and each further column holds one slot whose definition has a caption;
// slots with an empty caption get no column at all.
TextTable measurementTable(const TTank &tank, const QLocale &locale) {
    const TSettings &settings = tank.Settings();
    std::vector<int> shownSlots;
    for (int slot = 0; slot < MeasurementSlotCount; ++slot)
        if (!SlotDefinition(settings, slot).Caption.isEmpty())
            shownSlots.push_back(slot);

    TextTable table(1 + int(shownSlots.size()));
    table.appendRow();
    table.setCell(0, 0, CoreText::tr("Messwerte"));
    for (std::size_t i = 0; i < shownSlots.size(); ++i)
        table.setCell(0, int(i) + 1,
                      withUnit(SlotDefinition(settings, shownSlots[i]).Caption,
                               SlotUnitText(settings, shownSlots[i])));
    table.setRowStyle(0, CellStyle::Bold);

    // Date and time ascending in a list of our own, shown newest first.
    std::vector<const TEventItem *> events;
    // The list holds pointers into the document's events, so sorting reorders only this list and
    // leaves the document unchanged.
    events.reserve(std::size_t(tank.Eventdata.Count()));
    for (int i = 0; i < tank.Eventdata.Count(); ++i)
        events.push_back(&tank.Eventdata.Items(i));
    // A stable sort keeps the document's order among events with equal date and time, so those
    // rows keep a fixed order in the table.
    std::stable_sort(events.begin(), events.end(), [](const TEventItem *a, const TEventItem *b) {
        return a->Date != b->Date ? a->Date < b->Date : a->Time < b->Time;
    });

    // Min and Max start at large sentinels so the first value shown replaces both; a Count of zero
    // marks a slot without any value, and its summary cells stay empty.
    struct Summary {
        long double Min = 999999999999999.0L;
        long double Max = -99999999999999.0L;
        long double Sum = 0;
        long long Count = 0;
    };
    std::vector<Summary> summaries(shownSlots.size());
    // Scratch buffer reused for each event, so the stored values are read once and can first
    // decide whether the event gets a row at all.
    std::vector<long double> values(shownSlots.size());
    // Walking the ascending list backwards puts the newest event in the first data row; an event
    // that is NotMeasured in every shown slot is skipped and leaves no empty row.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const TEventItem &event = **it;
        bool any = false;
        for (std::size_t i = 0; i < shownSlots.size(); ++i) {
            const long double stored = SlotValue(settings, event, shownSlots[i]);
            values[i] = stored;
            any = any || stored != NotMeasured;
        }
        if (!any)
            continue;
        const int row = table.appendRow();
        table.setCell(row, 0, dayText(event.Date, locale));
        for (std::size_t i = 0; i < shownSlots.size(); ++i) {
            if (values[i] == NotMeasured)
                continue;
            // Summaries use the converted display value, so min, max and mean are in the same unit
            // as the column header and the cells above them.
            const long double shown = SlotValueToDisplay(settings, shownSlots[i], values[i]);
            table.setCell(row, int(i) + 1, numberText(double(shown), 3, locale));
            Summary &s = summaries[i];
            s.Min = std::min(s.Min, shown);
            s.Max = std::max(s.Max, shown);
            s.Sum += shown;
            ++s.Count;
        }
    }

    // An empty row separates the event rows from the Min, Max and Mittelwert rows.
    table.appendRow();
    const QString labels[3] = {CoreText::tr("Min"), CoreText::tr("Max"),
                               CoreText::tr("Mittelwert")};
    for (int line = 0; line < 3; ++line) {
        const int row = table.appendRow();
        table.setCell(row, 0, labels[line]);
        for (std::size_t i = 0; i < shownSlots.size(); ++i) {
            const Summary &s = summaries[i];
            if (s.Count == 0)
                continue;
            // The mean is the sum divided by the count in long double; for the values 7.0, 7.4 and
            // 7.2 the three rows read 7.000, 7.400 and 7.200.
            const long double value = line == 0 ? s.Min : line == 1 ? s.Max : s.Sum / s.Count;
            table.setCell(row, int(i) + 1, numberText(double(value), 3, locale));
        }
    }
    return table;
}

// The fish and invertebrate tables share their 18 columns.
TextTable animalTable(const TTank &tank, const TFPI &species, const QString &title,
                      const QLocale &locale) {
    // The age, price and length headers repeat for males, females and juveniles, which gives 3 +
    // 12 + 3 columns.
    const TSettings &settings = tank.Settings();
    const QString price = withUnit(CoreText::tr("Preis"), settings.CurrencyText);
    const QString length = withUnit(CoreText::tr("Länge"), settings.LengthUnitText);
    const QString age = CoreText::tr("Alter");
    const QStringList headers = {title,
                                 CoreText::tr("Lat. Name"),
                                 CoreText::tr("Deutscher Name"),
                                 CoreText::tr("Männchen"),
                                 age,
                                 price,
                                 length,
                                 CoreText::tr("Weibchen"),
                                 age,
                                 price,
                                 length,
                                 CoreText::tr("Jungtiere"),
                                 age,
                                 price,
                                 length,
                                 withUnit(CoreText::tr("Gesamtpreis"), settings.CurrencyText),
                                 CoreText::tr("Herkunft"),
                                 CoreText::tr("Zuchtst.")};
    TextTable table(int(headers.size()));
    table.appendRow();
    for (int c = 0; c < headers.size(); ++c)
        table.setCell(0, c, headers.at(c), CellStyle::Bold);

    for (int s = 0; s < species.Count(); ++s) {
        const TFPIItem &item = species.Items(s);
        // Shading alternates by species index, not by row, so every stock entry of one species
        // shares a style: species 0, 2, 4 are shaded.
        const CellStyle style = s % 2 == 0 ? CellStyle::Shaded : CellStyle::Plain;
        for (int e = 0; e < item.StockList.Count(); ++e) {
            const TStockListItem &entry = item.StockList.Items(e);
            const int row = table.appendRow();
            int column = 0;
            // Each put writes the next column and advances it, so the order of the put calls must
            // match the headers: date, two names, four columns per class, total, origin, breed
            // status.
            auto put = [&](const QString &text) { table.setCell(row, column++, text, style); };
            put(dayText(entry.Date, locale));
            put(item.LatName);
            put(item.ComName);
            // The three classes in header order: males, females, juveniles, each with quantity,
            // age, price and length.
            const struct {
                std::int32_t qty, age;
                double price, length;
            } classes[3] = {{entry.mQty, entry.mAge, entry.mPrice, entry.mLength},
                            {entry.fQty, entry.fAge, entry.fPrice, entry.fLength},
                            {entry.jQty, entry.jAge, entry.jPrice, entry.jLength}};
            for (const auto &c : classes) {
                put(QString::number(c.qty));
                put(ageText(c.age, locale));
                put(numberText(c.price, 2, locale));
                // Lengths are converted to the display unit named in the header; prices and
                // lengths get two decimals.
                put(numberText(double(LengthToDisplay(settings, c.length)), 2, locale));
            }
            put(numberText(entry.TotalValue(), 2, locale));
            put(entry.Origin);
            put(entry.BreedstatusText());
        }
    }
    return table;
}

// Builds the plants table in the same way as the animal table, with one block of quantity, price
// and height per stock entry and nine columns in all.
TextTable plantTable(const TTank &tank, const QLocale &locale) {
    const TSettings &settings = tank.Settings();
    const QStringList headers = {CoreText::tr("Pflanzen"),
                                 CoreText::tr("Lat. Name"),
                                 CoreText::tr("Deutscher Name"),
                                 CoreText::tr("Pflanzen"),
                                 withUnit(CoreText::tr("Preis"), settings.CurrencyText),
                                 withUnit(CoreText::tr("Höhe"), settings.LengthUnitText),
                                 withUnit(CoreText::tr("Gesamtpreis"), settings.CurrencyText),
                                 CoreText::tr("Herkunft"),
                                 CoreText::tr("Art")};
    TextTable table(int(headers.size()));
    table.appendRow();
    for (int c = 0; c < headers.size(); ++c)
        table.setCell(0, c, headers.at(c), CellStyle::Bold);
    for (int s = 0; s < tank.Plantdata.Count(); ++s) {
        const TFPIItem &item = tank.Plantdata.Items(s);
        const CellStyle style = s % 2 == 0 ? CellStyle::Shaded : CellStyle::Plain;
        for (int e = 0; e < item.StockList.Count(); ++e) {
            const TStockListItem &entry = item.StockList.Items(e);
            const int row = table.appendRow();
            const QString cells[9] = {
                dayText(entry.Date, locale),
                item.LatName,
                item.ComName,
                QString::number(entry.pQty),
                numberText(entry.pPrice, 2, locale),
                numberText(double(LengthToDisplay(settings, entry.pLength)), 2, locale),
                numberText(entry.TotalValue(), 2, locale),
                entry.Origin,
                entry.PlantstatusText()};
            // The nine cells follow the order of the nine headers, so both lists must change
            // together.
            for (int c = 0; c < 9; ++c)
                table.setCell(row, c, cells[c], style);
        }
    }
    return table;
}

// Income fills columns 0 to 2 and expenses fill columns 4 to 6, side by side; column 3 is a spacer
// whose second-row cell holds 15 spaces. Rows 0 and 1 are headers.
TextTable costTable(const TTank &tank, const QLocale &locale) {
    const TSettings &settings = tank.Settings();
    const QString sum = withUnit(CoreText::tr("Summe"), settings.CurrencyText);
    TextTable table(7);
    table.resize(2, 7);
    table.setCell(0, 0, CoreText::tr("Einnahmen"), CellStyle::Bold);
    table.setCell(0, 4, CoreText::tr("Ausgaben"), CellStyle::Bold);
    const QString second[7] = {
        CoreText::tr("Datum"), sum, CoreText::tr("Konto"), QString(15, QLatin1Char(' ')),
        CoreText::tr("Datum"), sum, CoreText::tr("Konto")};
    for (int c = 0; c < 7; ++c)
        table.setCell(1, c, second[c]);

    const CostSide sides[2] = {CostSide::Income, CostSide::Expense};
    for (int side = 0; side < 2; ++side) {
        const int count = CostCount(tank, sides[side]);
        const int first = side == 0 ? 0 : 4;
        // The grid grows to the longer side; the shorter side's surplus rows stay empty.
        if (2 + count > table.rowCount())
            table.resize(2 + count, 7);
        int row = 2;
        // Records are written from the last index to the first, so record count-1 lands in row 2;
        // shading follows the record index, not the row.
        for (int index = count - 1; index >= 0; --index, ++row) {
            const TCostItem &item = CostRecord(tank, sides[side], index);
            const CellStyle style = index % 2 == 0 ? CellStyle::Shaded : CellStyle::Plain;
            table.setCell(row, first, dayText(item.Date, locale), style);
            table.setCell(row, first + 1, numberText(double(item.Amount), 2, locale), style);
            table.setCell(row, first + 2, AccountCaption(settings, item.AccountIndex), style);
        }
    }
    return table;
}

} // namespace

// Any row or column outside the grid, negative ones included, reads as the shared empty cell;
// inside it, the index is row * columns + column.
const TextTable::Cell &TextTable::cell(int row, int column) const {
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return emptyCell();
    return m_cells[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)];
}

const QString &TextTable::text(int row, int column) const {
    return cell(row, column).Text;
}

CellStyle TextTable::style(int row, int column) const {
    return cell(row, column).Style;
}

// Neither size drops below the current one, so the grid never shrinks. A new column count shifts
// the row-major layout, so cells move to their new index: going from 2×2 to 2×3 moves cell (1,0)
// from index 2 to index 3. With the same column count, rows are only added at the end and a plain
// vector resize keeps every index.
void TextTable::resize(int rows, int columns) {
    rows = std::max(rows, m_rows);
    columns = std::max(columns, m_columns);
    if (columns != m_columns) {
        std::vector<Cell> cells(std::size_t(rows) * std::size_t(columns));
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                cells[std::size_t(r) * std::size_t(columns) + std::size_t(c)] =
                    std::move(m_cells[std::size_t(r) * std::size_t(m_columns) + std::size_t(c)]);
        m_cells = std::move(cells);
    } else {
        m_cells.resize(std::size_t(rows) * std::size_t(columns));
    }
    m_rows = rows;
    m_columns = columns;
}

// The new row's number is the old row count, so the first appendRow on an empty table returns 0.
int TextTable::appendRow() {
    resize(m_rows + 1, m_columns);
    return m_rows - 1;
}

// Uses at(), so an index past the end of the vector throws std::out_of_range instead of growing
// the grid; callers resize or append first.
void TextTable::setCell(int row, int column, QString text, CellStyle style) {
    Cell &c = m_cells.at(std::size_t(row) * std::size_t(m_columns) + std::size_t(column));
    c.Text = std::move(text);
    c.Style = style;
}

void TextTable::setRowStyle(int row, CellStyle style) {
    for (int c = 0; c < m_columns; ++c)
        m_cells.at(std::size_t(row) * std::size_t(m_columns) + std::size_t(c)).Style = style;
}

// Copies every cell of the source at an offset of row rows through setCell, so the target must
// already be large enough; target columns beyond the source's width keep their contents.
void TextTable::place(const TextTable &table, int row) {
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c) {
            const Cell &source = table.cell(r, c);
            setCell(row + r, c, source.Text, source.Style);
        }
}

// A value outside the enum falls through to an empty caption.
QString TankTableCaption(TankTable table) {
    switch (table) {
    case TankTable::Measurements:
        return CoreText::tr("Messwerte");
    case TankTable::Fish:
        return CoreText::tr("Fische");
    case TankTable::Plants:
        return CoreText::tr("Pflanzen");
    case TankTable::Invertebrates:
        return CoreText::tr("Wirbellose");
    case TankTable::Costs:
        return CoreText::tr("Einnahmen / Ausgaben");
    }
    return {};
}

// Keys are indexed by the enum's value, so their order must follow TankTable; at() throws for a
// value outside 0 to 4.
QString TankTableKey(TankTable table) {
    static const std::array<const char *, TankTableCount> keys = {"measurements", "fish", "plants",
                                                                  "invertebrates", "costs"};
    return QString::fromLatin1(keys.at(std::size_t(table)));
}

// Fish and invertebrates share animalTable and differ only in the species list and the title of
// the first column.
TextTable BuildTankTable(const TTank &tank, TankTable table, const QLocale &locale) {
    switch (table) {
    case TankTable::Measurements:
        return measurementTable(tank, locale);
    case TankTable::Fish:
        return animalTable(tank, tank.Fishdata, CoreText::tr("Fische"), locale);
    case TankTable::Plants:
        return plantTable(tank, locale);
    case TankTable::Invertebrates:
        return animalTable(tank, tank.Invertdata, CoreText::tr("Wirbellose"), locale);
    case TankTable::Costs:
        return costTable(tank, locale);
    }
    return {};
}

// The sheet starts as 3 rows by 2 columns, leaving row 2 empty. Tables are placed in enum order
// whatever the order of the list, and a kind listed twice is placed once. Each resize adds the
// table's rows plus one empty row and widens the sheet to the table's columns: a 10-row table at
// row 3 fills rows 3 to 12 and leaves row 13 empty.
TextTable BuildExportSheet(const TTank &tank, const std::vector<TankTable> &tables, double today,
                           const QLocale &locale) {
    TextTable sheet(2);
    sheet.resize(3, 2);
    sheet.setCell(0, 0, CoreText::tr("Aquarium Name: "));
    sheet.setCell(0, 1, tank.Name);
    sheet.setCell(1, 0, CoreText::tr("Exportiert am:"));
    sheet.setCell(1, 1, dayText(today, locale));
    for (int t = 0; t < TankTableCount; ++t) {
        const auto which = static_cast<TankTable>(t);
        if (std::find(tables.begin(), tables.end(), which) == tables.end())
            continue;
        const TextTable table = BuildTankTable(tank, which, locale);
        const int first = sheet.rowCount();
        sheet.resize(first + table.rowCount() + 1, table.columnCount());
        sheet.place(table, first);
    }
    return sheet;
}

// Only the blank check trims the name; a name that is not blank is used as it stands, with its
// spaces.
QString ExportBaseName(const TTank &tank) {
    if (tank.Name.trimmed().isEmpty())
        return QStringLiteral("korvane_export");
    return tank.Name + QStringLiteral("_export");
}

} // namespace korvane
