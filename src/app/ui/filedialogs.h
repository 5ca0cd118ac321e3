#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace korvane::ui {

// Every file dialog of the program goes through here, so that tests can
// answer them without a modal window: a test queues the names the next
// dialogs "choose" (an empty name means Cancel).
struct FileDialogs {
    struct Choice {
        QString fileName;    // empty: cancelled
        int filterIndex = 1; // 1-based position of the chosen filter
    };

    // filters: one entry per filter, e.g. "Korvane Aquariumdatei (*.kvn)".
    // Patterns match regardless of letter case.
    static Choice open(QWidget *parent, const QString &title, const QString &folder,
                       const QStringList &filters);
    static Choice save(QWidget *parent, const QString &title, const QString &proposedPath,
                       const QStringList &filters, const QString &defaultSuffix);
    // A folder chooser; the chosen folder in fileName (empty: cancelled).
    static Choice folder(QWidget *parent, const QString &title, const QString &startFolder);

    // Test seam: the next dialogs return these choices in order instead of
    // showing a window.
    static void queueChoice(const Choice &choice);
    static bool hasQueuedChoices();

    // Makes a dialog write the dates of its file list in the program's
    // locale (Qt's own list uses the system's locale); used by the dialogs
    // above.
    static void useProgramDates(QFileDialog &dialog);
    // Sizes a dialog and its detail list so that the size, type and date
    // columns show their texts in full; used by the dialogs above.
    static void fitListColumns(QFileDialog &dialog);
};

} // namespace korvane::ui
