/*
 * Two small modal pickers, each with a free function that runs it through runDialog and turns the
 * result into a plain value. The account picker lists every cost account of the given settings and
 * keeps each account's number as the item data. Accepting returns that number; rejecting or
 * closing returns nullopt. The kind picker shows a read-only value name above
 * processValues().MeasurementKindNames and returns the chosen row as the kind, with 0 as the
 * fallback.
 */
#include "settings/ui/importpickers.h"

#include "app/processvalues.h"
#include "document/tankitems.h"
#include "settings/settings.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TCostAccountPicker::TCostAccountPicker(const TSettings &settings, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Kostenkonto bestimmen"));
    auto *layout = new QVBoxLayout(this);
    m_accounts = new QComboBox(this);
    // Dereferences settings.CostAccounts unchecked, so the settings must own an account list.
    const TCostAccountList &accounts = *settings.CostAccounts;
    for (int i = 0; i < accounts.Count(); ++i) {
        const TCostAccountItem &account = accounts.Items(i);
        // The label joins number and caption: account 7 captioned "Futter" shows as "7 - Futter",
        // while the item data stays 7.
        m_accounts->addItem(QString::number(account.AccountIndex) + QStringLiteral(" - ") +
                                account.Caption,
                            account.AccountIndex);
    }
    // With no accounts there is no current entry and the take button is disabled below. Only
    // "Sonstiges Konto" or closing remains, and chosenAccount() would return nullopt.
    m_accounts->setCurrentIndex(accounts.Count() > 0 ? 0 : -1);
    layout->addWidget(m_accounts);
    auto *buttons = new QHBoxLayout;
    m_take = new QPushButton(tr("Konto übernehmen"), this);
    m_other = new QPushButton(tr("Sonstiges Konto"), this);
    m_take->setDefault(true);
    m_take->setEnabled(accounts.Count() > 0);
    buttons->addStretch(1);
    buttons->addWidget(m_take);
    buttons->addWidget(m_other);
    layout->addLayout(buttons);
    connect(m_take, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_other, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, sizeHint().height());
}

std::optional<std::int32_t> TCostAccountPicker::chosenAccount() const {
    if (m_accounts->currentIndex() < 0)
        return std::nullopt;
    // Returns the stored account number, not the row, so gaps in the numbering are kept.
    return m_accounts->currentData().toInt();
}

std::optional<std::int32_t> ChooseCostAccount(const TSettings &settings, QWidget *parent) {
    TCostAccountPicker picker(settings, parent);
    // Any result other than Accepted, including closing the window, counts as "Sonstiges Konto".
    if (runDialog(picker) != QDialog::Accepted)
        return std::nullopt;
    return picker.chosenAccount();
}

TMeasurementKindPicker::TMeasurementKindPicker(const QString &valueName, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Messwerteinstellung zuordnen"));
    auto *layout = new QVBoxLayout(this);
    m_name = new QLineEdit(valueName, this);
    m_name->setReadOnly(true);
    layout->addWidget(m_name);
    m_kinds = new QComboBox(this);
    m_kinds->addItems(processValues().MeasurementKindNames);
    // The first kind is preselected, so OK without a choice gives kind 0.
    m_kinds->setCurrentIndex(0);
    layout->addWidget(m_kinds);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&OK"), this);
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(320, sizeHint().height());
}

std::int32_t TMeasurementKindPicker::chosenKind() const {
    // An empty kind list yields currentIndex -1, which is clamped to 0.
    return std::max(0, m_kinds->currentIndex());
}

std::int32_t ChooseMeasurementKind(const QString &valueName, QWidget *parent) {
    TMeasurementKindPicker picker(valueName, parent);
    // Closing without OK also gives 0, so callers cannot tell a cancel from choosing the first
    // kind.
    if (runDialog(picker) != QDialog::Accepted)
        return 0;
    return picker.chosenKind();
}

} // namespace korvane::ui
