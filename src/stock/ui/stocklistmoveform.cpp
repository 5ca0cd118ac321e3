/*
 * Builds the modal dialog that asks how many specimens of one species go into another aquarium and
 * how they arrive there. The source side leaves the choice of entry and the counts to a
 * TStockCountPanel built for the species, plus a box for moving everything. The target side offers
 * either copying the species or joining one of the target's species of the same group, listed by
 * display name. The accessors only read widget state, so the caller runs the dialog first and then
 * reads selectedEntry, the counts, moveAll, targetOption and targetSpecies.
 */
#include "stock/ui/stocklistmoveform.h"

#include "document/speciesgroup.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "stock/ui/stockcountpanel.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// Copies the label's own font and changes only the weight, so the heading keeps the dialog's
// family and size.
QLabel *sideHeading(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TStocklistmoveform::TStocklistmoveform(const TFPIItem &species, const TTank &target,
                                       QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Umsetzen - Stückzahl auswählen"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the layout hold the window at its size hint, so the dialog cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto *source = new QVBoxLayout;
    columns->addLayout(source);
    source->addWidget(sideHeading(tr("QUELLE"), this));
    // The panel owns the entry rows and the count fields; the dialog only places its two groups in
    // the source column.
    m_counts = new TStockCountPanel(this, species, tr("Umsetzen"));
    source->addWidget(m_counts->rowsGroup());
    source->addWidget(m_counts->countGroups());
    m_all = new QCheckBox(tr("Alle vorhandenen Exemplare umsetzen"), this);
    source->addWidget(m_all);
    source->addStretch(1);

    auto *targetSide = new QVBoxLayout;
    columns->addLayout(targetSide);
    targetSide->addWidget(sideHeading(tr("ZIEL"), this));
    auto *group = new QGroupBox(tr("Art im Zielaquarium wählen"), this);
    auto *groupLayout = new QVBoxLayout(group);
    m_copy =
        new QRadioButton(tr("Daten der aktuell zugeordneten Art ins Zielaquarium kopieren"), group);
    m_assign = new QRadioButton(
        tr("Die umzusetzenden Exemplare dieser Art im Zielaquarium zuordnen:"), group);
    m_targets = new QListWidget(group);
    m_targets->setMinimumHeight(150);
    groupLayout->addWidget(m_copy);
    groupLayout->addWidget(m_assign);
    groupLayout->addWidget(m_targets);
    targetSide->addWidget(group, 1);

    // Row i of m_targets is position i in the target's list of the group matching the species'
    // kind, which is what targetSpecies hands back.
    const TFPI &targetList = SpeciesList(target, SpeciesGroupOfKind(species.Kind));
    for (int i = 0; i < targetList.Count(); ++i)
        m_targets->addItem(target.DisplayName(targetList.Items(i)));
    // Copy is the default answer, so the list starts disabled and targetSpecies reports -1 until
    // assign is chosen.
    m_copy->setChecked(true);
    m_targets->setEnabled(false);
    // Without species of the kind in the target there is nothing to join.
    m_assign->setEnabled(targetList.Count() > 0);
    // Turning assign on enables the list and selects its first row if none is current; with three
    // target species and no row yet, row 0 becomes current.
    connect(m_assign, &QRadioButton::toggled, this, [this](bool on) {
        m_targets->setEnabled(on);
        if (on && m_targets->currentRow() < 0 && m_targets->count() > 0)
            m_targets->setCurrentRow(0);
    });

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("&Umsetzen"), this);
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    m_help = new QPushButton(tr("&Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::StockMove);
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Starts with the first entry chosen, so selectedEntry has a row before the user touches the
    // panel.
    m_counts->selectRow(0);
}

TStocklistmoveform::~TStocklistmoveform() = default;

int TStocklistmoveform::selectedEntry() const {
    return m_counts->selectedRow();
}
int TStocklistmoveform::males() const {
    return m_counts->count(TStockCountPanel::Males);
}
int TStocklistmoveform::females() const {
    return m_counts->count(TStockCountPanel::Females);
}
int TStocklistmoveform::juveniles() const {
    return m_counts->count(TStockCountPanel::Juveniles);
}
int TStocklistmoveform::plants() const {
    return m_counts->count(TStockCountPanel::Plants);
}
bool TStocklistmoveform::moveAll() const {
    return m_all->isChecked();
}
TStocklistmoveform::TargetOption TStocklistmoveform::targetOption() const {
    // Only the assign button is read; copy is reported whenever assign is unchecked.
    return m_assign->isChecked() ? AssignToTargetSpecies : CopySpecies;
}
int TStocklistmoveform::targetSpecies() const {
    // -1 when copying; otherwise the list's current row, which is itself -1 if the list has no
    // current item.
    return m_assign->isChecked() ? m_targets->currentRow() : -1;
}

} // namespace korvane::ui
