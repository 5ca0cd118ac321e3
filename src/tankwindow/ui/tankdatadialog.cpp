/*
 * Edits a tank's data on six tabs. All fields are filled from a private TTankData that is read
 * from the tank when the dialog is built. Most fields record the text they first showed, and store
 * writes a value back only when that text changed, so untouched values keep their full stored
 * precision. Pictures and appliance lists work directly on that data. takeValues hands the data to
 * the caller. The volume button uses a calculator shared across the process, which
 * setVolumeCalculator installs.
 */
#include "tankwindow/ui/tankdatadialog.h"
#include "help/helpcontexts.h"
#include "tankwindow/ui/controllerdialogs.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "settings/settings.h"
#include "tankwindow/ui/appliancelist.h"
#include "tankwindow/ui/pictureeditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// One calculator is shared by every dialog in the process. It is a function-local static, so it is
// created on first use. While it is empty, the volume button is disabled and calculateVolume does
// nothing.
VolumeCalculator &volumeCalculator() {
    static VolumeCalculator calculator;
    return calculator;
}

// Kinds per target grid.
constexpr int GridColumns = 7;

// Creates a right-aligned number edit; isInt and digits pass straight to TNumEdit, and the name
// becomes its object name.
TNumEdit *numberField(QWidget *parent, const char *name, bool isInt, int digits = 2) {
    auto *edit = new TNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setIsInt(isInt);
    edit->setNumDigits(digits);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// The number in a cell text, nothing when it is none.
std::optional<double> cellNumber(const QString &text) {
    // The text's decimal separator is normalised for the current locale before parsing. A blank
    // cell counts as no number even if the parser accepts it, so checkTargetCell warns about empty
    // cells as well.
    const QLocale locale;
    bool ok = false;
    const double value =
        parseNumber(normaliseDecimalSeparator(text.trimmed(), locale), &ok, locale);
    if (!ok || text.trimmed().isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

// Dialogs built after this call enable their volume button if the calculator is set;
// calculateVolume checks it again on each click.
void setVolumeCalculator(VolumeCalculator calculator) {
    volumeCalculator() = std::move(calculator);
}

// A field counts as edited only when its text differs from the text recorded when it was filled,
// so typing back the same text keeps the stored value.
bool TTankDataDialog::Shown::edited() const {
    return edit->text() != text;
}

TTankDataDialog::TTankDataDialog(const TTank &tank, QWidget *parent)
    : TEditDialog(parent), m_settings(tank.Settings()), m_data(std::make_unique<TTankData>()) {
    setWindowTitle(tr("Aquarium Daten"));
    // Every page reads its initial values from m_data, so it must be filled before the pages below
    // are created.
    m_data->ReadFrom(tank);

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages, 1);
    m_pages->addTab(createGeneralPage(), tr("Allgemeine Daten"));
    m_pictureEditor = new TPictureEditor(m_pages);
    // The picture editor works directly on m_data's image list, so store has nothing to copy for
    // pictures.
    m_pictureEditor->setPictures(&m_data->Imagelist);
    m_pages->addTab(m_pictureEditor, tr("Bilder"));
    m_pages->addTab(createRulesPage(), tr("Terminberechnung"));
    m_pages->addTab(createTargetsPage(), tr("Wasserwerte"));
    m_pages->addTab(createAppliancesPage(), tr("Geräte"));
    m_pages->addTab(createOsmosisPage(), tr("Umkehrosmose"));
    // Switching to the pictures refreshes the panel.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        // On each switch to the pictures tab, the list box is filled again and keeps the current
        // selection.
        if (page == PicturesPage)
            m_pictureEditor->FillImageListBox(m_pictureEditor->currentIndex());
    });

    // Saving runs store. checkAll is given to the button row as well; it stops at the first target
    // cell that is not a number.
    addButtonRow(
        layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [this] { store(); },
        [this] { return checkAll(); });
    setHelpContext(help::Context::TankDataDialog);
    resize(860, 560);
}

TTankDataDialog::~TTankDataDialog() {
    // The panel goes after the pictures it works on.
    m_pictureEditor->setPictures(nullptr);
}

// Hands over the edited data and leaves a fresh, empty TTankData in its place. The picture editor
// is pointed at the new list, because the old list now belongs to the caller. A second call
// returns that empty data.
std::unique_ptr<TTankData> TTankDataDialog::takeValues() {
    auto values = std::make_unique<TTankData>();
    std::swap(values, m_data);
    // The dialog keeps a list to show until it goes.
    m_pictureEditor->setPictures(&m_data->Imagelist);
    return values;
}

QWidget *TTankDataDialog::createGeneralPage() {
    const TTankData &data = *m_data;
    auto *page = new QWidget(this);
    auto *outer = new QVBoxLayout(page);
    auto *form = new QGridLayout;
    outer->addLayout(form);
    int row = 0;
    // Each call adds one grid row. The caption goes in column 0, set as the field's buddy so its
    // mnemonic focuses the field. Column 1 holds the field and an optional unit label. Then row
    // advances.
    const auto addRow = [&](const QString &label, QWidget *field, const QString &unit = {}) {
        auto *caption = new QLabel(label, page);
        caption->setBuddy(field);
        form->addWidget(caption, row, 0);
        auto *cell = new QHBoxLayout;
        cell->addWidget(field);
        if (!unit.isEmpty())
            cell->addWidget(new QLabel(unit, page));
        cell->addStretch(1);
        form->addLayout(cell, row, 1);
        ++row;
    };

    m_name = new QLineEdit(data.Name, page);
    m_name->setObjectName(QStringLiteral("tankName"));
    addRow(tr("Name des Aquariums:"), m_name);
    m_number = numberField(page, "tankNumber", true);
    m_number->setNumber(data.Number);
    addRow(tr("Nummer des Aquariums:"), m_number);
    m_date = new QDateTimeEdit(toDateTime(data.Date), page);
    m_date->setObjectName(QStringLiteral("tankDate"));
    m_date->setDisplayFormat(ShortDateFormat(QLocale()) + QStringLiteral(" HH:mm"));
    m_date->setCalendarPopup(true);
    // store compares against this and writes the date only when the user changed it.
    m_shownDate = m_date->dateTime();
    addRow(tr("Einrichtungsdatum:"), m_date);

    m_width = numberField(page, "tankWidth", false);
    m_height = numberField(page, "tankHeight", false);
    m_depth = numberField(page, "tankDepth", false);
    m_volume = numberField(page, "tankVolume", false);
    // Lengths are converted to the unit chosen in the settings for display. Each field's shown
    // text is recorded, so store converts back only the fields the user edited. A stored width
    // that shows rounded to two digits keeps all its digits if it is left alone.
    const std::array<std::pair<TNumEdit *, long double>, 3> lengths = {
        std::pair{m_width, data.Width}, {m_height, data.Height}, {m_depth, data.Depth}};
    const QString lengthUnit = QStringLiteral("[") + m_settings.LengthUnitText + QLatin1Char(']');
    const QString labels[] = {tr("Breite"), tr("Höhe"), tr("Tiefe")};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        lengths[i].first->setNumber(
            static_cast<double>(LengthToDisplay(m_settings, lengths[i].second)));
        m_shownLengths[i] = {lengths[i].first, lengths[i].first->text()};
        addRow(labels[i], lengths[i].first, lengthUnit);
    }
    // m_volumeLitres keeps the stored volume at full precision. Slot 3 of m_shownLengths holds the
    // volume field, so store can tell whether the user typed over it.
    m_volumeLitres = data.Volume;
    m_volume->setNumber(static_cast<double>(VolumeToDisplay(m_settings, data.Volume)));
    m_shownLengths[3] = {m_volume, m_volume->text()};
    addRow(tr("Inhalt"), m_volume,
           QStringLiteral("[") + m_settings.VolumeUnitText + QLatin1Char(']'));
    m_volumeButton = new QPushButton(tr("Inhalt berechnen"), page);
    m_volumeButton->setObjectName(QStringLiteral("calculateVolume"));
    // Enabled only if a calculator was set when this dialog was built.
    m_volumeButton->setEnabled(static_cast<bool>(volumeCalculator()));
    form->addWidget(m_volumeButton, row++, 1, Qt::AlignLeft);
    connect(m_volumeButton, &QPushButton::clicked, this, &TTankDataDialog::calculateVolume);
    // Number fields as wide as their numbers need, the name wider.
    for (QWidget *field : {static_cast<QWidget *>(m_number), static_cast<QWidget *>(m_width),
                           static_cast<QWidget *>(m_height), static_cast<QWidget *>(m_depth),
                           static_cast<QWidget *>(m_volume)})
        field->setMaximumWidth(160);
    m_name->setMinimumWidth(340);
    m_date->setMinimumWidth(200);
    form->setColumnStretch(1, 1);

    m_useAppSettings =
        new QCheckBox(tr("Dieses Aquarium verwendet die zentralen Haupteinstellungen des "
                         "Programmes"),
                      page);
    m_useAppSettings->setObjectName(QStringLiteral("useAppSettings"));
    m_useAppSettings->setChecked(data.Useappsettings);
    outer->addSpacing(12);
    outer->addWidget(m_useAppSettings);
    AddControllerPanel(*outer, page);
    outer->addStretch(1);
    return page;
}

QWidget *TTankDataDialog::createRulesPage() {
    const TTankData &data = *m_data;
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *interval = new QHBoxLayout;
    m_waterchange = numberField(page, "waterchange", true);
    m_waterchange->setNumber(data.Waterchange);
    m_waterchange->setMaximumWidth(90);
    auto *intervalLabel = new QLabel(tr("Wasserwechsel-Intervall [Tage]"), page);
    intervalLabel->setBuddy(m_waterchange);
    interval->addWidget(intervalLabel);
    interval->addWidget(m_waterchange);
    interval->addWidget(
        new QLabel(tr("(Bei 0 werden keine Termine für Wasserwechsel berechnet)"), page));
    interval->addStretch(1);
    layout->addLayout(interval);

    // There are four scheduling rules, each a group of radio buttons whose ids are their
    // positions. The stored schedbase value checks the button with the same id, so a stored value
    // outside the list leaves the group with no button checked.
    const std::array<std::pair<QString, QStringList>, 4> rules = {
        std::pair{tr("Bei Wasserwechsel"),
                  QStringList{tr("Einrichtungsdatum"), tr("Letzter Wasserwechsel")}},
        {tr("Bei Filterreingung"),
         QStringList{tr("Einsatzdatum"), tr("Letzte Reinigung"), tr("Verkettung")}},
        {tr("Bei Pumpenreingung"),
         QStringList{tr("Einsatzdatum"), tr("Letzte Reinigung"), tr("Verkettung")}},
        {tr("Bei sonstigen Verbrauchern"),
         QStringList{tr("Einsatzdatum"), tr("Letzte Reinigung")}}};
    const std::array<std::int32_t, 4> chosen = {data.WC_schedbase, data.Filter_schedbase,
                                                data.Pump_schedbase, data.AddApp_schedbase};
    auto *groups = new QGridLayout;
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        auto *box = new QGroupBox(rules[rule].first, page);
        auto *boxLayout = new QVBoxLayout(box);
        m_rules[rule] = new QButtonGroup(box);
        for (int entry = 0; entry < rules[rule].second.size(); ++entry) {
            auto *button = new QRadioButton(rules[rule].second.at(entry), box);
            m_rules[rule]->addButton(button, entry);
            boxLayout->addWidget(button);
            button->setChecked(entry == chosen[rule]);
        }
        boxLayout->addStretch(1);
        // Two boxes per row: rules 0 and 1 on the first row, rules 2 and 3 on the second.
        groups->addWidget(box, int(rule) / 2, int(rule) % 2);
    }
    layout->addLayout(groups);
    m_calcSchedules = new QCheckBox(tr("Automatisch Termine für dieses Aquarium berechnen"), page);
    m_calcSchedules->setObjectName(QStringLiteral("calcSchedules"));
    m_calcSchedules->setChecked(data.Calcschedules);
    layout->addWidget(m_calcSchedules);
    layout->addStretch(1);
    return page;
}

// Builds a grid with two rows, Min and Max, and one column for each of the seven kinds from
// firstKind on. For example, firstKind 7 gives columns Fe through CO2. Only kinds 1, 2 and 3 get a
// unit from the settings in their headers, for temperature, KH and GH.
QTableWidget *TTankDataDialog::createTargetGrid(int firstKind, QWidget *parent) {
    static const char *const captions[TankTargetKindCount] = {
        QT_TR_NOOP("pH"),       QT_TR_NOOP("Temp"),   QT_TR_NOOP("KH"),         QT_TR_NOOP("GH"),
        QT_TR_NOOP("Leitwert"), QT_TR_NOOP("Dichte"), QT_TR_NOOP("Sauerstoff"), QT_TR_NOOP("Fe"),
        QT_TR_NOOP("NO2"),      QT_TR_NOOP("NO3"),    QT_TR_NOOP("PO4"),        QT_TR_NOOP("NH4"),
        QT_TR_NOOP("CU"),       QT_TR_NOOP("CO2")};
    auto *grid = new QTableWidget(2, GridColumns, parent);
    grid->setVerticalHeaderLabels({tr("Min"), tr("Max")});
    QStringList headers;
    for (int column = 0; column < GridColumns; ++column) {
        const int kind = firstKind + column;
        QString header = tr(captions[kind]);
        const QString unit = kind == 1   ? m_settings.TempUnitText
                             : kind == 2 ? m_settings.KHUnitText
                             : kind == 3 ? m_settings.GHUnitText
                                         : QString();
        if (!unit.isEmpty())
            header += QStringLiteral(" [") + unit + QLatin1Char(']');
        headers << header;
    }
    grid->setHorizontalHeaderLabels(headers);
    grid->setItemDelegate(new TNumberCellDelegate(grid));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every cell gets an item up front, so showTargets, store and checkAll can call item(row,
    // column) directly.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, cell);
        }
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll bars are off, so the height is fixed to fit the header, exactly two rows and the
    // frame.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() +
                         2 * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
    return grid;
}

QWidget *TTankDataDialog::createTargetsPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    for (int grid = 0; grid < 2; ++grid) {
        // Kind k lives in grid k / GridColumns at column k % GridColumns. For example, kind 9
        // (NO3) is in grid 1, column 2.
        m_grids[std::size_t(grid)] = createTargetGrid(grid * GridColumns, page);
        m_grids[std::size_t(grid)]->setObjectName(grid == 0 ? QStringLiteral("targetGrid1")
                                                            : QStringLiteral("targetGrid2"));
        layout->addWidget(m_grids[std::size_t(grid)]);
        connect(m_grids[std::size_t(grid)], &QTableWidget::itemChanged, this,
                [this, grid](QTableWidgetItem *item) {
                    // Fills done by the code set m_filling, so only the user's edits trigger the
                    // per-cell check and its warning.
                    if (!m_filling)
                        checkTargetCell(grid, item->row(), item->column());
                });
    }
    // Must run after both grids exist, because it writes into both.
    showTargets();
    auto *buttons = new QHBoxLayout;
    m_fromSettings = new QPushButton(tr("&Werte aus den Einstellungen entnehmen"), page);
    connect(m_fromSettings, &QPushButton::clicked, this, &TTankDataDialog::takeTargetsFromSettings);
    buttons->addWidget(m_fromSettings);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

// Converts each stored range for display and formats it with numberText, passing 3. It writes the
// text into the matching cell and records the same text in m_shownTargets at index kind * 2 + row.
// For example, kind 4's Max is at index 9.
void TTankDataDialog::showTargets() {
    const QLocale locale;
    m_filling = true;
    for (int kind = 0; kind < TankTargetKindCount; ++kind) {
        const TRangeItem &range = m_data->WaterValues[std::size_t(kind)];
        QTableWidget *grid = m_grids[std::size_t(kind / GridColumns)];
        const long double values[2] = {range.Min, range.Max};
        for (int row = 0; row < 2; ++row) {
            const QString text = numberText(
                static_cast<double>(TargetToDisplay(m_settings, kind, values[row])), 3, locale);
            m_shownTargets[std::size_t(kind * 2 + row)] = text;
            grid->item(row, kind % GridColumns)->setText(text);
        }
    }
    m_filling = false;
}

// Asks first, with Yes as the default answer. Kinds for which the settings give no range keep
// their cells. m_shownTargets is not updated, so new texts count as edits and store writes them
// back.
void TTankDataDialog::takeTargetsFromSettings() {
    if (userDialogs().ask(tr("Sollen die Einstellungen mit den Maximal- und Minimalwerten der "
                             "Programmeinstellungen überschrieben werden?"),
                          UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    const QLocale locale;
    const auto ranges = SettingsTargetRanges(m_settings);
    m_filling = true;
    for (int kind = 0; kind < TankTargetKindCount; ++kind) {
        const auto &range = ranges[std::size_t(kind)];
        if (!range)
            continue;
        QTableWidget *grid = m_grids[std::size_t(kind / GridColumns)];
        grid->item(0, kind % GridColumns)
            ->setText(numberText(static_cast<double>(range->Min), 3, locale));
        grid->item(1, kind % GridColumns)
            ->setText(numberText(static_cast<double>(range->Max), 3, locale));
    }
    m_filling = false;
}

// Returns true for a missing cell or one that holds a number. Otherwise it warns, switches to the
// water values tab, and selects and focuses the bad cell so the user can correct it.
bool TTankDataDialog::checkTargetCell(int grid, int row, int column) {
    QTableWidget *table = m_grids.at(std::size_t(grid));
    QTableWidgetItem *cell = table->item(row, column);
    if (!cell || cellNumber(cell->text()))
        return true;
    userDialogs().warn(
        tr("%1 ist keine Zahl, bitte korrigieren Sie die eingabe").arg(cell->text()));
    m_pages->setCurrentIndex(TargetsPage);
    table->setCurrentCell(row, column);
    table->setFocus();
    return false;
}

QWidget *TTankDataDialog::createAppliancesPage() {
    m_appliancePages = new QTabWidget(this);
    const std::pair<ApplianceGroup, QString> groups[] = {
        {ApplianceGroup::Filters, tr("Filter")},
        {ApplianceGroup::Lights, tr("Beleuchtung")},
        {ApplianceGroup::Pumps, tr("Pumpen")},
        {ApplianceGroup::Heaters, tr("Heizung")},
        {ApplianceGroup::Others, tr("Andere elektr. Verbraucher")}};
    for (const auto &[group, caption] : groups) {
        auto *list =
            new TApplianceList(group, AppliancesOf(*m_data, group), m_settings, m_appliancePages);
        // m_applianceLists is indexed by the group's enum value, not by its tab position.
        m_applianceLists[std::size_t(group)] = list;
        m_appliancePages->addTab(list, caption);
    }
    return m_appliancePages;
}

QWidget *TTankDataDialog::createOsmosisPage() {
    const TTankData &data = *m_data;
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_roAvailable = new QCheckBox(tr("Dieses Aquarum verwendet eine Umkehr-Osmose-Anlage"), page);
    m_roAvailable->setObjectName(QStringLiteral("osmosisAvailable"));
    m_roAvailable->setChecked(data.ROAvailable);
    layout->addWidget(m_roAvailable);
    auto *form = new QGridLayout;
    // The ratio is shown as stored, while the hourly amount is converted to the volume unit. Both
    // texts are recorded, so store writes only the fields the user changed.
    m_roValue = numberField(page, "osmosisRatio", false);
    m_roValue->setNumber(data.ROValue);
    m_shownRatio = m_roValue->text();
    m_roAmount = numberField(page, "osmosisAmount", false);
    m_roAmount->setNumber(static_cast<double>(VolumeToDisplay(m_settings, data.ROAmount)));
    m_shownAmount = m_roAmount->text();
    form->addWidget(new QLabel(tr("Permeat-Abwasser-Verhältnis"), page), 0, 0);
    form->addWidget(new QLabel(QStringLiteral("1 :"), page), 0, 1);
    form->addWidget(m_roValue, 0, 2);
    form->addWidget(new QLabel(tr("Abgabe pro Stunde"), page), 1, 0);
    form->addWidget(m_roAmount, 1, 2);
    form->addWidget(new QLabel(m_settings.VolumeUnitText, page), 1, 3);
    form->setColumnMinimumWidth(2, 120);
    form->setColumnStretch(4, 1);
    layout->addLayout(form);
    m_roUsage = new QCheckBox(tr("Wasserverbrauch dieser Anlage berechnen"), page);
    m_roUsage->setObjectName(QStringLiteral("osmosisUsage"));
    m_roUsage->setChecked(data.ROCalcWaterUsage);
    layout->addWidget(m_roUsage);
    layout->addStretch(1);
    connect(m_roAvailable, &QCheckBox::toggled, this, &TTankDataDialog::updateOsmosisControls);
    // Sets the three controls for the stored state; the connection above keeps them in step
    // afterwards.
    updateOsmosisControls();
    return page;
}

void TTankDataDialog::updateOsmosisControls() {
    const bool on = m_roAvailable->isChecked();
    m_roValue->setEnabled(on);
    m_roAmount->setEnabled(on);
    m_roUsage->setEnabled(on);
}

void TTankDataDialog::calculateVolume() {
    if (!volumeCalculator())
        return;
    // The calculator gets this dialog as its argument. A result of nullopt leaves the field and
    // the stored volume unchanged.
    const std::optional<long double> litres = volumeCalculator()(this);
    if (!litres)
        return;
    m_volumeLitres = *litres;
    m_volume->setNumber(static_cast<double>(VolumeToDisplay(m_settings, *litres)));
    // The tool's value is kept exactly unless the field is edited afterwards.
    m_shownLengths[3].text = m_volume->text();
}

// Checks all 28 target cells in order of grid, row and column. It stops at the first bad cell,
// whose warning has already been shown by then.
bool TTankDataDialog::checkAll() {
    for (int grid = 0; grid < 2; ++grid)
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < GridColumns; ++column)
                if (!checkTargetCell(grid, row, column))
                    return false;
    return true;
}

// Writes the widgets back into m_data, which takeValues hands out later. The check boxes, name,
// number and interval are always written. Rules are written only when a button is checked. Date,
// lengths, volume, osmosis values and targets are written only when their text changed.
void TTankDataDialog::store() {
    TTankData &data = *m_data;
    data.Useappsettings = m_useAppSettings->isChecked();
    data.Calcschedules = m_calcSchedules->isChecked();
    if (m_date->dateTime() != m_shownDate)
        data.Date = toDayNumber(m_date->dateTime());
    data.Name = m_name->text();
    data.Number = static_cast<std::int32_t>(roundHalfEvenToInt(m_number->Number()));
    // Fields left as shown keep the stored value with all its digits.
    long double *lengths[] = {&data.Width, &data.Height, &data.Depth};
    for (std::size_t i = 0; i < 3; ++i)
        if (m_shownLengths[i].edited())
            *lengths[i] = LengthFromDisplay(m_settings, m_shownLengths[i].edit->Number());
    // An untouched volume field writes m_volumeLitres, which is either the stored volume or the
    // calculator's exact result.
    data.Volume = m_shownLengths[3].edited() ? VolumeFromDisplay(m_settings, m_volume->Number())
                                             : m_volumeLitres;
    data.Waterchange = static_cast<std::int32_t>(roundHalfEvenToInt(m_waterchange->Number()));
    std::int32_t *rules[] = {&data.WC_schedbase, &data.Filter_schedbase, &data.Pump_schedbase,
                             &data.AddApp_schedbase};
    // A group with no checked button has id -1 and keeps the stored rule.
    for (std::size_t rule = 0; rule < m_rules.size(); ++rule)
        if (m_rules[rule]->checkedId() >= 0)
            *rules[rule] = m_rules[rule]->checkedId();
    data.ROAvailable = m_roAvailable->isChecked();
    data.ROCalcWaterUsage = m_roUsage->isChecked();
    if (m_roValue->text() != m_shownRatio)
        data.ROValue = m_roValue->Number();
    if (m_roAmount->text() != m_shownAmount)
        data.ROAmount = static_cast<double>(VolumeFromDisplay(m_settings, m_roAmount->Number()));
    for (int kind = 0; kind < TankTargetKindCount; ++kind) {
        TRangeItem &range = data.WaterValues[std::size_t(kind)];
        long double *values[2] = {&range.Min, &range.Max};
        QTableWidget *grid = m_grids[std::size_t(kind / GridColumns)];
        for (int row = 0; row < 2; ++row) {
            const QString text = grid->item(row, kind % GridColumns)->text();
            // Unchanged text keeps the stored value. Changed text that is not a number leaves the
            // value as it was.
            if (text == m_shownTargets[std::size_t(kind * 2 + row)])
                continue;
            if (const auto shown = cellNumber(text))
                *values[row] = TargetFromDisplay(m_settings, kind, *shown);
        }
    }
    // The pictures and the appliance lists were edited in place.
}

} // namespace korvane::ui
