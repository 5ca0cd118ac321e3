#include "legacy/ui/version3importcommand.h"

#include "app/startupsteps.h"
#include "app/ui/mainform.h"
#include "legacy/settingsimport.h"
#include "legacy/ui/importoldsettingsform.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QAction>

namespace korvane::ui {

void InstallVersionThreeImport(TMainForm &form, QAction *action) {
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &form,
                     [&form] { ShowVersionThreeImport(form, versionThreeFolder(), false); });
    TMainForm::versionThreeImportPrompt() = [](TMainForm &main, const QString &folder) {
        ShowVersionThreeImport(main, folder, true);
    };
}

void ShowVersionThreeImport(TMainForm &form, const QString &oldFolder, bool startOffer) {
    TImportOldSettingsForm window(oldFolder, &form);
    if (runDialog(window) != QDialog::Accepted && !window.result() && startOffer)
        DeclineVersion3Import(window.dontShowAgain());
}

} // namespace korvane::ui
