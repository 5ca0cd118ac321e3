/*
 * Builds a dialog with two slider rows (tank volume and carbonate hardness) and a bold label with
 * the bubbles per minute. Start positions come from BubbleStartPositions for the given tank. Every
 * slider move calls compute, which shows the raw slider positions and asks BubblesOfPositions for
 * the count. The constructor runs compute once, so the labels are filled before the dialog first
 * appears.
 */
#include "calculators/ui/co2bubbledialog.h"

#include "calculators/co2calculator.h"
#include "calculators/ui/sliderrow.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "settings/settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace korvane::ui {

TCO2BubbleForm::TCO2BubbleForm(const TSettings &units, const TTank *tank, QWidget *parent)
    : QDialog(parent), m_units(units) {
    setWindowTitle(tr("CO2-Blasen Rechner"));
    // Worked out before the rows, because the volume row is built from start.volume.
    const BubbleStart start = BubbleStartPositions(units, tank);

    auto *grid = new QGridLayout;
    const SliderRow volume =
        AddSliderRow(grid, 0, tr("Beckeninhalt"), start.volume, units.VolumeUnitText, this);
    const SliderRow kh =
        AddSliderRow(grid, 1, tr("Karbonathärte"), BubbleKhSlider(units), units.KHUnitText, this);
    m_volume = volume.slider;
    m_volumeValue = volume.value;
    // The volume row's upper end label is kept so volumeHighLabel can read it.
    m_volumeHigh = volume.high;
    m_kh = kh.slider;
    m_khValue = kh.value;

    auto *resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(tr("Blasen / Min"), this));
    m_result = new QLabel(this);
    QFont bold = m_result->font();
    bold.setBold(true);
    m_result->setFont(bold);
    m_result->setMinimumWidth(60);
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultRow->addWidget(m_result);
    resultRow->addStretch(1);

    auto *note = new QLabel(
        tr("Achtung: Dieser Rechner berechnet einen Schätzwert um bei einem gegebenen Volumen und "
           "Karbonathärte einen ausreichenden CO2-Gehalt zu erhalten. Diese Werte gelten für "
           "Süßwasser und sind nicht exakt, da je nach Pflanzenwuchs und anderen Bedingungen "
           "diese Werte bei jedem Becken anders sein können."),
        this);
    note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton *help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help, help::Context::Co2BubbleCalculator);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(resultRow);
    layout->addSpacing(8);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addWidget(buttons);
    setMinimumWidth(460);

    // The positions are set before the sliders are connected, so these two calls trigger no
    // computation. The single compute at the end fills the labels.
    m_volume->setValue(start.volumePosition);
    m_kh->setValue(start.khPosition);
    for (QSlider *slider : {m_volume, m_kh})
        connect(slider, &QSlider::valueChanged, this, &TCO2BubbleForm::compute);
    compute();
}

QString TCO2BubbleForm::volumeHighLabel() const {
    return m_volumeHigh->text();
}

QString TCO2BubbleForm::resultText() const {
    return m_result->text();
}

void TCO2BubbleForm::compute() {
    // The labels show the slider positions as they are. The bubble count is also worked from the
    // positions, with the units passed along for the conversion.
    m_volumeValue->setText(QString::number(m_volume->value()));
    m_khValue->setText(QString::number(m_kh->value()));
    m_result->setText(
        QString::number(BubblesOfPositions(m_units, m_volume->value(), m_kh->value())));
}

} // namespace korvane::ui
