/*
 * Asks, after a stock count changed, why specimens were added or removed, and creates the radio
 * choices, notes, event date and, for removals, a sale amount. The button ids equal the positions
 * in the text list, so reason() returns values of AddReason or RemoveReason, depending on the
 * mode. reasonChosen keeps the sale amount enabled only while "Sold" is chosen in Remove mode.
 * accept stands for creating an event and reject for keeping the change without one. The caller
 * reads reason, notes, eventDate and saleAmount after the dialog closes.
 */
#include "stock/ui/deletereasonform.h"

#include "app/ui/numedit.h"
#include "common/localeformat.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvane::ui {

TDeleteReasonForm::TDeleteReasonForm(Mode mode, const QDate &date, const QString &currency,
                                     QWidget *parent)
    : QDialog(parent), m_mode(mode) {
    setWindowTitle(tr("Besatz wurde bearbeitet - Ein Ereignis kann erzeugt werden."));
    auto *layout = new QVBoxLayout(this);

    m_group = new QGroupBox(
        mode == Mode::Add ? tr("Grund für das Hinzufügen") : tr("Gründe für das Löschen"), this);
    auto *groupLayout = new QVBoxLayout(m_group);
    m_reasons = new QButtonGroup(this);
    const QStringList texts =
        mode == Mode::Add ? QStringList{tr("Neukauf (Ein Kostenereignis wird angelegt)"),
                                        tr("Zuchterfolg (Ein Zuchterfolg-Ereignis wird angelegt)"),
                                        tr("Keine Angabe (Ein Neubesatz-Ereignis wird angelegt)")}
                          : QStringList{tr("Todesfall"), tr("Verkauft"), tr("Getauscht"),
                                        tr("Verschenkt"), tr("Anderer Grund")};
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QRadioButton(texts.at(i), m_group);
        // The id is the index, so the order of the texts must follow the AddReason and
        // RemoveReason enums.
        m_reasons->addButton(button, i);
        groupLayout->addWidget(button);
    }
    // The first choice is preselected, so checkedId returns a valid id from the start. In an
    // exclusive group, clicking cannot uncheck it again.
    m_reasons->button(0)->setChecked(true);
    layout->addWidget(m_group);

    auto *saleRow = new QHBoxLayout;
    m_saleLabel = new QLabel(tr("Bei Verkauf hier Erlös eintragen:"), this);
    m_sale = new TNumEdit(this);
    // Two decimal places suit a currency amount.
    m_sale->setNumDigits(2);
    m_sale->setAlignment(Qt::AlignRight);
    m_sale->setNumber(0);
    m_saleLabel->setBuddy(m_sale);
    m_saleCurrency = new QLabel(currency, this);
    saleRow->addWidget(m_saleLabel);
    saleRow->addWidget(m_sale, 1);
    saleRow->addWidget(m_saleCurrency);
    layout->addLayout(saleRow);
    // Adding never sells anything.
    m_saleLabel->setVisible(mode == Mode::Remove);
    m_sale->setVisible(mode == Mode::Remove);
    m_saleCurrency->setVisible(mode == Mode::Remove);

    auto *notesLabel = new QLabel(tr("Weitere Angaben zu diesem Vorgang"), this);
    m_notes = new QPlainTextEdit(this);
    m_notes->setTabChangesFocus(true);
    m_notes->setMinimumHeight(80);
    notesLabel->setBuddy(m_notes);
    layout->addWidget(notesLabel);
    layout->addWidget(m_notes, 1);

    auto *dateGrid = new QGridLayout;
    auto *dateLabel = new QLabel(tr("Datum des Ereignisses"), this);
    m_date = new QDateEdit(date, this);
    m_date->setCalendarPopup(true);
    // The short date format follows the current locale.
    m_date->setDisplayFormat(ShortDateFormat(QLocale()));
    dateLabel->setBuddy(m_date);
    dateGrid->addWidget(dateLabel, 0, 0);
    dateGrid->addWidget(m_date, 0, 1);
    dateGrid->addWidget(
        new QLabel(tr("(Dieses Datum wird für den Ereigniseintrag verwendet)"), this), 1, 0, 1, 3);
    dateGrid->setColumnStretch(2, 1);
    layout->addLayout(dateGrid);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    m_noEvent = new QPushButton(tr("&kein Ereignis erzeugen"), this);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_noEvent);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_noEvent, &QPushButton::clicked, this, &QDialog::reject);

    // idToggled fires for the button that was unchecked and for the one that was checked.
    // reasonChosen only reads the current state, so running it twice does no harm.
    connect(m_reasons, &QButtonGroup::idToggled, this, [this] { reasonChosen(); });
    // This sets the first enabled state. In Remove mode, Death is preselected, so the sale row
    // starts disabled.
    reasonChosen();
}

int TDeleteReasonForm::reason() const {
    return m_reasons->checkedId();
}

// An id without a button is ignored and the current choice stays.
void TDeleteReasonForm::setReason(int reason) {
    if (QAbstractButton *button = m_reasons->button(reason))
        button->setChecked(true);
}

// This returns null for an id without a button.
QRadioButton *TDeleteReasonForm::reasonButton(int reason) const {
    return qobject_cast<QRadioButton *>(m_reasons->button(reason));
}

QString TDeleteReasonForm::notes() const {
    return m_notes->toPlainText();
}

QDate TDeleteReasonForm::eventDate() const {
    return m_date->date();
}

double TDeleteReasonForm::saleAmount() const {
    return m_sale->Number();
}

void TDeleteReasonForm::reasonChosen() {
    // The amount stays as typed when another reason is chosen; only a sale
    // uses it.
    const bool sale = m_mode == Mode::Remove && reason() == Sold;
    // The mode check is needed because Sold and Breeding share id 1.
    m_sale->setEnabled(sale);
    m_saleLabel->setEnabled(sale);
}

} // namespace korvane::ui
