// The program's entry: establishes the installation, the program settings and
// schedule, and runs the application window until it closes.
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

using namespace korvane;

int main(int argc, char **argv) {
    // The installation must be writable before anything else is created.
    if (!installation::writeAccessTest()) {
        QApplication app(argc, argv);
        installation::setApplicationIdentity();
        ui::MessageBoxDialogs dialogs;
        dialogs.inform(QCoreApplication::translate(
            "Korvane", "Sie haben offenbar keine Zugriffsrechte für diese Software, der "
                       "Administrator kann diese Rechte in den Korvane-Einstellungen vergeben!"));
        return 0;
    }

    QApplication app(argc, argv);
    installation::setApplicationIdentity();
    ui::MessageBoxDialogs dialogs;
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
        ui::runUnitChoiceOnFirstStart();

    {
        ui::TMainForm mainForm;
        ui::TZoomForm zoomForm;
        zoomForm.hide();
        mainForm.show();
        mainForm.startUp(QApplication::arguments().mid(1));
        app.exec();
    }

    releaseAppSchedule();
    installation::releaseInstanceLock();
    setUserDialogs(nullptr);
    return 0;
}
