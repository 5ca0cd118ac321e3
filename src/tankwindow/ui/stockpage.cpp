#include "tankwindow/ui/stockpage.h"

#include "document/speciesgroup.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "stock/speciesorder.h"
#include "tankwindow/ui/pageicons.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/picturestrip.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"
#include "tankwindow/ui/zoomform.h"
#include "tankwindow/viewhandlers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

QTreeWidgetItem *newNode(const QString &caption, int kind, int index, int icon) {
    auto *node = new QTreeWidgetItem(QStringList{caption});
    node->setData(0, TStockPage::KindRole, kind);
    node->setData(0, TStockPage::IndexRole, index);
    if (icon >= 0)
        node->setIcon(0, speciesGroupIcon(icon));
    return node;
}

int nodeKind(const QTreeWidgetItem *node) {
    return node->data(0, TStockPage::KindRole).toInt();
}
int nodeIndex(const QTreeWidgetItem *node) {
    return node->data(0, TStockPage::IndexRole).toInt();
}

int preorderPosition(QTreeWidget *tree, const QTreeWidgetItem *wanted) {
    int position = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position)
        if (*it == wanted)
            return position;
    return -1;
}

QTreeWidgetItem *nodeAtPosition(QTreeWidget *tree, int position) {
    if (position < 0)
        return nullptr;
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; *it && i < position; ++i)
        ++it;
    return *it;
}

} // namespace

TStockPage::TStockPage(TTankform &form, QWidget *parent) : QWidget(parent), m_form(form) {
    auto *layout = new QHBoxLayout(this);
    m_splitter = new PanelSplitter(this);
    m_splitter->setObjectName(QStringLiteral("stockSplitter"));
    layout->addWidget(m_splitter);

    m_tree = new QTreeWidget(m_splitter);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setMinimumWidth(60);
    // Long names scroll instead of being cut.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    // The view with the picture strip under it; the zoom window covers both.
    auto *viewPanel = new QWidget(m_splitter);
    auto *viewLayout = new QVBoxLayout(viewPanel);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    m_view = new TemplateView(viewPanel);
    m_strip = new TPictureStrip(viewPanel);
    m_strip->setZoomArea(viewPanel);
    viewLayout->addWidget(m_view, 1);
    viewLayout->addWidget(m_strip);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(viewPanel);
    m_splitter->setStretchFactor(1, 1);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_filling || !current)
            return;
        if (m_form.tank().Settings().TreeAutoExpand)
            current->setExpanded(true);
        showNode(current);
    });
}

void TStockPage::FillStockTree(bool restoreSelection, bool useParent) {
    QTreeWidgetItem *selected = m_tree->currentItem();
    if (selected && useParent && selected->parent())
        selected = selected->parent();
    const int remembered = selected ? preorderPosition(m_tree, selected) : -1;

    m_filling = true;
    m_tree->clear();

    const TTank &tank = m_form.tank();
    const int nameSettings = AppSettings().NameSettings;
    auto *root = newNode(tr("Tiere und Pflanzen"), RootNode, -1, -1);
    m_tree->addTopLevelItem(root);
    const QString groupCaptions[3] = {tr("Fische"), tr("Pflanzen"), tr("Wirbellose")};
    const QLocale locale;
    for (const TSpeciesGroup speciesGroup : AllSpeciesGroups) {
        const int group = static_cast<int>(speciesGroup);
        auto *groupNode = newNode(groupCaptions[group], FishNode + group, -1, group);
        root->addChild(groupNode);
        const TFPI &list = SpeciesList(tank, speciesGroup);
        // The tree shows the species sorted by name; the document keeps its
        // order, and each node its species' position in the document.
        for (const int i : SpeciesViewOrder(list, nameSettings)) {
            const TFPIItem &species = list.Items(i);
            auto *speciesNode = newNode(tank.DisplayName(species), FishNode + group, i, group);
            groupNode->addChild(speciesNode);
            for (int s = 0; s < species.StockList.Count(); ++s) {
                const QString caption =
                    tr("Besatz vom ") + viewtext::date(species.StockList.Items(s).Date, locale);
                speciesNode->addChild(newNode(caption, FishStockNode + group, s, group));
            }
        }
        groupNode->setExpanded(true);
    }
    root->setExpanded(true);
    if (tank.Settings().TreeFullExpand)
        m_tree->expandAll();

    QTreeWidgetItem *current = restoreSelection ? nodeAtPosition(m_tree, remembered) : nullptr;
    if (current)
        current->setExpanded(true);
    else
        current = root;
    m_tree->setCurrentItem(current);
    m_filling = false;
    showNode(current);
}

void TStockPage::showNode(QTreeWidgetItem *node) {
    TTank &tank = m_form.tank();
    const TViewContext context;
    const int kind = nodeKind(node);
    const int index = nodeIndex(node);
    m_view->setLinksOpenedByDesktop(false);
    TZoomForm::hideShared();
    // The strip shows the species' pictures under a species or stock entry
    // view and takes no room under the others.
    m_strip->clearPictures();
    const bool speciesView = (kind >= FishNode && kind <= InvertNode && index >= 0) ||
                             (kind >= FishStockNode && kind <= InvertStockNode);
    m_strip->setCollapsed(!speciesView);

    if (kind == RootNode) {
        m_shownTemplate = QString::fromLatin1(RootTemplateFile);
        m_view->render(m_shownTemplate, TRootTagHandler(tank, context));
        return;
    }
    if (kind >= FishNode && kind <= InvertNode) {
        const auto speciesGroup = static_cast<TSpeciesGroup>(kind - FishNode);
        if (index < 0) {
            m_shownTemplate = GroupTemplateFile(speciesGroup);
            m_view->render(m_shownTemplate, TGroupTagHandler(tank, speciesGroup, context));
            return;
        }
        const TFPI &list = SpeciesList(tank, speciesGroup);
        if (index >= list.Count())
            return;
        m_shownTemplate = SpeciesTemplateFile(speciesGroup);
        m_strip->setPictures(list.Items(index).Imagelist);
        m_view->setLinksOpenedByDesktop(true);
        m_view->render(m_shownTemplate,
                       TSpeciesTagHandler(tank, list.Items(index), speciesGroup, context));
        return;
    }
    if (kind >= FishStockNode && kind <= InvertStockNode && node->parent()) {
        const auto speciesGroup = static_cast<TSpeciesGroup>(kind - FishStockNode);
        const int speciesIndex = nodeIndex(node->parent());
        const TFPI &list = SpeciesList(tank, speciesGroup);
        if (speciesIndex < 0 || speciesIndex >= list.Count())
            return;
        const TFPIItem &species = list.Items(speciesIndex);
        if (index < 0 || index >= species.StockList.Count())
            return;
        m_shownTemplate = StockTemplateFile(speciesGroup);
        m_strip->setPictures(species.Imagelist);
        m_view->render(
            m_shownTemplate,
            TStockTagHandler(tank, species, species.StockList.Items(index), speciesGroup, context));
    }
}

} // namespace korvane::ui
