#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QAction;

namespace korvane::ui {

class TMainForm;

// "Update suche": looks on the update server for a newer release of this
// version, loads and verifies it, and leaves it pending for the end of the
// program.
class TUpdateform : public QDialog {
    Q_OBJECT
public:
    explicit TUpdateform(QWidget *parent = nullptr);

    // "Suche nach Update..": one check; closes the window when there is
    // nothing to install or the user does not want it.
    void search();
    // The user asked to end the program now to install the update.
    bool quitRequested() const { return m_quit; }

    QPushButton *searchButton() const { return m_search; }
    QLabel *newestLabel() const { return m_newest; }
    QPlainTextEdit *log() const { return m_log; }
    QProgressBar *progress() const { return m_progress; }
    QLabel *bytesLabel() const { return m_bytes; }

private:
    QPushButton *m_search = nullptr;
    QLabel *m_newest = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_bytes = nullptr;
    bool m_quit = false;
};

// Enables "Suche nach Programmupdate" and lets it open the update window;
// the application window closes when the user wants to install at once.
void InstallUpdateCommand(TMainForm &form, QAction *action);

} // namespace korvane::ui
