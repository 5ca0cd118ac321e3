#pragma once

#include "document/tankdata.h"

#include <QWidget>

class QPushButton;
class QToolButton;
class QTreeWidget;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

// One appliance list of the tank data dialog: the appliances of a group
// (the dialog's working copy) with the commands new, edit, delete and the
// two arrows that move the selected appliance. Insert, Enter and Delete run
// new, edit and delete while they are enabled. New and edit go through the
// editor "Gerätedaten" (run with runDialog); delete asks first.
class TApplianceList : public QWidget {
    Q_OBJECT
public:
    TApplianceList(ApplianceGroup group, TAppliance &appliances, const TSettings &settings,
                   QWidget *parent = nullptr);

    // Rebuilds the rows and selects row select when it exists.
    void fill(int select);
    // Position of the selected appliance, -1 when none.
    int currentIndex() const;

    void newAppliance();
    void editAppliance();
    void deleteAppliance();
    void moveUp();
    void moveDown();

    QTreeWidget *list() const { return m_list; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

private:
    void updateButtons();
    void move(int by);

    ApplianceGroup m_group;
    TAppliance &m_appliances;
    const TSettings &m_settings;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};

} // namespace korvane::ui
