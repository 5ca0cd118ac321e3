/*
 * Connects the tank data dialog to the tank window. A click on the page's button or a double click
 * on the tank data view runs editTankData. It opens the dialog, takes its values only when they
 * were saved, and passes them to a single edit operation when they differ from the tank.
 */
#include "tankwindow/ui/tankdatacommand.h"

#include "document/tank.h"
#include "document/tankdata.h"
#include "operations/tankdataoperation.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankdatadialog.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"

#include <QPushButton>

namespace korvane::ui {

void editTankData(TTankform &window) {
    TTank &tank = window.tank();
    std::unique_ptr<TTankData> values;
    {
        // The braces end the dialog before the operation runs and the sheet is shown again.
        TTankDataDialog dialog(tank, &window);
        if (runDialog(dialog) == QDialog::Accepted)
            values = dialog.takeValues();
    }
    if (values && !values->SameAs(tank))
        window.run(new TEditTankDataOperation(tank, window.notifier(), std::move(values)));
    window.ShowTankSheet();
}

void installTankDataCommand(TTankform &window, QPushButton *button, TemplateView *view) {
    button->setEnabled(true);
    QObject::connect(button, &QPushButton::clicked, &window, [&window] { editTankData(window); });
    QObject::connect(view, &TemplateView::doubleClicked, &window,
                     [&window] { editTankData(window); });
}

} // namespace korvane::ui
