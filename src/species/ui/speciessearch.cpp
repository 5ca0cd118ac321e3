/*
 * Provides the two species search dialogs that work on a browser's record list. TDbSearchDialog
 * lays out the frames and the footer. TFDB_Searchform (fish or invertebrate database) and
 * TPDB_Searchform (plants) fill them through buildTextGroup, addCheckGroups and
 * buildParameterFoot, and then call loadState. A search button reads the controls into a query and
 * runs it against the database. It hands the matching positions to finish, which refills the
 * browser's list and accepts. On every close, done writes the search text, field boxes and
 * subclass state under the dialog's ini section, so the next dialog opens as the last one ended.
 */
#include "species/ui/speciessearch.h"

#include "app/session.h"
#include "app/ui/numedit.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "species/ui/dbvaluegrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// Given as both functions of every grid row, so the grid's values pass through unchanged.
double identity(double value) {
    return value;
}

QList<TDbValueGrid::Row> typedRows(const QStringList &names) {
    QList<TDbValueGrid::Row> rows;
    for (const QString &name : names)
        rows.push_back({name, identity, identity});
    return rows;
}

// Uses the fallback when the key is not stored yet.
QCheckBox *storedBox(QSettings &ini, const QString &key, QCheckBox *box, bool fallback) {
    box->setChecked(ini.value(key, fallback).toBool());
    return box;
}

} // namespace

// Creates only the frames. The text group's layout comes later in buildTextGroup, while the
// parameter group's layout exists now so subclasses can add to it before buildParameterFoot puts
// the grid at its bottom.
TDbSearchDialog::TDbSearchDialog(QTreeWidget &list, const QString &section, QWidget *parent)
    : QDialog(parent), m_list(list), m_section(section) {
    auto *layout = new QVBoxLayout(this);
    m_textGroup = new QGroupBox(tr("Volltextsuche"), this);
    m_parameterGroup = new QGroupBox(tr("Parametersuche"), this);
    m_parameterLayout = new QVBoxLayout(m_parameterGroup);
    auto *groups = new QHBoxLayout;
    groups->addWidget(m_textGroup, 1);
    groups->addWidget(m_parameterGroup, 1);
    layout->addLayout(groups);

    auto *foot = new QHBoxLayout;
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    m_help = new QPushButton(tr("&Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::SpeciesSearch);
    m_help->setAutoDefault(false);
    foot->addStretch(1);
    foot->addWidget(m_cancel);
    foot->addWidget(m_help);
    layout->addLayout(foot);
    // Cancel takes Enter until focus enters one of the groups.
    m_cancel->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The application signals every focus change, in any window. followFocus ignores changes while
    // this dialog is hidden and changes outside its groups.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { followFocus(now); });
}

void TDbSearchDialog::buildTextGroup(const QStringList &fieldCaptions) {
    auto *layout = new QVBoxLayout(m_textGroup);
    auto *textRow = new QHBoxLayout;
    m_text = new QLineEdit(m_textGroup);
    textRow->addWidget(new QLabel(tr("Suche nach"), m_textGroup));
    textRow->addWidget(m_text, 1);
    layout->addLayout(textRow);
    auto *fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    // Half the captions, rounded up, fill each column, top to bottom. With 12 captions there are 6
    // rows, so caption 7 (i = 6) lands in row 0 of column 1. With 9 captions there are 5 rows, and
    // the second column holds 4 boxes.
    const int rows = int((fieldCaptions.size() + 1) / 2);
    for (int i = 0; i < fieldCaptions.size(); ++i) {
        auto *box = new QCheckBox(fieldCaptions[i], m_textGroup);
        // Every field starts checked; loadState then sets the stored value, which is also true
        // when nothing is stored.
        box->setChecked(true);
        fields->addWidget(box, i % rows, i / rows);
        m_fields << box;
    }
    layout->addLayout(fields);
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    m_textSearch = new QPushButton(tr("&Suchen"), m_textGroup);
    m_allFields = new QPushButton(tr("&Alle Felder"), m_textGroup);
    m_noFields = new QPushButton(tr("&Keine Felder"), m_textGroup);
    for (QPushButton *b : {m_textSearch, m_allFields, m_noFields}) {
        // Without auto-default, only followFocus decides which button Enter presses.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(m_allFields, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : m_fields)
            box->setChecked(true);
    });
    connect(m_noFields, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : m_fields)
            box->setChecked(false);
    });
    connect(m_textSearch, &QPushButton::clicked, this, [this] { runTextSearch(); });
}

void TDbSearchDialog::addCheckGroups(std::initializer_list<CheckGroup> groups,
                                     QList<QCheckBox *> &boxes) {
    auto *row = new QHBoxLayout;
    // The groups sit side by side. Their boxes are appended group by group, so the fish flags get
    // indices 0-2 for WR and 3-5 for Haltung, the indices runParameterSearch reads.
    for (const auto &[title, names] : groups) {
        auto *group = new QGroupBox(title, parameterGroup());
        auto *column = new QVBoxLayout(group);
        column->setSpacing(0);
        for (const QString &name : names) {
            auto *box = new QCheckBox(name, group);
            column->addWidget(box);
            boxes << box;
        }
        row->addWidget(group);
    }
    parameterLayout()->addLayout(row);
}

void TDbSearchDialog::buildParameterFoot(const QStringList &gridRows, const QStringList &defaults) {
    // Each grid row starts at "0" in its first cell and at its default in the second: pH runs from
    // 0 to 14. A missing default leaves the cell empty.
    m_grid = new TDbValueGrid(typedRows(gridRows), true, m_parameterGroup);
    for (int r = 0; r < gridRows.size(); ++r) {
        m_grid->item(r, 0)->setText(QStringLiteral("0"));
        m_grid->item(r, 1)->setText(defaults.value(r));
    }
    // The grid is fixed at its natural height, so the stretch below it takes the spare space.
    m_grid->setFixedHeight(m_grid->sizeHint().height());
    m_parameterLayout->addWidget(m_grid);
    m_parameterLayout->addStretch(1);
    auto *row = new QHBoxLayout;
    m_parameterSearch = new QPushButton(tr("S&uchen"), m_parameterGroup);
    m_parameterSearch->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(m_parameterSearch);
    m_parameterLayout->addLayout(row);
    connect(m_parameterSearch, &QPushButton::clicked, this, [this] { runParameterSearch(); });
}

template <size_t N> std::array<GridRow, N> TDbSearchDialog::gridRows() const {
    // The grid takes either decimal sign; the search reads the locale's.
    const QString point = locale().decimalPoint();
    const QString other = point == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    // Replaces every occurrence: with ',' as the locale's point, "7.5" becomes "7,5". N must not
    // exceed the grid's rows; the callers use 3 and 5, matching their buildParameterFoot calls.
    auto typed = [&](int r, int c) { return m_grid->item(r, c)->text().replace(other, point); };
    std::array<GridRow, N> rows;
    for (size_t r = 0; r < N; ++r)
        rows[r] = {typed(int(r), 0), typed(int(r), 1)};
    return rows;
}

void TDbSearchDialog::followFocus(QWidget *now) {
    // Focus outside both groups, on Cancel or Help for instance, leaves the default button as it
    // was.
    if (!now || !isVisible())
        return;
    // The group being worked in decides what Enter starts.
    if (m_textGroup->isAncestorOf(now)) {
        m_textSearch->setDefault(true);
    } else if (m_parameterGroup->isAncestorOf(now)) {
        m_parameterSearch->setDefault(true);
    }
}

void TDbSearchDialog::finish(const SearchOutcome &outcome, const NamesAt &names) {
    // The rows are replaced even when nothing matched. The list gets focus only when a row exists,
    // and the dialog is accepted either way.
    FillSpeciesRows(m_list, outcome.rows, names);
    if (m_list.topLevelItemCount() > 0)
        m_list.setFocus();
    accept();
}

// Reads controls built by buildTextGroup and the subclass, so the subclasses call it last in their
// constructors. A missing key gives an empty text and checked fields.
void TDbSearchDialog::loadState() {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    ini.beginGroup(m_section);
    m_text->setText(ini.value(QStringLiteral("SearchText")).toString());
    for (int i = 0; i < m_fields.size(); ++i)
        storedBox(ini, QStringLiteral("Field%1").arg(i), m_fields[i], true);
    restoreState(ini);
}

// Runs for Accept and Cancel alike, so the state is saved on every close. The grid cells are not
// saved, so each dialog starts with the grid defaults.
void TDbSearchDialog::done(int result) {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    ini.beginGroup(m_section);
    ini.setValue(QStringLiteral("SearchText"), m_text->text());
    for (int i = 0; i < m_fields.size(); ++i)
        ini.setValue(QStringLiteral("Field%1").arg(i), m_fields[i]->isChecked());
    saveState(ini);
    QDialog::done(result);
}

// --- fish and invertebrates ---

TFDB_Searchform::TFDB_Searchform(const TFishDB &db, QTreeWidget &list, QWidget *parent)
    : TDbSearchDialog(list, QStringLiteral("FDBSearchform"), parent), m_fish(&db) {
    build();
}

// Uses the same "FDBSearchform" section as the fish constructor, so both databases share one
// stored search.
TFDB_Searchform::TFDB_Searchform(const TInvertDB &db, QTreeWidget &list, QWidget *parent)
    : TDbSearchDialog(list, QStringLiteral("FDBSearchform"), parent), m_invert(&db) {
    build();
}

void TFDB_Searchform::build() {
    setWindowTitle(tr("Suchen"));
    buildTextGroup({tr("Name Latein"), tr("Name Deutsch"), tr("Familie Latein"),
                    tr("Familie Deutsch"), tr("Synonym"), tr("Vorkommen"), tr("Geschlechtsunt."),
                    tr("Futter"), tr("Zucht"), tr("Sozialverhalten"), tr("Haltung"),
                    tr("Besonderheiten")});
    auto *ranges = new QGridLayout;
    // The unit label follows only the two length ranges, not the difficulty level.
    const QString unit = AppSettings().LengthUnitText;
    const QStringList captions = {tr("Minimale Beckenlänge"), tr("Fischlänge"),
                                  tr("Schwierigkeitsgrad")};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QCheckBox(captions[i], parameterGroup());
        auto *from = new TNumEdit(parameterGroup());
        auto *to = new TNumEdit(parameterGroup());
        for (TNumEdit *field : {from, to}) {
            // Only the difficulty level (i = 2) takes whole numbers.
            field->setIsInt(i == 2);
            field->setFixedWidth(70);
            field->setAlignment(Qt::AlignRight);
        }
        // From 0 to 999 until loadState applies the stored range, which has the same defaults.
        from->setNumber(0);
        to->setNumber(999);
        ranges->addWidget(box, i, 0);
        ranges->addWidget(from, i, 1);
        ranges->addWidget(new QLabel(tr("bis"), parameterGroup()), i, 2);
        ranges->addWidget(to, i, 3);
        if (i < 2)
            ranges->addWidget(new QLabel(unit, parameterGroup()), i, 4);
        m_criteria << box;
        m_from << from;
        m_to << to;
    }
    parameterLayout()->addLayout(ranges);
    addCheckGroups({{tr("WR"), {tr("Oben"), tr("Mitte"), tr("Unten")}},
                    {tr("Haltung"), {tr("Schwarm"), tr("Paar"), tr("Einzel")}}},
                   m_flags);
    buildParameterFoot({QStringLiteral("pH"), QStringLiteral("Temp"), QStringLiteral("GH")},
                       {QStringLiteral("14"), QStringLiteral("99"), QStringLiteral("99")});
    loadState();
}

NamesAt TFDB_Searchform::names() const {
    return [this](int p) {
        // Without a fish database, the invertebrate record is read through its TFishDBitem part.
        // The lambda captures this, so it is used only while the dialog lives; finish uses it at
        // once.
        const TFishDBitem &item =
            m_fish ? (*m_fish)[p] : static_cast<const TFishDBitem &>((*m_invert)[p]);
        return std::pair{item.LatName, item.ComName};
    };
}

void TFDB_Searchform::runTextSearch() {
    // textQuery reads at most FishTextFieldCount boxes, and never more than were built.
    const auto query = textQuery<FishTextFieldCount>();
    finish(m_fish ? RunTextSearch(*m_fish, query) : RunTextSearch(*m_invert, query), names());
}

void TFDB_Searchform::runParameterSearch() {
    FishParameterQuery query;
    // Criteria 0, 1 and 2 follow the caption order: minimum tank length, fish length and
    // difficulty level.
    query.minTankLengthChecked = m_criteria[0]->isChecked();
    query.minTankLengthFrom = m_from[0]->Number();
    query.minTankLengthTo = m_to[0]->Number();
    query.lengthChecked = m_criteria[1]->isChecked();
    query.lengthFrom = m_from[1]->Number();
    query.lengthTo = m_to[1]->Number();
    query.diffLevelChecked = m_criteria[2]->isChecked();
    // The difficulty bounds are truncated to int; the fields accept whole numbers only.
    query.diffLevelFrom = int(m_from[2]->Number());
    query.diffLevelTo = int(m_to[2]->Number());
    query.top = m_flags[0]->isChecked();
    query.middle = m_flags[1]->isChecked();
    query.bottom = m_flags[2]->isChecked();
    query.swarm = m_flags[3]->isChecked();
    query.pair = m_flags[4]->isChecked();
    query.single = m_flags[5]->isChecked();
    query.grid = gridRows<3>();
    // The ranges are typed in the display unit shown beside them. The search receives
    // LengthFromDisplay under the current settings as its conversion.
    const LengthConversion fromDisplay = [](double v) {
        return double(LengthFromDisplay(AppSettings(), v));
    };
    // The same locale whose decimal point gridRows switched the typed cells to.
    const QLocale locale = this->locale();
    finish(m_fish ? RunParameterSearch(*m_fish, query, fromDisplay, locale)
                  : RunParameterSearch(*m_invert, query, fromDisplay, locale),
           names());
}

void TFDB_Searchform::restoreState(QSettings &ini) {
    // Keys such as "MinTankLengthChecked", "LengthFrom" and "DiffLevelTo". Their defaults
    // (unchecked, 0 and 999) match build.
    const char *names[] = {"MinTankLength", "Length", "DiffLevel"};
    for (int i = 0; i < 3; ++i) {
        storedBox(ini, QStringLiteral("%1Checked").arg(QLatin1String(names[i])), m_criteria[i],
                  false);
        m_from[i]->setNumber(
            ini.value(QStringLiteral("%1From").arg(QLatin1String(names[i])), 0).toDouble());
        m_to[i]->setNumber(
            ini.value(QStringLiteral("%1To").arg(QLatin1String(names[i])), 999).toDouble());
    }
    // Stored as Flag0 to Flag5, in the order addCheckGroups appended the boxes.
    for (int i = 0; i < m_flags.size(); ++i)
        storedBox(ini, QStringLiteral("Flag%1").arg(i), m_flags[i], false);
}

void TFDB_Searchform::saveState(QSettings &ini) const {
    const char *names[] = {"MinTankLength", "Length", "DiffLevel"};
    for (int i = 0; i < 3; ++i) {
        ini.setValue(QStringLiteral("%1Checked").arg(QLatin1String(names[i])),
                     m_criteria[i]->isChecked());
        ini.setValue(QStringLiteral("%1From").arg(QLatin1String(names[i])), m_from[i]->Number());
        ini.setValue(QStringLiteral("%1To").arg(QLatin1String(names[i])), m_to[i]->Number());
    }
    for (int i = 0; i < m_flags.size(); ++i)
        ini.setValue(QStringLiteral("Flag%1").arg(i), m_flags[i]->isChecked());
}

// --- plants ---

TPDB_Searchform::TPDB_Searchform(const TPlantDB &db, QTreeWidget &list, QWidget *parent)
    : TDbSearchDialog(list, QStringLiteral("PDBSearchform"), parent), m_db(db) {
    setWindowTitle(tr("Pflanzensuche"));
    buildTextGroup({tr("Name Latein"), tr("Name Deutsch"), tr("Dennerle Nr"), tr("Vorkommen"),
                    tr("Merkmale"), tr("Wachstum"), tr("Vermehrung"), tr("Kultur"),
                    tr("Besonderheiten")});
    // Indices 0-2 are the plant kinds and 3-5 the places, the order runParameterSearch reads.
    addCheckGroups(
        {{tr("Pflanzenart"), {tr("Schwimmpflanze"), tr("Solitär"), tr("Gruppenpflanze")}},
         {tr("Standort"), {tr("Hinten"), tr("Mitte"), tr("Vorn")}}},
        m_kindPlace);
    // Five grid rows, which gridRows<5> reads back.
    buildParameterFoot({QStringLiteral("pH"), QStringLiteral("Temp"), QStringLiteral("KH"),
                        QStringLiteral("GH"), QStringLiteral("Licht")},
                       {QStringLiteral("14"), QStringLiteral("99"), QStringLiteral("99"),
                        QStringLiteral("99"), QStringLiteral("99")});
    loadState();
}

NamesAt TPDB_Searchform::names() const {
    return [this](int p) { return std::pair{m_db[p].LatName, m_db[p].ComName}; };
}

void TPDB_Searchform::runTextSearch() {
    finish(RunTextSearch(m_db, textQuery<PlantTextFieldCount>()), names());
}

void TPDB_Searchform::runParameterSearch() {
    PlantParameterQuery query;
    query.swim = m_kindPlace[0]->isChecked();
    query.solitair = m_kindPlace[1]->isChecked();
    query.group = m_kindPlace[2]->isChecked();
    query.back = m_kindPlace[3]->isChecked();
    query.middle = m_kindPlace[4]->isChecked();
    query.front = m_kindPlace[5]->isChecked();
    query.grid = gridRows<5>();
    // The plant search gets no length conversion, only the locale.
    finish(RunParameterSearch(m_db, query, locale()), names());
}

// Only the six kind and place boxes are stored here; every box is unchecked by default.
void TPDB_Searchform::restoreState(QSettings &ini) {
    for (int i = 0; i < m_kindPlace.size(); ++i)
        storedBox(ini, QStringLiteral("KindPlace%1").arg(i), m_kindPlace[i], false);
}

void TPDB_Searchform::saveState(QSettings &ini) const {
    for (int i = 0; i < m_kindPlace.size(); ++i)
        ini.setValue(QStringLiteral("KindPlace%1").arg(i), m_kindPlace[i]->isChecked());
}

} // namespace korvane::ui
