#pragma once

#include "schedule/schedulescan.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace korvane::ui {

// The due-appointment alert "Korvane Termine - Erinnerung": the appointments
// of the program, the active aquarium, the other aquariums of the search
// folders and the automatic ones that fall due today and in the next days,
// with the details of the selected one. It changes no schedule.
class TDueAlertForm : public QDialog {
    Q_OBJECT
public:
    explicit TDueAlertForm(QWidget *parent = nullptr);

    // The five lists; fill them (TScheduleLists::Fill) before Fill below.
    TScheduleLists &lists() { return m_lists; }

    // Lists the appointments of the view due on today's day and on each of
    // the next previewDays days (negative counts as 0), day by day. Selects
    // the first row and shows its details. True when anything is due.
    bool Fill(double today, int previewDays);

    // The message shown instead of the alert when nothing is due.
    static QString nothingFoundText() { return tr("Keine Termine gefunden"); }

    QLabel *banner() const { return m_banner; }
    QLabel *lookAheadLabel() const { return m_lookAhead; }
    QTreeWidget *dueList() const { return m_list; }
    QLabel *captionLabel() const { return m_caption; }
    QPlainTextEdit *textView() const { return m_text; }
    QPushButton *closeButton() const { return m_close; }

private:
    void showDetails();

    TScheduleLists m_lists;
    QLabel *m_banner = nullptr;
    QLabel *m_lookAhead = nullptr;
    QTreeWidget *m_list = nullptr;
    QLabel *m_caption = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace korvane::ui
