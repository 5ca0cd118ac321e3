#include "costs/ui/incexpprint.h"

#include "costs/ui/printimage.h"

namespace korvane::ui {

// Until the report of its own is wired, the report prints as the window
// shows it (the window holds the same rows).
void PrintIncomeExpense(QWidget *window, TTank *tank, const QString &title,
                        const QList<QStringList> &rows) {
    static_cast<void>(tank);
    static_cast<void>(title);
    static_cast<void>(rows);
    PrintWindowImage(window);
}

} // namespace korvane::ui
