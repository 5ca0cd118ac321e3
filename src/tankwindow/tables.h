#pragma once

// The five read-only tables of the tank window's "Tabelle" page, built as
// texts from the document: measurements, fish, plants, invertebrates and
// income/expense. Numbers are formatted as the page shows them (fixed point,
// display units, age texts). Building a table never changes the document.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>

namespace korvane {

class TTank;

// How a cell is drawn: header cells bold, rows of every other species or
// cost entry on a light grey background.
enum class CellStyle : std::uint8_t { Plain = 0, Bold = 1, Shaded = 2 };

// The light grey of shaded cells.
inline constexpr std::uint32_t ShadedCellRgb = 0xF0F0F0;

// A grid of texts with a style per cell. Cells outside the grid read as
// empty.
class TextTable {
public:
    struct Cell {
        QString Text;
        CellStyle Style = CellStyle::Plain;
    };

    TextTable() = default;
    explicit TextTable(int columns) : m_columns(columns) {}

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }
    const QString &text(int row, int column) const;
    CellStyle style(int row, int column) const;
    const Cell &cell(int row, int column) const;

    // Grows (never shrinks) the grid; new cells are empty.
    void resize(int rows, int columns);
    // Appends an empty row and returns its number.
    int appendRow();
    void setCell(int row, int column, QString text, CellStyle style = CellStyle::Plain);
    // Gives every cell of a row the style (the row's width is the grid's).
    void setRowStyle(int row, CellStyle style);
    // Copies a table into this grid with its first cell at (row, 0); the
    // grid must be large enough.
    void place(const TextTable &table, int row);

private:
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Cell> m_cells; // row by row
};

// The tables in the order of the page's sub-pages, which is also the order
// of their blocks in an export.
enum class TankTable : int { Measurements = 0, Fish, Plants, Invertebrates, Costs };
inline constexpr int TankTableCount = 5;

// The caption of a table's sub-page ("Messwerte", "Fische", "Pflanzen",
// "Wirbellose", "Einnahmen / Ausgaben") and its short name on the command
// line ("measurements", "fish", "plants", "invertebrates", "costs").
QString TankTableCaption(TankTable table);
QString TankTableKey(TankTable table);

// Builds one table of the document; dates, numbers and ages are written in
// the locale, units and currency come from the document's settings.
TextTable BuildTankTable(const TTank &tank, TankTable table, const QLocale &locale = QLocale());

// The sheet an export writes: two header rows ("Aquarium Name: " and the
// name, "Exportiert am:" and the day), an empty row, then each chosen table
// in the order of TankTable followed by one empty row. At least two columns.
TextTable BuildExportSheet(const TTank &tank, const std::vector<TankTable> &tables, double today,
                           const QLocale &locale = QLocale());

// The base name of an export file: the tank's name + "_export", or
// "korvane_export" for a tank without a name (or a blank one).
QString ExportBaseName(const TTank &tank);

} // namespace korvane
