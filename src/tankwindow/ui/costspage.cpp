#include "tankwindow/ui/costspage.h"

#include "app/ui/editdialog.h"
#include "common/daynumber.h"
#include "common/numbertext.h"
#include "common/userdialogs.h"
#include "costs/costlist.h"
#include "costs/ui/costitemeditform.h"
#include "document/tank.h"
#include "operations/costoperations.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/taghandler.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/tankform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace korvane::ui {

namespace {

// Width of the "Beschreibung" column for a list of the given width.
int descriptionWidth(int listWidth) {
    return listWidth > 420 ? listWidth - 300 : 120;
}

} // namespace

TCostsPage::TCostsPage(TTankform &form, QWidget *parent) : QWidget(parent), m_form(form) {
    auto *layout = new QHBoxLayout(this);
    m_splitter = new PanelSplitter(this);
    m_splitter->setObjectName(QStringLiteral("costSplitter"));
    layout->addWidget(m_splitter);
    m_splitter->addWidget(createPanel(Income, m_splitter));
    m_splitter->addWidget(createPanel(Expense, m_splitter));
    m_splitter->setStretchFactor(1, 1);

    // Undo and redo bring the lists back in line with the document.
    connect(form.notifier(), &TDocumentNotifier::changed, this, [this](DocumentPart part) {
        if (part != DocumentPart::Costs)
            return;
        FillIncomeList();
        FillExpenseList();
    });
}

QWidget *TCostsPage::createPanel(Side side, QWidget *parent) {
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(side == Income ? 0 : 4, 0, side == Income ? 4 : 0, 0);
    auto *title = new QLabel(side == Income ? tr("Einnahmen") : tr("Ausgaben"), panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    auto *list = new QTreeWidget(panel);
    m_lists[side] = list;
    list->setObjectName(side == Income ? QStringLiteral("incomeList")
                                       : QStringLiteral("expenseList"));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels({tr("Datum"), tr("Beschreibung"), tr("Summe"), tr("Konto")});
    list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    list->header()->setSectionsClickable(true);
    list->header()->setStretchLastSection(true);
    list->header()->setSortIndicatorShown(false);
    fitColumns(side);
    list->installEventFilter(this);
    layout->addWidget(list, 1);

    auto *buttons = new QHBoxLayout;
    m_new[side] = new QPushButton(side == Income ? tr("&Neu") : tr("Neu"), panel);
    m_edit[side] = new QPushButton(side == Income ? tr("&Bearbeiten") : tr("Bearbeiten"), panel);
    m_delete[side] = new QPushButton(side == Income ? tr("&Löschen") : tr("Löschen"), panel);
    buttons->addWidget(m_new[side]);
    buttons->addWidget(m_edit[side]);
    buttons->addWidget(m_delete[side]);
    buttons->addStretch(1);
    if (side == Expense) {
        m_print = new QPushButton(tr("Drucken"), panel);
        buttons->addWidget(m_print);
    }
    layout->addLayout(buttons);

    installListKeys(list, m_new[side], m_edit[side], m_delete[side]);
    connect(m_new[side], &QPushButton::clicked, this, [this, side] { newEntry(side); });
    connect(m_edit[side], &QPushButton::clicked, this, [this, side] { editEntry(side); });
    connect(m_delete[side], &QPushButton::clicked, this, [this, side] { deleteEntry(side); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, side] {
        if (m_edit[side]->isEnabled())
            editEntry(side);
    });
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this, side] { updateButtons(side); });
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this, side](int column) { setSortColumn(side, column); });
    updateButtons(side);
    return panel;
}

bool TCostsPage::eventFilter(QObject *watched, QEvent *event) {
    for (const Side side : {Income, Expense}) {
        if (watched != m_lists[side])
            continue;
        if (event->type() == QEvent::Resize)
            fitColumns(side);
    }
    return QWidget::eventFilter(watched, event);
}

void TCostsPage::setSortColumn(Side side, int column) {
    if (column < 0 || column > 3)
        return;
    m_sortColumn[side] = column;
    fillList(side);
}

void TCostsPage::FillIncomeList() {
    fillList(Income);
}
void TCostsPage::FillExpenseList() {
    fillList(Expense);
}

void TCostsPage::fillList(Side side) {
    const TTank &tank = m_form.tank();
    const QString currency = tank.Settings().CurrencyText;
    const QLocale locale;
    QTreeWidget *list = m_lists[side];
    const int wasSelected = selectedRecord(side);

    list->clear();
    QTreeWidgetItem *reselect = nullptr;
    for (const CostRow &row :
         SortedCostRows(tank, CostSide(side), CostColumn(m_sortColumn[side]))) {
        auto *item = new QTreeWidgetItem(QStringList{
            viewtext::date(row.Day, locale), row.Text,
            moneyText(static_cast<double>(row.Amount), locale) + QLatin1Char(' ') + currency,
            row.Account});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, RecordRole, row.Record);
        for (int c = 0; c < 4; ++c)
            item->setToolTip(c, row.Text);
        list->addTopLevelItem(item);
        if (row.Record == wasSelected)
            reselect = item;
    }
    if (reselect)
        list->setCurrentItem(reselect);
    fitColumns(side);
    updateButtons(side);
}

void TCostsPage::fitColumns(Side side) {
    // Date and amount as wide as their texts, the description by the list's
    // width, and the account takes what remains: the last column stretches
    // from the width of its own texts, not from a fixed default.
    QTreeWidget *list = m_lists[side];
    list->resizeColumnToContents(0);
    list->setColumnWidth(1, descriptionWidth(list->width()));
    list->resizeColumnToContents(2);
    list->resizeColumnToContents(3);
}

int TCostsPage::selectedRecord(Side side) const {
    const auto selected = m_lists[side]->selectedItems();
    if (selected.isEmpty())
        return -1;
    return selected.constFirst()->data(0, RecordRole).toInt();
}

void TCostsPage::updateButtons(Side side) {
    const bool rowSelected = !m_lists[side]->selectedItems().isEmpty();
    m_edit[side]->setEnabled(rowSelected);
    m_delete[side]->setEnabled(rowSelected);
}

void TCostsPage::newEntry(Side side) {
    TTank &tank = m_form.tank();
    auto item = std::make_unique<TCostItem>();
    TCostItemEditForm editor(&tank, *item, this);
    editor.setWindowTitle(side == Income ? tr("Einnahmen bearbeiten") : tr("Ausgaben bearbeiten"));
    editor.setCurrencyLabel(AppSettings().CurrencyText);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    m_form.run(new TAddCostOperation(tank, m_form.notifier(), CostSide(side), std::move(item)));
}

int TCostsPage::checkedRecord(Side side) const {
    const int record = selectedRecord(side);
    if (record < 0)
        return -1;
    if (record >= CostCount(m_form.tank(), CostSide(side))) {
        userDialogs().inform(side == Income ? tr("Error: Index of Incomelist out of range")
                                            : tr("Error: Index of Expenselist out of range"));
        return -1;
    }
    return record;
}

void TCostsPage::editEntry(Side side) {
    TTank &tank = m_form.tank();
    const int record = checkedRecord(side);
    if (record < 0)
        return;
    // The editor works on a copy; the operation puts it into the document.
    TCostItem values = CostRecord(tank, CostSide(side), record);
    TCostItemEditForm editor(&tank, values, this);
    editor.setWindowTitle(side == Income ? tr("Einnahmen bearbeiten") : tr("Ausgaben bearbeiten"));
    editor.setCurrencyLabel(AppSettings().CurrencyText);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    m_form.run(new TEditCostOperation(tank, m_form.notifier(), CostSide(side), record, values));
}

void TCostsPage::deleteEntry(Side side) {
    TTank &tank = m_form.tank();
    const int record = checkedRecord(side);
    if (record < 0)
        return;
    const TCostItem &item = CostRecord(tank, CostSide(side), record);
    const QLocale locale;
    const QString question =
        (side == Income
             ? tr("Soll dieser Einnahmen-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?")
             : tr("Soll dieser Ausgaben-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?"))
            .arg(viewtext::date(item.Date, locale),
                 numberText(static_cast<double>(item.Amount), 2, locale),
                 tank.Settings().CurrencyText);
    if (userDialogs().ask(question, UserDialogs::Buttons::YesNo, UserDialogs::Answer::Yes) !=
        UserDialogs::Answer::Yes)
        return;
    m_form.run(new TDeleteCostOperation(tank, m_form.notifier(), CostSide(side), record));
}

} // namespace korvane::ui
