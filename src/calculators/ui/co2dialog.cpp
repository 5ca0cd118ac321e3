/*
 * Builds a CO2 calculator dialog: the explanatory table picture, a pH and a KH slider row, and the
 * CO2 content with one decimal next to a round swatch in the colour of its band. Slider moves
 * recompute only once the dialog has been shown. The first showEvent does the first computation,
 * so setting the start positions in the constructor costs nothing. compute also keeps the band
 * colour for bandColour.
 */
#include "calculators/ui/co2dialog.h"

#include "app/processvalues.h"
#include "calculators/co2calculator.h"
#include "calculators/ui/co2tablepicture.h"
#include "calculators/ui/sliderrow.h"
#include "common/numbertext.h"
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

TCO2Form::TCO2Form(const TSettings &units, const TTank *tank, QWidget *parent)
    : QDialog(parent), m_units(units) {
    setWindowTitle(tr("CO2-Rechner"));

    auto *grid = new QGridLayout;
    // The pH row has no unit caption; its positions are tenths of pH.
    const SliderRow ph = AddSliderRow(grid, 0, tr("pH-Wert:"), CO2PhSlider(), QString(), this);
    const SliderRow kh =
        AddSliderRow(grid, 1, tr("Karbonathärte:"), CO2KhSlider(units), units.KHUnitText, this);
    m_ph = ph.slider;
    m_phValue = ph.value;
    m_kh = kh.slider;
    m_khValue = kh.value;

    auto *resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(tr("CO2-Gehalt:"), this));
    m_result = new QLabel(this);
    QFont bold = m_result->font();
    bold.setBold(true);
    m_result->setFont(bold);
    m_result->setMinimumWidth(60);
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resultRow->addWidget(m_result);
    resultRow->addWidget(new QLabel(tr("mg/l"), this));
    resultRow->addSpacing(16);
    // The shape whose colour judges the result.
    m_shape = new QLabel(this);
    // A 28 px square with the 14 px border radius set in compute becomes a circle.
    m_shape->setFixedSize(28, 28);
    resultRow->addWidget(m_shape);
    resultRow->addStretch(1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton *help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help, help::Context::Co2Calculator);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The explanatory picture in the program's language.
    m_picture = new QLabel(this);
    // The caption language of the picture follows the program's language setting; the cell numbers
    // use the default locale.
    m_picture->setPixmap(CO2TablePicture(processValues().Language));
    m_picture->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picture);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(resultRow);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // Setting the start positions computes nothing before the window is shown.
    for (QSlider *slider : {m_ph, m_kh})
        connect(slider, &QSlider::valueChanged, this, [this] {
            if (m_shown)
                compute();
        });
    // Because m_shown is still false here, these setValue calls move the sliders but leave the
    // labels empty until the window shows.
    const CO2Positions start = CO2StartPositions(units, tank);
    m_ph->setValue(start.ph);
    m_kh->setValue(start.kh);
}

QString TCO2Form::resultText() const {
    return m_result->text();
}

void TCO2Form::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only the first show computes. Later shows keep the labels, which the connected sliders have
    // kept current since then.
    if (!m_shown) {
        m_shown = true;
        compute();
    }
}

void TCO2Form::compute() {
    // Positions are tenths: pH position 68 is shown as 6.8, and KH position 45 as 4.5.
    m_phValue->setText(numberText(m_ph->value() / 10.0, 1));
    m_khValue->setText(numberText(m_kh->value() / 10.0, 1));
    const double co2 = CO2OfPositions(m_units, m_ph->value(), m_kh->value());
    m_result->setText(numberText(co2, 1));
    // The colour is stored so bandColour can report it.
    m_colour = CO2BandColor(CO2BandOf(co2));
    // The colour's #rrggbb name fills the swatch, inside a dark grey circular border.
    m_shape->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #404040; "
                                          "border-radius: 14px;")
                               .arg(m_colour.name()));
}

} // namespace korvane::ui
