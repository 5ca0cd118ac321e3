#pragma once

#include <QDate>
#include <QDialog>
#include <array>

class QCheckBox;
class QDateEdit;
class QListWidget;
class QVBoxLayout;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

// The three small dialogs that ask for the period of a print-out. Each gives
// a first and a last day, both included ("bis einschließlich").
class TPrintPeriodDialog : public QDialog {
    Q_OBJECT
public:
    QDate startDate() const;
    QDate endDate() const;
    void setDates(const QDate &start, const QDate &end);
    QDateEdit *startEdit() const { return m_start; }
    QDateEdit *endEdit() const { return m_end; }

protected:
    TPrintPeriodDialog(const QString &caption, const QString &startLabel, QWidget *parent);
    // Puts the OK and cancel buttons under what the dialog holds.
    void addButtons();

    QVBoxLayout *m_layout = nullptr;

private:
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
};

// "Datumsbereich wählen": the period of the event print-out, whether the
// user events of each event are printed, and whether the day after the
// period is remembered as the next start.
class TEventPeriodDialog : public TPrintPeriodDialog {
    Q_OBJECT
public:
    explicit TEventPeriodDialog(QWidget *parent = nullptr);
    bool printUserEvents() const;
    bool rememberDate() const;
    QCheckBox *userEventsBox() const { return m_userEvents; }
    QCheckBox *rememberBox() const { return m_remember; }

private:
    QCheckBox *m_userEvents = nullptr;
    QCheckBox *m_remember = nullptr;
};

// "Messwerte drucken": the period, the remembered date and the measurement
// kinds to print (at most 13 fit on the page; more are refused with a
// message each time one more is ticked, the tick stays).
class TMeasurePeriodDialog : public TPrintPeriodDialog {
    Q_OBJECT
public:
    static constexpr int MaxPrintedValues = 13;
    static constexpr int SelectableSlots = 100;

    // One row per measurement definition slot 0..99 of the settings; a slot
    // without a caption is a disabled "-" row. ticks: the remembered
    // selection; with none ticked the first 13 usable rows are ticked.
    TMeasurePeriodDialog(const TSettings &settings, const std::array<bool, SelectableSlots> &ticks,
                         QWidget *parent = nullptr);
    bool rememberDate() const;
    std::array<bool, SelectableSlots> selection() const;
    QCheckBox *rememberBox() const { return m_remember; }
    QListWidget *valueList() const { return m_values; }

private:
    void tickChanged();

    QCheckBox *m_remember = nullptr;
    QListWidget *m_values = nullptr;
};

// "Einnahmen und Ausgaben ausdrucken": the period of the income and
// expense print-out.
class TCostPeriodDialog : public TPrintPeriodDialog {
    Q_OBJECT
public:
    explicit TCostPeriodDialog(QWidget *parent = nullptr);
};

} // namespace korvane::ui
