#pragma once

class QAction;

namespace korvane::ui {

class TMainForm;

// Connects the evaluation commands of the application window and keeps
// their enabled state: income and expenses of the current aquarium only
// while the active tank window's document holds an income or expense record,
// its running costs while a tank window is open; the commands for all
// aquariums are always available.
void ConnectCostCommands(TMainForm &form, QAction *expensesCurrent, QAction *expensesAll,
                         QAction *runCostsCurrent, QAction *runCostsAll);

} // namespace korvane::ui
