#pragma once

#include <QWidget>
#include <array>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {
class TFPIItem;
class TStockListItem;
class TTank;
enum class TSpeciesGroup;
} // namespace korvane

namespace korvane::ui {

class PanelSplitter;
class TemplateView;
class TPictureStrip;
class TTankform;

// The page "Tiere&&Pflanzen": the tree of the tank's fish, plants and
// invertebrates with their stock entries, beside it the HTML view of the
// selected node with the strip of the selected species' pictures under it,
// and the commands of the "Neu" and "Bearbeiten" menus. The page never
// changes the document itself: every command builds a change and runs it as
// one operation on the tank window.
class TStockPage : public QWidget {
    Q_OBJECT
public:
    // Node kinds kept with every tree node (with an index).
    enum NodeKind {
        RootNode = 0,
        // 1, 2, 3: a group (index -1) or a species of fish, plants,
        // invertebrates (index in the tank's list).
        FishNode = 1,
        PlantNode = 2,
        InvertNode = 3,
        // 10, 11, 12: a stock entry of a fish, plant or invertebrate species
        // (index in the species' stock list).
        FishStockNode = 10,
        PlantStockNode = 11,
        InvertStockNode = 12,
    };
    static constexpr int KindRole = Qt::UserRole;
    static constexpr int IndexRole = Qt::UserRole + 1;
    // The species (on species and stock nodes) and the stock entry (on stock
    // nodes) a node stands for, by identity.
    static constexpr int SpeciesRole = Qt::UserRole + 2;
    static constexpr int StockRole = Qt::UserRole + 3;

    // The commands of the page, in the order of the "Neu" menu and then the
    // "Bearbeiten" menu.
    enum Command {
        NewFish,
        NewPlant,
        NewInvert,
        ImportFDB,
        ImportPDB,
        ImportIDB,
        ImportFile,
        ImportTank,
        FPIEdit,
        FPIDelete,
        FPIExportTank,
        FPIExportFile,
        FPIExportDB,
        FPIMove,
        FPIMoveStock,
        FPIPrint,
        CommandCount
    };

    explicit TStockPage(TTankform &form, QWidget *parent = nullptr);

    // Rebuilds the tree from the document, showing the species sorted by
    // name (the document keeps its order). restoreSelection selects the node at the position of the
    // selected one (or of its parent with useParent); otherwise the root.
    void FillStockTree(bool restoreSelection, bool useParent);

    PanelSplitter *splitter() const { return m_splitter; }
    QTreeWidget *tree() const { return m_tree; }
    TemplateView *view() const { return m_view; }
    TPictureStrip *strip() const { return m_strip; }
    // The template of the last view shown.
    QString shownTemplate() const { return m_shownTemplate; }

    QAction *action(Command command) const { return m_actions.at(command); }
    QMenu *newMenu() const { return m_newMenu; }
    QMenu *editMenu() const { return m_editMenu; }
    QPushButton *newButton() const { return m_newButton; }
    QPushButton *editButton() const { return m_editButton; }
    // The menu a right click on node opens (nullptr: outside all nodes).
    QMenu *contextMenuFor(QTreeWidgetItem *node) const;
    // Sets the commands' enabled states for the selected node.
    void updateCommands();

    // The node of a species (or of one of its stock entries), found by
    // identity; nullptr when the tree does not show it.
    QTreeWidgetItem *nodeOf(const TFPIItem *species, const TStockListItem *entry = nullptr) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The species and stock entry of the selected node, checked against the
    // document: a node whose species or entry is no longer there gives none.
    struct Selection {
        int kind = RootNode;
        TSpeciesGroup group;
        TFPIItem *species = nullptr;
        int speciesIndex = -1;
        TStockListItem *entry = nullptr;
        int entryIndex = -1;
    };
    std::optional<Selection> selection() const;
    // A node by what it stands for: a species (by identity), else a group
    // (kind 1..3) or the root.
    struct NodeKey {
        int kind = RootNode;
        const TFPIItem *species = nullptr;
        const TStockListItem *entry = nullptr;
    };
    NodeKey keyOf(const QTreeWidgetItem *node) const;
    NodeKey currentKey() const;
    NodeKey parentKeyOfSelection() const;
    void selectKey(const NodeKey &key);
    std::optional<Selection> selectedSpecies() const;

    void createCommands();
    void showNode(QTreeWidgetItem *node);
    void contextMenuRequested(const QPoint &position);
    void selectAfterChange(TSpeciesGroup group, const TFPIItem *species);

    // The commands.
    void newSpecies(TSpeciesGroup group);
    void importFromDatabase(TSpeciesGroup group);
    void importFromFile();
    void importFromTank();
    void editSelected();
    void deleteSelected();
    void exportToTank();
    void exportToFile();
    void exportToDatabase();
    void moveToTank();
    void assignStock();

    TTankform &m_form;
    PanelSplitter *m_splitter = nullptr;
    QTreeWidget *m_tree = nullptr;
    TemplateView *m_view = nullptr;
    TPictureStrip *m_strip = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QMenu *m_newMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    std::array<QAction *, CommandCount> m_actions{};
    bool m_filling = false;
    QString m_shownTemplate;
};

} // namespace korvane::ui
