#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTableWidget;
class QTableWidgetItem;

namespace korvane::ui {

// Reads a grid cell as a number: an empty cell is 0; either decimal
// separator is accepted. False for a text that is no number.
bool ParseCellNumber(const QString &text, double &value);

// Watches the number cells of a grid: a cell left with a text that is no
// number is answered with a message at once and opened again for editing.
class NumberCellGuard : public QObject {
    Q_OBJECT
public:
    // Cells for which isNumberCell(row, column) holds are checked; without
    // the function every cell is.
    explicit NumberCellGuard(QTableWidget *table,
                             std::function<bool(int row, int column)> isNumberCell = {});

    // Checks every number cell; the first one that is no number is
    // answered as above. True when all cells are numbers.
    bool checkAll();

private:
    bool check(QTableWidgetItem *item);

    QTableWidget *m_table;
    std::function<bool(int, int)> m_isNumberCell;
    bool m_checking = false;
};

} // namespace korvane::ui
