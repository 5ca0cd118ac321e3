#include "tankwindow/ui/dialogrunner.h"

#include <QDialog>

namespace korvane::ui {

namespace {

DialogRunner &installedRunner() {
    static DialogRunner runner;
    return runner;
}

} // namespace

int runDialog(QDialog &dialog) {
    if (const DialogRunner &runner = installedRunner())
        return runner(dialog);
    return dialog.exec();
}

void setDialogRunner(DialogRunner runner) {
    installedRunner() = std::move(runner);
}

} // namespace korvane::ui
