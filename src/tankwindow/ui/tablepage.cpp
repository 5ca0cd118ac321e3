#include "tankwindow/ui/tablepage.h"

#include "app/processvalues.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/exportdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace korvane::ui {

void TextTableModel::setTable(TextTable table) {
    beginResetModel();
    m_table = std::move(table);
    endResetModel();
}

int TextTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_table.rowCount();
}

int TextTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_table.text(index.row(), index.column());
    case Qt::FontRole:
        if (m_table.style(index.row(), index.column()) == CellStyle::Bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (m_table.style(index.row(), index.column()) == CellStyle::Shaded)
            return QColor(QRgb(ShadedCellRgb));
        return {};
    default:
        return {};
    }
}

TTablePage::TTablePage(std::function<const TTank &()> tank, QWidget *parent)
    : QWidget(parent), m_tank(std::move(tank)) {
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    for (int t = 0; t < TankTableCount; ++t) {
        auto *view = new QTableView(m_tabs);
        // The view gets its model when the tables are first filled (see
        // attachModels()).
        auto *model = new TextTableModel(view);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::ContiguousSelection);
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        // Every row is as high as one line: no row needs measuring.
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->setWordWrap(false);
        m_views[std::size_t(t)] = view;
        m_models[std::size_t(t)] = model;
        m_tabs->addTab(view, TankTableCaption(static_cast<TankTable>(t)));
    }
    layout->addWidget(m_tabs, 1);
    auto *buttons = new QHBoxLayout;
    m_export = new QPushButton(tr("&Export"), this);
    buttons->addWidget(m_export);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(m_export, &QPushButton::clicked, this, &TTablePage::exportTables);
}

// Giving a view its model sets up its headers and its selection, which
// for five views costs more than the rest of the page: most openings of an
// aquarium never show the tables, so this waits until they are filled or a
// view is asked for. (Before, every view is empty and its headers are
// hidden: it looks and measures the same without a model.)
void TTablePage::attachModels() const {
    for (int t = 0; t < TankTableCount; ++t) {
        QTableView *view = m_views[std::size_t(t)];
        if (!view->model())
            view->setModel(m_models[std::size_t(t)]);
    }
}

QTableView *TTablePage::view(TankTable table) const {
    attachModels();
    return m_views.at(std::size_t(table));
}

void TTablePage::FillTables() {
    attachModels();
    for (int t = 0; t < TankTableCount; ++t) {
        const auto table = static_cast<TankTable>(t);
        m_models[std::size_t(t)]->setTable(BuildTankTable(m_tank(), table));
        fitColumns(table);
    }
}

void TTablePage::fitColumns(TankTable which) {
    // Each column as wide as its widest text. Only the longest texts of a
    // column are measured: the measurements of twenty years have 100,000
    // cells.
    QTableView *view = m_views.at(std::size_t(which));
    const TextTable &table = m_models.at(std::size_t(which))->table();
    const QFontMetrics plain(view->font());
    QFont boldFont = view->font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const int padding = plain.averageCharWidth() * 2;
    for (int c = 0; c < table.columnCount(); ++c) {
        qsizetype longest = 0;
        for (int r = 0; r < table.rowCount(); ++r)
            longest = std::max(longest, table.text(r, c).size());
        int width = plain.averageCharWidth() * 3;
        for (int r = 0; r < table.rowCount(); ++r) {
            const QString &text = table.text(r, c);
            if (text.size() + 4 < longest || text.isEmpty())
                continue;
            const QFontMetrics &metrics = table.style(r, c) == CellStyle::Bold ? bold : plain;
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        view->setColumnWidth(c, width + padding);
    }
}

void TTablePage::exportTables() {
    TExportDialog dialog(processValues().ProgramFolder, ExportBaseName(m_tank()), this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    static_cast<void>(exportTo(dialog.choice())); // a failure has been reported
}

bool TTablePage::exportTo(const ExportChoice &choice) {
    const BusyScope busy;
    const TextTable sheet = BuildExportSheet(m_tank(), choice.Tables, todayDayNumber());
    ExportOptions options;
    options.Title = ExportBaseName(m_tank());
    if (choice.Clipboard) {
        auto *mime = new QMimeData;
        mime->setText(SheetAsTabText(sheet));
        mime->setHtml(SheetAsHtml(sheet, options));
        QApplication::clipboard()->setMimeData(mime);
        return true;
    }
    const WriteOutcome outcome = WriteSheet(sheet, choice.Format, choice.FileName, options);
    if (outcome.written())
        return true;
    QString message = tr("Error in Exportmodule");
    if (!outcome.error.isEmpty())
        message += QStringLiteral("\n\n") + outcome.error;
    userDialogs().warn(message);
    return false;
}

} // namespace korvane::ui
