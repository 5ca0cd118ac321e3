#pragma once

#include "costs/costperiod.h"

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;

namespace korvane::ui {

// "Zeitraum:": the period choices of the running costs and of the income and
// expense report. Month and quarter mean those of the current year.
class TPeriodPanel : public QGroupBox {
    Q_OBJECT
public:
    // Running costs: "Gesamt bis heute" and the check box "Hochrechnen";
    // income and expense: "Gesamt".
    enum class Use { RunningCosts, IncomeExpense };

    explicit TPeriodPanel(Use use, QWidget *parent = nullptr);

    // The years offered, the last one preselected. Without years "Jahr"
    // cannot be chosen.
    void setYears(const QList<int> &years);

    CostPeriod period() const;
    bool extrapolate() const;

    QRadioButton *choice(PeriodKind kind) const;
    QComboBox *yearBox() const { return m_year; }
    QComboBox *monthBox() const { return m_month; }
    QComboBox *quarterBox() const { return m_quarter; }
    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }
    QCheckBox *extrapolateBox() const { return m_extrapolate; }

private:
    QRadioButton *m_choices[5] = {};
    QComboBox *m_year = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_quarter = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
    QCheckBox *m_extrapolate = nullptr;
};

} // namespace korvane::ui
