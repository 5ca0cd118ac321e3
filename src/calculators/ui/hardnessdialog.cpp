/*
 * Builds a water mix dialog with two independent groups, one by hardness and one by conductivity.
 * Each group has four number fields, a ratio line, two amount lines and hint lines. makeGroup
 * builds a group and wires each field's edits to compute for that group only. compute converts the
 * values, asks MixWater for the mix and fills the result labels. Hints show only when MixWater
 * reports the mix impossible. Every show recomputes both groups.
 */
#include "calculators/ui/hardnessdialog.h"

#include "app/ui/numedit.h"
#include "calculators/watermix.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "settings/settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

THardnessForm::THardnessForm(const TSettings &units, QWidget *parent)
    : QDialog(parent), m_units(units) {
    setWindowTitle(tr("Wasserhärte und Leitwert-Rechner"));

    // Start values in field order: tap, osmosis, total amount and target. The amount is in the
    // volume unit of the settings.
    const double hardnessStart[4] = {10, 0.1, 60, 4};
    const double conductivityStart[4] = {600, 100, 60, 200};
    QWidget *hardness =
        makeGroup(m_hardness, tr("Nach Härtegrad"),
                  {tr("Härte Ausgangswasser"), tr("Härte Osmosewasser"), tr("Gesamtmenge"),
                   tr("Soll-Härtegrad")},
                  units.GHUnitText, hardnessStart,
                  {tr("Bedingung für Berechnung:"), tr("Soll-Härte > Härte Osmosewasser "),
                   tr("Härte Ausgangswasser > Härte Osmosewasser")});
    // Conductivity is in µS and is never converted; only the amount field uses the volume unit.
    QWidget *conductivity =
        makeGroup(m_conductivity, tr("Nach Leitwert"),
                  {tr("Leitwert Ausgangswasser"), tr("Leitwert Osmosewasser"), tr("Gesamtmenge"),
                   tr("Soll-Leitwert ")},
                  QStringLiteral("µS"), conductivityStart,
                  {tr("Bedingung für Berechnung:"), tr("Soll-Leitwert  > Leitwert Osmosewasser "),
                   tr("Leitwert Ausgangswasser > Leitwert Osmosewasser")});

    auto *groups = new QHBoxLayout;
    groups->addWidget(hardness);
    groups->addWidget(conductivity);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton *help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help, help::Context::HardnessCalculator);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

QWidget *THardnessForm::makeGroup(Group &group, const QString &title, const QStringList &captions,
                                  const QString &valueUnit, const double (&start)[4],
                                  const QStringList &hints) {
    auto *box = new QGroupBox(title, this);
    auto *grid = new QGridLayout;
    // Pointers into the group let one loop fill its four fields in the same order as the captions
    // and start values.
    TNumEdit **fields[4] = {&group.tap, &group.osmosis, &group.amount, &group.target};
    // The group is recognised by address. Only the hardness group has its values converted from
    // the display hardness unit.
    const bool hardnessValues = &group == &m_hardness;
    for (int i = 0; i < 4; ++i) {
        auto *field = new TNumEdit(box);
        field->setNumDigits(2);
        // The start value is set before textChanged is connected, so building the group computes
        // nothing. The first results appear in showEvent.
        field->setNumber(start[i]);
        field->setMaximumWidth(90);
        field->setAlignment(Qt::AlignRight);
        *fields[i] = field;
        auto *label = new QLabel(captions.at(i), box);
        label->setBuddy(field);
        grid->addWidget(label, i, 0);
        grid->addWidget(field, i, 1);
        // The third row, the total amount, gets the volume unit; the other rows get the group's
        // own unit.
        grid->addWidget(new QLabel(i == 2 ? m_units.VolumeUnitText : valueUnit, box), i, 2);
        // Each change recomputes the group, but an emptied field leaves the
        // result standing until something is entered.
        connect(field, &QLineEdit::textChanged, this,
                [this, &group, hardnessValues](const QString &text) {
                    if (!text.isEmpty())
                        compute(group, hardnessValues);
                });
    }

    const QString volume = m_units.VolumeUnitText + QLatin1Char(' ');
    group.ratio = new QLabel(box);
    group.tapAmount = new QLabel(box);
    group.osmosisAmount = new QLabel(box);
    for (QLabel *amount : {group.tapAmount, group.osmosisAmount}) {
        amount->setMinimumWidth(60);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *results = new QGridLayout;
    results->addWidget(group.ratio, 0, 0, 1, 3);
    results->addWidget(new QLabel(tr("Ergebnis: Mischen Sie "), box), 1, 0);
    results->addWidget(group.tapAmount, 1, 1);
    results->addWidget(new QLabel(volume + tr("Ausgangswasser mit"), box), 1, 2);
    results->addWidget(group.osmosisAmount, 2, 1);
    results->addWidget(new QLabel(volume + tr("Osmosewasser"), box), 2, 2);
    results->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(box);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(results);
    // Each hint line starts hidden; compute shows all of them together or none.
    for (const QString &hint : hints) {
        auto *line = new QLabel(hint, box);
        line->setVisible(false);
        group.hints.append(line);
        layout->addWidget(line);
    }
    layout->addStretch(1);
    return box;
}

void THardnessForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Recomputing on every show also brings the results up to date with any setting changed in
    // between.
    compute(m_hardness, true);
    compute(m_conductivity, false);
}

void THardnessForm::compute(Group &group, bool hardnessValues) {
    // Hardness in German degrees, the amount in litres; the fields hold
    // single-precision values and are compared as such.
    const auto value = [&](TNumEdit *field) {
        const long double shown = field->Number();
        // Hardness is converted to German degrees; conductivity passes through unchanged.
        return static_cast<float>(hardnessValues ? HardnessFromDisplay(m_units, shown) : shown);
    };
    // The amount is always converted to litres before mixing, whichever group this is.
    const float amount = static_cast<float>(VolumeFromDisplay(m_units, group.amount->Number()));
    const MixResult result =
        MixWater(value(group.tap), value(group.osmosis), value(group.target), amount);
    group.ratio->setText(MixRatioText(result));
    // The litres from MixWater are turned back into the display volume unit before MixAmountText
    // formats them.
    const auto shown = [&](double litres) {
        return static_cast<double>(VolumeToDisplay(m_units, litres));
    };
    group.tapAmount->setText(MixAmountText(result, shown(result.tapAmount), true));
    group.osmosisAmount->setText(MixAmountText(result, shown(result.osmosisAmount), false));
    for (QLabel *hint : group.hints)
        hint->setVisible(result.kind == MixCase::Impossible);
}

} // namespace korvane::ui
