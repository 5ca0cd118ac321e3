/*
 * Builds the modal import or move dialog over one source aquarium: one checkable list per species
 * group, filled in AllSpeciesGroups order from the source's species lists, then a move box and a
 * box for taking stock data along. OK goes through confirm, which accepts at once for a plain copy
 * but asks once more when the move box is ticked, framing that box in red while the question is
 * open. After the dialog closes the caller reads the checked positions per group and the two
 * boxes.
 */
#include "stock/ui/tankimportform.h"

#include "common/userdialogs.h"
#include "document/speciesgroup.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TTankImportForm::TTankImportForm(const TTank &source, QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Import / Umzug aus einem Becken"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel(tr("Quellaquarium:"), this));
    m_sourceName = new QLabel(source.Name, this);
    QFont bold = m_sourceName->font();
    bold.setBold(true);
    m_sourceName->setFont(bold);
    sourceRow->addWidget(m_sourceName, 1);
    layout->addLayout(sourceRow);

    auto *listsRow = new QHBoxLayout;
    // Captions are picked by the group's integer value, so their order must follow TSpeciesGroup
    // as 0 fish, 1 plants, 2 invertebrates; checked(int) and its three wrappers rely on the same
    // numbering.
    const QString captions[3] = {tr("Fischarten"), tr("Pflanzenarten"), tr("Wirbellosen-Arten")};
    for (const TSpeciesGroup group : AllSpeciesGroups) {
        const int g = static_cast<int>(group);
        auto *column = new QVBoxLayout;
        auto *caption = new QLabel(captions[g], this);
        // Each group's list lands in the slot of its integer value, which list(group) and
        // checked(group) read back.
        m_lists[g] = new QListWidget(this);
        m_lists[g]->setMinimumSize(200, 220);
        caption->setBuddy(m_lists[g]);
        const TFPI &species = SpeciesList(source, group);
        for (int i = 0; i < species.Count(); ++i) {
            auto *item = new QListWidgetItem(source.DisplayName(species.Items(i)), m_lists[g]);
            // Items are made checkable and start unchecked, so nothing is imported until ticked;
            // row i is position i in the source's list of that group.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        column->addWidget(caption);
        column->addWidget(m_lists[g], 1);
        listsRow->addLayout(column);
    }
    layout->addLayout(listsRow);

    // The move box sits in a frame that turns red while the move is asked
    // about; the frame keeps its width so that nothing moves.
    m_moveFrame = new QFrame(this);
    // The object name lets the style sheet in showMoveFrame target this frame alone through the
    // QFrame#moveFrame selector.
    m_moveFrame->setObjectName(QStringLiteral("moveFrame"));
    auto *frameLayout = new QHBoxLayout(m_moveFrame);
    frameLayout->setContentsMargins(6, 4, 6, 4);
    m_move = new QCheckBox(tr("Umziehen: Ausgewählte Arten werden aus dem Quellaquarium kopiert "
                              "danach aber aus dem Quallaquarium gelöscht"),
                           m_moveFrame);
    frameLayout->addWidget(m_move);
    layout->addWidget(m_moveFrame);
    // Starts with the transparent border, which already reserves the 3 pixels the red one will
    // use.
    showMoveFrame(false);
    m_stock = new QCheckBox(tr("Arten mit Bestandsdaten kopieren"), this);
    auto *stockRow = new QHBoxLayout;
    stockRow->setContentsMargins(9, 0, 0, 0);
    stockRow->addWidget(m_stock);
    layout->addLayout(stockRow);

    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(tr("Ausgewählte kopieren"), this);
    m_cancel = new QPushButton(tr("Abbrechen"), this);
    m_help = new QPushButton(tr("Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::StockImport);
    m_ok->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TTankImportForm::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TTankImportForm::showMoveFrame(bool shown) {
    m_frameShown = shown;
    // Both states draw a 3-pixel border and only the colour changes, which is why the layout does
    // not shift when the frame turns red.
    m_moveFrame->setStyleSheet(
        shown ? QStringLiteral("QFrame#moveFrame { border: 3px solid red; border-radius: 8px; }")
              : QStringLiteral(
                    "QFrame#moveFrame { border: 3px solid transparent; border-radius: 8px; }"));
    // Repaints at once rather than waiting for the event loop, so the red border is already drawn
    // when the question appears.
    m_moveFrame->repaint();
}

void TTankImportForm::confirm() {
    // Without the move box a plain copy needs no second question.
    if (!m_move->isChecked()) {
        accept();
        return;
    }
    showMoveFrame(true);
    // The question defaults to Yes; only Yes accepts, so No leaves the dialog open with every
    // choice as it was.
    const auto answer = userDialogs().ask(
        tr("Mit der jetzigen Einstellung werden die ausgewählten Tiere und Pflanzen in das "
           "aktuelle Aquarium kopiert.\r\nDanach werden Sie aus dem Quell-Aquarium gelöscht, die "
           "Einträge werden also umgesetzt.\r\nMöchten Sie damit weiterverfahren?"),
        UserDialogs::Buttons::YesNo, UserDialogs::Answer::Yes);
    // The border goes back to transparent whichever answer was given.
    showMoveFrame(false);
    if (answer == UserDialogs::Answer::Yes)
        accept();
}

QList<int> TTankImportForm::checked(int group) const {
    QList<int> positions;
    // A group outside 0 to 2 gives an empty list instead of indexing past m_lists.
    if (group < 0 || group > 2)
        return positions;
    const QListWidget *list = m_lists[group];
    // Positions come out in ascending row order, e.g. ticks on rows 3 and 0 give [0, 3].
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            positions << i;
    return positions;
}

QList<int> TTankImportForm::checkedFish() const {
    return checked(0);
}
QList<int> TTankImportForm::checkedPlants() const {
    return checked(1);
}
QList<int> TTankImportForm::checkedInverts() const {
    return checked(2);
}
bool TTankImportForm::moveSpecies() const {
    return m_move->isChecked();
}
bool TTankImportForm::copyStock() const {
    return m_stock->isChecked();
}

} // namespace korvane::ui
