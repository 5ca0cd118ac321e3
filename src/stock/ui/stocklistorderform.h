#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace korvane {
class TFPI;
class TTank;
} // namespace korvane

namespace korvane::ui {

// "Besatz zuordnen": the species of a group to which a stock entry is to be
// reassigned (its own species is listed too). The dialog only asks.
class TStocklistOrderForm : public QDialog {
    Q_OBJECT
public:
    // tank names the species; list is one of its species lists.
    TStocklistOrderForm(const TTank &tank, const TFPI &list, QWidget *parent = nullptr);

    // The chosen position in the list, -1 when none is chosen.
    int chosenSpecies() const;

    QListWidget *speciesList() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }

private:
    QListWidget *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

} // namespace korvane::ui
