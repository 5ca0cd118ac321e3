/*
 * Builds a mat filter dialog with five quantity rows (volume, turnovers, speed, area and pump),
 * each made of a slider and a number field. A slider move or typed change on one row goes through
 * react, which recomputes the dependent rows with the matfilter functions and then refreshes the
 * mat size text. display writes rows with the slider's signals blocked, so a recomputation never
 * triggers another. Two radio buttons choose whether a hand-changed area drives the pump rate or
 * the speed. Every show and window activation runs a full recomputation.
 */
#include "calculators/ui/matfilterdialog.h"

#include "app/ui/numedit.h"
#include "calculators/matfilter.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace korvane::ui {

namespace {

// Keeps rounded results inside int range before they reach a slider; for example, 5e9 becomes
// 1000000000.
int clampToInt(double value) {
    return static_cast<int>(std::clamp<qint64>(roundHalfEvenToInt(value), -1000000000, 1000000000));
}

} // namespace

TMatFilterForm::TMatFilterForm(std::optional<long long> startLitres, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Mattenfilter Berechnung"));
    auto *layout = new QVBoxLayout(this);

    const auto group = [&](const QString &caption) {
        auto *box = new QGroupBox(caption, this);
        layout->addWidget(box);
        return box;
    };

    addRow(Volume, group(tr("Beckeninhalt [Liter]")), 1, 4000, 100, {});
    // The turnover slider runs 0–20 in half-steps, which is 0–10 turnovers per hour.
    addRow(Turnovers, group(tr("Anzahl der Umwälzungen pro Stunde [1/h]")), 0, 20, 1,
           tr("Idealer Bereich: 1-2x pro Stunde"));
    addRow(Speed, group(tr("Durchflußgeschwindigkeit durch die Matte [cm/min]")), 1, 20, 1,
           tr("Idealer Bereich: 5-10 cm / Minute"));
    QGroupBox *area = group(tr("Fläche der Matte [cm²]"));
    addRow(Area, area, 1, 10000, 1000, {});

    // Which quantity follows when the area is changed by hand, and the mat
    // size for a given side.
    auto *matRow = new QHBoxLayout;
    auto *relation = new QGroupBox(tr("Mattenfläche in Relation zu:"), area);
    auto *relationLayout = new QVBoxLayout(relation);
    m_relatesToPump = new QRadioButton(tr("Pumpenleistung"), relation);
    m_relatesToSpeed = new QRadioButton(tr("Durchfluß"), relation);
    m_relatesToPump->setChecked(true);
    relationLayout->addWidget(m_relatesToPump);
    relationLayout->addWidget(m_relatesToSpeed);
    matRow->addWidget(relation);
    auto *sizeGrid = new QGridLayout;
    m_side = new TNumEdit(area);
    m_side->setObjectName(QStringLiteral("matSide"));
    m_side->setNumDigits(2);
    m_side->setNumber(40);
    m_size = new QLineEdit(QStringLiteral("0x0 cm"), area);
    m_size->setObjectName(QStringLiteral("matSize"));
    m_size->setReadOnly(true);
    sizeGrid->addWidget(new QLabel(tr("Länge einer Seite:"), area), 0, 0);
    sizeGrid->addWidget(m_side, 0, 1);
    sizeGrid->addWidget(new QLabel(tr("Maß der Matte:"), area), 1, 0);
    sizeGrid->addWidget(m_size, 1, 1);
    matRow->addLayout(sizeGrid);
    matRow->addStretch(1);
    // area->layout() is the grid addRow just gave the area group, so this must follow
    // addRow(Area). Row 2 lies below the slider and end label rows.
    static_cast<QGridLayout *>(area->layout())->addLayout(matRow, 2, 0, 1, 3);

    addRow(Pump, group(tr("Pumpleistung [ltr/h]")), 1, 10000, 1000, {});

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QPushButton *help = buttons->addButton(tr("&Hilfe"), QDialogButtonBox::HelpRole);
    ConnectHelpButton(help, help::Context::MatFilterCalculator);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    // Start values; a tank beyond the slider's end widens it as typing would.
    const long long litres = startLitres && *startLitres > 0 ? *startLitres : 2000;
    if (litres > slider(Volume)->maximum())
        setMaximum(Volume, clampToInt(static_cast<double>(litres)));
    // All start values go in with slider signals blocked, so the rows need not agree yet;
    // recomputeAll reconciles them when the window shows.
    display(Volume, static_cast<double>(litres));
    display(Turnovers, 1);
    display(Speed, 10);
    display(Area, 1000);
    display(Pump, 1000);
    colourSpeed();

    for (int q = 0; q < QuantityCount; ++q) {
        const auto quantity = static_cast<Quantity>(q);
        connect(m_rows[q].slider, &QSlider::valueChanged, this,
                [this, quantity](int position) { sliderMoved(quantity, position); });
        // textEdited fires only on typing, not on the setText or setNumber calls in display, so
        // written results never loop back into fieldEdited.
        connect(m_rows[q].field, &QLineEdit::textEdited, this,
                [this, quantity] { fieldEdited(quantity); });
    }
    connect(field(Area), &QLineEdit::editingFinished, this, &TMatFilterForm::areaLeft);
    connect(m_side, &QLineEdit::textEdited, this, &TMatFilterForm::sideEdited);
    setMinimumWidth(560);
}

void TMatFilterForm::addRow(Quantity quantity, QWidget *group, int minimum, int maximum, int tick,
                            const QString &note) {
    auto *grid = new QGridLayout(group);
    Row &row = m_rows[quantity];
    row.slider = new QSlider(Qt::Horizontal, group);
    row.slider->setRange(minimum, maximum);
    row.slider->setTickInterval(tick);
    row.slider->setTickPosition(QSlider::TicksBelow);
    row.slider->setPageStep(std::max(1, tick));
    row.slider->setMinimumWidth(300);
    row.field = new TNumEdit(group);
    // Only the turnover field accepts fractions; the others take whole numbers.
    row.field->setIsInt(quantity != Turnovers);
    row.field->setMaximumWidth(90);
    row.field->setAlignment(Qt::AlignRight);
    // Indexed by quantity, so the names follow the order of the Quantity values.
    static const char *const names[] = {"volume", "turnovers", "speed", "area", "pump"};
    row.slider->setObjectName(QString::fromLatin1(names[quantity]) + QStringLiteral("Slider"));
    row.field->setObjectName(QString::fromLatin1(names[quantity]) + QStringLiteral("Field"));

    auto *ends = new QHBoxLayout;
    ends->setContentsMargins(0, 0, 0, 0);
    ends->addWidget(
        new QLabel(QString::number(quantity == Turnovers ? minimum / 2 : minimum), group));
    ends->addStretch(1);
    row.high = new QLabel(group);
    ends->addWidget(row.high);
    grid->addWidget(row.slider, 0, 0);
    grid->addWidget(row.field, 0, 1, Qt::AlignTop);
    grid->addLayout(ends, 1, 0);
    if (!note.isEmpty())
        grid->addWidget(new QLabel(note, group), 1, 1);
    // This also writes the upper end label, and it recomputes the tick step for pump and area.
    setMaximum(quantity, maximum);
}

QString TMatFilterForm::highLabel(Quantity quantity) const {
    return m_rows[quantity].high->text();
}

QString TMatFilterForm::sizeText() const {
    return m_size->text();
}

double TMatFilterForm::value(Quantity quantity) const {
    bool ok = false;
    const double number =
        parseNumber(normaliseDecimalSeparator(field(quantity)->text(), field(quantity)->locale()),
                    &ok, field(quantity)->locale());
    if (!ok)
        return 0.0; // an empty field stands for 0
    // Turnovers go in half-steps.
    return quantity == Turnovers ? roundHalfEven(number * 2) / 2 : number;
}

// Shows a value in its field and moves the slider there, without running the
// reactions of the slider.
void TMatFilterForm::display(Quantity quantity, double value) {
    TNumEdit *edit = field(quantity);
    // Only the slider is blocked; setting the field's text cannot trigger textEdited anyway.
    const QSignalBlocker blocker(slider(quantity));
    if (quantity == Turnovers) {
        // Turnovers are stored on the slider in half-steps: 1.5 becomes position 3.
        slider(quantity)->setValue(clampToInt(value * 2));
        edit->setText(numberText(value, 1, edit->locale()));
    } else {
        slider(quantity)->setValue(clampToInt(value));
        edit->setNumber(value);
    }
}

void TMatFilterForm::setMaximum(Quantity quantity, int maximum) {
    QSlider *s = slider(quantity);
    const QSignalBlocker blocker(s);
    // The maximum is never set below the minimum.
    s->setMaximum(std::max(maximum, s->minimum()));
    if (quantity == Pump || quantity == Area)
        s->setTickInterval(std::max(1, s->maximum() / 10));
    m_rows[quantity].high->setText(
        QString::number(quantity == Turnovers ? s->maximum() / 2 : s->maximum()));
}

void TMatFilterForm::sliderMoved(Quantity quantity, int position) {
    TNumEdit *edit = field(quantity);
    // Position 3 is shown as 1.5, with the decimal separator of the field's locale.
    if (quantity == Turnovers)
        edit->setText(numberText(position / 2.0, 1, edit->locale()));
    else
        edit->setNumber(position);
    react(quantity);
}

void TMatFilterForm::fieldEdited(Quantity quantity) {
    const double typed = value(quantity);
    QSlider *s = slider(quantity);
    switch (quantity) {
    case Volume:
        // Volume grows to exactly the typed value. Pump and area grow to the typed value plus 1000
        // to leave room: typing 12000 l/h gives a maximum of 13000.
        if (typed > s->maximum())
            setMaximum(Volume, clampToInt(typed));
        break;
    case Pump:
    case Area:
        if (typed > s->maximum())
            setMaximum(quantity, clampToInt(typed) + 1000);
        break;
    default:
        break;
    }
    {
        // Blocked so sliderMoved does not rewrite the field while it is being typed in.
        const QSignalBlocker blocker(s);
        // An empty speed field stands for 0; the slider stays at its minimum.
        s->setValue(quantity == Turnovers ? clampToInt(typed * 2) : clampToInt(typed));
    }
    react(quantity);
}

void TMatFilterForm::areaLeft() {
    const double area = value(Area);
    // Leaving the area field only ever shrinks its range, to twice the area. Example: area 1500
    // with maximum 10000 gives 3000; an area of 0 leaves the range at the slider's minimum.
    if (slider(Area)->maximum() > 2 * area)
        setMaximum(Area, clampToInt(2 * area));
}

void TMatFilterForm::react(Quantity quantity) {
    switch (quantity) {
    case Volume:
    case Turnovers:
        // A change in volume or turnovers sets the pump rate and then the area at the present
        // speed.
        turnoversOrVolumeChanged();
        break;
    case Speed:
        // A speed change recolours the speed field and then recomputes pump and area like a volume
        // change.
        colourSpeed();
        turnoversOrVolumeChanged();
        break;
    case Area:
        areaChanged();
        break;
    case Pump:
        pumpChanged();
        break;
    case QuantityCount:
        break;
    }
    // Every reaction ends by refreshing the mat size from the current area.
    updateMatSize();
}

void TMatFilterForm::turnoversOrVolumeChanged() {
    const double litres = value(Volume);
    const double turnovers = value(Turnovers);
    display(Pump, static_cast<double>(MatPumpRate(litres, turnovers)));
    display(Area, static_cast<double>(MatAreaOfTurnovers(litres, turnovers, value(Speed))));
}

void TMatFilterForm::areaChanged() {
    // With the pump relation, the area sets the pump rate. Otherwise it sets the speed from volume
    // and turnovers, and the speed field is recoloured.
    if (m_relatesToPump->isChecked()) {
        display(Pump, static_cast<double>(MatPumpOfArea(value(Speed), value(Area))));
    } else {
        display(Speed,
                static_cast<double>(MatSpeedOfArea(value(Volume), value(Turnovers), value(Area))));
        colourSpeed();
    }
}

void TMatFilterForm::pumpChanged() {
    // Changing the pump rate always switches the area relation back to pump.
    m_relatesToPump->setChecked(true);
    const double pump = value(Pump);
    // Example: 300 l/h on 200 l gives position 3, which is 1.5 turnovers. With a volume of 0, the
    // position is -1 and the turnovers stay as they are. A position beyond the end widens the
    // slider to one past it.
    const long long position = MatTurnoverPosition(pump, value(Volume));
    if (position >= 0) {
        if (position > slider(Turnovers)->maximum())
            setMaximum(Turnovers, clampToInt(static_cast<double>(position)) + 1);
        display(Turnovers, static_cast<double>(position) / 2);
    }
    display(Area, static_cast<double>(MatAreaOfPump(pump, value(Speed))));
}

void TMatFilterForm::colourSpeed() {
    const SpeedColours colours = MatSpeedColours(value(Speed));
    field(Speed)->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; }")
                                    .arg(colours.background.name(), colours.text.name()));
}

void TMatFilterForm::updateMatSize() {
    const double area = value(Area);
    bool ok = false;
    double side = parseNumber(normaliseDecimalSeparator(m_side->text(), m_side->locale()), &ok,
                              m_side->locale());
    // An empty, unreadable or non-positive side falls back to √area, which is written back into
    // the field. Example: area 1000 gives side 32 and "32 x 31 cm".
    if (m_side->text().isEmpty() || !ok || !(side > 0)) {
        side = static_cast<double>(MatDefaultSide(area));
        m_side->setNumber(side);
    }
    m_size->setText(MatSizeText(side, area));
}

void TMatFilterForm::sideEdited() {
    bool ok = false;
    const double side = parseNumber(normaliseDecimalSeparator(m_side->text(), m_side->locale()),
                                    &ok, m_side->locale());
    // An empty, unreadable or zero side leaves the size text as it is. A negative side gets "0x0
    // cm" from MatSizeText.
    if (m_side->text().isEmpty() || !ok || side == 0)
        return;
    m_size->setText(MatSizeText(side, value(Area)));
}

void TMatFilterForm::recomputeAll() {
    // The reactions of turnovers, speed, pump and volume, then the first again.
    react(Turnovers);
    // The pump reaction sets the turnovers from the pump rate and switches the relation to pump.
    // The final volume reaction then recomputes pump and area from volume and turnovers.
    react(Speed);
    react(Pump);
    react(Volume);
}

void TMatFilterForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    recomputeAll();
}

bool TMatFilterForm::event(QEvent *event) {
    // Activating the window, for example when coming back from another one, also recomputes every
    // row.
    if (event->type() == QEvent::WindowActivate)
        recomputeAll();
    return QDialog::event(event);
}

} // namespace korvane::ui
