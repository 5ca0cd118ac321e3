#pragma once

#include "schedule/schedule.h"

#include <QWidget>

class QCalendarWidget;
class QHBoxLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane::ui {

class TTankform;

// The page "Termine": two month calendars (this month and the next) with the
// days marked on which an appointment of the tank is due, the list of the
// tank's appointments followed by its automatic ones ("AUTO"), and commands
// to add, edit and delete appointments through the appointment editor.
class TSchedulePage : public QWidget {
    Q_OBJECT
public:
    // Rows of the tank's appointments keep their position in the document's
    // schedule; "AUTO" rows keep -1.
    static constexpr int AppointmentRole = Qt::UserRole;
    static constexpr int AutoRole = Qt::UserRole + 1;

    explicit TSchedulePage(TTankform &form, QWidget *parent = nullptr);

    // Current month in the first calendar, the next in the second; marks the
    // days and fills the list.
    void ShowSchedulePage();
    void MarkScheduleDays();
    void FillScheduleList();

    void newAppointment();
    void editAppointment();
    void deleteAppointment();

    // The first (0) or the second (1) calendar.
    QCalendarWidget *calendar(int which);
    // The calendar clicked last (0 or 1).
    int selectedCalendar() const { return m_selectedCalendar; }
    QTreeWidget *list() const { return m_list; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }

    // The hint of "AUTO" rows.
    static QString autoAppointmentHint();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ensureCalendars();
    void regenerateAutoAppointments();
    bool dueOnAny(double day) const;
    void markCalendar(QCalendarWidget *calendar);
    void updateRowIcons();
    void updateButtons();
    void rowSelected();
    const TScheduleitem *rowAppointment(const QTreeWidgetItem *row) const;
    int selectedAppointment() const;
    void selectAppointmentRow(int index);

    TTankform &m_form;
    QHBoxLayout *m_calendarRow = nullptr;
    // The places of the calendars until they are made.
    QWidget *m_calendarPlaces[2] = {nullptr, nullptr};
    QCalendarWidget *m_first = nullptr;
    QCalendarWidget *m_second = nullptr;
    bool m_marksWanted = false;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    int m_selectedCalendar = 0;
    bool m_filling = false;
    TSchedule m_auto;
};

} // namespace korvane::ui
