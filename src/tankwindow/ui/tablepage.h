#pragma once

#include "reports/export/sheetexport.h"
#include "tankwindow/tables.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <array>
#include <functional>

class QPushButton;
class QTabWidget;
class QTableView;

namespace korvane {
class TTank;
}

namespace korvane::ui {

// A text table for a view: each cell's text, header cells bold, shaded
// cells on light grey. The view asks only for the cells it shows.
class TextTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TextTableModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    void setTable(TextTable table);
    const TextTable &table() const { return m_table; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    TextTable m_table;
};

// What the export dialog asks for.
struct ExportChoice {
    std::vector<TankTable> Tables;
    bool Clipboard = false;
    ExportFormat Format = ExportFormat::Xlsx;
    QString FileName;
};

// The page "Tabelle": five read-only tables on sub-pages ("Messwerte",
// "Fische", "Pflanzen", "Wirbellose", "Einnahmen / Ausgaben"), rebuilt from
// the document whenever the page is shown, and "&Export", which writes a
// choice of them into one sheet.
class TTablePage : public QWidget {
    Q_OBJECT
public:
    // tank gives the window's document (the window may replace it).
    explicit TTablePage(std::function<const TTank &()> tank, QWidget *parent = nullptr);

    // Rebuilds the five tables.
    void FillTables();
    // Asks for tables, format and file and writes them.
    void exportTables();
    // Writes the chosen tables; false when the file could not be written
    // (the user has been told).
    bool exportTo(const ExportChoice &choice);

    QTabWidget *tabs() const { return m_tabs; }
    QTableView *view(TankTable table) const;
    const TextTableModel &model(TankTable table) const { return *m_models.at(std::size_t(table)); }
    QPushButton *exportButton() const { return m_export; }

private:
    void attachModels() const;
    void fitColumns(TankTable table);

    std::function<const TTank &()> m_tank;
    QTabWidget *m_tabs = nullptr;
    std::array<QTableView *, TankTableCount> m_views{};
    std::array<TextTableModel *, TankTableCount> m_models{};
    QPushButton *m_export = nullptr;
};

} // namespace korvane::ui
