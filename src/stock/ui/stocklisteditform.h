#pragma once

#include "app/ui/editdialog.h"
#include "document/tankitems.h"
#include "stock/stockchange.h"

class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace korvane {
class TTank;
} // namespace korvane

namespace korvane::ui {

class NumberCellGuard;
class TNumEdit;

// What a stock window hands back on "Speichern": the stock entry as edited
// (or the request to remove it) and, when the count changed and the reason
// question was answered, the user event and the expense or income record
// the change books.
struct StockEditOutcome {
    bool deleteEntry = false;
    TStockListItem entry;
    TStockRecords records;
};

// "Besatz bearbeiten": one stock entry of a species. The window edits a
// copy; the entry it was given stays as it was, and nothing of the document
// changes. When the count went up or down it asks for the reason and builds
// the event and the cost record. species gives the names the events carry
// and the kind of the entry; tank the units, the currency, the event kinds
// and the display name.
class TStockEditFormBase : public TEditDialog {
    Q_OBJECT
public:
    const StockEditOutcome &outcome() const { return m_outcome; }

    QDateEdit *dateEdit() const { return m_date; }
    QLineEdit *originEdit() const { return m_origin; }
    QPlainTextEdit *commentsEdit() const { return m_comments; }
    // "Besatz komplett löschen"; only shown for an existing entry.
    QPushButton *deleteButton() const { return m_delete; }
    QButtonGroup *statusGroup() const { return m_status; }

protected:
    TStockEditFormBase(const TTank &tank, const TFPIItem &species, const TStockListItem &entry,
                       bool existing, QWidget *parent);

    // Builds the fields shared by both windows around the page of the
    // subclass.
    void buildForm(QWidget *details, const QString &statusTitle, const QStringList &statusTexts,
                   int statusColumns);
    // The subclass's fields: loads them, checks them, stores them.
    virtual void loadDetails() = 0;
    virtual bool checkDetails() = 0;
    virtual void storeDetails(TStockListItem &entry) const = 0;

    // A number field keeps the stored value while its text is the one
    // loaded; an edited text is read.
    static double editedNumber(const QString &text, const QString &loaded, double stored);

    const TTank &m_tank;
    const TFPIItem &m_species;
    const TStockListItem m_snapshot;

private:
    void load();
    bool save();
    void deleteWholeEntry();
    // Asks for the reason of the count change (if any) and records the
    // event and cost record of the answer.
    void recordChange(const TStockListItem &now, bool wholeEntry, const QDate &date);

    bool m_existing;
    StockEditOutcome m_outcome;

    QDateEdit *m_date = nullptr;
    QLineEdit *m_origin = nullptr;
    QPlainTextEdit *m_comments = nullptr;
    QButtonGroup *m_status = nullptr;
    QPushButton *m_delete = nullptr;
};

// The stock window of fish and invertebrates: breeding status and the grid
// "Details" of counts, ages, prices and lengths of males, females and young.
class TStocklisteditform : public TStockEditFormBase {
    Q_OBJECT
public:
    enum Row { Males, Females, Juveniles };
    enum Column { CountColumn, AgeColumn, PriceColumn, LengthColumn };

    TStocklisteditform(const TTank &tank, const TFPIItem &species, const TStockListItem &entry,
                       bool existing, QWidget *parent = nullptr);

    QTableWidget *detailsGrid() const { return m_grid; }

protected:
    void loadDetails() override;
    bool checkDetails() override;
    void storeDetails(TStockListItem &entry) const override;

private:
    QTableWidget *m_grid = nullptr;
    NumberCellGuard *m_guard = nullptr;
};

// The stock window of plants: kind of the plant, number, price and height.
class TPlant_Stocklisteditform : public TStockEditFormBase {
    Q_OBJECT
public:
    TPlant_Stocklisteditform(const TTank &tank, const TFPIItem &species,
                             const TStockListItem &entry, bool existing, QWidget *parent = nullptr);

    TNumEdit *countEdit() const { return m_count; }
    TNumEdit *priceEdit() const { return m_price; }
    TNumEdit *heightEdit() const { return m_height; }

protected:
    void loadDetails() override;
    bool checkDetails() override;
    void storeDetails(TStockListItem &entry) const override;

private:
    TNumEdit *m_count = nullptr;
    TNumEdit *m_price = nullptr;
    TNumEdit *m_height = nullptr;
    QString m_loadedCount;
    QString m_loadedPrice;
    QString m_loadedHeight;
};

} // namespace korvane::ui
