#include "app/ui/backupcommands.h"

#include "app/backup.h"
#include "app/processvalues.h"
#include "app/ui/backupwindow.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "common/userdialogs.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QMdiSubWindow>

namespace korvane::ui {

namespace {

// Closes the tank windows from the last to the first; each asks about its
// unsaved changes. False as soon as one stays open.
bool closeTankWindows(TMainForm &form) {
    const QList<TTankform *> windows = form.tankWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        TTankform *window = *it;
        auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        if (!(sub ? sub->close() : window->close()))
            return false;
    }
    return true;
}

TBackupProgressForm *showProgress(TMainForm &form) {
    auto *window = new TBackupProgressForm(&form);
    window->move(form.geometry().center() - window->rect().center());
    window->show();
    window->raise();
    return window;
}

} // namespace

TBackupProgressForm *BackupCommand(TMainForm &form) {
    if (form.tankWindowCount() > 0) {
        if (userDialogs().ask(
                TBackupProgressForm::tr("Vor einer Datensicherung müssen alle offenen Dateien "
                                        "geschlossen werden. Sollen die Aquarien geschlossen "
                                        "werden?")) != UserDialogs::Answer::Yes)
            return nullptr;
        if (!closeTankWindows(form))
            return nullptr;
    }
    const QString program = processValues().ProgramFolder;
    const auto choice = FileDialogs::save(
        &form, TBackupProgressForm::tr("Datensicherung speichern unter"),
        program + QLatin1String(backup::ProposedArchiveName),
        {TBackupProgressForm::tr("Zip-compressed files (*.zip)")}, QStringLiteral("zip"));
    if (choice.fileName.isEmpty())
        return nullptr;
    if (!backup::CheckBackupTarget(choice.fileName))
        return nullptr;
    TBackupProgressForm *window = showProgress(form);
    static_cast<void>(backup::MakeBackup(choice.fileName, *window)); // the log tells
    window->finish();
    return window;
}

TBackupProgressForm *RestoreCommand(TMainForm &form) {
    const auto choice = FileDialogs::open(
        &form, TBackupProgressForm::tr("Datensicherung öffnen"), processValues().ProgramFolder,
        {TBackupProgressForm::tr("Zip compressed files (*.zip)")});
    if (choice.fileName.isEmpty())
        return nullptr;
    TBackupProgressForm *window = showProgress(form);
    backup::RestoreOptions options;
    options.closeDocuments = [&form] { return closeTankWindows(form); };
    static_cast<void>(backup::RestoreBackup(choice.fileName, *window, options)); // the log tells
    window->finish();
    return window;
}

void InstallBackupCommands(TMainForm &form, QAction *backupAction, QAction *restoreAction) {
    backupAction->setEnabled(true);
    restoreAction->setEnabled(true);
    QObject::connect(backupAction, &QAction::triggered, &form, [&form] { BackupCommand(form); });
    QObject::connect(restoreAction, &QAction::triggered, &form, [&form] { RestoreCommand(form); });
}

} // namespace korvane::ui
