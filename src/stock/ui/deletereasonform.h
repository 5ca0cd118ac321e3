#pragma once

#include <QDialog>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace korvane::ui {

class TNumEdit;

// The question after a stock entry's count changed: why animals or plants
// came or went, with notes, the date of the event and (for a sale) the
// amount received. "OK" asks for the event; "kein Ereignis erzeugen" keeps
// the change without any event or cost record.
class TDeleteReasonForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Remove };
    // Positions of the choices in either mode.
    enum AddReason { Purchase = 0, Breeding = 1, NoReason = 2 };
    enum RemoveReason { Death = 0, Sold = 1, Exchanged = 2, GivenAway = 3, OtherReason = 4 };

    TDeleteReasonForm(Mode mode, const QDate &date, const QString &currency,
                      QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    // The chosen reason (AddReason or RemoveReason by mode).
    int reason() const;
    void setReason(int reason);
    QString notes() const;
    QDate eventDate() const;
    // The amount typed for a sale (0 while nothing was typed).
    double saleAmount() const;

    QGroupBox *reasonGroup() const { return m_group; }
    QRadioButton *reasonButton(int reason) const;
    QPlainTextEdit *notesEdit() const { return m_notes; }
    QDateEdit *dateEdit() const { return m_date; }
    TNumEdit *saleEdit() const { return m_sale; }
    QLabel *saleLabel() const { return m_saleLabel; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *noEventButton() const { return m_noEvent; }

private:
    void reasonChosen();

    Mode m_mode;
    QGroupBox *m_group = nullptr;
    QButtonGroup *m_reasons = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    QDateEdit *m_date = nullptr;
    QLabel *m_saleLabel = nullptr;
    TNumEdit *m_sale = nullptr;
    QLabel *m_saleCurrency = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_noEvent = nullptr;
};

} // namespace korvane::ui
