#include "schedule/ui/scheduleplannerform.h"

#include "app/ui/icons.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "help/helpcontexts.h"
#include "schedule/appointmentrules.h"
#include "schedule/plannerschedules.h"
#include "schedule/ui/schedulecalendar.h"
#include "schedule/ui/scheduleeditform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pageicons.h"
#include "tankwindow/ui/schedulepage.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

enum Column { SubjectColumn, TankColumn, AutoColumn, EditableColumn };

QDate today() {
    return dateOf(todayDayNumber());
}

// The same day of the month in another month, or that month's last day.
QDate sameDayIn(const QDate &day, int year, int month) {
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day.day(), first.daysInMonth()));
}

QString monthTitle(int year, int month) {
    return QLocale().standaloneMonthName(month) + QLatin1Char(' ') + QString::number(year);
}

// The selection of the calendar not chosen is shown in the colour of a
// window without focus.
void showCalendarSelected(QCalendarWidget *calendar, bool selected) {
    QPalette palette = calendar->style()->standardPalette();
    if (!selected) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, palette.color(QPalette::Midlight));
            palette.setColor(group, QPalette::HighlightedText, palette.color(QPalette::Text));
        }
    }
    calendar->setPalette(palette);
}

} // namespace

QString TSchedulePlannerForm::otherTankHint() {
    return tr("NICHT AKTUELLES AQUARIUM: Dieser Termin wurde in einem Aquarium definiert, welches "
              "nicht das gerade aktuelle Aquarium ist.\r\nUm diesen Termin zu ändern, öffnen Sie "
              "das Aquarium, in dem er definiert wurde, und rufen Sie den Terminplaner auf, "
              "während sein Fenster aktiv ist.");
}

TSchedulePlannerForm::TSchedulePlannerForm(PlannerSchedules &schedules, const TTank *activeTank,
                                           const QString &activeFile, QWidget *parent)
    : TEditDialog(parent), m_schedules(schedules), m_activeTank(activeTank),
      m_activeFile(activeFile) {
    setWindowTitle(tr("Terminplaner"));
    auto *layout = new QVBoxLayout(this);

    const QString checkTexts[4] = {
        tr("Termine, die für alle Aquarien gültig sind (Systemweite Termine)"),
        tr("Termine des aktuellen Aquariums (können bearbeitet werden)"),
        tr("Termine der anderen Aquarien im Suchpfad"),
        tr("Automatisch berechnete Pflegetermine (Alle Aquarien)")};
    auto *checks = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_checks[i] = new QCheckBox(checkTexts[i], this);
        m_checks[i]->setChecked(true);
        checks->addWidget(m_checks[i], i % 2, i / 2);
        connect(m_checks[i], &QCheckBox::toggled, this, &TSchedulePlannerForm::filterChanged);
    }
    layout->addLayout(checks);

    // The calendars with their month titles; only the first one navigates.
    m_first = newScheduleCalendar(this);
    m_second = newScheduleCalendar(this);
    m_first->setObjectName(QStringLiteral("firstCalendar"));
    m_second->setObjectName(QStringLiteral("secondCalendar"));
    for (QCalendarWidget *calendar : {m_first, m_second})
        calendar->setNavigationBarVisible(false);
    const char *navigationTexts[4][2] = {{"«", QT_TR_NOOP("Ein Jahr zurück")},
                                         {"‹", QT_TR_NOOP("Einen Monat zurück")},
                                         {"›", QT_TR_NOOP("Einen Monat vor")},
                                         {"»", QT_TR_NOOP("Ein Jahr vor")}};
    const int navigationMonths[4] = {-12, -1, 1, 12};
    for (int i = 0; i < 4; ++i) {
        m_navigation[i] = new QToolButton(this);
        m_navigation[i]->setText(QString::fromUtf8(navigationTexts[i][0]));
        m_navigation[i]->setToolTip(tr(navigationTexts[i][1]));
        m_navigation[i]->setAutoRaise(true);
        connect(m_navigation[i], &QToolButton::clicked, this,
                [this, months = navigationMonths[i]] { moveMonths(months); });
    }
    m_firstTitle = new QLabel(this);
    m_secondTitle = new QLabel(this);
    for (QLabel *title : {m_firstTitle, m_secondTitle}) {
        title->setAlignment(Qt::AlignCenter);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
    }
    m_today = new QPushButton(tr("HEUTE"), this);
    m_today->setAutoDefault(false);

    auto *firstHead = new QHBoxLayout;
    firstHead->addWidget(m_navigation[0]);
    firstHead->addWidget(m_navigation[1]);
    firstHead->addWidget(m_firstTitle, 1);
    firstHead->addWidget(m_navigation[2]);
    firstHead->addWidget(m_navigation[3]);
    auto *secondHead = new QHBoxLayout;
    secondHead->addWidget(m_secondTitle, 1);
    secondHead->addWidget(m_today);
    auto *calendars = new QGridLayout;
    calendars->addLayout(firstHead, 0, 0);
    calendars->addLayout(secondHead, 0, 1);
    calendars->addWidget(m_first, 1, 0);
    calendars->addWidget(m_second, 1, 1);
    layout->addLayout(calendars);

    m_dayLabel = new QLabel(this);
    layout->addWidget(m_dayLabel);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("dayList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tr("Betreff"), tr("Aquarium"), tr("AUTO"), tr("Editierbar")});
    m_list->setColumnWidth(SubjectColumn, 260);
    m_list->setColumnWidth(TankColumn, 180);
    m_list->setColumnWidth(AutoColumn, 70);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumHeight(130);
    layout->addWidget(m_list, 1);

    auto *commands = new QHBoxLayout;
    m_new = new QPushButton(tr("&Neu"), this);
    m_edit = new QPushButton(tr("&Bearbeiten"), this);
    m_delete = new QPushButton(tr("&Löschen"), this);
    for (QPushButton *button : {m_new, m_edit, m_delete}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    commands->addStretch(1);
    layout->addLayout(commands);

    addButtonRow(layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [] {});
    setHelpContext(help::Context::Planner);
    // Enter belongs to the list and the calendars, never to "&Speichern".
    saveButton()->setDefault(false);
    saveButton()->setAutoDefault(false);

    installListKeys(m_list, m_new, m_edit, m_delete);
    connect(m_new, &QPushButton::clicked, this, &TSchedulePlannerForm::newAppointment);
    connect(m_edit, &QPushButton::clicked, this, &TSchedulePlannerForm::editAppointment);
    connect(m_delete, &QPushButton::clicked, this, &TSchedulePlannerForm::deleteAppointment);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_edit->isEnabled())
            editAppointment();
    });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TSchedulePlannerForm::updateButtons);
    connect(m_today, &QPushButton::clicked, this, &TSchedulePlannerForm::showToday);

    // The second calendar always shows the month after the first.
    connect(m_first, &QCalendarWidget::currentPageChanged, this,
            &TSchedulePlannerForm::followFirst);
    // Moving past the end of the second month with the keys moves both.
    connect(m_second, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (m_following)
            return;
        const QDate previous = QDate(year, month, 1).addMonths(-1);
        m_first->setCurrentPage(previous.year(), previous.month());
    });
    for (int which = 0; which < 2; ++which) {
        QCalendarWidget *calendar = this->calendar(which);
        connect(calendar, &QCalendarWidget::clicked, this,
                [this, which] { selectCalendar(which); });
        // Keys that move the selected day list that day.
        connect(calendar, &QCalendarWidget::selectionChanged, this, [this, which, calendar] {
            if (calendar->hasFocus())
                selectCalendar(which);
        });
        connect(calendar, &QCalendarWidget::activated, this, [this, which] {
            selectCalendar(which);
            newAppointment();
        });
    }

    resize(760, 720);
    m_schedules.Rebuild(PlannerFilter{});
    showToday();
}

void TSchedulePlannerForm::showToday() {
    const QDate day = today();
    m_following = true;
    m_first->setSelectedDate(day);
    m_first->setCurrentPage(day.year(), day.month());
    m_following = false;
    followFirst();
}

void TSchedulePlannerForm::followFirst() {
    if (m_following)
        return;
    m_following = true;
    const int year = m_first->yearShown();
    const int month = m_first->monthShown();
    const QDate next = QDate(year, month, 1).addMonths(1);
    // The chosen days stay within the months shown.
    const QDate firstDay = m_first->selectedDate();
    if (firstDay.year() != year || firstDay.month() != month)
        m_first->setSelectedDate(sameDayIn(firstDay, year, month));
    const QDate secondDay = m_second->selectedDate();
    if (secondDay.year() != next.year() || secondDay.month() != next.month())
        m_second->setSelectedDate(QDate(next.year(), next.month(), 1));
    m_second->setCurrentPage(next.year(), next.month());
    m_following = false;
    updateHeaders();
    markCalendars();
    selectCalendar(0);
}

void TSchedulePlannerForm::moveMonths(int months) {
    const QDate shown = QDate(m_first->yearShown(), m_first->monthShown(), 1).addMonths(months);
    m_first->setCurrentPage(shown.year(), shown.month());
}

void TSchedulePlannerForm::updateHeaders() {
    m_firstTitle->setText(monthTitle(m_first->yearShown(), m_first->monthShown()));
    m_secondTitle->setText(monthTitle(m_second->yearShown(), m_second->monthShown()));
}

void TSchedulePlannerForm::filterChanged() {
    m_schedules.Rebuild(PlannerFilter{m_checks[0]->isChecked(), m_checks[1]->isChecked(),
                                      m_checks[2]->isChecked(), m_checks[3]->isChecked()});
    markCalendars();
    listDay();
}

void TSchedulePlannerForm::markCalendars() {
    const auto due = [this](double day) { return m_schedules.HasDueOn(day); };
    markDueDays(*m_first, due);
    markDueDays(*m_second, due);
}

void TSchedulePlannerForm::selectCalendar(int which) {
    m_selectedCalendar = which;
    showCalendarSelected(m_first, which == 0);
    showCalendarSelected(m_second, which == 1);
    listDay();
}

QTreeWidgetItem *TSchedulePlannerForm::addRow(int viewIndex) {
    const TScheduleitem &item = m_schedules.View().Items(viewIndex);
    const bool editable = m_schedules.IsEditable(viewIndex);
    QString tank = item.Tankname;
    if (item.IsCurrentTank)
        tank += QLatin1Char('*');
    auto *row = new QTreeWidgetItem(
        QStringList{item.Caption, tank, item.IsAutoSchedule ? tr("AUTO") : QStringLiteral("--"),
                    editable ? tr("JA") : tr("NEIN")});
    row->setData(SubjectColumn, ViewIndexRole, viewIndex);
    const bool program = m_schedules.OriginOf(viewIndex) == AppointmentOrigin::Program;
    // Appointments for all aquariums carry the globe.
    row->setIcon(SubjectColumn, program ? programIcon(QStringLiteral("globe")) : appointmentIcon());
    QString hint;
    if (item.IsAutoSchedule)
        hint = TSchedulePage::autoAppointmentHint();
    else if (!editable)
        hint = otherTankHint();
    hint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (int column = 0; column < m_list->columnCount(); ++column)
        row->setToolTip(column, hint);
    m_list->addTopLevelItem(row);
    return row;
}

void TSchedulePlannerForm::listDay() {
    const QDate day = calendar(m_selectedCalendar)->selectedDate();
    m_dayLabel->setText(tr("Termine am %1").arg(DateText(day)));
    m_list->clear();
    DueList due;
    CollectDue(m_schedules.View(), toDayNumber(day), due);
    QTreeWidgetItem *last = nullptr;
    for (const DueEntry &entry : due)
        last = addRow(entry.Item->ListIndex);
    if (!last) {
        last = new QTreeWidgetItem(QStringList{tr("Keine Termine gefunden")});
        last->setData(SubjectColumn, ViewIndexRole, -1);
        m_list->addTopLevelItem(last);
    }
    m_list->setCurrentItem(last);
    updateButtons();
}

int TSchedulePlannerForm::selectedViewIndex() const {
    const auto selected = m_list->selectedItems();
    if (selected.isEmpty())
        return -1;
    return selected.constFirst()->data(SubjectColumn, ViewIndexRole).toInt();
}

void TSchedulePlannerForm::updateButtons() {
    const int index = selectedViewIndex();
    const bool editable = index >= 0 && m_schedules.IsEditable(index);
    m_edit->setEnabled(editable);
    m_delete->setEnabled(editable);
}

void TSchedulePlannerForm::newAppointment() {
    auto item = NewAppointment(toDayNumber(calendar(m_selectedCalendar)->selectedDate()));
    TScheduleEditForm editor(*item, m_activeTank, m_activeFile, this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    m_schedules.AddNew(std::move(item), editor.allTanksChosen());
    markCalendars();
    listDay();
}

void TSchedulePlannerForm::editAppointment() {
    const int index = selectedViewIndex();
    std::optional<TScheduleitem> values = m_schedules.EditValues(index);
    if (!values)
        return;
    TScheduleEditForm editor(*values, m_activeTank, m_activeFile, this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    m_schedules.ApplyEdit(index, *values, editor.allTanksChosen());
    markCalendars();
    listDay();
}

void TSchedulePlannerForm::deleteAppointment() {
    const int index = selectedViewIndex();
    if (index < 0 || !m_schedules.IsEditable(index))
        return;
    if (userDialogs().ask(tr("Soll dieser Termin gelöscht werden?"), UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    m_schedules.Remove(index);
    markCalendars();
    listDay();
}

} // namespace korvane::ui
