/*
 * Shows the appliances of one group as rows of a tree widget and edits that list in place. The
 * constructor picks the columns for the group, wires buttons, keys and double-click to the
 * commands, and fills the rows. Every command that changes the list ends by calling fill with the
 * row to select. fill rebuilds all rows from the list and refreshes the buttons through
 * updateButtons. currentIndex, the selected row, is what edit, delete and move act on.
 */
#include "tankwindow/ui/appliancelist.h"

#include "app/ui/editdialog.h"
#include "app/ui/icons.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "common/userdialogs.h"
#include "settings/settings.h"
#include "tankwindow/ui/appliancedialog.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

TApplianceList::TApplianceList(ApplianceGroup group, TAppliance &appliances,
                               const TSettings &settings, QWidget *parent)
    : QWidget(parent), m_group(group), m_appliances(appliances), m_settings(settings) {
    auto *layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("applianceList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    QStringList headers = {tr("Nr"), tr("Anzahl"), tr("Datum"), tr("Name"), tr("Art")};
    // Heaters get seven columns (no power, change interval or appointments) and the other groups
    // get ten; fill must add its cells in the same order.
    if (group != ApplianceGroup::Heaters)
        headers << (group == ApplianceGroup::Lights
                        ? tr("Leistung [lm/W]")
                        : tr("Leistung") + QStringLiteral(" [") + settings.VolumeUnitText +
                              QStringLiteral("/h]"));
    headers << tr("Verbrauch [W]") << tr("Einschaltzeit [h]");
    if (group != ApplianceGroup::Heaters)
        headers << tr("Wechsel [Tage]") << tr("Termine");
    m_list->setHeaderLabels(headers);
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("&Neu"), this);
    m_edit = new QPushButton(tr("&Bearbeiten"), this);
    m_delete = new QPushButton(tr("&Löschen"), this);
    m_up = new QToolButton(this);
    m_up->setIcon(programIcon(QStringLiteral("go-up")));
    m_up->setToolTip(tr("Nach oben verschieben"));
    m_down = new QToolButton(this);
    m_down->setIcon(programIcon(QStringLiteral("go-down")));
    m_down->setToolTip(tr("Nach unten verschieben"));
    for (QWidget *w : {static_cast<QWidget *>(m_new), static_cast<QWidget *>(m_edit),
                       static_cast<QWidget *>(m_delete)})
        buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(m_up);
    buttons->addWidget(m_down);
    layout->addLayout(buttons);

    installListKeys(m_list, m_new, m_edit, m_delete);
    connect(m_new, &QPushButton::clicked, this, &TApplianceList::newAppliance);
    connect(m_edit, &QPushButton::clicked, this, &TApplianceList::editAppliance);
    connect(m_delete, &QPushButton::clicked, this, &TApplianceList::deleteAppliance);
    connect(m_up, &QToolButton::clicked, this, &TApplianceList::moveUp);
    connect(m_down, &QToolButton::clicked, this, &TApplianceList::moveDown);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { editAppliance(); });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TApplianceList::updateButtons);
    // -1 selects nothing, so edit, delete and the arrows start disabled.
    fill(-1);
}

void TApplianceList::fill(int select) {
    const QLocale locale;
    const bool heater = m_group == ApplianceGroup::Heaters;
    m_list->clear();
    for (int i = 0; i < m_appliances.Count(); ++i) {
        const TApplianceitem &a = m_appliances.Items(i);
        // Nr is the 1-based position; the date cell shows only the date part of the day number.
        QStringList cells = {QString::number(i + 1), QString::number(a.Qty),
                             DateText(dateOf(a.Date), locale), a.Name, a.Kind};
        if (!heater) {
            const double power = m_group == ApplianceGroup::Lights
                                     ? a.Power
                                     : static_cast<double>(VolumeToDisplay(m_settings, a.Power));
            cells << numberText(power, 2, locale);
        }
        cells << numberText(a.EPower, 2, locale) << numberText(a.Ontime, 2, locale);
        if (!heater)
            cells << QString::number(a.Change) << (a.Schedule ? tr("JA") : tr("NEIN"));
        auto *row = new QTreeWidgetItem(cells);
        // Columns 0 and 1 are right-aligned, then every column from 5 on. In the ten-column
        // layout, column 9 (the JA/NEIN appointments text) stays left; for heaters, columns 5 and
        // 6 are both numbers.
        for (int column : {0, 1})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        for (int column = 5; column < cells.size(); ++column)
            if (heater || column < 9)
                row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        m_list->addTopLevelItem(row);
    }
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    // A select out of range, such as -1 or a row past the end, leaves no current item.
    if (select >= 0 && select < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(select));
    updateButtons();
}

int TApplianceList::currentIndex() const {
    QTreeWidgetItem *item = m_list->currentItem();
    // A current item that is not selected counts as none, so the buttons follow the visible
    // selection.
    return item && item->isSelected() ? m_list->indexOfTopLevelItem(item) : -1;
}

void TApplianceList::updateButtons() {
    const int row = currentIndex();
    m_edit->setEnabled(row >= 0);
    m_delete->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    // Example with three appliances: row 0 enables down only, row 2 up only, row 1 both.
    m_down->setEnabled(row >= 0 && row < m_appliances.Count() - 1);
}

void TApplianceList::newAppliance() {
    // The new item enters the list only when the dialog is accepted; on cancel the unique_ptr
    // frees it.
    auto appliance = std::make_unique<TApplianceitem>();
    TApplianceDialog::prepareNew(*appliance);
    TApplianceDialog dialog(m_group, *appliance, m_settings, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    m_appliances.Add(std::move(appliance));
    fill(m_appliances.Count() - 1);
}

void TApplianceList::editAppliance() {
    const int row = currentIndex();
    if (row < 0 || row >= m_appliances.Count())
        return;
    // The dialog edits a copy, so cancelling leaves the list entry untouched; the copy is assigned
    // back only on accept.
    TApplianceitem values = m_appliances.Items(row);
    TApplianceDialog dialog(m_group, values, m_settings, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    m_appliances.Items(row) = values;
    fill(row);
}

void TApplianceList::deleteAppliance() {
    const int row = currentIndex();
    if (row < 0 || row >= m_appliances.Count())
        return;
    if (userDialogs().ask(tr("Soll dieses Gerät gelöscht werden?"), UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    m_appliances.Delete(row);
    // The selection keeps its position or moves to the new last row. Deleting row 2 of three
    // selects row 1, and deleting the only appliance selects nothing.
    fill(std::min(row, m_appliances.Count() - 1));
}

void TApplianceList::moveUp() {
    move(-1);
}

void TApplianceList::moveDown() {
    move(1);
}

void TApplianceList::move(int by) {
    const int row = currentIndex();
    const int to = row + by;
    // Guards both ends: with nothing selected, row is -1; the top row cannot move up, nor the
    // bottom row down.
    if (row < 0 || to < 0 || to >= m_appliances.Count())
        return;
    m_appliances.Move(row, to);
    fill(to);
}

} // namespace korvane::ui
