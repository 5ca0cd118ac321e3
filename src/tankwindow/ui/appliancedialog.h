#pragma once

#include "app/ui/editdialog.h"
#include "document/tankdata.h"

#include <QDateTime>

class QCheckBox;
class QDateTimeEdit;
class QLineEdit;

namespace korvane {
class TApplianceitem;
class TSettings;
} // namespace korvane

namespace korvane::ui {

class TNumEdit;

// "Gerätedaten": edits one appliance of a group (titled "Filterdaten",
// "Beleuchtungsdaten", …). The power of filters, pumps and other appliances
// is shown per hour in the volume unit of the settings, that of lamps as
// stored; heaters have no power, interval and appointments. Saving stores
// the fields into the appliance; a field left as shown keeps its stored
// value.
class TApplianceDialog : public TEditDialog {
    Q_OBJECT
public:
    TApplianceDialog(ApplianceGroup group, TApplianceitem &appliance, const TSettings &settings,
                     QWidget *parent = nullptr);

    // The values the editor proposes for a new appliance: today's date and
    // time, one piece, an interval of 14 days, 24 hours a day, with
    // appointments.
    static void prepareNew(TApplianceitem &appliance);

    static QString titleOf(ApplianceGroup group);

    QDateTimeEdit *dateEdit() const { return m_date; }
    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *kindEdit() const { return m_kind; }
    TNumEdit *quantityEdit() const { return m_quantity; }
    TNumEdit *powerEdit() const { return m_power; }
    TNumEdit *consumptionEdit() const { return m_consumption; }
    TNumEdit *ontimeEdit() const { return m_ontime; }
    TNumEdit *intervalEdit() const { return m_interval; }
    QCheckBox *scheduleBox() const { return m_schedule; }

private:
    void store();

    ApplianceGroup m_group;
    TApplianceitem &m_appliance;
    const TSettings &m_settings;
    QDateTime m_shownDate;
    QString m_shownPower;
    QString m_shownConsumption;
    QString m_shownOntime;
    QDateTimeEdit *m_date = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_kind = nullptr;
    TNumEdit *m_quantity = nullptr;
    TNumEdit *m_power = nullptr;
    TNumEdit *m_consumption = nullptr;
    TNumEdit *m_ontime = nullptr;
    TNumEdit *m_interval = nullptr;
    QCheckBox *m_schedule = nullptr;
};

} // namespace korvane::ui
