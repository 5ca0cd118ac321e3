#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korvane {
class TFPIItem;
class TTank;
} // namespace korvane

namespace korvane::ui {

class TNumEdit;
class TStockCountPanel;

// "Stückzahlen löschen": how many specimens of one stock entry of a species
// go, why, when, and (for a sale) for how much. The dialog only collects the
// answers; the stock page removes the stock and records the event.
class TStocklistDeleteForm : public QDialog {
    Q_OBJECT
public:
    // The reasons in the order of the radio group.
    enum Reason { Death, Sold, Exchanged, GivenAway, OtherReason };

    // tank gives the currency text; date is the preset date of the entry
    // (a day number, normally now).
    TStocklistDeleteForm(const TFPIItem &species, const TTank &tank, double date,
                         QWidget *parent = nullptr);
    ~TStocklistDeleteForm() override;

    // Selects a stock entry (position in the species' stock list) and shows
    // its counts; an invalid position changes nothing.
    void selectEntry(int row);

    // The answers.
    int selectedEntry() const;
    int males() const;
    int females() const;
    int juveniles() const;
    int plants() const;
    bool deleteAll() const;
    int reason() const;
    QString text() const;
    double amount() const;
    // The chosen day with the time of day of the preset date.
    double date() const;

    TStockCountPanel *counts() const { return m_counts; }
    QCheckBox *allBox() const { return m_all; }
    QButtonGroup *reasons() const { return m_reasons; }
    QPlainTextEdit *textEdit() const { return m_text; }
    TNumEdit *amountEdit() const { return m_amount; }
    QLabel *currencyLabel() const { return m_currency; }
    QDateEdit *dateEdit() const { return m_date; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }

private:
    double m_presetDate;
    TStockCountPanel *m_counts = nullptr;
    QCheckBox *m_all = nullptr;
    QButtonGroup *m_reasons = nullptr;
    QPlainTextEdit *m_text = nullptr;
    TNumEdit *m_amount = nullptr;
    QLabel *m_currency = nullptr;
    QDateEdit *m_date = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

} // namespace korvane::ui
