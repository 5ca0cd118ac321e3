/*
 * Builds the panel that shows one plant record, in two modes chosen at construction. In read-only
 * mode the radio groups only reflect the record and four coloured badges show its flags. In
 * editable mode two check boxes take the place of the cichlid and culture badges, and the fields
 * accept input. ShowRecord keeps a copy of the record and fills every widget. Applied then merges
 * the widget contents back into that copy, so ShowRecord must run before Applied.
 */
#include "species/ui/plantdetails.h"

#include "settings/appsettings.h"
#include "settings/settings.h"
#include "species/dbpicture.h"
#include "species/ui/dbpicturepanel.h"
#include "species/ui/dbvaluegrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// pH and light values are shown and stored as they are, so one function serves as both directions
// of the conversion.
double identity(double value) {
    return value;
}

QList<TDbValueGrid::Row> plantGridRows() {
    // Temperature and hardness rows convert between the stored unit and the display unit from
    // AppSettings. Each lambda reads the settings when it is called, not when the rows are built.
    auto temp = [](double v) { return double(TempToDisplay(AppSettings(), v)); };
    auto tempBack = [](double v) { return double(TempFromDisplay(AppSettings(), v)); };
    auto hard = [](double v) { return double(HardnessToDisplay(AppSettings(), v)); };
    auto hardBack = [](double v) { return double(HardnessFromDisplay(AppSettings(), v)); };
    // The row order here fixes the row indexes 0 to 4 that ShowRecord and Applied use for pH,
    // temperature, KH, GH and light.
    return {{QStringLiteral("pH"), identity, identity},
            {QStringLiteral("Temp"), temp, tempBack},
            {QStringLiteral("KH"), hard, hardBack},
            {QStringLiteral("GH"), hard, hardBack},
            {QStringLiteral("Licht"), identity, identity}};
}

// The small symbols of the plant browser: a round badge with a short sign.
QPixmap symbol(const QColor &color, const QString &sign) {
    // The 34×34 pixmap matches the fixed size of the symbol labels; the circle is inset by 2
    // pixels so its 2-pixel border is not clipped.
    QPixmap pixmap(34, 34);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(150), 2));
    painter.setBrush(color);
    painter.drawEllipse(QRectF(2, 2, 30, 30));
    QFont font = painter.font();
    font.setBold(true);
    // Signs longer than two characters, such as "sub", get a smaller font so they fit inside the
    // circle.
    font.setPixelSize(sign.size() > 2 ? 10 : 13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 34, 34), Qt::AlignCenter, sign);
    return pixmap;
}

QButtonGroup *radioGroup(QGroupBox *box, const QStringList &captions) {
    auto *group = new QButtonGroup(box);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(0);
    for (int i = 0; i < captions.size(); ++i) {
        auto *radio = new QRadioButton(captions[i], box);
        // Each radio button's id is its caption index, so checkedId() and button(value) map
        // directly to the record's kind and place numbers.
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    return group;
}

} // namespace

TPlantDetails::TPlantDetails(bool editable, QWidget *parent)
    : QWidget(parent), m_editable(editable) {
    auto *names = new QFormLayout;
    names->setVerticalSpacing(3);
    // Whether each line field is editable is decided by MakeLineField from the same flag.
    m_latName = MakeLineField(editable, this);
    m_comName = MakeLineField(editable, this);
    m_height = MakeLineField(editable, this);
    m_dennerleNr = MakeLineField(editable, this);
    names->addRow(tr("Name (L)"), m_latName);
    names->addRow(tr("Name (D)"), m_comName);
    names->addRow(tr("Hoehe"), m_height);
    names->addRow(tr("Dennerle Nr."), m_dennerleNr);

    auto *kindBox = new QGroupBox(tr("Pflanzenart"), this);
    m_kind = radioGroup(kindBox, PlantKindTexts());
    auto *placeBox = new QGroupBox(tr("Standort"), this);
    m_place = radioGroup(placeBox, PlantPlaceTexts());
    auto *groups = new QHBoxLayout;
    groups->addWidget(kindBox);
    groups->addWidget(placeBox);
    names->addRow(groups);

    auto *marks = new QHBoxLayout;
    // The check boxes exist only in editable mode. m_cichlid stays null otherwise, and the other
    // methods use that null to tell the modes apart.
    if (editable) {
        m_cichlid = new QCheckBox(tr("Für Cichliden geeignet"), this);
        m_emers = new QCheckBox(tr("Wächst auch emers"), this);
        marks->addWidget(m_cichlid);
        marks->addWidget(m_emers);
    } else {
        // The radio groups only show the record: a click puts its value back.
        for (QButtonGroup *group : {m_kind, m_place})
            connect(group, &QButtonGroup::idClicked, this, [this] { restoreRadioGroups(); });
        const QStringList hints = {tr("Für Cichliden geeignet?"), tr("Submerse oder Emerse Kultur"),
                                   tr("Gruppenpflanze oder Solitär"), tr("Standort im Aquarium")};
        // The four labels are created in the order cichlid, culture, kind, place. ShowRecord fills
        // them by those indexes.
        for (const QString &hint : hints) {
            auto *label = new QLabel(this);
            label->setToolTip(hint);
            label->setFixedSize(34, 34);
            marks->addWidget(label);
            m_symbols << label;
        }
    }
    marks->addStretch(1);
    names->addRow(marks);

    m_grid = new TDbValueGrid(plantGridRows(), editable, this);
    // The grid is fixed at its preferred height so the stretch below it, not the grid, takes any
    // extra vertical space.
    m_grid->setFixedHeight(m_grid->sizeHint().height());
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_grid);
    middle->addStretch(1);

    m_picture = new TDbPicturePanel(this);
    m_picture->setZoomArea(this);

    auto *tabs = new QTabWidget(this);
    m_texts = MakeTextTabs(*tabs,
                           {tr("Herkunft"), tr("Merkmale"), tr("Wachstum"), tr("Vermehrung"),
                            tr("Kultur"), tr("Besonderheiten")},
                           editable);

    auto *top = new QHBoxLayout;
    // The name, grid and picture columns share the width 5:3:4, and the upper part and the text
    // tabs share the height 3:2.
    top->addLayout(names, 5);
    top->addLayout(middle, 3);
    top->addWidget(m_picture, 4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 3);
    layout->addWidget(tabs, 2);
}

void TPlantDetails::restoreRadioGroups() {
    for (auto [group, value] :
         {std::pair{m_kind, m_item.PlantKind}, {m_place, m_item.PlantPlace}}) {
        // A stored value that matches a button checks that button.
        if (QAbstractButton *button = group->button(value))
            button->setChecked(true);
        else if (QAbstractButton *checked = group->checkedButton()) {
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
    }
}

void TPlantDetails::ShowRecord(const TPlantDBitem &item) {
    // The copy is stored first because restoreRadioGroups and Applied both read m_item.
    m_item = item;
    const std::pair<QLineEdit *, const QString *> lines[] = {{m_latName, &item.LatName},
                                                             {m_comName, &item.ComName},
                                                             {m_height, &item.Height},
                                                             {m_dennerleNr, &item.DennerleNr}};
    for (const auto &[edit, text] : lines) {
        edit->setText(*text);
        // The cursor is moved to the start so long names show their beginning.
        edit->setCursorPosition(0);
        // Each shown widget is registered with m_shown, which Applied later asks for that widget's
        // value.
        m_shown.remember(edit);
    }
    const QString *texts[] = {&item.Origin,      &item.Features, &item.Growth,
                              &item.Propagation, &item.Culture,  &item.Comments};
    // The loop runs over the created text tabs and reads the six record texts in tab order.
    for (int i = 0; i < m_texts.size(); ++i) {
        m_texts[i]->setPlainText(*texts[i]);
        m_shown.remember(m_texts[i]);
    }
    restoreRadioGroups();
    if (m_cichlid) {
        m_cichlid->setChecked(item.Cichlid);
        m_emers->setChecked(item.Emers);
    } else {
        // A kind or place index with no entry in these lists gives an empty sign, because
        // QStringList::value returns a default string out of range.
        static const QStringList kindSigns = {QStringLiteral("Sw"), QStringLiteral("So"),
                                              QStringLiteral("Gr")};
        static const QStringList placeSigns = {QStringLiteral("H"), QStringLiteral("M"),
                                               QStringLiteral("V")};
        m_symbols[0]->setPixmap(item.Cichlid ? symbol(QColor(40, 150, 60), QStringLiteral("C+"))
                                             : symbol(QColor(190, 50, 40), QStringLiteral("C-")));
        m_symbols[1]->setPixmap(item.Emers ? symbol(QColor(150, 110, 40), QStringLiteral("em"))
                                           : symbol(QColor(40, 90, 170), QStringLiteral("sub")));
        m_symbols[2]->setPixmap(symbol(QColor(60, 130, 90), kindSigns.value(item.PlantKind)));
        m_symbols[3]->setPixmap(symbol(QColor(90, 90, 140), placeSigns.value(item.PlantPlace)));
    }
    // The row indexes follow the order set in plantGridRows.
    m_grid->ShowRow(0, item.pHMin, item.pHMax);
    m_grid->ShowRow(1, item.TempMin, item.TempMax);
    m_grid->ShowRow(2, item.KHMin, item.KHMax);
    m_grid->ShowRow(3, item.GHMin, item.GHMax);
    m_grid->ShowRow(4, item.LightMin, item.LightMax);
    m_picture->ShowFile(PictureFile(item));
}

std::optional<TPlantDBitem> TPlantDetails::Applied() const {
    // Applied starts from the stored copy, so fields without a widget keep their values from
    // ShowRecord.
    TPlantDBitem item = m_item;
    item.LatName = m_shown.kept(m_latName, item.LatName);
    item.ComName = m_shown.kept(m_comName, item.ComName);
    item.Height = m_shown.kept(m_height, item.Height);
    item.DennerleNr = m_shown.kept(m_dennerleNr, item.DennerleNr);
    QString *texts[] = {&item.Origin,      &item.Features, &item.Growth,
                        &item.Propagation, &item.Culture,  &item.Comments};
    for (int i = 0; i < m_texts.size(); ++i)
        *texts[i] = m_shown.kept(m_texts[i], *texts[i]);
    // A kind or place outside the groups stays as it was until one is chosen.
    if (m_kind->checkedId() >= 0)
        item.PlantKind = m_kind->checkedId();
    if (m_place->checkedId() >= 0)
        item.PlantPlace = m_place->checkedId();
    // In read-only mode there are no check boxes, so the cichlid and emers flags stay as in the
    // stored copy.
    if (m_cichlid) {
        item.Cichlid = m_cichlid->isChecked();
        item.Emers = m_emers->isChecked();
    }
    float *cells[5][2] = {{&item.pHMin, &item.pHMax},
                          {&item.TempMin, &item.TempMax},
                          {&item.KHMin, &item.KHMax},
                          {&item.GHMin, &item.GHMax},
                          {&item.LightMin, &item.LightMax}};
    // The ten cells are read row by row. The first cell that yields no value ends the method with
    // no record, and the later cells are not read.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            const auto value = m_grid->StoredValue(r, c, *cells[r][c]);
            if (!value)
                return std::nullopt;
            *cells[r][c] = float(*value);
        }
    return item;
}

} // namespace korvane::ui
