#include "app/ui/programrun.h"

#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "app/ui/messageboxdialogs.h"
#include "app/ui/unitchoicedialog.h"
#include "legacy/oldtankconversion.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/zoomform.h"

#include <QApplication>

namespace korvane::ui {

int runProgram(int &argc, char **argv, const std::function<void(TMainForm &)> &started) {
    // The installation must be writable before anything else is created.
    if (!installation::writeAccessTest()) {
        QApplication app(argc, argv);
        installation::setApplicationIdentity();
        MessageBoxDialogs dialogs;
        dialogs.inform(QCoreApplication::translate(
            "Korvane", "Sie haben offenbar keine Zugriffsrechte für diese Software, der "
                       "Administrator kann diese Rechte in den Korvane-Einstellungen vergeben!"));
        return 0;
    }

    QApplication app(argc, argv);
    installation::setApplicationIdentity();
    MessageBoxDialogs dialogs;
    setUserDialogs(&dialogs);

    processValues().Language = 0;
    installation::setupPaths();
    InstallOldTankConverter(); // version 3 aquariums open as converted documents
    // Dates, numbers and Qt's own dialogs follow the interface language.
    installation::applyInterfaceLanguage(QLocale::system());

    if (!installation::takeInstanceLock()) {
        dialogs.inform(QCoreApplication::translate(
            "Korvane", "Korvane läuft bereits, nur eine Instanz ist erlaubt"));
        setUserDialogs(nullptr);
        return 0;
    }

    resetAppSettings();
    // A missing or damaged file has been reported; the program then goes on
    // with the values the settings and the schedule were created with.
    static_cast<void>(AppSettings().LoadFromFile(processValues().SettingsFileName));
    static_cast<void>(AppSchedule().LoadFromFile(processValues().ScheduleFileName));

    if (processValues().Language != 0)
        runUnitChoiceOnFirstStart();

    {
        TMainForm mainForm;
        TZoomForm zoomForm;
        zoomForm.hide();
        mainForm.show();
        mainForm.startUp(QApplication::arguments().mid(1));
        if (started)
            started(mainForm);
        app.exec();
    }

    releaseAppSchedule();
    installation::releaseInstanceLock();
    setUserDialogs(nullptr);
    return 0;
}

} // namespace korvane::ui
