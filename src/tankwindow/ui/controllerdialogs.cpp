/*
 * Provides the screens for an external controller: a settings dialog of ten tabbed pages, a panel
 * with the device ID and buttons that open that dialog, and the import of measurements from a
 * controller export file. The settings pages are built from preset values and hold those values in
 * their widgets only. The import path is ImportControllerMeasurements: a file chooser, then
 * ReadControllerExport, then TControllerImportDialog for ticking readings. Finally it adds one
 * undoable event per ticked reading to the tank form.
 */
#include "tankwindow/ui/controllerdialogs.h"

#include "app/ui/filedialogs.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "operations/eventoperations.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QUndoStack>

namespace korvane::ui {

namespace {

// The range is set before the value because QSpinBox clamps a value to its current range, whose
// default maximum is 99; in the other order, 1440 would become 99.
QSpinBox *whole(int value, int maximum, QWidget *parent) {
    auto *box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setValue(value);
    return box;
}

// Decimals come first because QDoubleSpinBox rounds its range and value to its decimals. The value
// is then clamped to 0..maximum, and suffix is shown behind the number.
QDoubleSpinBox *decimal(double value, double maximum, int decimals, const QString &suffix,
                        QWidget *parent) {
    auto *box = new QDoubleSpinBox(parent);
    box->setDecimals(decimals);
    box->setRange(0, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

// A field with its unit behind it.
QWidget *withUnit(QWidget *field, const QString &unit, QWidget *parent) {
    auto *cell = new QWidget(parent);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field);
    layout->addWidget(new QLabel(unit, cell));
    layout->addStretch(1);
    return cell;
}

} // namespace

TControllerSettingsDialog::TControllerSettingsDialog(const QString &controllerId, QWidget *parent)
    : QDialog(parent) {
    // The title carries the ID passed in, which the panel takes from its ID field.
    setWindowTitle(tr("Aquacontrol Einstellung") + QStringLiteral(" - ID=") + controllerId);
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("PROFILINE"), this);
    QFont big = header->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    header->setFont(big);
    header->setAutoFillBackground(true);
    header->setMargin(6);
    layout->addWidget(header);
    m_pages = new QTabWidget(this);
    // With ten tabs the tab bar can outgrow the 620-pixel start width; scroll buttons keep every
    // tab reachable.
    m_pages->setUsesScrollButtons(true);
    m_pages->addTab(transferPage(), tr("Messwertübertragung"));
    m_pages->addTab(temperaturePage(), tr("Temperatur"));
    m_pages->addTab(switchPage(), tr("Zeitschaltmodul"));
    m_pages->addTab(clockPage(), tr("DCF-Uhr"));
    m_pages->addTab(sensorPage(), tr("Sensorik-Modul"));
    m_pages->addTab(sunPage(), tr("Sonnenauf- / untergang"));
    m_pages->addTab(pumpPage(), tr("Pumpen-Modul"));
    m_pages->addTab(alarmPage(), tr("Alarm"));
    m_pages->addTab(childLockPage(), tr("Kindersicherung"));
    m_pages->addTab(energyPage(), tr("Energiezähler"));
    layout->addWidget(m_pages, 1);

    auto *buttons = new QHBoxLayout;
    auto *help = new QPushButton(tr("&Hilfe"), this);
    // The controller settings are reached from the tank data.
    ConnectHelpButton(help, help::Context::TankDataDialog);
    m_save = new QPushButton(tr("&Speichern"), this);
    auto *cancel = new QPushButton(tr("&Abbrechen"), this);
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Save only accepts the dialog; the caller decides what follows an accepted result.
    connect(m_save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 440);
}

// Unlike the other pages, this one keeps its two lists as members, because the lambda below and
// the kind-slot mapping need them after the page is built.
QWidget *TControllerSettingsDialog::transferPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *interval = new QFormLayout;
    // A storage interval of 1440 minutes, adjustable up to 99999.
    interval->addRow(tr("Speicherintervall:"),
                     withUnit(whole(1440, 99999, page), tr("Minuten"), page));
    layout->addLayout(interval);
    // onOpen and manual share one group box as parent, so only one of them can be checked; manual
    // starts checked.
    auto *when = new QGroupBox(tr("Übertragen der gesammelten Messwerte "), page);
    auto *whenLayout = new QVBoxLayout(when);
    auto *onOpen = new QRadioButton(tr("Bei jedem Öffnen der Aquariumdatei"), when);
    auto *manual = new QRadioButton(tr("Manuell"), when);
    manual->setChecked(true);
    whenLayout->addWidget(onOpen);
    whenLayout->addWidget(manual);
    layout->addWidget(when);

    auto *mapping = new QGroupBox(tr("Zuordnung Aquacontrol-Messwerte zu Messwerteintrag"), page);
    auto *grid = new QGridLayout(mapping);
    m_controllerValues = new QListWidget(mapping);
    m_controllerValues->addItems({QStringLiteral("Temp"), QStringLiteral("pH1"),
                                  QStringLiteral("pH2"), QStringLiteral("Leitwert"),
                                  QStringLiteral("Redox")});
    m_kinds = new QListWidget(mapping);
    const TSettings &settings = AppSettings();
    // Only slots with a caption appear in m_kinds, so list rows and slot numbers can differ;
    // m_kindSlots records the slot of each row, index for index.
    for (int slot = 0; slot < MeasurementSlotCount; ++slot) {
        const QString &caption = settings.MSettings[static_cast<std::size_t>(slot)].Caption;
        if (caption.isEmpty())
            continue;
        m_kinds->addItem(caption);
        m_kindSlots.append(slot);
    }
    grid->addWidget(m_controllerValues, 1, 0);
    // The caption sits above the kinds list in column 1; column 0 of row 0 stays empty.
    grid->addWidget(new QLabel(tr("Zuordnen zu:"), mapping), 0, 1);
    grid->addWidget(m_kinds, 1, 1);
    layout->addWidget(mapping, 1);
    // Each controller value shows the row of its usual measurement.
    connect(m_controllerValues, &QListWidget::currentRowChanged, this, [this](int row) {
        // These numbers are rows of m_kinds, not slot numbers. A default past the end of the list
        // leaves the current kind unchanged.
        static constexpr int defaults[] = {1, 0, 0, 4, 13};
        if (row >= 0 && row < 5 && defaults[row] < m_kinds->count())
            m_kinds->setCurrentRow(defaults[row]);
    });
    return page;
}

QWidget *TControllerSettingsDialog::temperaturePage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    const QString degrees = QStringLiteral(" °C");
    // Temperatures here are fixed to °C with one decimal, whatever temperature unit the settings
    // use.
    form->addRow(tr("Soll-Temperatur Tag"), decimal(25.0, 40, 1, degrees, page));
    form->addRow(tr("Soll-Temperatur Nacht"), decimal(24.5, 40, 1, degrees, page));
    form->addRow(tr("Hysterese"), decimal(0.1, 5, 1, degrees, page));
    form->addRow(new QCheckBox(tr("Kühlaggregat verwenden bei Übertemperatur-Alarm"), page));
    return page;
}

QWidget *TControllerSettingsDialog::switchPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *outputs = new QTabWidget(page);
    // Each output S1–S4 gets its own tab with the same pair, weekday and on/off time fields.
    for (const char *name : {"S1", "S2", "S3", "S4"}) {
        auto *output = new QWidget(outputs);
        auto *form = new QFormLayout(output);
        // whole allows 0, so the minimum is raised afterwards to give 1 to 8; the start value 1
        // already lies in that range.
        auto *pair = whole(1, 8, output);
        pair->setMinimum(1);
        form->addRow(tr("Schaltpaar"), pair);
        auto *days = new QWidget(output);
        auto *dayLayout = new QHBoxLayout(days);
        dayLayout->setContentsMargins(0, 0, 0, 0);
        // Every weekday starts ticked.
        for (const QString &day : {tr("Montag"), tr("Dienstag"), tr("Mittwoch"), tr("Donnerstag"),
                                   tr("Freitag"), tr("Samstag"), tr("Sonntag")}) {
            auto *box = new QCheckBox(day, days);
            box->setChecked(true);
            dayLayout->addWidget(box);
        }
        form->addRow(tr("Wochentage"), days);
        form->addRow(tr("Einschaltzeit"), new QTimeEdit(output));
        form->addRow(tr("Ausschaltzeit"), new QTimeEdit(output));
        outputs->addTab(output, QString::fromLatin1(name));
    }
    layout->addWidget(outputs);
    auto *filter = new QGroupBox(tr("Filter"), page);
    auto *filterForm = new QFormLayout(filter);
    // The filter restart time ranges from 0 to 999 minutes and starts at 15.
    filterForm->addRow(tr("Wiedereinschaltzeit:"),
                       withUnit(whole(15, 999, filter), tr("Minuten"), filter));
    auto *together = new QWidget(filter);
    auto *togetherLayout = new QHBoxLayout(together);
    togetherLayout->setContentsMargins(0, 0, 0, 0);
    togetherLayout->addWidget(new QCheckBox(tr("Luft 1"), together));
    togetherLayout->addWidget(new QCheckBox(tr("Luft 2"), together));
    togetherLayout->addStretch(1);
    filterForm->addRow(tr("Zusammen schalten mit"), together);
    layout->addWidget(filter);
    layout->addStretch(1);
    return page;
}

QWidget *TControllerSettingsDialog::clockPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QCheckBox(tr("DCF-Uhr verwenden"), page));
    auto *sync = new QPushButton(tr("Aquacontrol-Zeit mit Systemzeit abgleichen"), page);
    sync->setEnabled(false); // needs the device
    layout->addWidget(sync, 0, Qt::AlignLeft);
    layout->addStretch(1);
    return page;
}

QWidget *TControllerSettingsDialog::sensorPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *control = new QGroupBox(tr("pH-Regelung"), page);
    auto *form = new QFormLayout(control);
    // The pH target starts at 6.8 and may range from 0 to 14, with no suffix.
    form->addRow(tr("pH-Sollwert"), decimal(6.8, 14, 1, {}, control));
    form->addRow(tr("Hysterese"), decimal(0.1, 5, 1, {}, control));
    form->addRow(new QCheckBox(tr("pH-Regelung EIN"), control));
    form->addRow(new QLabel(tr("(Schaltprogramm für LUFT 2 wird damit deaktiviert)"), control));
    layout->addWidget(control);
    auto *values = new QGroupBox(tr("Messwerte"), page);
    auto *valueForm = new QFormLayout(values);
    for (const QString &caption : {tr("Aktueller pH-Wert"), tr("Aktueller Temperaturwert"),
                                   tr("Aktueller Leitwert"), tr("Aktueller RedOx-Wert")}) {
        auto *field = new QLineEdit(values);
        field->setReadOnly(true); // filled by the device once it is connected
        valueForm->addRow(caption, field);
    }
    layout->addWidget(values);
    layout->addStretch(1);
    return page;
}

QWidget *TControllerSettingsDialog::sunPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    // Both transitions start at 30 minutes, and the range allows the 0 that the label below
    // describes.
    form->addRow(tr("Zeitdauer für Sonnenaufgang: "),
                 withUnit(whole(30, 999, page), tr("Minuten"), page));
    form->addRow(tr("Zeitdauer für Sonnenuntergang: "),
                 withUnit(whole(30, 999, page), tr("Minuten"), page));
    form->addRow(new QLabel(tr("(0 schaltet die Funktion ab)"), page));
    return page;
}

QWidget *TControllerSettingsDialog::pumpPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    form->addRow(tr("Zeitdauer für Intervallfunktion: "),
                 withUnit(whole(1, 999, page), tr("Minuten"), page));
    return page;
}

QWidget *TControllerSettingsDialog::alarmPage() {
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *temperature = new QGroupBox(tr("Temperaturalarm"), page);
    auto *form = new QFormLayout(temperature);
    form->addRow(new QCheckBox(tr("Temperaturalarm ein"), temperature));
    // Zero decimals make the alarm window whole degrees from 0 to 10.
    form->addRow(tr("Alarmfenster: "), decimal(2, 10, 0, QStringLiteral(" °C"), temperature));
    layout->addWidget(temperature);
    auto *water = new QGroupBox(tr("Wasseralarm"), page);
    auto *waterLayout = new QVBoxLayout(water);
    waterLayout->addWidget(new QCheckBox(tr("Wasseralarm ein"), water));
    layout->addWidget(water);
    layout->addStretch(1);
    return page;
}

QWidget *TControllerSettingsDialog::childLockPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    auto *pin = new QLineEdit(page);
    // In a Qt input mask each 9 demands a digit, so the field accepts exactly four digits.
    pin->setInputMask(QStringLiteral("9999"));
    pin->setMaximumWidth(80);
    form->addRow(tr("Pincode"), pin);
    return page;
}

QWidget *TControllerSettingsDialog::energyPage() {
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    m_energy = new QLabel(QStringLiteral("-"), page); // known once a device is connected
    form->addRow(tr("Stromverbrauch bisher"), m_energy);
    m_resetEnergy = new QPushButton(tr("Wert zurücksetzen"), page);
    form->addRow(m_resetEnergy);
    // Resetting changes only the label text; no value is kept elsewhere.
    connect(m_resetEnergy, &QPushButton::clicked, this,
            [this] { m_energy->setText(QStringLiteral("0 KW")); });
    return page;
}

// The ID field starts with a preset text and can be edited by hand or filled by the find button.
TControllerPanel::TControllerPanel(QWidget *parent) : QGroupBox(parent) {
    auto *layout = new QHBoxLayout(this);
    auto *logo = new QLabel(QStringLiteral("PROFILINE"), this);
    QFont bold = logo->font();
    bold.setBold(true);
    logo->setFont(bold);
    layout->addWidget(logo);
    layout->addWidget(new QLabel(tr("Geräte-Kennung:"), this));
    m_id = new QLineEdit(QStringLiteral("12345"), this);
    m_id->setMaximumWidth(90);
    layout->addWidget(m_id);
    m_find = new QPushButton(tr("&Ermitteln"), this);
    m_parameters = new QPushButton(tr("&Parameter einstellen"), this);
    layout->addWidget(m_find);
    layout->addWidget(m_parameters);
    layout->addStretch(1);
    connect(m_find, &QPushButton::clicked, this, [this] {
        // Each click draws a random whole number from 0 to 999998, shows it in a message and then
        // puts it into the ID field.
        const QString id = QString::number(QRandomGenerator::global()->bounded(999999));
        userDialogs().inform(tr("Neues Modul gefunden, Kennung:") + id);
        m_id->setText(id);
    });
    // Each click builds a new settings dialog from the current ID text, so an edited ID shows in
    // the title.
    connect(m_parameters, &QPushButton::clicked, this, [this] {
        TControllerSettingsDialog dialog(m_id->text(), this);
        if (runDialog(dialog) == QDialog::Accepted)
            userDialogs().inform(tr("Einstellungen wurden im Aquacontrol gespeichert!"));
    });
}

void AddControllerPanel(QBoxLayout &layout, QWidget *page) {
    // Parented to page, the panel belongs to it even while hidden, so showing it is enough to make
    // it usable.
    auto *panel = new TControllerPanel(page);
    // No device link exists yet: the panel is part of the page but not shown.
    panel->hide();
    layout.addWidget(panel);
}

TControllerImportDialog::TControllerImportDialog(const ControllerExport &data, QWidget *parent)
    : QDialog(parent), m_readings(data.readings) {
    setWindowTitle(tr("Messwert-Import von Aquacontrol-Profiline"));
    auto *layout = new QVBoxLayout(this);
    auto *progressBox = new QGroupBox(tr("Fortschritt"), this);
    auto *progressLayout = new QVBoxLayout(progressBox);
    m_progress = new QProgressBar(progressBox);
    m_progress->setRange(0, 100);
    // The export is read completely before the dialog opens.
    m_progress->setValue(100);
    progressLayout->addWidget(m_progress);
    layout->addWidget(progressBox);
    auto *resultBox = new QGroupBox(tr("Ergebnis"), this);
    auto *resultLayout = new QVBoxLayout(resultBox);
    m_results = new QListWidget(resultBox);
    for (const ControllerReading &reading : m_readings) {
        auto *item = new QListWidgetItem(ControllerReadingText(reading), m_results);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every reading starts ticked, so pressing Import without changes takes them all.
        item->setCheckState(Qt::Checked);
    }
    resultLayout->addWidget(m_results);
    m_refused = new QLabel(resultBox);
    m_refused->setWordWrap(true);
    if (!data.refusedLines.isEmpty()) {
        QStringList numbers;
        for (const int line : data.refusedLines)
            numbers << QString::number(line);
        m_refused->setText(tr("Nicht lesbare Zeilen (werden nicht importiert): %1")
                               .arg(numbers.join(QStringLiteral(", "))));
    }
    m_refused->setVisible(!data.refusedLines.isEmpty());
    resultLayout->addWidget(m_refused);
    layout->addWidget(resultBox, 1);
    auto *buttons = new QHBoxLayout;
    m_import = new QPushButton(tr("&Import"), this);
    m_import->setDefault(true);
    // With no readable readings there is nothing to import, so only cancel remains.
    m_import->setEnabled(!m_readings.empty());
    auto *cancel = new QPushButton(tr("Abbrechen"), this);
    buttons->addStretch(1);
    buttons->addWidget(m_import);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 400);
}

// Walks the list rows in order, so the ticked readings keep the order of the export.
std::vector<ControllerReading> TControllerImportDialog::tickedReadings() const {
    std::vector<ControllerReading> ticked;
    for (int i = 0; i < m_results->count(); ++i)
        if (m_results->item(i)->checkState() == Qt::Checked)
            ticked.push_back(m_readings[static_cast<std::size_t>(i)]);
    return ticked;
}

// Returns true only when at least one event was added.
bool ImportControllerMeasurements(TTankform &form) {
    const FileDialogs::Choice choice =
        FileDialogs::open(&form, TControllerImportDialog::tr("Messwerte des Aquacontrol öffnen"),
                          AppSettings().OpenDialogInitialdir,
                          {TControllerImportDialog::tr("Aquacontrol-Messwerte (*.csv *.txt)"),
                           TControllerImportDialog::tr("Alle Dateien (*.*)")});
    // An empty file name means the file chooser was cancelled; nothing changes and false is
    // returned.
    if (choice.fileName.isEmpty())
        return false;
    const std::optional<ControllerExport> data = ReadControllerExport(choice.fileName);
    if (!data) {
        // The warning shows only the file name, without its folder.
        userDialogs().warn(
            TControllerImportDialog::tr("Die Datei \"%1\" konnte nicht gelesen werden.")
                .arg(QFileInfo(choice.fileName).fileName()));
        return false;
    }
    // The dialog receives the parsed export by reference and keeps its own copy of the readings.
    TControllerImportDialog dialog(*data, &form);
    if (runDialog(dialog) != QDialog::Accepted)
        return false;
    const std::vector<ControllerReading> ticked = dialog.tickedReadings();
    // Accepting with every reading unticked also returns false and adds no events.
    if (ticked.empty())
        return false;
    TTank &tank = form.tank();
    // The macro groups the added events so that one undo step removes the whole import. endMacro
    // must follow beginMacro, or later commands would join the open macro.
    form.undoStack()->beginMacro(TControllerImportDialog::tr("Messwerte importieren"));
    for (const ControllerReading &reading : ticked)
        form.run(new TAddEventOperation(tank, form.notifier(),
                                        ControllerReadingEvent(reading, tank.Settings())));
    form.undoStack()->endMacro();
    return true;
}

void ConnectControllerImport(TTankform &form, QPushButton *button) {
    // The result is discarded. With the form as context object, the connection ends when the form
    // is destroyed, so the captured reference is not used after that.
    QObject::connect(button, &QPushButton::clicked, &form,
                     [&form] { static_cast<void>(ImportControllerMeasurements(form)); });
}

} // namespace korvane::ui
