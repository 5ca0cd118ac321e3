#include "costs/ui/costitemeditform.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "document/tankitems.h"
#include "help/helpcontexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TCostItemEditForm::TCostItemEditForm(TTank *worktank, TCostItem &item, QWidget *parent)
    : TEditDialog(parent), m_tank(worktank), m_item(item) {
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(ShortDateFormat(QLocale()));
    m_amount = new TNumEdit(this);
    m_amount->setNumDigits(2);
    m_amount->setAlignment(Qt::AlignRight);
    m_currency = new QLabel(this);
    m_account = new QComboBox(this);
    m_account->setMinimumContentsLength(24);
    m_text = new QLineEdit(this);
    m_text->setMinimumWidth(300);

    auto *dateLabel = new QLabel(tr("Datum"), this);
    auto *amountLabel = new QLabel(tr("Summe"), this);
    auto *accountLabel = new QLabel(tr("Konto"), this);
    auto *textLabel = new QLabel(tr("Beschreibung"), this);
    dateLabel->setBuddy(m_date);
    amountLabel->setBuddy(m_amount);
    accountLabel->setBuddy(m_account);
    textLabel->setBuddy(m_text);

    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(amountLabel, 1, 0);
    auto *amountRow = new QHBoxLayout;
    amountRow->addWidget(m_amount, 1);
    amountRow->addWidget(m_currency);
    grid->addLayout(amountRow, 1, 1);
    grid->addWidget(accountLabel, 2, 0);
    grid->addWidget(m_account, 2, 1);
    grid->addWidget(textLabel, 3, 0);
    grid->addWidget(m_text, 3, 1);
    grid->setColumnStretch(1, 1);

    addButtonRow(layout, {tr("Speichern"), tr("Abbrechen"), tr("Hilfe")}, [this] { storeItem(); });
    setHelpContext(help::Context::CostEntry);

    fillAccounts();
    loadItem();
}

void TCostItemEditForm::setCurrencyLabel(const QString &currency) {
    m_currency->setText(currency);
}

void TCostItemEditForm::fillAccounts() {
    m_account->clear();
    if (!m_tank) {
        userDialogs().inform(tr("CostItemEditform: Worktank is not assigned!"));
        return;
    }
    const TCostAccountList &accounts = *m_tank->Settings().CostAccounts;
    for (int i = 0; i < accounts.Count(); ++i) {
        const TCostAccountItem &account = accounts.Items(i);
        m_account->addItem(QString::number(account.AccountIndex) + QStringLiteral(" - ") +
                               account.Caption,
                           account.AccountIndex);
    }
}

void TCostItemEditForm::loadItem() {
    // A record without a date shows today.
    m_date->setDate(m_item.Date > 0 ? dateOf(m_item.Date) : QDate::currentDate());
    m_amount->setNumber(static_cast<double>(m_item.Amount));
    m_loadedAmountText = m_amount->text();
    m_text->setText(m_item.Text);
    // The first account with the record's number; none when there is none.
    m_account->setCurrentIndex(m_account->findData(m_item.AccountIndex));
}

void TCostItemEditForm::storeItem() {
    m_item.Date = toDayNumber(m_date->date());
    // An amount the user did not touch keeps all its digits; the field
    // shows only two decimals.
    if (m_amount->text() != m_loadedAmountText)
        m_item.Amount = m_amount->Number();
    m_item.Text = m_text->text();
    m_item.AccountIndex = m_account->currentIndex() < 0 ? -1 : m_account->currentData().toInt();
}

void TCostItemEditForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!m_tank)
        userDialogs().inform(tr("Worktank (Costitemeditform) is not assigned!"));
}

} // namespace korvane::ui
