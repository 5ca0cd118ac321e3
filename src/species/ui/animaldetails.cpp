#include "species/ui/animaldetails.h"

#include "app/ui/numedit.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "species/dbpicture.h"
#include "species/ui/dbpicturepanel.h"
#include "species/ui/dbvaluegrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace korvane::ui {

namespace {

double identity(double value) {
    return value;
}

QList<TDbValueGrid::Row> animalGridRows() {
    return {
        {QStringLiteral("pH"), identity, identity},
        {QStringLiteral("Temp"), [](double v) { return double(TempToDisplay(AppSettings(), v)); },
         [](double v) { return double(TempFromDisplay(AppSettings(), v)); }},
        {QStringLiteral("GH"), [](double v) { return double(HardnessToDisplay(AppSettings(), v)); },
         [](double v) { return double(HardnessFromDisplay(AppSettings(), v)); }},
    };
}

// A length field with its caption and unit.
QWidget *lengthRow(TNumEdit *field, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    layout->addWidget(new QLabel(AppSettings().LengthUnitText, row));
    layout->addStretch(1);
    return row;
}

} // namespace

TAnimalDetails::TAnimalDetails(TSpeciesGroup group, bool editable, QWidget *parent)
    : QWidget(parent), m_group(group), m_editable(editable) {
    auto *names = new QFormLayout;
    names->setVerticalSpacing(3);
    if (editable) {
        m_categoryBox = new QComboBox(this);
        m_categoryBox->addItems(group == TSpeciesGroup::Fish ? FishCategories()
                                                             : InvertCategories());
        names->addRow(tr("Kategorie"), m_categoryBox);
    } else {
        m_categoryText = MakeLineField(false, this);
        names->addRow(tr("Kategorie"), m_categoryText);
    }
    m_latName = MakeLineField(editable, this);
    m_comName = MakeLineField(editable, this);
    m_synonym = MakeLineField(editable, this);
    m_latFam = MakeLineField(editable, this);
    m_comFam = MakeLineField(editable, this);
    m_latSubFam = MakeLineField(editable, this);
    m_comSubFam = MakeLineField(editable, this);
    names->addRow(tr("Name (L)"), m_latName);
    names->addRow(tr("Name (D)"), m_comName);
    names->addRow(tr("Synonym"), m_synonym);
    names->addRow(tr("Fam (L)"), m_latFam);
    names->addRow(tr("Fam (D)"), m_comFam);
    names->addRow(tr("Unterfam. (L)"), m_latSubFam);
    names->addRow(tr("Unterfam. (D)"), m_comSubFam);

    // Keeping values: lengths, difficulty and the flags.
    auto *keeping = new QGroupBox(tr("Haltung"), this);
    auto *keepingForm = new QFormLayout(keeping);
    keepingForm->setVerticalSpacing(4);
    m_minTankLength = MakeWholeNumberField(editable, keeping);
    m_length = MakeWholeNumberField(editable, keeping);
    m_diffLevel = MakeWholeNumberField(editable, keeping);
    keepingForm->addRow(tr("Minimale Beckenlänge "), lengthRow(m_minTankLength, keeping));
    keepingForm->addRow(tr("Länge "), lengthRow(m_length, keeping));
    keepingForm->addRow(tr("Schwierigkeitsgrad"), m_diffLevel);

    auto makeFlags = [&](const QString &title, const QStringList &captions) {
        auto *box = new QGroupBox(title, this);
        auto *layout = new QVBoxLayout(box);
        layout->setSpacing(0);
        QList<QCheckBox *> checks;
        for (const QString &caption : captions) {
            auto *check = new QCheckBox(caption, box);
            check->setEnabled(editable);
            layout->addWidget(check);
            checks << check;
        }
        return std::pair{box, checks};
    };
    auto [regionBox, regions] = makeFlags(tr("WR"), {tr("Oben"), tr("Mitte"), tr("Unten")});
    m_top = regions[0];
    m_middle = regions[1];
    m_bottom = regions[2];
    auto [socialBox, socials] = makeFlags(tr("Haltung"), {tr("Schwarm"), tr("Paar"), tr("Einzel")});
    m_swarm = socials[0];
    m_pair = socials[1];
    m_single = socials[2];

    m_grid = new TDbValueGrid(animalGridRows(), editable, this);
    m_grid->setFixedHeight(m_grid->sizeHint().height());
    m_picture = new TDbPicturePanel(this);
    m_picture->setZoomArea(this);

    auto *tabs = new QTabWidget(this);
    m_texts = MakeTextTabs(*tabs,
                           {tr("Vorkommen"), tr("Sozialverhalten"), tr("Geschlechtsunterschiede"),
                            tr("Haltung"), tr("Futter"), tr("Zucht"), tr("Besonderheiten")},
                           editable);

    auto *flags = new QHBoxLayout;
    flags->addWidget(regionBox);
    flags->addWidget(socialBox);
    auto *middle = new QVBoxLayout;
    middle->addWidget(keeping);
    middle->addWidget(m_grid);
    middle->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_picture, 1);
    right->addLayout(flags);

    auto *top = new QHBoxLayout;
    top->addLayout(names, 5);
    top->addLayout(middle, 4);
    top->addLayout(right, 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top, 3);
    layout->addWidget(tabs, 1);
}

void TAnimalDetails::ShowRecord(const TFishDBitem &item) {
    m_item = item;
    const TSettings &settings = AppSettings();
    m_shownCategory = item.CategoryIndex();
    if (m_categoryBox)
        m_categoryBox->setCurrentIndex(m_shownCategory);
    else
        m_categoryText->setText(m_group == TSpeciesGroup::Fish ? FishCategoryText(item.Category)
                                                               : InvertCategoryText(item.Category));
    const std::pair<QLineEdit *, const QString *> lines[] = {
        {m_latName, &item.LatName},    {m_comName, &item.ComName}, {m_synonym, &item.Synonym},
        {m_latFam, &item.LatFam},      {m_comFam, &item.ComFam},   {m_latSubFam, &item.LatSubFam},
        {m_comSubFam, &item.ComSubFam}};
    for (const auto &[edit, text] : lines) {
        edit->setText(*text);
        edit->setCursorPosition(0);
        m_shown.remember(edit);
    }
    const QString *texts[] = {&item.Origin, &item.Social, &item.Sex,     &item.Keep,
                              &item.Food,   &item.Breed,  &item.Comments};
    for (int i = 0; i < m_texts.size(); ++i) {
        m_texts[i]->setPlainText(*texts[i]);
        m_shown.remember(m_texts[i]);
    }
    // Lengths as whole display units (halves to even).
    m_minTankLength->setNumber(
        std::nearbyint(double(LengthToDisplay(settings, item.MinTankLength))));
    m_length->setNumber(std::nearbyint(double(LengthToDisplay(settings, item.Length))));
    m_diffLevel->setNumber(item.DiffLevel);
    for (const QLineEdit *edit :
         {static_cast<QLineEdit *>(m_minTankLength), static_cast<QLineEdit *>(m_length),
          static_cast<QLineEdit *>(m_diffLevel)})
        m_shown.remember(edit);
    m_top->setChecked(item.RegionTop);
    m_middle->setChecked(item.RegionMiddle);
    m_bottom->setChecked(item.RegionBottom);
    m_swarm->setChecked(item.Swarm);
    m_pair->setChecked(item.Pair);
    m_single->setChecked(item.Single);
    m_grid->ShowRow(0, item.pHMin, item.pHMax);
    m_grid->ShowRow(1, item.TempMin, item.TempMax);
    m_grid->ShowRow(2, item.GHMin, item.GHMax);
    m_picture->ShowFile(m_group == TSpeciesGroup::Fish ? PictureFile(item)
                                                       : PictureFile(TinvertDBitem{item}));
}

std::optional<TFishDBitem> TAnimalDetails::Applied() const {
    TFishDBitem item = m_item;
    const TSettings &settings = AppSettings();
    if (m_categoryBox && m_categoryBox->currentIndex() != m_shownCategory)
        item.Category = QString::number(m_categoryBox->currentIndex());
    item.LatName = m_shown.kept(m_latName, item.LatName);
    item.ComName = m_shown.kept(m_comName, item.ComName);
    item.Synonym = m_shown.kept(m_synonym, item.Synonym);
    item.LatFam = m_shown.kept(m_latFam, item.LatFam);
    item.ComFam = m_shown.kept(m_comFam, item.ComFam);
    item.LatSubFam = m_shown.kept(m_latSubFam, item.LatSubFam);
    item.ComSubFam = m_shown.kept(m_comSubFam, item.ComSubFam);
    QString *texts[] = {&item.Origin, &item.Social, &item.Sex,     &item.Keep,
                        &item.Food,   &item.Breed,  &item.Comments};
    for (int i = 0; i < m_texts.size(); ++i)
        *texts[i] = m_shown.kept(m_texts[i], *texts[i]);
    // An edited length is taken as the whole number shown.
    if (m_shown.edited(m_minTankLength))
        item.MinTankLength = float(LengthFromDisplay(settings, m_minTankLength->Number()));
    if (m_shown.edited(m_length))
        item.Length = float(LengthFromDisplay(settings, m_length->Number()));
    if (m_shown.edited(m_diffLevel))
        item.DiffLevel = float(m_diffLevel->Number());
    item.RegionTop = m_top->isChecked();
    item.RegionMiddle = m_middle->isChecked();
    item.RegionBottom = m_bottom->isChecked();
    item.Swarm = m_swarm->isChecked();
    item.Pair = m_pair->isChecked();
    item.Single = m_single->isChecked();
    float *cells[3][2] = {
        {&item.pHMin, &item.pHMax}, {&item.TempMin, &item.TempMax}, {&item.GHMin, &item.GHMax}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) {
            const auto value = m_grid->StoredValue(r, c, *cells[r][c]);
            if (!value)
                return std::nullopt;
            *cells[r][c] = float(*value);
        }
    return item;
}

} // namespace korvane::ui
