/*
 * Connects the water-mix and mat-filter menu actions to modal dialogs built on demand, and
 * registers the volume tool as a callback that returns the accepted net content.
 */
#include "calculators/ui/toolcalculatorcommands.h"

#include "app/ui/mainform.h"
#include "calculators/ui/matfilterdialog.h"
#include "calculators/ui/tankvolumedialog.h"
#include "calculators/ui/temperaturemixdialog.h"
#include "common/rounding.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankdatadialog.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QDialog>

namespace korvane::ui {

void ConnectToolCalculators(TMainForm &form, QAction *waterMix, QAction *matFilter) {
    for (QAction *action : {waterMix, matFilter})
        action->setEnabled(true);
    // Each trigger builds a fresh dialog on the stack, so nothing carries over between runs.
    QObject::connect(waterMix, &QAction::triggered, &form, [&form] {
        TWaterMixForm dialog(AppSettings(), &form);
        runDialog(dialog);
    });
    QObject::connect(matFilter, &QAction::triggered, &form, [&form] {
        std::optional<long long> litres;
        // Without an active tank window litres stays empty and the mat filter uses its own start
        // volume; otherwise the tank volume is rounded half to even, e.g. 120.5 to 120.
        if (const TTankform *window = form.activeTankWindow())
            litres = roundHalfEvenToInt(static_cast<double>(window->tank().Volume));
        TMatFilterForm dialog(litres, &form);
        runDialog(dialog);
    });
    InstallVolumeTool();
}

void InstallVolumeTool() {
    setVolumeCalculator([](QWidget *parent) -> std::optional<long double> {
        TTankVolumeForm dialog(AppSettings(), parent);
        if (runDialog(dialog) != QDialog::Accepted)
            return std::nullopt;
        return dialog.netLitres();
    });
}

} // namespace korvane::ui
