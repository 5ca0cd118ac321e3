#pragma once

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace korvane::ui {

class PanelSplitter;
class TemplateView;
class TPictureStrip;
class TTankform;

// The page "Tiere&&Pflanzen": the tree of the tank's fish, plants and
// invertebrates with their stock entries, and beside it the HTML view of the
// selected node, with the strip of the selected species' pictures under it.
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

private:
    void showNode(QTreeWidgetItem *node);

    TTankform &m_form;
    PanelSplitter *m_splitter = nullptr;
    QTreeWidget *m_tree = nullptr;
    TemplateView *m_view = nullptr;
    TPictureStrip *m_strip = nullptr;
    bool m_filling = false;
    QString m_shownTemplate;
};

} // namespace korvane::ui
