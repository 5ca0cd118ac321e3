/*
 * Builds and reads the three-column record lists of the species windows. SetupSpeciesList fixes
 * the columns once. FillSpeciesRows, or FillAllSpeciesRows for every record in list order, then
 * replaces all rows and stores each record's database position under a private data role.
 * RowPosition and SelectedPosition read that role back, so a row still finds its record after a
 * sort or a search has changed the order or thinned the rows.
 */
#include "species/ui/speciesrows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>

namespace korvane::ui {

namespace {
// Stored on column 0 only; both readers look there.
constexpr int PositionRole = Qt::UserRole + 1;
}

void SetupSpeciesList(QTreeWidget &list) {
    list.setColumnCount(3);
    list.setHeaderLabels({QCoreApplication::translate("SpeciesList", "Nr"),
                          QCoreApplication::translate("SpeciesList", "Name Latein"),
                          QCoreApplication::translate("SpeciesList", "Name Deutsch")});
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setAllColumnsShowFocus(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    // The widget never reorders rows itself. They stay in the order the caller fills them in,
    // while the headers stay clickable for the caller's own sorting.
    list.setSortingEnabled(false);
    list.header()->setSectionsClickable(true);
    list.header()->setStretchLastSection(true);
    list.setColumnWidth(0, 40);
    list.setColumnWidth(1, 225);
    list.setColumnWidth(2, 225);
}

void FillSpeciesRows(QTreeWidget &list, const QList<int> &positions, const NamesAt &names) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Deletes every old row first, so positions read from earlier rows are gone.
    list.clear();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(positions.size());
    for (int position : positions) {
        const auto [lat, com] = names(position);
        // The caption is the record's position, not the row number: the record at position 7 shows
        // "7" even as the first row of a search result.
        auto *row = new QTreeWidgetItem({QString::number(position), lat, com});
        row->setData(0, PositionRole, position);
        rows << row;
    }
    list.addTopLevelItems(rows);
    // With no positions nothing is selected, so SelectedPosition then gives -1.
    if (!rows.isEmpty())
        list.setCurrentItem(rows.first());
    QApplication::restoreOverrideCursor();
}

// A count of zero or less gives an empty list and no selection.
void FillAllSpeciesRows(QTreeWidget &list, int count, const NamesAt &names) {
    QList<int> positions;
    for (int i = 0; i < count; ++i)
        positions << i;
    FillSpeciesRows(list, positions, names);
}

int RowPosition(const QTreeWidget &list, int row) {
    const QTreeWidgetItem *item = list.topLevelItem(row);
    // A row index outside the list gives -1.
    return item ? item->data(0, PositionRole).toInt() : -1;
}

int SelectedPosition(const QTreeWidget &list) {
    const QList<QTreeWidgetItem *> selected = list.selectedItems();
    if (selected.isEmpty())
        return -1;
    // The list allows single selection only, so the first selected item is the only one.
    return selected.first()->data(0, PositionRole).toInt();
}

} // namespace korvane::ui
