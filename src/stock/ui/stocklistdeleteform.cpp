/*
 * Lays out the "Stückzahlen löschen" dialog and hands back its answers through plain getters. The
 * left column reuses a TStockCountPanel for the entry list and the counts to delete, and adds the
 * delete-all box. The right column holds the reason radio group, a free text with a sale amount,
 * and the date. The constructor ends by selecting the first stock entry, and a caller may pick
 * another with selectEntry before running the dialog. The count getters go through the panel, so
 * each is clamped to what the selected entry holds, and nothing here touches the document.
 */
#include "stock/ui/stocklistdeleteform.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "stock/ui/stockcountpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane::ui {

TStocklistDeleteForm::TStocklistDeleteForm(const TFPIItem &species, const TTank &tank, double date,
                                           QWidget *parent)
    : QDialog(parent), m_presetDate(date) {
    setWindowTitle(tr("Stückzahlen löschen"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize fixes the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);

    // Left: the stock entries and their counts.
    auto *left = new QVBoxLayout;
    columns->addLayout(left);
    // The panel is created with this dialog as its owner, so the panel and its widgets go with the
    // dialog and the destructor can stay default.
    m_counts = new TStockCountPanel(this, species, tr("Löschen"));
    left->addWidget(m_counts->rowsGroup());
    left->addWidget(m_counts->countGroups());
    m_all = new QCheckBox(tr("Alle vorhandenen Exemplare löschen"), this);
    left->addWidget(m_all);
    left->addStretch(1);

    // Right: why, further details and the date.
    auto *right = new QVBoxLayout;
    columns->addLayout(right);
    auto *reasonGroup = new QGroupBox(tr("Gründe für das Löschen"), this);
    auto *reasonLayout = new QVBoxLayout(reasonGroup);
    m_reasons = new QButtonGroup(this);
    const QString reasonTexts[] = {tr("Todesfall"), tr("Verkauft"), tr("Getauscht"),
                                   tr("Verschenkt"), tr("Anderer Grund")};
    int id = 0;
    for (const QString &text : reasonTexts) {
        auto *button = new QRadioButton(text, reasonGroup);
        // The ids run 0 to 4 in the order of reasonTexts, which must match the Reason enum,
        // because reason() returns the checked id and Death and Sold are looked up by id.
        m_reasons->addButton(button, id++);
        reasonLayout->addWidget(button);
    }
    // Death is checked before the idToggled connection exists, so the amount edit keeps its
    // disabled start.
    m_reasons->button(Death)->setChecked(true);
    right->addWidget(reasonGroup);

    auto *detailsGroup = new QGroupBox(tr("Weitere Angaben zu diesem Vorgang"), this);
    auto *details = new QVBoxLayout(detailsGroup);
    m_text = new QPlainTextEdit(detailsGroup);
    m_text->setMinimumWidth(260);
    m_text->setFixedHeight(80);
    details->addWidget(m_text);
    auto *amountRow = new QHBoxLayout;
    auto *amountLabel = new QLabel(tr("Bei Verkauf hier Erlös eintragen:"), detailsGroup);
    m_amount = new TNumEdit(detailsGroup);
    m_amount->setNumDigits(2);
    m_amount->setAlignment(Qt::AlignRight);
    m_amount->setMaximumWidth(90);
    // The amount starts at 0 with two decimals.
    m_amount->setNumber(0);
    m_amount->setEnabled(false);
    amountLabel->setBuddy(m_amount);
    // The currency text is the only thing read from tank.
    m_currency = new QLabel(tank.Settings().CurrencyText, detailsGroup);
    amountRow->addWidget(amountLabel);
    amountRow->addWidget(m_amount);
    amountRow->addWidget(m_currency);
    amountRow->addStretch(1);
    details->addLayout(amountRow);
    right->addWidget(detailsGroup);

    auto *dateGroup = new QGroupBox(tr("Datum des Eintrags"), this);
    auto *dateLayout = new QHBoxLayout(dateGroup);
    m_date = new QDateEdit(dateGroup);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(ShortDateFormat(QLocale()));
    // Only the day of the preset date is shown; date() adds its time of day back.
    m_date->setDate(dateOf(date));
    dateLayout->addWidget(m_date);
    dateLayout->addStretch(1);
    right->addWidget(dateGroup);
    right->addStretch(1);

    // The amount is asked for a sale only; it keeps what was typed.
    connect(m_reasons, &QButtonGroup::idToggled, this,
            [this](int, bool) { m_amount->setEnabled(m_reasons->checkedId() == Sold); });

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&Löschen"), this);
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    m_help = new QPushButton(tr("&Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::StockDelete);
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Row 0 is the first stock entry; for an empty stock list selectRow changes nothing and every
    // count reads 0.
    selectEntry(0);
}

TStocklistDeleteForm::~TStocklistDeleteForm() = default;

void TStocklistDeleteForm::selectEntry(int row) {
    m_counts->selectRow(row);
}

int TStocklistDeleteForm::selectedEntry() const {
    return m_counts->selectedRow();
}
int TStocklistDeleteForm::males() const {
    return m_counts->count(TStockCountPanel::Males);
}
int TStocklistDeleteForm::females() const {
    return m_counts->count(TStockCountPanel::Females);
}
int TStocklistDeleteForm::juveniles() const {
    return m_counts->count(TStockCountPanel::Juveniles);
}
int TStocklistDeleteForm::plants() const {
    return m_counts->count(TStockCountPanel::Plants);
}
bool TStocklistDeleteForm::deleteAll() const {
    return m_all->isChecked();
}
int TStocklistDeleteForm::reason() const {
    // One of the Reason values: the exclusive group with Death preset always has a checked button.
    return m_reasons->checkedId();
}
QString TStocklistDeleteForm::text() const {
    return m_text->toPlainText();
}
double TStocklistDeleteForm::amount() const {
    // Read whatever the reason is, so 12.50 typed for a sale is still returned after switching to
    // Death.
    return m_amount->Number();
}
double TStocklistDeleteForm::date() const {
    // A preset of 45000.75 with day 45003 chosen gives 45003.75.
    return toDayNumber(m_date->date()) + timeFraction(m_presetDate);
}

} // namespace korvane::ui
