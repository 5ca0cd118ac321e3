#include "costs/ui/periodpanel.h"

#include "common/daynumber.h"
#include "common/localeformat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace korvane::ui {

namespace {
QDate today() {
    return dateOf(todayDayNumber());
}
} // namespace

TPeriodPanel::TPeriodPanel(Use use, QWidget *parent) : QGroupBox(tr("Zeitraum:"), parent) {
    const QLocale locale;
    auto *group = new QButtonGroup(this);
    auto radio = [&](PeriodKind kind, const QString &caption) {
        auto *button = new QRadioButton(caption, this);
        group->addButton(button);
        m_choices[static_cast<int>(kind)] = button;
        return button;
    };
    radio(PeriodKind::Year, tr("Jahr"));
    radio(PeriodKind::Month, tr("Monat"));
    radio(PeriodKind::Quarter, tr("Quartal"));
    radio(PeriodKind::Total, use == Use::RunningCosts ? tr("Gesamt bis heute") : tr("Gesamt"));
    radio(PeriodKind::Range, tr("Bereich"));
    choice(PeriodKind::Total)->setChecked(true);

    m_year = new QComboBox(this);
    m_month = new QComboBox(this);
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(locale.standaloneMonthName(month, QLocale::LongFormat), month);
    m_month->setCurrentIndex(today().month() - 1);
    m_quarter = new QComboBox(this);
    for (int quarter = 1; quarter <= 4; ++quarter)
        m_quarter->addItem(QuarterNumeral(quarter), quarter);
    m_from = new QDateEdit(today(), this);
    m_to = new QDateEdit(today(), this);
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(ShortDateFormat(locale));
    }

    auto *grid = new QGridLayout(this);
    grid->addWidget(choice(PeriodKind::Year), 0, 0);
    grid->addWidget(m_year, 0, 1);
    grid->addWidget(choice(PeriodKind::Month), 1, 0);
    grid->addWidget(m_month, 1, 1);
    grid->addWidget(choice(PeriodKind::Quarter), 2, 0);
    grid->addWidget(m_quarter, 2, 1);
    grid->addWidget(choice(PeriodKind::Total), 3, 0, 1, 2);
    grid->addWidget(choice(PeriodKind::Range), 4, 0, 1, 2);
    auto *fromLabel = new QLabel(tr("Von"), this);
    auto *toLabel = new QLabel(tr("Bis"), this);
    fromLabel->setBuddy(m_from);
    toLabel->setBuddy(m_to);
    grid->addWidget(fromLabel, 5, 0);
    grid->addWidget(m_from, 5, 1);
    grid->addWidget(toLabel, 6, 0);
    grid->addWidget(m_to, 6, 1);
    if (use == Use::RunningCosts) {
        m_extrapolate = new QCheckBox(tr("Hochrechnen"), this);
        m_extrapolate->setToolTip(
            tr("Berechnet im aktuellen Jahr die Kosten bis zum Ende des Jahres hoch."));
        grid->addWidget(m_extrapolate, 7, 0, 1, 2);
    }
    grid->setRowStretch(8, 1);
    setYears({});
}

void TPeriodPanel::setYears(const QList<int> &years) {
    m_year->clear();
    for (int year : years)
        m_year->addItem(QString::number(year), year);
    m_year->setCurrentIndex(static_cast<int>(years.size()) - 1);
    QRadioButton *yearChoice = choice(PeriodKind::Year);
    yearChoice->setEnabled(!years.isEmpty());
    if (years.isEmpty() && yearChoice->isChecked())
        choice(PeriodKind::Total)->setChecked(true);
}

QRadioButton *TPeriodPanel::choice(PeriodKind kind) const {
    return m_choices[static_cast<int>(kind)];
}

CostPeriod TPeriodPanel::period() const {
    CostPeriod period;
    for (int kind = 0; kind < 5; ++kind)
        if (m_choices[kind]->isChecked())
            period.kind = static_cast<PeriodKind>(kind);
    if (period.kind == PeriodKind::Year && m_year->currentIndex() < 0)
        period.kind = PeriodKind::Total;
    period.year = period.kind == PeriodKind::Year ? m_year->currentData().toInt() : today().year();
    period.month = m_month->currentData().toInt();
    period.quarter = m_quarter->currentData().toInt();
    period.from = m_from->date();
    period.to = m_to->date();
    return period;
}

bool TPeriodPanel::extrapolate() const {
    return m_extrapolate && m_extrapolate->isChecked();
}

} // namespace korvane::ui
