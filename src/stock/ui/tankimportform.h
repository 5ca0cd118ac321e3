#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace korvane {
class TTank;
} // namespace korvane

namespace korvane::ui {

// "Import / Umzug aus einem Becken": which species of another aquarium are
// to be copied (or moved) into this one, and whether their stock comes
// along. The dialog only asks; with the move box ticked it asks once more
// before it closes.
class TTankImportForm : public QDialog {
    Q_OBJECT
public:
    explicit TTankImportForm(const TTank &source, QWidget *parent = nullptr);

    // Checked positions in the source's fish, plant and invertebrate lists.
    QList<int> checkedFish() const;
    QList<int> checkedPlants() const;
    QList<int> checkedInverts() const;
    // Checked positions of the list of a group (0 fish, 1 plants, 2 invertebrates).
    QList<int> checked(int group) const;
    bool moveSpecies() const;
    bool copyStock() const;

    QLabel *sourceName() const { return m_sourceName; }
    QListWidget *list(int group) const { return m_lists[group]; }
    QCheckBox *moveBox() const { return m_move; }
    QCheckBox *stockBox() const { return m_stock; }
    // The red frame around the move box, drawn only while the move question
    // is open.
    bool moveFrameShown() const { return m_frameShown; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }

private:
    void confirm();
    void showMoveFrame(bool shown);

    QLabel *m_sourceName = nullptr;
    QListWidget *m_lists[3] = {};
    QFrame *m_moveFrame = nullptr;
    bool m_frameShown = false;
    QCheckBox *m_move = nullptr;
    QCheckBox *m_stock = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

} // namespace korvane::ui
