#pragma once

#include "app/unitchoice.h"

#include <QDialog>

class QButtonGroup;

namespace korvane::ui {

// "Einheiten": asks a first-time user of a language pack which units to use.
class UnitChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit UnitChoiceDialog(QWidget *parent = nullptr);
    UnitSystem choice() const;
    void setChoice(UnitSystem system);

private:
    QButtonGroup *m_group;
};

// Shows the dialog when the choice is still pending; on OK applies it to the
// program settings and saves them. Closing it otherwise asks again next time.
void runUnitChoiceOnFirstStart();

} // namespace korvane::ui
