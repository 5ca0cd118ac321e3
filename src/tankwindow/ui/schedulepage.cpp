/*
 * Runs a tank window's appointment page: two calendars marking due days, a list of the tank's
 * appointments followed by automatic ones, and buttons to add, edit and delete. The automatic
 * appointments in m_auto are regenerated from the tank each time days are marked or the list is
 * filled. Rows point back into either schedule through two item-data roles. Edits pass through the
 * appointment editor, then either through operations handed to the form or, for all aquariums,
 * into the program schedule. The notifier's Schedule changes refresh marks and list. The calendars
 * are made on first need, so code that touches them calls ensureCalendars or checks m_first.
 */
#include "tankwindow/ui/schedulepage.h"

#include "app/processvalues.h"
#include "app/ui/editdialog.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "operations/scheduleoperations.h"
#include "schedule/appointmentrules.h"
#include "schedule/autoappointments.h"
#include "schedule/ui/schedulecalendar.h"
#include "schedule/ui/scheduleeditform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pageicons.h"
#include "tankwindow/ui/tankform.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace korvane::ui {

QString TSchedulePage::autoAppointmentHint() {
    // Lines break at carriage return plus line feed; FillScheduleList turns these into plain line
    // feeds for the row tooltips.
    return tr("AUTO-TERMIN: Dieser Termin wurde automatisch anhand der Terminberechnung in den "
              "Aquariumeinstellungen des Aquariums erstellt.\r\nUm diesen Termin zu ändern öffnen "
              "Sie das Aquarium, gehen Sie dann zu \"Aquariumdaten\" und dort zur Lasche "
              "\"Terminberechnung\"\r\nÄndern Sie dort die Terminintervalle für Filter, "
              "Wasserwechsel etc.");
}

TSchedulePage::TSchedulePage(TTankform &form, QWidget *parent) : QWidget(parent), m_form(form) {
    auto *layout = new QVBoxLayout(this);
    // The calendars are made when they are first needed (see
    // ensureCalendars()); until then two empty places of their minimum size
    // keep the page's sizes.
    m_calendarRow = new QHBoxLayout;
    // Each array slot is bound by reference, so the placeholder lands in m_calendarPlaces for
    // ensureCalendars to replace.
    for (QWidget *&place : m_calendarPlaces) {
        place = new QWidget(this);
        place->setMinimumSize(ScheduleCalendarMinimumSize);
        m_calendarRow->addWidget(place);
    }
    m_calendarRow->addStretch(1);
    layout->addLayout(m_calendarRow);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("appointmentList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tr("Index"), tr("Betreff"), tr("Text"), tr("Termin")});
    m_list->setColumnWidth(0, 70);
    m_list->setColumnWidth(1, 180);
    m_list->setColumnWidth(2, 240);
    // Stretch 1 gives the list whatever height the calendars and buttons leave.
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("&Neu"), this);
    m_edit = new QPushButton(tr("&Bearbeiten"), this);
    m_delete = new QPushButton(tr("&Löschen"), this);
    buttons->addWidget(m_new);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    installListKeys(m_list, m_new, m_edit, m_delete);
    connect(m_new, &QPushButton::clicked, this, &TSchedulePage::newAppointment);
    connect(m_edit, &QPushButton::clicked, this, &TSchedulePage::editAppointment);
    connect(m_delete, &QPushButton::clicked, this, &TSchedulePage::deleteAppointment);
    // Edit is enabled only for the tank's own appointments, so a double click on an AUTO row does
    // nothing.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_edit->isEnabled())
            editAppointment();
    });
    // m_filling keeps the refill in FillScheduleList from moving the calendars when it reselects a
    // row; the buttons still follow.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        if (!m_filling)
            rowSelected();
    });

    // Undo and redo bring the calendars and the list back in line.
    connect(form.notifier(), &TDocumentNotifier::changed, this, [this](DocumentPart part) {
        // Changes to other parts of the document leave the page alone.
        if (part != DocumentPart::Schedule)
            return;
        MarkScheduleDays();
        FillScheduleList();
    });
    updateButtons();
}

// Two month calendars cost more to make than the rest of the tank window's
// pages together, and most openings of an aquarium never show this page:
// they are made when the page is first shown or a calendar is first needed.
void TSchedulePage::ensureCalendars() {
    // m_first doubles as the flag that the calendars exist.
    if (m_first)
        return;
    m_first = newScheduleCalendar(this);
    m_second = newScheduleCalendar(this);
    m_first->setObjectName(QStringLiteral("firstCalendar"));
    m_second->setObjectName(QStringLiteral("secondCalendar"));
    QCalendarWidget *const made[2] = {m_first, m_second};
    for (int which = 0; which < 2; ++which) {
        // replaceWidget returns the placeholder's layout item, which is deleted here; the
        // placeholder widget is deleted next.
        delete m_calendarRow->replaceWidget(m_calendarPlaces[which], made[which]);
        delete m_calendarPlaces[which];
        m_calendarPlaces[which] = nullptr;
        // A child added to a widget that is already shown stays hidden until it is shown itself.
        if (isVisible())
            made[which]->show();
    }
    // The second calendar always shows the month after the first.
    connect(m_first, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate next = QDate(year, month, 1).addMonths(1);
        m_second->setCurrentPage(next.year(), next.month());
        // Both calendars are marked again, since each now shows a different month.
        MarkScheduleDays();
    });
    connect(m_second, &QCalendarWidget::currentPageChanged, this,
            [this] { markCalendar(m_second); });
    for (int which = 0; which < 2; ++which) {
        connect(made[which], &QCalendarWidget::clicked, this, [this, which] {
            // Remembers the clicked calendar so updateRowIcons reads its selected date. The refill
            // puts icons on the appointments due that day.
            m_selectedCalendar = which;
            FillScheduleList();
        });
    }
    // The marks a change of the schedule asked for before.
    if (m_marksWanted)
        MarkScheduleDays();
}

QCalendarWidget *TSchedulePage::calendar(int which) {
    ensureCalendars();
    // Any value other than 0 gives the second calendar.
    return which == 0 ? m_first : m_second;
}

void TSchedulePage::showEvent(QShowEvent *event) {
    // Made before the base handler, so the new calendars are shown with the page.
    ensureCalendars();
    QWidget::showEvent(event);
}

void TSchedulePage::ShowSchedulePage() {
    ensureCalendars();
    const QDate today = QDate::currentDate();
    m_selectedCalendar = 0;
    m_first->setSelectedDate(today);
    m_first->setCurrentPage(today.year(), today.month());
    const QDate next = today.addMonths(1);
    // The second calendar selects the first day of the next month. Only the year and month of
    // addMonths are used, since it may move the day.
    m_second->setSelectedDate(QDate(next.year(), next.month(), 1));
    m_second->setCurrentPage(next.year(), next.month());
    MarkScheduleDays();
    FillScheduleList();
}

void TSchedulePage::regenerateAutoAppointments() {
    // Cleared first, so repeated calls do not pile up copies of the automatic appointments.
    m_auto.Clear();
    GenerateAutoAppointments(m_form.tank(), &m_auto);
}

bool TSchedulePage::dueOnAny(double day) const {
    const TSchedule &own = m_form.tank().Scheduledata;
    // The tank's own appointments are checked before the automatic ones; the first due appointment
    // ends the search.
    for (const TSchedule *schedule : {&own, &m_auto})
        for (int i = 0; i < schedule->Count(); ++i)
            if (IsDueOn(schedule->Items(i), day))
                return true;
    return false;
}

void TSchedulePage::markCalendar(QCalendarWidget *calendar) {
    markDueDays(*calendar, [this](double day) { return dueOnAny(day); });
}

void TSchedulePage::MarkScheduleDays() {
    regenerateAutoAppointments();
    // Without calendars the request is kept in m_marksWanted and carried out when ensureCalendars
    // makes them.
    if (!m_first) {
        m_marksWanted = true;
        return;
    }
    markCalendar(m_first);
    markCalendar(m_second);
}

void TSchedulePage::FillScheduleList() {
    regenerateAutoAppointments();
    // Read before the clear, because the selection goes with the rows. Only the tank's own rows
    // are found again, by index.
    const int wasSelected = selectedAppointment();
    m_filling = true;
    m_list->clear();
    const TSchedule &own = m_form.tank().Scheduledata;
    QTreeWidgetItem *reselect = nullptr;
    auto addRow = [this](const QString &caption, const TScheduleitem &item, int index,
                         int autoIndex) {
        // Own rows keep their index and -1 as their automatic index, and AUTO rows the reverse;
        // rowAppointment and selectedAppointment depend on this.
        auto *row = new QTreeWidgetItem(
            QStringList{caption, item.Caption, item.Text, DescribeRecurrence(item)});
        row->setData(0, AppointmentRole, index);
        row->setData(0, AutoRole, autoIndex);
        m_list->addTopLevelItem(row);
        return row;
    };
    for (int i = 0; i < own.Count(); ++i) {
        auto *row = addRow(QString::number(i), own.Items(i), i, -1);
        if (i == wasSelected)
            reselect = row;
    }
    QString hint = autoAppointmentHint();
    hint.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (int i = 0; i < m_auto.Count(); ++i) {
        auto *row = addRow(tr("AUTO"), m_auto.Items(i), -1, i);
        // The hint goes on all four columns, so it shows wherever the pointer is on the row.
        for (int c = 0; c < 4; ++c)
            row->setToolTip(c, hint);
    }
    updateRowIcons();
    // This selection runs the selection handler, which updates the buttons but skips rowSelected
    // while m_filling is set.
    if (reselect)
        m_list->setCurrentItem(reselect);
    m_filling = false;
    updateButtons();
}

const TScheduleitem *TSchedulePage::rowAppointment(const QTreeWidgetItem *row) const {
    if (!row)
        return nullptr;
    const int index = row->data(0, AppointmentRole).toInt();
    const int autoIndex = row->data(0, AutoRole).toInt();
    const TSchedule &own = m_form.tank().Scheduledata;
    // Both indexes are checked against the current counts, so a row pointing past its schedule
    // gives null.
    if (index >= 0)
        return index < own.Count() ? &own.Items(index) : nullptr;
    if (autoIndex >= 0 && autoIndex < m_auto.Count())
        return &m_auto.Items(autoIndex);
    return nullptr;
}

void TSchedulePage::updateRowIcons() {
    // (A calendar not made yet would select today.)
    const QDate selected =
        m_first ? calendar(m_selectedCalendar)->selectedDate() : QDate::currentDate();
    const double day = toDayNumber(selected);
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = m_list->topLevelItem(r);
        const TScheduleitem *item = rowAppointment(row);
        // Rows not due on that day lose any icon they had, so earlier marks do not stay.
        row->setIcon(0, item && IsDueOn(*item, day) ? appointmentIcon() : QIcon());
    }
}

int TSchedulePage::selectedAppointment() const {
    const auto selected = m_list->selectedItems();
    // Returns -1 both without a selection and for an AUTO row, which keeps edit and delete off for
    // automatic appointments.
    if (selected.isEmpty())
        return -1;
    return selected.constFirst()->data(0, AppointmentRole).toInt();
}

void TSchedulePage::updateButtons() {
    const bool editable = selectedAppointment() >= 0;
    m_edit->setEnabled(editable);
    m_delete->setEnabled(editable);
}

void TSchedulePage::rowSelected() {
    const auto selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const TScheduleitem *item = rowAppointment(selected.constFirst());
    if (!item)
        return;
    // The calendars jump to the appointment's next due day counted from today; without one,
    // nothing moves.
    const std::optional<QDate> day = NextDueDay(*item, QDate::currentDate());
    if (!day)
        return;
    // The calendars may not exist yet when a row is selected.
    ensureCalendars();
    m_selectedCalendar = 0;
    m_first->setSelectedDate(*day);
    m_first->setCurrentPage(day->year(), day->month());
    const QDate next = day->addMonths(1);
    m_second->setCurrentPage(next.year(), next.month());
    MarkScheduleDays();
    // The selected date changed, so the row icons follow it.
    updateRowIcons();
}

void TSchedulePage::selectAppointmentRow(int index) {
    for (int r = 0; r < m_list->topLevelItemCount(); ++r) {
        QTreeWidgetItem *row = m_list->topLevelItem(r);
        // The index >= 0 check keeps the -1 of AUTO rows from ever matching.
        if (row->data(0, AppointmentRole).toInt() == index && index >= 0) {
            m_list->setCurrentItem(row);
            return;
        }
    }
}

void TSchedulePage::newAppointment() {
    TTank &tank = m_form.tank();
    auto item = NewAppointment(currentDayNumber());
    TScheduleEditForm editor(*item, &tank, m_form.filePath(), this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    // Chosen for all aquariums, the new appointment goes to the program schedule file. It is
    // applied at once with redo and only reported to the form, outside this document's operations.
    if (editor.allTanksChosen()) {
        // The program schedule is no part of this document.
        TAddProgramAppointment add(std::move(item), processValues().ScheduleFileName);
        add.redo();
        m_form.reportOutsideChange(add.text());
        return;
    }
    // The item moves into the operation, which the form runs.
    m_form.run(new TAddAppointmentOperation(tank, m_form.notifier(), std::move(item)));
}

void TSchedulePage::editAppointment() {
    TTank &tank = m_form.tank();
    const int index = selectedAppointment();
    // The index comes from the last fill, so it is checked against the schedule as it is now.
    if (index < 0 || index >= tank.Scheduledata.Count())
        return;
    // The editor works on a copy; the operation puts it into place.
    TScheduleitem values = tank.Scheduledata.Items(index);
    TScheduleEditForm editor(values, &tank, m_form.filePath(), this);
    if (runDialog(editor) != QDialog::Accepted)
        return;
    if (editor.allTanksChosen()) {
        // Valid for all aquariums from now on: it moves to the program
        // schedule.
        m_list->clearSelection();
        // The selection was cleared first, because the row leaves this tank's list.
        m_form.run(new TMoveAppointmentToProgramOperation(tank, m_form.notifier(), index, values,
                                                          processValues().ScheduleFileName));
        return;
    }
    m_form.run(new TEditAppointmentOperation(tank, m_form.notifier(), index, values));
    // Reselects the row at the edited index after the operation.
    selectAppointmentRow(index);
}

void TSchedulePage::deleteAppointment() {
    TTank &tank = m_form.tank();
    const int index = selectedAppointment();
    if (index < 0 || index >= tank.Scheduledata.Count())
        return;
    // Yes is the default answer; any other answer keeps the appointment.
    if (userDialogs().ask(tr("Soll dieser Termin gelöscht werden?"), UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::Yes) != UserDialogs::Answer::Yes)
        return;
    // The selection is cleared before the row goes, so no index past the shrunken schedule stays
    // selected.
    m_list->clearSelection();
    m_form.run(new TDeleteAppointmentOperation(tank, m_form.notifier(), index));
}

} // namespace korvane::ui
