#include "costs/ui/incexpform.h"

#include "common/daynumber.h"
#include "costs/ui/incexpprint.h"
#include "costs/ui/periodpanel.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

TIncExpForm::TIncExpForm(IncomeExpenseRecords records, TTank *tank, QWidget *parent)
    : QDialog(parent), m_records(std::move(records)), m_tank(tank) {
    setWindowTitle(tr("Einnahmen / Ausgaben Analyse"));

    m_panel = new TPeriodPanel(TPeriodPanel::Use::IncomeExpense, this);
    m_panel->setYears(m_records.years(dateOf(todayDayNumber())));

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Konto"), tr("Einnahmen"), tr("Ausgaben")});
    m_list->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    auto *buttons = new QDialogButtonBox(this);
    m_update = buttons->addButton(tr("Update"), QDialogButtonBox::ApplyRole);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton *help = buttons->addButton(tr("Hilfe"), QDialogButtonBox::HelpRole);
    m_print = buttons->addButton(tr("Drucken"), QDialogButtonBox::ActionRole);
    ConnectHelpButton(help, help::Context::IncomeExpenseReport);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_update, &QPushButton::clicked, this, &TIncExpForm::Calculate);
    connect(m_print, &QPushButton::clicked, this, &TIncExpForm::Print);

    auto *body = new QHBoxLayout;
    body->addWidget(m_panel);
    body->addWidget(m_list, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    Calculate();
    resize(720, 520);
}

QList<QStringList> TIncExpForm::rows() const {
    const TSettings &settings = AppSettings();
    return IncomeExpenseDisplayRows(
        ComputeIncomeExpense(m_records, *settings.CostAccounts, m_panel->period()),
        settings.CurrencyText);
}

void TIncExpForm::Calculate() {
    m_list->clear();
    for (const QStringList &row : rows()) {
        auto *item = new QTreeWidgetItem(m_list, row);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TIncExpForm::Print() {
    PrintIncomeExpense(this, m_tank, IncomeExpenseTitle(m_panel->period()), rows());
}

} // namespace korvane::ui
