#pragma once

#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <optional>

namespace korvane::ui {

// The water value grid of the species windows: one row per value, columns
// "Min" and "Max". Values are shown with two decimals in the display unit of
// their row. Editable grids take only numeric characters, and Tab moves from
// cell to cell.
class TDbValueGrid : public QTableWidget {
    Q_OBJECT
public:
    // The display conversion of one row (identity for pH and light).
    struct Row {
        QString name;
        std::function<double(double)> toDisplay;
        std::function<double(double)> fromDisplay;
    };

    TDbValueGrid(const QList<Row> &rows, bool editable, QWidget *parent = nullptr);

    // Shows the stored values of a row.
    void ShowRow(int row, double storedMin, double storedMax);

    // The stored value of a cell after editing: the stored value passed in
    // when the cell still shows what ShowRow put there, else the typed
    // number converted back (an empty cell counts as 0). Empty when a typed
    // cell is no number.
    std::optional<double> StoredValue(int row, int column, double stored) const;
    // Whether every changed cell holds a number.
    bool CellsAreNumbers() const;

    QSize sizeHint() const override;

private:
    QList<Row> m_rows;
};

// Reads a number as typed: the widget locale's form or one with "." as the
// decimal sign; an empty text is 0.
std::optional<double> ParseTypedNumber(const QString &text, const QLocale &locale);

} // namespace korvane::ui
