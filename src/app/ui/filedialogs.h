#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvane::ui {

// Every file dialog of the program goes through here, so that tests can
// answer them without a modal window: a test queues the names the next
// dialogs "choose" (an empty name means Cancel).
struct FileDialogs {
    struct Choice {
        QString fileName;   // empty: cancelled
        int filterIndex = 1; // 1-based position of the chosen filter
    };

    // filters: one entry per filter, e.g. "Korvane Aquariumdatei (*.kvn)".
    // Patterns match regardless of letter case.
    static Choice open(QWidget *parent, const QString &title, const QString &folder,
                       const QStringList &filters);
    static Choice save(QWidget *parent, const QString &title, const QString &proposedPath,
                       const QStringList &filters, const QString &defaultSuffix);

    // Test seam: the next dialogs return these choices in order instead of
    // showing a window.
    static void queueChoice(const Choice &choice);
    static bool hasQueuedChoices();
};

} // namespace korvane::ui
