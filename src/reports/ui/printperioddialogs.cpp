#include "reports/ui/printperioddialogs.h"

#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "settings/settings.h"

#include <algorithm>

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TPrintPeriodDialog::TPrintPeriodDialog(const QString &caption, const QString &startLabel,
                                       QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    m_layout = new QVBoxLayout(this);
    auto *dates = new QGridLayout;
    const QString format = ShortDateFormat(QLocale());
    const QDate today = QDate::currentDate();
    m_start = new QDateEdit(today, this);
    m_end = new QDateEdit(today, this);
    m_start->setObjectName(QStringLiteral("startDate"));
    m_end->setObjectName(QStringLiteral("endDate"));
    for (QDateEdit *edit : {m_start, m_end}) {
        edit->setDisplayFormat(format);
        edit->setCalendarPopup(true);
    }
    dates->addWidget(new QLabel(startLabel, this), 0, 0);
    dates->addWidget(m_start, 0, 1);
    dates->addWidget(new QLabel(tr("bis einschließlich"), this), 0, 2);
    dates->addWidget(m_end, 0, 3);
    dates->setColumnStretch(1, 1);
    dates->setColumnStretch(3, 1);
    m_layout->addLayout(dates);
}

void TPrintPeriodDialog::addButtons() {
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_layout->addWidget(buttons);
}

QDate TPrintPeriodDialog::startDate() const {
    return m_start->date();
}

QDate TPrintPeriodDialog::endDate() const {
    return m_end->date();
}

void TPrintPeriodDialog::setDates(const QDate &start, const QDate &end) {
    m_start->setDate(start);
    m_end->setDate(end);
}

TEventPeriodDialog::TEventPeriodDialog(QWidget *parent)
    : TPrintPeriodDialog(tr("Datumsbereich wählen"), tr("Ereignisse drucken von"), parent) {
    m_userEvents = new QCheckBox(tr("Ereignisse drucken"), this);
    m_remember = new QCheckBox(tr("Letztes Datum merken"), this);
    m_userEvents->setChecked(true);
    m_remember->setChecked(true);
    m_layout->addWidget(m_userEvents);
    m_layout->addWidget(m_remember);
    addButtons();
}

bool TEventPeriodDialog::printUserEvents() const {
    return m_userEvents->isChecked();
}

bool TEventPeriodDialog::rememberDate() const {
    return m_remember->isChecked();
}

TMeasurePeriodDialog::TMeasurePeriodDialog(const TSettings &settings,
                                           const std::array<bool, SelectableSlots> &ticks,
                                           QWidget *parent)
    : TPrintPeriodDialog(tr("Messwerte drucken"), tr("Messwerte drucken ab"), parent) {
    m_remember = new QCheckBox(tr("Letztes Datum merken"), this);
    m_remember->setChecked(true);
    m_layout->addWidget(m_remember);
    m_layout->addWidget(new QLabel(tr("Messwerte die gedruckt werden sollen (max. 13)"), this));
    m_values = new QListWidget(this);
    m_values->setObjectName(QStringLiteral("valueList"));
    const bool anyRemembered = std::find(ticks.begin(), ticks.end(), true) != ticks.end();
    int defaultTicks = 0;
    for (int slot = 0; slot < SelectableSlots; ++slot) {
        const MeasurementDefinition &definition = settings.MSettings.at(slot);
        const bool usable = !definition.Caption.isEmpty();
        auto *row = new QListWidgetItem(usable ? definition.Caption + QStringLiteral(" [") +
                                                     definition.UnitCaption + QStringLiteral("]")
                                               : QStringLiteral("-"),
                                        m_values);
        bool ticked = ticks.at(slot);
        if (!anyRemembered && usable && defaultTicks < MaxPrintedValues) {
            ticked = true;
            ++defaultTicks;
        }
        row->setFlags(usable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                             : Qt::ItemIsUserCheckable);
        row->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_layout->addWidget(m_values, 1);
    connect(m_values, &QListWidget::itemChanged, this, &TMeasurePeriodDialog::tickChanged);
    addButtons();
    resize(460, 420);
}

void TMeasurePeriodDialog::tickChanged() {
    int ticked = 0;
    for (int row = 0; row < m_values->count() && row < SelectableSlots; ++row)
        if (m_values->item(row)->checkState() == Qt::Checked)
            ++ticked;
    if (ticked > MaxPrintedValues)
        userDialogs().inform(tr("Es können nur maximal 13 Messwerte gedruckt werden. Bitte "
                                "wählen Sie maximal 13 aus."));
}

bool TMeasurePeriodDialog::rememberDate() const {
    return m_remember->isChecked();
}

std::array<bool, TMeasurePeriodDialog::SelectableSlots> TMeasurePeriodDialog::selection() const {
    std::array<bool, SelectableSlots> result{};
    for (int row = 0; row < m_values->count() && row < SelectableSlots; ++row)
        result.at(row) = m_values->item(row)->checkState() == Qt::Checked;
    return result;
}

TCostPeriodDialog::TCostPeriodDialog(QWidget *parent)
    : TPrintPeriodDialog(tr("Einnahmen und Ausgaben ausdrucken"), tr("Einträge drucken "), parent) {
    addButtons();
}

} // namespace korvane::ui
