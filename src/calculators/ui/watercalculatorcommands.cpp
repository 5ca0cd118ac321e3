/*
 * Enables the three water calculator actions and opens each as a fresh modal dialog; the two CO2
 * dialogs also receive the tank of the active tank window, if there is one.
 */
#include "calculators/ui/watercalculatorcommands.h"

#include "app/ui/mainform.h"
#include "calculators/ui/co2bubbledialog.h"
#include "calculators/ui/co2dialog.h"
#include "calculators/ui/hardnessdialog.h"
#include "settings/appsettings.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>

namespace korvane::ui {

namespace {

// Null when no tank window is active, else the address of that window's own tank.
const TTank *activeTank(const TMainForm &form) {
    const TTankform *window = form.activeTankWindow();
    return window ? &window->tank() : nullptr;
}

} // namespace

void ConnectWaterCalculators(TMainForm &form, QAction *co2, QAction *co2Bubble, QAction *hardness) {
    for (QAction *action : {co2, co2Bubble, hardness})
        action->setEnabled(true);
    QObject::connect(co2, &QAction::triggered, &form, [&form] {
        TCO2Form dialog(AppSettings(), activeTank(form), &form);
        runDialog(dialog);
    });
    QObject::connect(co2Bubble, &QAction::triggered, &form, [&form] {
        TCO2BubbleForm dialog(AppSettings(), activeTank(form), &form);
        runDialog(dialog);
    });
    QObject::connect(hardness, &QAction::triggered, &form, [&form] {
        // The hardness dialog takes only the settings, no tank.
        THardnessForm dialog(AppSettings(), &form);
        runDialog(dialog);
    });
}

} // namespace korvane::ui
