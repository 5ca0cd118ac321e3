#pragma once

#include "document/speciesgroup.h"
#include "species/fishdb.h"
#include "species/plantdb.h"

#include <QDialog>
#include <memory>
#include <optional>

class QPushButton;
class QTreeWidget;

namespace korvane::ui {

class TDbPicturePanel;

// The browser of one species database (fish, invertebrates or plants). It
// loads the database when it is created, lists its records (each row
// remembers the position of its record), shows the selected record and
// lets the user add, edit, delete, sort and search records in memory. In
// picker mode "&Import" ends it with Accepted and the caller reads the
// selected record. Releasing the browser writes the list back to its file
// in the order shown, unless the file failed to load.
class TSpeciesBrowser : public QDialog {
    Q_OBJECT
public:
    TSpeciesBrowser(TSpeciesGroup group, QWidget *parent = nullptr);
    ~TSpeciesBrowser() override;

    TSpeciesGroup group() const { return m_group; }
    // Whether the database was read; a browser whose file failed to load
    // never writes it.
    bool loaded() const { return m_loaded; }

    // Shows "&Import".
    void setPickerMode(bool picker);

    int recordCount() const;
    // The remembered position of the selected row; -1 without a selection.
    int selectedPosition() const;
    // The record at a position, empty outside the list (or of the other
    // kind of database).
    std::optional<TFishDBitem> animalRecord(int position) const;
    std::optional<TPlantDBitem> plantRecord(int position) const;

    // Rebuilds the rows, one per record in list order, and selects the first.
    void FillList();
    // Shows the selected row's record and enables the row commands.
    void ShowDetails();

    void NewRecord();
    void EditRecord();
    void DeleteRecord();
    void Search();
    // Sorts by the clicked column: 1 Latin name, 2 German name.
    void SortByColumn(int column);

    QTreeWidget *list() const { return m_list; }
    QWidget *details() const;
    TDbPicturePanel *picture() const;
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *importButton() const { return m_import; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The database file of a group exists; otherwise its message has been
    // shown.
    static bool DatabaseExists(TSpeciesGroup group);

    struct Kind;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void done(int result) override;

private:
    void writeDatabase();

    TSpeciesGroup m_group;
    std::unique_ptr<Kind> m_kind;
    bool m_loaded = false;
    bool m_stateRestored = false;
    QTreeWidget *m_list;
    QPushButton *m_help;
    QPushButton *m_new;
    QPushButton *m_edit;
    QPushButton *m_delete;
    QPushButton *m_search;
    QPushButton *m_reset;
    QPushButton *m_import;
    QPushButton *m_cancel;
};

class Tfdb_mainform : public TSpeciesBrowser {
    Q_OBJECT
public:
    explicit Tfdb_mainform(QWidget *parent = nullptr)
        : TSpeciesBrowser(TSpeciesGroup::Fish, parent) {}
};

class Tidb_mainform : public TSpeciesBrowser {
    Q_OBJECT
public:
    explicit Tidb_mainform(QWidget *parent = nullptr)
        : TSpeciesBrowser(TSpeciesGroup::Invertebrates, parent) {}
};

class Tpdb_mainform : public TSpeciesBrowser {
    Q_OBJECT
public:
    explicit Tpdb_mainform(QWidget *parent = nullptr)
        : TSpeciesBrowser(TSpeciesGroup::Plants, parent) {}
};

} // namespace korvane::ui
