/*
 * Works out how much warm and cold water make a wanted amount at a wanted temperature, using four
 * vertical sliders in group boxes, each with its value above and its bounds at both ends. The
 * wanted-temperature slider bounds the other two: cold may reach at most one degree below it and
 * warm starts at it. Every slider change ends in update, which rewrites all labels, passes the
 * four positions to MixTemperatures and shows the ratio and a mix text from the result.
 */
#include "calculators/ui/temperaturemixdialog.h"

#include "calculators/temperaturemix.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "settings/settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace korvane::ui {

TWaterMixForm::TWaterMixForm(const TSettings &units, QWidget *parent)
    : QDialog(parent), m_units(units) {
    setWindowTitle(tr("Temperaturberechnung"));
    auto *sliders = new QHBoxLayout;
    // Range, tick, start and object-name stem of one slider; the page step equals the tick.
    struct Design {
        const char *caption;
        const char *name;
        int minimum, maximum, tick, start;
    };
    // Start values already fit the bounds wantedChanged sets: with wanted at 24, cold gets 0..23
    // and warm 24..100, so 11 and 59 stay.
    const Design designs[SliderCount] = {
        {QT_TR_NOOP("Temperatur 1"), "warm", 24, 100, 2, 59},
        {QT_TR_NOOP("Temperatur 2"), "cold", 0, 23, 2, 11},
        {QT_TR_NOOP("Endtemperatur"), "wanted", 10, 40, 1, 24},
        {QT_TR_NOOP("Endmenge"), "amount", 1, 500, 50, 200},
    };
    for (int i = 0; i < SliderCount; ++i) {
        const Design &d = designs[i];
        auto *box = new QGroupBox(tr(d.caption), this);
        auto *column = new QVBoxLayout(box);
        Row &row = m_rows[i];
        row.value = new QLabel(box);
        row.value->setAlignment(Qt::AlignCenter);
        QFont bold = row.value->font();
        bold.setBold(true);
        row.value->setFont(bold);
        row.high = new QLabel(box);
        row.low = new QLabel(box);
        row.slider = new QSlider(Qt::Vertical, box);
        row.slider->setObjectName(QString::fromLatin1(d.name) + QStringLiteral("Slider"));
        row.slider->setRange(d.minimum, d.maximum);
        row.slider->setTickInterval(d.tick);
        row.slider->setTickPosition(QSlider::TicksBothSides);
        row.slider->setPageStep(d.tick);
        // Set before any connection exists, so building the sliders computes nothing.
        row.slider->setValue(d.start);
        row.slider->setMinimumHeight(220);
        column->addWidget(row.value);
        column->addWidget(row.high, 0, Qt::AlignHCenter);
        column->addWidget(row.slider, 1, Qt::AlignHCenter);
        column->addWidget(row.low, 0, Qt::AlignHCenter);
        sliders->addWidget(box);
    }

    m_ratio = new QLabel(this);
    m_ratio->setObjectName(QStringLiteral("ratio"));
    m_mix = new QLabel(this);
    m_mix->setObjectName(QStringLiteral("mix"));
    m_mix->setWordWrap(true);
    QFont bold = m_ratio->font();
    bold.setBold(true);
    m_ratio->setFont(bold);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QPushButton *help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help, help::Context::WaterMixCalculator);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sliders);
    layout->addSpacing(8);
    layout->addWidget(m_ratio);
    layout->addWidget(m_mix);
    layout->addWidget(buttons);
    setMinimumWidth(520);

    // Wanted has its own handler because it must move the other bounds first.
    for (Slider which : {Warm, Cold, Amount})
        connect(slider(which), &QSlider::valueChanged, this, &TWaterMixForm::update);
    connect(slider(Wanted), &QSlider::valueChanged, this, &TWaterMixForm::wantedChanged);
    // Fills every label once; without this the window opens with empty texts.
    wantedChanged();
}

QString TWaterMixForm::valueLabel(Slider which) const {
    return m_rows[which].value->text();
}
QString TWaterMixForm::lowLabel(Slider which) const {
    return m_rows[which].low->text();
}
QString TWaterMixForm::highLabel(Slider which) const {
    return m_rows[which].high->text();
}
QString TWaterMixForm::ratioText() const {
    return m_ratio->text();
}
QString TWaterMixForm::mixText() const {
    return m_mix->text();
}

QString TWaterMixForm::temperatureText(int celsius) const {
    // Whole Celsius is converted and rounded into the unit of the settings, then its unit text is
    // appended.
    return QString::number(TempToDisplayRounded(m_units, celsius)) + QLatin1Char(' ') +
           m_units.TempUnitText;
}

// The cold water stays below the wanted temperature and the warm water at
// or above it.
void TWaterMixForm::wantedChanged() {
    const int wanted = slider(Wanted)->value();
    {
        // Moving the other two sliders here updates once, below.
        const QSignalBlocker warm(slider(Warm));
        const QSignalBlocker cold(slider(Cold));
        // Shrinking a range clamps the slider's value into it, e.g. cold at 20 becomes 17 when
        // wanted goes to 18; the blockers keep these clamps from calling update again.
        slider(Cold)->setMaximum(wanted - 1);
        slider(Warm)->setMinimum(wanted);
    }
    // Runs after the blockers end so the clamped positions and new bounds are shown.
    update();
}

void TWaterMixForm::update() {
    for (int i = 0; i < SliderCount; ++i) {
        const Row &row = m_rows[i];
        const auto text = [&](int value) {
            // The amount row shows the plain number with the volume unit; the three temperature
            // rows convert.
            return i == Amount ? QString::number(value) + QLatin1Char(' ') + m_units.VolumeUnitText
                               : temperatureText(value);
        };
        row.value->setText(text(row.slider->value()));
        // Bounds are read again on every update because wantedChanged moves them.
        row.low->setText(text(row.slider->minimum()));
        row.high->setText(text(row.slider->maximum()));
    }
    const int warm = slider(Warm)->value();
    const int cold = slider(Cold)->value();
    const TemperatureMix mix =
        MixTemperatures(warm, cold, slider(Wanted)->value(), slider(Amount)->value());
    m_ratio->setText(TemperatureRatioText(mix, locale()));
    m_mix->setText(TemperatureMixText(m_units, mix, warm, cold));
}

} // namespace korvane::ui
