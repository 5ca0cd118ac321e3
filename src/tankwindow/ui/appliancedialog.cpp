/*
 * Builds and saves the editor for one appliance. The constructor lays out one grid row per field
 * and loads the appliance's values. It converts the power into the display volume unit unless the
 * group is lights, and hides the fields heaters lack. It also records the text each number field
 * showed at load time; store compares against those texts, so only fields the user changed
 * overwrite their stored values. prepareNew and titleOf are static helpers for callers that create
 * appliances or need a group's title.
 */
#include "tankwindow/ui/appliancedialog.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/rounding.h"
#include "help/helpcontexts.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane::ui {

TApplianceDialog::TApplianceDialog(ApplianceGroup group, TApplianceitem &appliance,
                                   const TSettings &settings, QWidget *parent)
    : TEditDialog(parent), m_group(group), m_appliance(appliance), m_settings(settings) {
    setWindowTitle(titleOf(group));
    const bool lamp = group == ApplianceGroup::Lights;
    const bool heater = group == ApplianceGroup::Heaters;

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    // Puts a caption, the field and an optional unit label into the next grid row. It returns the
    // caption and unit label so the heater branch can hide a whole row; the unit label is null
    // when unit is empty.
    const auto addRow = [&](const QString &label, QWidget *field, const QString &unit) {
        auto *caption = new QLabel(label, this);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        QLabel *unitLabel = nullptr;
        if (!unit.isEmpty()) {
            unitLabel = new QLabel(unit, this);
            grid->addWidget(unitLabel, row, 2);
        }
        ++row;
        return std::pair{caption, unitLabel};
    };
    const auto numberField = [&](const char *name, bool isInt) {
        auto *edit = new TNumEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setIsInt(isInt);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    };

    m_date = new QDateTimeEdit(toDateTime(appliance.Date), this);
    m_date->setObjectName(QStringLiteral("applianceDate"));
    m_date->setDisplayFormat(ShortDateFormat(QLocale()) + QStringLiteral(" HH:mm"));
    m_date->setCalendarPopup(true);
    // Taken from the edit after construction, so store compares against what the widget really
    // holds.
    m_shownDate = m_date->dateTime();
    addRow(tr("Einsatzdatum"), m_date, {});
    m_name = new QLineEdit(appliance.Name, this);
    m_name->setObjectName(QStringLiteral("applianceName"));
    addRow(tr("Name"), m_name, {});
    m_kind = new QLineEdit(appliance.Kind, this);
    m_kind->setObjectName(QStringLiteral("applianceKind"));
    addRow(tr("Art"), m_kind, {});
    m_quantity = numberField("applianceQuantity", true);
    m_quantity->setNumber(appliance.Qty);
    addRow(tr("Anzahl"), m_quantity, tr("Stück"));
    m_power = numberField("appliancePower", false);
    // For non-lights the stored power goes through VolumeToDisplay here, and store converts back
    // with VolumeFromDisplay; lamps use the value unchanged both ways.
    m_power->setNumber(lamp ? appliance.Power
                            : static_cast<double>(VolumeToDisplay(settings, appliance.Power)));
    // Recorded after setNumber, so this is the formatted text; store rewrites Power only when the
    // text differs from it.
    m_shownPower = m_power->text();
    const auto power = addRow(tr("Leistung"), m_power,
                              lamp ? tr("lm/W") : settings.VolumeUnitText + QStringLiteral("/h"));
    m_consumption = numberField("applianceConsumption", false);
    m_consumption->setNumber(appliance.EPower);
    m_shownConsumption = m_consumption->text();
    addRow(tr("Verbrauch"), m_consumption, tr("W"));
    m_ontime = numberField("applianceOntime", false);
    m_ontime->setNumber(appliance.Ontime);
    m_shownOntime = m_ontime->text();
    addRow(tr("Einschaltzeit"), m_ontime, tr("h / Tag"));
    m_interval = numberField("applianceInterval", true);
    m_interval->setNumber(appliance.Change);
    const auto interval = addRow(tr("Wechselintervall"), m_interval, tr("Tage"));
    m_schedule = new QCheckBox(tr("Wechseltermine berechnen"), this);
    m_schedule->setObjectName(QStringLiteral("applianceSchedule"));
    m_schedule->setChecked(appliance.Schedule);
    grid->addWidget(m_schedule, row++, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // Hidden fields still exist and store still reads them. Because they keep their loaded values,
    // interval and schedule are written back unchanged, and power is skipped as unchanged text.
    if (heater) {
        for (QWidget *w :
             {static_cast<QWidget *>(m_power), static_cast<QWidget *>(power.first),
              static_cast<QWidget *>(power.second), static_cast<QWidget *>(m_interval),
              static_cast<QWidget *>(interval.first), static_cast<QWidget *>(interval.second),
              static_cast<QWidget *>(m_schedule)})
            if (w)
                w->hide();
    }
    layout->addStretch(1);
    // The lambda given to addButtonRow is what calls store. store writes straight into the
    // referenced appliance, so a caller that must survive a cancel passes a copy.
    addButtonRow(layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [this] { store(); });
    // The appliances are part of the tank data.
    setHelpContext(help::Context::TankDataDialog);
    setMinimumWidth(380);
}

void TApplianceDialog::prepareNew(TApplianceitem &appliance) {
    // Resetting to a default-constructed item first returns every field not set below to its
    // default.
    appliance = TApplianceitem();
    appliance.Date = currentDayNumber();
    appliance.Qty = 1;
    appliance.Change = 14;
    appliance.Ontime = 24;
    appliance.Schedule = true;
}

QString TApplianceDialog::titleOf(ApplianceGroup group) {
    switch (group) {
    case ApplianceGroup::Filters:
        return tr("Filterdaten");
    case ApplianceGroup::Lights:
        return tr("Beleuchtungsdaten");
    case ApplianceGroup::Pumps:
        return tr("Pumpendaten");
    case ApplianceGroup::Heaters:
        return tr("Heizerdaten");
    case ApplianceGroup::Others:
        break;
    }
    // Others, and any value outside the listed groups, fall through to the generic title.
    return tr("Daten eines zusätzlichen Gerätes");
}

void TApplianceDialog::store() {
    TApplianceitem &a = m_appliance;
    // The date is compared as a QDateTime, so an untouched edit keeps the stored day number
    // exactly, including any part the minute display cannot show.
    if (m_date->dateTime() != m_shownDate)
        a.Date = toDayNumber(m_date->dateTime());
    a.Name = m_name->text();
    a.Kind = m_kind->text();
    // Quantity and interval are always rewritten, rounded half to even: 2.5 pieces becomes 2, and
    // 3.5 becomes 4.
    a.Qty = static_cast<std::int32_t>(roundHalfEvenToInt(m_quantity->Number()));
    // Values left as shown keep all their digits.
    if (m_power->text() != m_shownPower) {
        const double shown = m_power->Number();
        a.Power = m_group == ApplianceGroup::Lights
                      ? shown
                      : static_cast<double>(VolumeFromDisplay(m_settings, shown));
    }
    if (m_consumption->text() != m_shownConsumption)
        a.EPower = m_consumption->Number();
    if (m_ontime->text() != m_shownOntime)
        a.Ontime = m_ontime->Number();
    a.Change = static_cast<std::int32_t>(roundHalfEvenToInt(m_interval->Number()));
    a.Schedule = m_schedule->isChecked();
}

} // namespace korvane::ui
