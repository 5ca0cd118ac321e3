/*
 * Runs the window's two database commands: each returns early when its database is absent and
 * otherwise shows its window modally through runDialog, and only the name database is written
 * here, afterwards.
 */
#include "species/ui/dbcommands.h"

#include "common/userdialogs.h"
#include "species/speciesdb.h"
#include "species/ui/namedbwindow.h"
#include "species/ui/speciesbrowser.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace korvane::ui {

void OpenSpeciesDatabase(TSpeciesGroup group, QWidget *parent) {
    if (!TSpeciesBrowser::DatabaseExists(group))
        return;
    TSpeciesBrowser browser(group, parent);
    runDialog(browser);
}

void OpenNameDatabase(QWidget *parent) {
    if (!QFileInfo::exists(NameDbPath())) {
        userDialogs().warn(TNDB_enterform::tr("Keine Namensdatenbank gefunden"));
        return;
    }
    TNDB_enterform window(parent);
    // The list is saved only when the dialog ended with OK and loaded() is true, so a window whose
    // file was never read does not write that file.
    if (runDialog(window) == QDialog::Accepted && window.loaded())
        // The guarded save has told the user about a failure.
        static_cast<void>(window.names().Save(NameDbPath()));
}

} // namespace korvane::ui
