#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace korvane {
class TFPIItem;
class TTank;
} // namespace korvane

namespace korvane::ui {

class TStockCountPanel;

// "Umsetzen - Stückzahl auswählen": which specimens of a species go into
// another aquarium, and whether they join a species there or come with a
// copy of their own species. The dialog only collects the answers.
class TStocklistmoveform : public QDialog {
    Q_OBJECT
public:
    enum TargetOption { CopySpecies, AssignToTargetSpecies };

    // species: the species to move from; target: the other aquarium.
    TStocklistmoveform(const TFPIItem &species, const TTank &target, QWidget *parent = nullptr);
    ~TStocklistmoveform() override;

    // The answers.
    int selectedEntry() const;
    int males() const;
    int females() const;
    int juveniles() const;
    int plants() const;
    bool moveAll() const;
    TargetOption targetOption() const;
    // Position of the chosen species in the target's list of the kind; -1
    // when none is chosen.
    int targetSpecies() const;

    TStockCountPanel *counts() const { return m_counts; }
    QCheckBox *allBox() const { return m_all; }
    QRadioButton *copyOption() const { return m_copy; }
    QRadioButton *assignOption() const { return m_assign; }
    QListWidget *targetList() const { return m_targets; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }

private:
    TStockCountPanel *m_counts = nullptr;
    QCheckBox *m_all = nullptr;
    QRadioButton *m_copy = nullptr;
    QRadioButton *m_assign = nullptr;
    QListWidget *m_targets = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

} // namespace korvane::ui
