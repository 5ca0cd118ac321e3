#include "help/ui/helpbuttons.h"

#include "help/helpcontexts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QShortcut>

namespace korvane::ui {

void ConnectHelpButton(QAbstractButton *button, int context) {
    ConnectHelpButton(button, [context] { return context; });
}

void ConnectHelpButton(QAbstractButton *button, std::function<int()> context) {
    button->setEnabled(true);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [context] { help::ShowHelp(context()); });
    // The main window's F1 does not reach a dialog: a dialog has its own.
    if (auto *dialog = qobject_cast<QDialog *>(button->window())) {
        auto *f1 = new QShortcut(QKeySequence::HelpContents, dialog);
        QObject::connect(f1, &QShortcut::activated, button,
                         [context] { help::ShowHelp(context()); });
    }
}

} // namespace korvane::ui
