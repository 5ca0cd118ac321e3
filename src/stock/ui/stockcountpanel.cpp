/*
 * Builds the count widgets shared by the stock deletion and move dialogs and keeps each editable
 * count within what the selected stock entry holds. The constructor fills the row list from the
 * species' stock list and builds both an animal and a plant group inside a stacked widget, then
 * shows and enables only the one that matches the species. Selecting a row, through selectRow or
 * by clicking in the list, runs showEntry, which copies the entry's counts into the "Enthalten"
 * labels and the edits. Each later text change of an edit runs limit, which pulls the text back
 * into range. count reads the final answer and clamps it again, so a caller gets a usable number
 * even from a half-typed field.
 */
#include "stock/ui/stockcountpanel.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tankitems.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace korvane::ui {

// Maps a Class onto the matching quantity field of the entry; the return after the switch is
// reached only for a value outside the enum.
int StockClassCount(const TStockListItem &entry, TStockCountPanel::Class c) {
    switch (c) {
    case TStockCountPanel::Males:
        return entry.mQty;
    case TStockCountPanel::Females:
        return entry.fQty;
    case TStockCountPanel::Juveniles:
        return entry.jQty;
    case TStockCountPanel::Plants:
        return entry.pQty;
    }
    return 0;
}

namespace {

// The whole number in a count field; false for an empty or unreadable text.
bool readCount(const TNumEdit *edit, int &value) {
    bool ok = false;
    // Surrounding spaces are trimmed first, so " 12 " reads as 12 with true, while "" or "-" gives
    // false.
    value = edit->text().trimmed().toInt(&ok);
    return ok;
}

QLabel *containedCount(QWidget *parent) {
    // A sunken, right-aligned label that shows "0" until showEntry fills it.
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(60);
    return label;
}

} // namespace

TStockCountPanel::TStockCountPanel(QWidget *owner, const TFPIItem &species, const QString &heading)
    : QObject(owner), m_species(species), m_plant(species.Kind == 1) {
    m_rowsGroup = new QGroupBox(tr("Vorhandene Besatzdaten"), owner);
    auto *rowsLayout = new QVBoxLayout(m_rowsGroup);
    m_rows = new QListWidget(m_rowsGroup);
    m_rows->setMinimumWidth(180);
    m_rows->setMaximumHeight(110);
    rowsLayout->addWidget(m_rows);
    // Row i of the list is position i of the stock list; selectRow, showEntry and selectedEntry
    // rely on this match, so the list must stay unsorted and unfiltered.
    for (int i = 0; i < species.StockList.Count(); ++i)
        m_rows->addItem(tr("Besatz vom ") + DateText(dateOf(species.StockList.Items(i).Date)));

    m_groups = new QStackedWidget(owner);
    m_animalGroup = new QGroupBox(tr("Tiere"), m_groups);
    m_plantGroup = new QGroupBox(tr("Pflanzen"), m_groups);
    const QString labels[4] = {tr("Männchen"), tr("Weibchen"), tr("Jungtiere"), tr("Pflanzen")};
    // The same loop builds both groups so that m_edits and m_contained are indexed by Class: the
    // animal group fills slots Males to Juveniles (0 to 2) and the plant group fills slot Plants
    // (3), which leaves all four slots set.
    for (QGroupBox *group : {m_animalGroup, m_plantGroup}) {
        auto *grid = new QGridLayout(group);
        grid->addWidget(new QLabel(tr("Enthalten"), group), 0, 1);
        grid->addWidget(new QLabel(heading, group), 0, 3);
        const bool plants = group == m_plantGroup;
        const int first = plants ? Plants : Males;
        const int last = plants ? Plants : Juveniles;
        for (int c = first; c <= last; ++c) {
            // Grid row 0 holds the headings, so Females (1) in the animal group lands on row 2,
            // and Plants lands on row 1 of the plant group.
            const int row = c - first + 1;
            m_contained[c] = containedCount(group);
            m_edits[c] = new TNumEdit(group);
            m_edits[c]->setIsInt(true);
            m_edits[c]->setAlignment(Qt::AlignRight);
            m_edits[c]->setMaximumWidth(70);
            m_edits[c]->setText(QStringLiteral("0"));
            // An edit starts disabled; showEntry enables it only when the entry holds some of that
            // class.
            m_edits[c]->setEnabled(false);
            auto *label = new QLabel(labels[c], group);
            label->setBuddy(m_edits[c]);
            grid->addWidget(label, row, 0);
            grid->addWidget(m_contained[c], row, 1);
            grid->addWidget(new QLabel(tr("Stück"), group), row, 2);
            grid->addWidget(m_edits[c], row, 3);
            grid->addWidget(new QLabel(tr("Stück"), group), row, 4);
            const auto cls = static_cast<Class>(c);
            // The class is captured by value, so each edit's handler limits its own slot.
            connect(m_edits[c], &QLineEdit::textChanged, this, [this, cls] { limit(cls); });
        }
        // The stretch row just below the last count keeps the rows packed at the top: row 4 for
        // animals, row 2 for plants.
        grid->setRowStretch(last - first + 2, 1);
        m_groups->addWidget(group);
    }
    // The group that does not match the species is also disabled, so its edits cannot be reached.
    m_groups->setCurrentWidget(m_plant ? m_plantGroup : m_animalGroup);
    (m_plant ? m_animalGroup : m_plantGroup)->setEnabled(false);

    // currentRowChanged passes -1 when the list loses its selection, and showEntry ignores that
    // value.
    connect(m_rows, &QListWidget::currentRowChanged, this, [this](int row) { showEntry(row); });
}

void TStockCountPanel::selectRow(int row) {
    if (row < 0 || row >= m_species.StockList.Count())
        return;
    // A row that is already current emits no currentRowChanged, so showEntry is called directly to
    // refresh the counts.
    if (m_rows->currentRow() == row)
        showEntry(row);
    else
        m_rows->setCurrentRow(row);
}

int TStockCountPanel::selectedRow() const {
    return m_rows->currentRow();
}

const TStockListItem *TStockCountPanel::selectedEntry() const {
    const int row = m_rows->currentRow();
    // Gives nullptr when nothing is selected, and limit and count then give up.
    if (row < 0 || row >= m_species.StockList.Count())
        return nullptr;
    return &m_species.StockList.Items(row);
}

void TStockCountPanel::showEntry(int row) {
    if (row < 0 || row >= m_species.StockList.Count())
        return;
    const TStockListItem &entry = m_species.StockList.Items(row);
    const int first = m_plant ? Plants : Males;
    const int last = m_plant ? Plants : Juveniles;
    // m_showing makes limit skip the textChanged signals that these setText calls raise, so
    // loading values is not treated as typing.
    m_showing = true;
    for (int c = first; c <= last; ++c) {
        const int held = StockClassCount(entry, static_cast<Class>(c));
        m_contained[c]->setText(QString::number(held));
        m_edits[c]->setText(QString::number(held));
        // For an entry with 3 males and 0 females, both columns show 3 and 0, and only the males
        // edit is enabled.
        m_edits[c]->setEnabled(held > 0);
    }
    m_showing = false;
}

// Runs on each text change. With 5 held, typing 7 sets the text back to 5 and -2 sets it to 0;
// that setText raises textChanged again, which now finds the value in range and stops.
void TStockCountPanel::limit(Class c) {
    if (m_showing)
        return;
    const TStockListItem *entry = selectedEntry();
    int value = 0;
    // An empty field (or a lone minus sign) is left alone while typing.
    if (!entry || !readCount(m_edits[c], value))
        return;
    const int held = StockClassCount(*entry, c);
    if (value > held)
        m_edits[c]->setText(QString::number(held));
    else if (value < 0)
        m_edits[c]->setText(QStringLiteral("0"));
}

int TStockCountPanel::count(Class c) const {
    const TStockListItem *entry = selectedEntry();
    TNumEdit *edit = m_edits[c];
    int value = 0;
    // No selection or unreadable text gives 0; otherwise the value is clamped into 0..held, so 9
    // typed with 4 held gives 4.
    if (!entry || !edit || !readCount(edit, value))
        return 0;
    return std::clamp(value, 0, StockClassCount(*entry, c));
}

} // namespace korvane::ui
