#include "costs/ui/costcommands.h"

#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "costs/aquariumfiles.h"
#include "costs/costlist.h"
#include "costs/ui/incexpform.h"
#include "costs/ui/runcostsform.h"
#include "document/tank.h"
#include "operations/operation.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace korvane::ui {

namespace {

const TTank *openDocument(const QString &fileName) {
    TTankform *window = TMainForm::FindOpenTankWindow(fileName);
    return window ? &window->tank() : nullptr;
}

// The documents of "all aquariums", open windows preferred.
void visitAllAquariums(const std::function<void(const TTank &)> &visit) {
    const BusyScope busy;
    ForEachAquarium(AllAquariumFiles(), openDocument, visit);
}

bool hasMoney(const TTank &tank) {
    return CostCount(tank, CostSide::Income) > 0 || CostCount(tank, CostSide::Expense) > 0;
}

// Follows the active tank window and its document's changes.
class CostCommandStates : public QObject {
public:
    CostCommandStates(TMainForm &form, QAction *expensesCurrent, QAction *runCostsCurrent)
        : QObject(&form), m_form(form), m_expenses(expensesCurrent), m_runCosts(runCostsCurrent) {
        if (auto *area = qobject_cast<QMdiArea *>(form.centralWidget()))
            connect(area, &QMdiArea::subWindowActivated, this, &CostCommandStates::follow);
        follow();
    }

private:
    void follow() {
        disconnect(m_documentChanges);
        if (TTankform *window = m_form.activeTankWindow())
            m_documentChanges = connect(window->notifier(), &TDocumentNotifier::changed, this,
                                        &CostCommandStates::update);
        update();
    }
    void update() {
        TTankform *window = m_form.activeTankWindow();
        m_expenses->setEnabled(window && hasMoney(window->tank()));
        m_runCosts->setEnabled(window != nullptr);
    }

    TMainForm &m_form;
    QAction *m_expenses;
    QAction *m_runCosts;
    QMetaObject::Connection m_documentChanges;
};

} // namespace

void ConnectCostCommands(TMainForm &form, QAction *expensesCurrent, QAction *expensesAll,
                         QAction *runCostsCurrent, QAction *runCostsAll) {
    TMainForm *main = &form;
    QObject::connect(expensesCurrent, &QAction::triggered, main, [main] {
        TTankform *window = main->activeTankWindow();
        if (!window)
            return;
        IncomeExpenseRecords records;
        records.append(window->tank());
        TIncExpForm dialog(std::move(records), &window->tank(), main);
        runDialog(dialog);
    });
    QObject::connect(expensesAll, &QAction::triggered, main, [main] {
        IncomeExpenseRecords records;
        visitAllAquariums([&records](const TTank &tank) { records.append(tank); });
        TIncExpForm dialog(std::move(records), nullptr, main);
        runDialog(dialog);
    });
    QObject::connect(runCostsCurrent, &QAction::triggered, main, [main] {
        TTankform *window = main->activeTankWindow();
        if (!window)
            return;
        QPointer<TTankform> shown(window);
        const AquariumSource source = [shown](const std::function<void(const TTank &)> &visit) {
            if (shown)
                visit(shown->tank());
        };
        TRunCostsForm dialog(source, dateOf(window->tank().Date).year(), main);
        runDialog(dialog);
    });
    QObject::connect(runCostsAll, &QAction::triggered, main, [main] {
        TRunCostsForm dialog(visitAllAquariums, dateOf(todayDayNumber()).year(), main);
        runDialog(dialog);
    });
    expensesAll->setEnabled(true);
    runCostsAll->setEnabled(true);
    new CostCommandStates(form, expensesCurrent, runCostsCurrent);
}

} // namespace korvane::ui
