#pragma once

#include "app/ui/editdialog.h"
#include "document/tankitems.h"
#include "stock/stockchange.h"

#include <QHash>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace korvane {
class TTank;
struct TFishDBitem;
struct TPlantDBitem;
} // namespace korvane

namespace korvane::ui {

class NumberCellGuard;
class TPictureEditor;
class TNumEdit;

// The editor of a species entry: names, descriptions, keeping flags, water
// ranges, links, the entry's stock and its pictures. It works on a copy of
// the entry (with the stock list and the pictures); stock changes made here
// collect their user events, income and expense records as pending
// records. Nothing reaches the document from here: after "Speichern" the
// caller takes the new content and the pending records and books them as
// one change (SpeciesEditorChange). A field left as it was loaded keeps the
// stored value exactly, even where the display rounds or converts it.
class TSpeciesEditForm : public TEditDialog {
    Q_OBJECT
public:
    // The six check boxes in the order of the two groups.
    enum { FlagCount = 6 };

    // The entry as the editor holds it (kind, stock and pictures included).
    const TFPIItem &content() const { return *m_content; }
    // After "Speichern": the entry as edited, and the pending records.
    std::unique_ptr<TFPIItem> takeContent();
    TStockRecords takePending() { return std::move(m_pending); }
    const TStockRecords &pending() const { return m_pending; }
    bool isNewSpecies() const { return m_isNew; }

    QLineEdit *latNameEdit() const { return m_latName; }
    QLineEdit *comNameEdit() const { return m_comName; }
    QLineEdit *latFamEdit() const { return m_latFam; }
    QLineEdit *comFamEdit() const { return m_comFam; }
    QPlainTextEdit *textPage(int index) const { return m_texts.at(index).edit; }
    int textPageCount() const { return static_cast<int>(m_texts.size()); }
    QCheckBox *flagBox(int index) const { return m_flags.at(index); }
    TNumEdit *minLengthEdit() const { return m_minLength; }
    TNumEdit *minHeightEdit() const { return m_minHeight; }
    TNumEdit *diffLevelEdit() const { return m_diffLevel; }
    QTableWidget *keepGrid() const { return m_keepGrid; }
    QTableWidget *breedGrid() const { return m_breedGrid; }
    QTableWidget *urlGrid() const { return m_urlGrid; }
    QTableWidget *literatureGrid() const { return m_litGrid; }
    QTableWidget *stockGrid() const { return m_stockGrid; }
    QLabel *stockSummary() const { return m_summary; }
    // The picture editor on the entry's pictures.
    TPictureEditor *pictureEditor() const { return m_pictureEditor; }
    QTabWidget *pages() const { return m_pages; }
    QPushButton *newStockButton() const { return m_newStock; }
    QPushButton *editStockButton() const { return m_editStock; }
    QPushButton *importButton() const { return m_import; }

    // "Neu" and "Bearbeiten / Löschen" of the stock list (the latter on the
    // selected row).
    void newStockEntry();
    void editStockEntry();

    // Fills the fields from a database record as "Import aus DB" does.
    void importAnimalRecord(const TFishDBitem &record);
    void importPlantRecord(const TPlantDBitem &record);

protected:
    // species: the entry to edit, or nullptr for a new entry; either is
    // edited as an entry of kind (0 fish, 1 plant, 2 invertebrate).
    TSpeciesEditForm(const TTank &tank, const TFPIItem *species, int kind, QWidget *parent);

    struct TextPage {
        QString title;
        QString TFPIItem::*field;
        QPlainTextEdit *edit = nullptr;
    };
    struct FlagBox {
        QString text;
        bool TFPIItem::*field;
    };
    // Builds the pages; the subclass gives its texts.
    void build(const std::vector<TextPage> &texts, const QString &firstGroup,
               const QString &secondGroup, const std::array<FlagBox, FlagCount> &flags,
               const QString &keepTitle, const QString &breedTitle, int rangeColumns);
    // Opens the record picker and imports the record chosen.
    virtual void importFromDatabase() = 0;

    const TTank &m_tank;
    std::unique_ptr<TFPIItem> m_content;

private:
    QWidget *buildGeneralPage(const QString &firstGroup, const QString &secondGroup);
    QWidget *buildTextPages();
    QWidget *buildWaterPage(const QString &keepTitle, const QString &breedTitle);
    QWidget *buildLinkPage(QTableWidget *&grid, const QString &first, const QString &second);
    QWidget *buildStockPage();
    QWidget *buildPicturePage();
    QTableWidget *createRangeGrid();

    void load();
    void loadRanges(QTableWidget *grid, const std::array<TRangeItem, SpeciesRangeCount> &ranges);
    void setRangeCell(QTableWidget *grid, int row, int column, long double value);
    void store();
    void storeRanges(QTableWidget *grid, std::array<TRangeItem, SpeciesRangeCount> &ranges) const;
    bool checkCells();
    void setText(QLineEdit *edit, const QString &text);
    void setNumberField(TNumEdit *edit, double shown, double stored);
    double numberField(TNumEdit *edit, double stored) const;

    void fillStockList(int select);
    void stockSelectionChanged();
    // A copy of the entry carrying the names typed so far, for the stock
    // window's events.
    std::unique_ptr<TFPIItem> speciesAsTyped() const;
    void addDatabasePicture(const QString &folder, const QString &reference);

    bool m_isNew;
    int m_rangeColumns = 4;
    TStockRecords m_pending;
    std::vector<TextPage> m_texts;
    std::array<QCheckBox *, FlagCount> m_flags{};
    std::array<bool TFPIItem::*, FlagCount> m_flagFields{};
    // Texts of the fields as they were loaded; a field whose text is still
    // this one keeps its stored value.
    QHash<const QObject *, QString> m_loaded;
    QHash<const QObject *, double> m_numberValues;

    QTabWidget *m_pages = nullptr;
    QLineEdit *m_latName = nullptr;
    QLineEdit *m_comName = nullptr;
    QLineEdit *m_latFam = nullptr;
    QLineEdit *m_comFam = nullptr;
    TNumEdit *m_minLength = nullptr;
    TNumEdit *m_minHeight = nullptr;
    TNumEdit *m_diffLevel = nullptr;
    QTableWidget *m_keepGrid = nullptr;
    QTableWidget *m_breedGrid = nullptr;
    NumberCellGuard *m_keepGuard = nullptr;
    NumberCellGuard *m_breedGuard = nullptr;
    QTableWidget *m_urlGrid = nullptr;
    QTableWidget *m_litGrid = nullptr;
    QTableWidget *m_stockGrid = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_newStock = nullptr;
    QPushButton *m_editStock = nullptr;
    TPictureEditor *m_pictureEditor = nullptr;
    QPushButton *m_import = nullptr;
};

// "Tierdaten": fish (kind 0) and invertebrates (kind 2).
class TFishEditForm : public TSpeciesEditForm {
    Q_OBJECT
public:
    TFishEditForm(const TTank &tank, const TFPIItem *species, int kind, QWidget *parent = nullptr);

protected:
    void importFromDatabase() override;
};

// "Pflanzendaten": plants (kind 1).
class TPlantEditForm : public TSpeciesEditForm {
    Q_OBJECT
public:
    TPlantEditForm(const TTank &tank, const TFPIItem *species, QWidget *parent = nullptr);

protected:
    void importFromDatabase() override;
};

} // namespace korvane::ui
