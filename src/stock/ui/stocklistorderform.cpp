/*
 * Shows a modal list of one species list's display names and reports which row was picked. Row i
 * of the widget is position i in the given TFPI, so the caller maps chosenSpecies straight back
 * into that list. Double-clicking a row accepts just as the Zuordnen button does.
 */
#include "stock/ui/stocklistorderform.h"

#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TStocklistOrderForm::TStocklistOrderForm(const TTank &tank, const TFPI &list, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Besatz zuordnen"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(
        tr("Bitte wählen Sie die Art aus der dieser Besatz zugeordnet werden soll:"), this));
    m_list = new QListWidget(this);
    // A minimum size keeps the list readable with many species, since the fixed-size layout
    // otherwise shrinks to the size hint.
    m_list->setMinimumSize(360, 200);
    for (int i = 0; i < list.Count(); ++i)
        m_list->addItem(tank.DisplayName(list.Items(i)));
    layout->addWidget(m_list);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&Zuordnen"), this);
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    m_help = new QPushButton(tr("&Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::StockOrder);
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click also makes the clicked row current, so chosenSpecies sees it after the dialog
    // closes.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int TStocklistOrderForm::chosenSpecies() const {
    // A current item alone is not enough: it must also be selected, so a list that has only a
    // current row without a selection reports -1.
    return m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentRow() : -1;
}

} // namespace korvane::ui
