/*
 * Guards the number cells of a QTableWidget. The guard is parented to the table and checks each
 * item when itemChanged fires. When a text fails ParseCellNumber, it shows a message and reopens
 * the cell through a zero-delay timer. m_checking silences re-entrant checks while the message is
 * shown, and checkAll stops at the first bad cell.
 */
#include "stock/ui/numbercells.h"

#include "common/numbertext.h"
#include "common/userdialogs.h"

#include <QTableWidget>
#include <QTimer>

namespace korvane::ui {

bool ParseCellNumber(const QString &text, double &value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    // The separator is normalised for the current locale before parsing, so either decimal
    // separator is read.
    value = parseNumber(normaliseDecimalSeparator(trimmed, QLocale()), &ok, QLocale());
    return ok;
}

NumberCellGuard::NumberCellGuard(QTableWidget *table,
                                 std::function<bool(int row, int column)> isNumberCell)
    : QObject(table), m_table(table), m_isNumberCell(std::move(isNumberCell)) {
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_checking)
            check(item);
    });
}

bool NumberCellGuard::check(QTableWidgetItem *item) {
    // A missing item (an empty cell) and cells outside isNumberCell both pass.
    if (!item || (m_isNumberCell && !m_isNumberCell(item->row(), item->column())))
        return true;
    double value = 0;
    if (ParseCellNumber(item->text(), value))
        return true;
    // Changes that arrive while the message is shown are not checked again.
    m_checking = true;
    userDialogs().inform(
        tr("%1 ist keine Zahl, bitte korrigieren Sie die eingabe").arg(item->text()));
    m_checking = false;
    // Back into the cell once the editor that was just closed is gone.
    QTableWidget *table = m_table;
    const int row = item->row();
    const int column = item->column();
    // Row and column are captured instead of the item, and the item is looked up again later. With
    // the table as context, the call is dropped if the table is destroyed.
    QTimer::singleShot(0, table, [table, row, column] {
        if (QTableWidgetItem *cell = table->item(row, column)) {
            table->setCurrentItem(cell);
            table->editItem(cell);
        }
    });
    return false;
}

bool NumberCellGuard::checkAll() {
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < m_table->columnCount(); ++column)
            if (!check(m_table->item(row, column)))
                return false;
    return true;
}

} // namespace korvane::ui
