#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace korvane {
class TTank;
}

namespace korvane::ui {

// Prints the income and expense report: the title of its period and its
// rows (caption, income text, expense text) for one aquarium, or for all
// when tank is nullptr.
void PrintIncomeExpense(QWidget *window, TTank *tank, const QString &title,
                        const QList<QStringList> &rows);

} // namespace korvane::ui
