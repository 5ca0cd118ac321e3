#pragma once

#include "costs/incomeexpense.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace korvane {
class TTank;
}

namespace korvane::ui {

class TPeriodPanel;

// "Einnahmen / Ausgaben Analyse": income and expenses per cost account of
// the program settings over the chosen period, from copies of the records
// taken when the window opens.
class TIncExpForm : public QDialog {
    Q_OBJECT
public:
    // tank: the one aquarium the records come from; nullptr for all.
    TIncExpForm(IncomeExpenseRecords records, TTank *tank, QWidget *parent = nullptr);

    TPeriodPanel *periodPanel() const { return m_panel; }
    QTreeWidget *list() const { return m_list; }
    QPushButton *updateButton() const { return m_update; }
    QPushButton *printButton() const { return m_print; }

    // Fills the list for the period shown (on opening and on "Update").
    void Calculate();
    // Recomputes the rows and prints them.
    void Print();

private:
    QList<QStringList> rows() const;

    IncomeExpenseRecords m_records;
    TTank *m_tank;
    TPeriodPanel *m_panel = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace korvane::ui
