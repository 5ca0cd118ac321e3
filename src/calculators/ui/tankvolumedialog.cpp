/*
 * Computes the gross and net content of a tank shaped as a rectangle, a panorama or a delta. Each
 * shape has its own group of dimension fields in a stacked widget, switched by a radio button
 * group whose ids are the shape indexes; the height and substrate fields are shared. Editing a
 * visible field or changing the shape reruns compute, which reads the typed values, gets both
 * volumes from TankVolumeOf and writes them with the volume unit into two bold panels. Nothing is
 * computed before the first show, which selects the rectangle.
 */
#include "calculators/ui/tankvolumedialog.h"

#include "app/ui/numedit.h"
#include "common/numbertext.h"
#include "settings/settings.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// Layout of one shape's dimension group: caption, one label and start value per field, and how
// many of the three fields it uses.
struct ShapeDesign {
    const char *caption;
    const char *labels[3];
    double starts[3];
    int fields;
};

// Indexed by button id, which shape() turns straight into a TankShape, so the order here fixes
// which shape each design stands for.
const ShapeDesign shapeDesigns[3] = {
    {QT_TRANSLATE_NOOP("korvane::ui::TTankVolumeForm", "Rechteck"),
     {"A:", "B:", nullptr},
     {40, 120, 0},
     2},
    {QT_TRANSLATE_NOOP("korvane::ui::TTankVolumeForm", "Panorama"),
     {"P1:", "P2:", "P3:"},
     {150, 60, 110},
     3},
    {QT_TRANSLATE_NOOP("korvane::ui::TTankVolumeForm", "Delta"),
     {"D1:", "D2:", "D3:"},
     {87, 120, 20},
     3},
};

// A right-aligned length field with two decimals, named for lookup and starting at start.
TNumEdit *lengthField(QWidget *parent, double start, const QString &name) {
    auto *field = new TNumEdit(parent);
    field->setObjectName(name);
    field->setNumDigits(2);
    field->setNumber(start);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(100);
    return field;
}

// Adds a group box holding one sunken, bold, right-aligned label to into and returns that label
// for the result text.
QLabel *resultPanel(QWidget *parent, QVBoxLayout *into, const QString &caption,
                    const QString &name) {
    auto *box = new QGroupBox(caption, parent);
    auto *layout = new QVBoxLayout(box);
    auto *value = new QLabel(box);
    value->setObjectName(name);
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(140);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    layout->addWidget(value);
    into->addWidget(box);
    return value;
}

// The value of a field as typed, without writing anything back into it.
double typedValue(const TNumEdit *field) {
    // A null field, such as the rectangle's unused third slot, reads as 0.
    if (!field)
        return 0.0;
    bool ok = false;
    const double value = parseNumber(normaliseDecimalSeparator(field->text(), field->locale()), &ok,
                                     field->locale());
    // Text that cannot be parsed counts as 0, so such a field enters the volume as a zero length.
    return ok ? value : 0.0;
}

} // namespace

TTankVolumeForm::TTankVolumeForm(const TSettings &units, QWidget *parent)
    : QDialog(parent), m_units(units) {
    setWindowTitle(tr("Volumen"));

    auto *form = new QGroupBox(tr("Form"), this);
    auto *formLayout = new QVBoxLayout(form);
    m_shapes = new QButtonGroup(this);
    m_groups = new QStackedWidget(this);
    // Field object names join these names and the field number, e.g. rectangle1 or delta3.
    static const char *const shapeNames[] = {"rectangle", "panorama", "delta"};
    for (int s = 0; s < 3; ++s) {
        const ShapeDesign &design = shapeDesigns[s];
        auto *choice = new QRadioButton(tr(design.caption), form);
        choice->setObjectName(QString::fromLatin1(shapeNames[s]));
        m_shapes->addButton(choice, s);
        formLayout->addWidget(choice);

        auto *group = new QGroupBox(tr(design.caption), m_groups);
        auto *grid = new QGridLayout(group);
        for (int i = 0; i < design.fields; ++i) {
            TNumEdit *field =
                lengthField(group, design.starts[i],
                            QString::fromLatin1(shapeNames[s]) + QString::number(i + 1));
            // Only the used slots are filled; m_dimensions[0][2] stays null.
            m_dimensions[s][i] = field;
            grid->addWidget(new QLabel(QString::fromLatin1(design.labels[i]), group), i, 0);
            grid->addWidget(field, i, 1);
            grid->addWidget(new QLabel(units.LengthUnitText, group), i, 2);
            connect(field, &QLineEdit::textChanged, this, [this, field] { fieldChanged(field); });
        }
        // Row 3 lies below every field, so spare height gathers there and the fields stay at the
        // top.
        grid->setRowStretch(3, 1);
        m_groups->addWidget(group);
    }
    formLayout->addStretch(1);

    auto *heights = new QGridLayout;
    m_height = lengthField(this, 60, QStringLiteral("height"));
    m_substrate = lengthField(this, 6, QStringLiteral("substrate"));
    heights->addWidget(new QLabel(tr("Hoehe:"), this), 0, 0);
    heights->addWidget(m_height, 0, 1);
    heights->addWidget(new QLabel(units.LengthUnitText, this), 0, 2);
    heights->addWidget(new QLabel(tr("Bodengrundhoehe"), this), 1, 0);
    heights->addWidget(m_substrate, 1, 1);
    heights->addWidget(new QLabel(units.LengthUnitText, this), 1, 2);
    heights->setColumnStretch(3, 1);
    for (TNumEdit *field : {m_height, m_substrate})
        connect(field, &QLineEdit::textChanged, this, [this, field] { fieldChanged(field); });

    auto *results = new QVBoxLayout;
    m_gross = resultPanel(this, results, tr("Volumen"), QStringLiteral("gross"));
    m_net = resultPanel(this, results, tr("Netto"), QStringLiteral("net"));
    results->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addWidget(form);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_groups);
    middle->addLayout(heights);
    top->addLayout(middle, 1);
    top->addLayout(results);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // Only the newly checked button acts; the unchecked one's signal is ignored, so one switch
    // computes once.
    connect(m_shapes, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        m_groups->setCurrentIndex(id);
        compute();
    });
}

TankShape TTankVolumeForm::shape() const {
    // With no button checked, checkedId is -1 and the shape reads as index 0.
    return static_cast<TankShape>(std::max(0, m_shapes->checkedId()));
}

void TTankVolumeForm::setShape(TankShape shape) {
    // Checking a button fires idToggled, which shows its group and computes.
    m_shapes->button(static_cast<int>(shape))->setChecked(true);
}

TNumEdit *TTankVolumeForm::dimensionField(TankShape shape, int index) const {
    return m_dimensions[static_cast<std::size_t>(shape)][static_cast<std::size_t>(index)];
}

QString TTankVolumeForm::grossText() const {
    return m_gross->text();
}

QString TTankVolumeForm::netText() const {
    return m_net->text();
}

double TTankVolumeForm::netLitres() const {
    // m_volumes.net is in the display volume unit of the settings; VolumeFromDisplay turns it back
    // into litres.
    return static_cast<double>(VolumeFromDisplay(m_units, m_volumes.net));
}

void TTankVolumeForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Only the first show picks the shape; later shows keep the user's choice.
    if (m_shown)
        return;
    // Set first, because compute returns early while it is false.
    m_shown = true;
    // Showing the window starts it with the rectangle; this computes.
    if (m_shapes->checkedId() == static_cast<int>(TankShape::Rectangle))
        compute();
    else
        setShape(TankShape::Rectangle);
}

void TTankVolumeForm::fieldChanged(TNumEdit *field) {
    // Fields of the other shapes and half-typed numbers change nothing.
    if (!m_shown || !field->isVisibleTo(this))
        return;
    if (field->text().isEmpty() || field->text() == QLatin1String("-"))
        return;
    compute();
}

void TTankVolumeForm::compute() {
    if (!m_shown)
        return;
    const std::size_t s = static_cast<std::size_t>(shape());
    std::array<double, 3> dimensions{};
    for (std::size_t i = 0; i < 3; ++i)
        dimensions[i] = typedValue(m_dimensions[s][i]);
    // Lengths go to TankVolumeOf as typed, in the length unit of the settings; both results are
    // shown in its volume unit.
    m_volumes =
        TankVolumeOf(m_units, shape(), dimensions, typedValue(m_height), typedValue(m_substrate));
    const auto text = [this](double value) {
        // Two decimals in the form's locale, followed by the volume unit text.
        return numberText(value, 2, locale()) + QLatin1Char(' ') + m_units.VolumeUnitText;
    };
    m_gross->setText(text(m_volumes.gross));
    m_net->setText(text(m_volumes.net));
}

} // namespace korvane::ui
