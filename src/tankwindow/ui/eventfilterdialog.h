#pragma once

#include "tankwindow/eventrules.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;

namespace korvane {
class TTank;
}

namespace korvane::ui {

// "Ereignis-Suche": the kind filter (the event kinds of the settings to
// tick, "und"/"oder") or the text filter (a search text), each with an
// optional date range that starts at the earliest event and ends tomorrow.
class TEventFilterDialog : public QDialog {
    Q_OBJECT
public:
    TEventFilterDialog(const TTank &tank, EventFilter::Kind mode, QWidget *parent = nullptr);

    // The filter as the controls describe it.
    EventFilter filter() const;

    QListWidget *kindList() const { return m_kinds; }
    QComboBox *matchChoice() const { return m_match; }
    QLineEdit *textEdit() const { return m_text; }
    QCheckBox *dateOption() const { return m_useDates; }
    QDateEdit *fromEdit() const { return m_from; }
    QDateEdit *toEdit() const { return m_to; }

private:
    EventFilter::Kind m_mode;
    QListWidget *m_kinds = nullptr;
    QComboBox *m_match = nullptr;
    QLineEdit *m_text = nullptr;
    QCheckBox *m_useDates = nullptr;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
};

} // namespace korvane::ui
