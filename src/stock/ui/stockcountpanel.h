#pragma once

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QStackedWidget;

namespace korvane {
class TFPIItem;
class TStockListItem;
} // namespace korvane

namespace korvane::ui {

class TNumEdit;

// The counts of one stock entry as the deletion and move dialogs offer them:
// the list "Vorhandene Besatzdaten" with one row per stock entry of the
// species, and the count groups for animals (males, females, juveniles) or
// plants, each with the entry's count under "Enthalten" and an editable
// count under the dialog's own heading. An editable count is enabled only
// while the entry holds some of its class and never goes above that number
// or below 0.
class TStockCountPanel : public QObject {
    Q_OBJECT
public:
    enum Class { Males, Females, Juveniles, Plants };

    // heading: "Löschen" or "Umsetzen". The widgets belong to owner; the
    // species must outlive the panel.
    TStockCountPanel(QWidget *owner, const TFPIItem &species, const QString &heading);

    QGroupBox *rowsGroup() const { return m_rowsGroup; }
    QListWidget *rows() const { return m_rows; }
    // The animal and the plant group, one in front of the other.
    QStackedWidget *countGroups() const { return m_groups; }
    QGroupBox *animalGroup() const { return m_animalGroup; }
    QGroupBox *plantGroup() const { return m_plantGroup; }
    TNumEdit *countEdit(Class c) const { return m_edits.at(c); }
    QLabel *containedLabel(Class c) const { return m_contained.at(c); }

    // Selects the row (a position in the species' stock list) and shows its
    // counts; an invalid position changes nothing.
    void selectRow(int row);
    int selectedRow() const;
    // The count entered for a class: 0 for an empty, unreadable or negative
    // text, and never more than the selected entry holds.
    int count(Class c) const;
    bool isPlant() const { return m_plant; }

private:
    void showEntry(int row);
    void limit(Class c);
    const TStockListItem *selectedEntry() const;

    const TFPIItem &m_species;
    bool m_plant = false;
    bool m_showing = false;
    QGroupBox *m_rowsGroup = nullptr;
    QListWidget *m_rows = nullptr;
    QStackedWidget *m_groups = nullptr;
    QGroupBox *m_animalGroup = nullptr;
    QGroupBox *m_plantGroup = nullptr;
    std::array<TNumEdit *, 4> m_edits{};
    std::array<QLabel *, 4> m_contained{};
};

// The entry's count of a class.
int StockClassCount(const TStockListItem &entry, TStockCountPanel::Class c);

} // namespace korvane::ui
