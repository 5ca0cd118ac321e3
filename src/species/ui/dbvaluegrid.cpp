/*
 * Builds a two-column Min/Max grid of water values and converts each row between stored and
 * display units. ShowRow writes the displayed text into the cell and a copy into a hidden role.
 * StoredValue compares the cell with that copy, so an untouched cell returns the stored value
 * unrounded, while an edited one is parsed by ParseTypedNumber and converted back.
 */
#include "species/ui/dbvaluegrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace korvane::ui {

namespace {

// Holds the text ShowRow displayed, which tells untouched cells from edited ones.
constexpr int ShownRole = Qt::UserRole + 1;

// Editors that take digits, signs and decimal separators only.
class NumericDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The pattern also admits partial input such as a lone "-" or ".", which ParseTypedNumber
        // then returns as no number.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[-+]?[0-9]*[.,]?[0-9]*")), line));
        return editor;
    }
};

} // namespace

std::optional<double> ParseTypedNumber(const QString &text, const QLocale &locale) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    bool ok = false;
    // The widget locale is tried first; when it rejects the text, commas become dots and the C
    // locale is tried, so "3,5" and "3.5" both give 3.5 under either locale.
    double value = locale.toDouble(trimmed, &ok);
    if (ok)
        return value;
    QString dotted = trimmed;
    dotted.replace(QLatin1Char(','), QLatin1Char('.'));
    value = QLocale::c().toDouble(dotted, &ok);
    if (ok)
        return value;
    return std::nullopt;
}

TDbValueGrid::TDbValueGrid(const QList<Row> &rows, bool editable, QWidget *parent)
    : QTableWidget(static_cast<int>(rows.size()), 2, parent), m_rows(rows) {
    setHorizontalHeaderLabels({tr("Min"), tr("Max")});
    QStringList names;
    for (const Row &row : rows)
        names << row.name;
    setVerticalHeaderLabels(names);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows of font height plus 6 pixels let sizeHint compute the full height from
    // defaultSectionSize.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setTabKeyNavigation(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers
                             : QAbstractItemView::NoEditTriggers);
    if (editable)
        setItemDelegate(new NumericDelegate(this));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < 2; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QSize TDbValueGrid::sizeHint() const {
    // With a 25-pixel header, 5 rows of 20 pixels and a 1-pixel frame, the height is 25 + 100 + 2
    // = 127.
    const int height = horizontalHeader()->sizeHint().height() +
                       rowCount() * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    return {200, height};
}

void TDbValueGrid::ShowRow(int row, double storedMin, double storedMax) {
    const Row &spec = m_rows.at(row);
    const double values[2] = {storedMin, storedMax};
    for (int c = 0; c < 2; ++c) {
        const QString text = locale().toString(spec.toDisplay(values[c]), 'f', 2);
        item(row, c)->setText(text);
        item(row, c)->setData(ShownRole, text);
    }
}

std::optional<double> TDbValueGrid::StoredValue(int row, int column, double stored) const {
    const QTableWidgetItem *cell = item(row, column);
    // Comparing texts keeps a stored 24.456, shown as 24.46, exact when the cell was not touched.
    if (cell->text() == cell->data(ShownRole).toString())
        return stored;
    const auto typed = ParseTypedNumber(cell->text(), locale());
    if (!typed)
        return std::nullopt;
    return m_rows.at(row).fromDisplay(*typed);
}

bool TDbValueGrid::CellsAreNumbers() const {
    // A stored value of 0 suffices, since only whether a value comes back matters.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            if (!StoredValue(r, c, 0))
                return false;
    return true;
}

} // namespace korvane::ui
