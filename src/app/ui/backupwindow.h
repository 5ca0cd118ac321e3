#pragma once

#include "app/backup.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace korvane::ui {

// The small window that accompanies a backup or a restore: the entry and
// the archive being worked on with their progress, and the log. It stays on
// top without blocking the program; "Schliessen" appears when the operation
// has ended and writes the log to "backup.log" before the window closes.
class TBackupProgressForm : public QWidget, public backup::Monitor {
    Q_OBJECT
public:
    explicit TBackupProgressForm(QWidget *parent = nullptr);

    void logLine(const QString &line) override;
    void itemStarted(const QString &fileName) override;
    void archiveStarted(const QString &fileName) override;
    void itemProgress(int percent) override;
    void archiveProgress(int percent) override;

    // The operation has ended: labels emptied, bars hidden, "Schliessen"
    // shown.
    void finish();
    QStringList logLines() const { return m_lines; }

private:
    void closeWithLog();
    // Lets the window show what it was told while the operation runs.
    void redraw();

    QLabel *m_item = nullptr;
    QProgressBar *m_itemBar = nullptr;
    QLabel *m_archive = nullptr;
    QProgressBar *m_archiveBar = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QPushButton *m_close = nullptr;
    QStringList m_lines;
};

} // namespace korvane::ui
