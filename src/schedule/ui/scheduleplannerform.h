#pragma once

#include "app/ui/editdialog.h"

#include <QDate>

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {
class PlannerSchedules;
class TTank;
} // namespace korvane

namespace korvane::ui {

// The planner "Terminplaner": four check boxes choosing the lists shown, two
// month calendars (the second always the month after the first) with the
// days marked on which a shown appointment falls, the appointments of the
// chosen day, and commands to add, edit and delete appointments of the
// program and of the active tank. It works on the planner's copies only;
// "&Speichern" accepts the dialog and the caller writes them back.
class TSchedulePlannerForm : public TEditDialog {
    Q_OBJECT
public:
    // Rows of appointments keep their position in the view; the row
    // "Keine Termine gefunden" keeps -1.
    static constexpr int ViewIndexRole = Qt::UserRole;

    // activeTank: the document of the active tank window (nullptr when there
    // is none); activeFile its file. The lists must be filled.
    TSchedulePlannerForm(PlannerSchedules &schedules, const TTank *activeTank,
                         const QString &activeFile, QWidget *parent = nullptr);

    // The current month in the first calendar, the next in the second; the
    // first calendar is selected and its day listed.
    void showToday();
    // Moves the first calendar by months (the second follows).
    void moveMonths(int months);

    void newAppointment();
    void editAppointment();
    void deleteAppointment();

    // The tooltip of rows that cannot be edited because they belong to
    // another aquarium.
    static QString otherTankHint();

    QCheckBox *listCheck(int which) const { return m_checks[which]; }
    QCalendarWidget *calendar(int which) const { return which == 0 ? m_first : m_second; }
    // The calendar clicked last (0 or 1).
    int selectedCalendar() const { return m_selectedCalendar; }
    // Makes the calendar the selected one and lists its day.
    void selectCalendar(int which);
    QToolButton *navigationButton(int which) const { return m_navigation[which]; }
    QPushButton *todayButton() const { return m_today; }
    QTreeWidget *list() const { return m_list; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }

private:
    // The first calendar's month changed: the second shows the month after
    // it, both are marked and the first is selected.
    void followFirst();
    void filterChanged();
    void markCalendars();
    void listDay();
    void updateButtons();
    void updateHeaders();
    int selectedViewIndex() const;
    QTreeWidgetItem *addRow(int viewIndex);

    PlannerSchedules &m_schedules;
    const TTank *m_activeTank;
    QString m_activeFile;

    QCheckBox *m_checks[4] = {};
    QCalendarWidget *m_first = nullptr;
    QCalendarWidget *m_second = nullptr;
    QLabel *m_firstTitle = nullptr;
    QLabel *m_secondTitle = nullptr;
    QToolButton *m_navigation[4] = {}; // year back, month back, month on, year on
    QPushButton *m_today = nullptr;
    QLabel *m_dayLabel = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    int m_selectedCalendar = 0;
    bool m_following = false;
};

} // namespace korvane::ui
