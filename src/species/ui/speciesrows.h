#pragma once

#include <QList>
#include <QString>
#include <functional>

class QTreeWidget;

namespace korvane::ui {

// The record lists of the species windows: columns "Nr", "Name Latein" and
// "Name Deutsch". Every row shows the position of its record in the
// database list as its caption and remembers that position.
void SetupSpeciesList(QTreeWidget &list);

// The Latin and German name of the record at a position.
using NamesAt = std::function<std::pair<QString, QString>(int position)>;

// Replaces the rows by one row per position, in the given order, and
// selects the first row (when there is one).
void FillSpeciesRows(QTreeWidget &list, const QList<int> &positions, const NamesAt &names);
// One row per record, in list order.
void FillAllSpeciesRows(QTreeWidget &list, int count, const NamesAt &names);

// The remembered position of the selected row; -1 without a selection.
int SelectedPosition(const QTreeWidget &list);
// The remembered position of a row.
int RowPosition(const QTreeWidget &list, int row);

} // namespace korvane::ui
