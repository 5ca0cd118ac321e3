#pragma once

#include <QDialog>
#include <functional>

class QBoxLayout;
class QPushButton;

namespace korvane::ui {

// The base of the program's editors: a modal dialog with the row of
// "Speichern", "Abbrechen" and "Hilfe" at its foot. Saving runs the
// editor's check (a failed check keeps the dialog open, the check has said
// why), then stores the fields and accepts the dialog.
class TEditDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }
    // "Hilfe" (and F1) open the help on this context's topic; without a
    // context the button stays disabled.
    void setHelpContext(int context);

protected:
    explicit TEditDialog(QWidget *parent = nullptr);

    struct ButtonTexts {
        QString save;
        QString cancel;
        QString help;
    };
    // Adds the button row to the layout. store puts the fields into the
    // record; check (optional) decides whether they may be stored.
    void addButtonRow(QBoxLayout *layout, const ButtonTexts &texts, std::function<void()> store,
                      std::function<bool()> check = {});

private:
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

// The keys of the program's record lists: Insert presses the list's "new"
// button, Enter its "edit" button and Delete its "delete" button, each only
// while that button is enabled. The keys are then not passed on.
void installListKeys(QWidget *list, QPushButton *newButton, QPushButton *editButton,
                     QPushButton *deleteButton);

} // namespace korvane::ui
