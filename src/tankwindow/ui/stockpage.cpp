#include "tankwindow/ui/stockpage.h"

#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/pageicons.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"
#include "tankwindow/viewhandlers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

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

TFPI &speciesList(TTank &tank, int group) {
    switch (group) {
    case 0:
        return tank.Fishdata;
    case 1:
        return tank.Plantdata;
    default:
        return tank.Invertdata;
    }
}

// Sorts a species list in place: by the first name, then the second, both
// compared case-sensitively in the order of the locale.
void sortByNames(TFPI &list, bool commonNameFirst) {
    std::vector<std::unique_ptr<TFPIItem>> entries;
    while (list.Count() > 0)
        entries.push_back(list.Extract(0));
    std::stable_sort(entries.begin(), entries.end(),
                     [commonNameFirst](const auto &a, const auto &b) {
                         const QString &a1 = commonNameFirst ? a->ComName : a->LatName;
                         const QString &b1 = commonNameFirst ? b->ComName : b->LatName;
                         if (const int c = QString::localeAwareCompare(a1, b1); c != 0)
                             return c < 0;
                         const QString &a2 = commonNameFirst ? a->LatName : a->ComName;
                         const QString &b2 = commonNameFirst ? b->LatName : b->ComName;
                         return QString::localeAwareCompare(a2, b2) < 0;
                     });
    for (auto &entry : entries)
        list.Add(std::move(entry));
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
    m_view = new TemplateView(m_splitter);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_view);
    m_splitter->setStretchFactor(1, 1);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_filling || !current)
            return;
        if (m_form.tank().Settings().TreeAutoExpand)
            current->setExpanded(true);
        showNode(current);
    });
}

void TStockPage::sortSpeciesLists() {
    const int mode = AppSettings().NameSettings;
    const bool commonNameFirst = mode == 1 || mode == 3;
    TTank &tank = m_form.tank();
    for (int group = 0; group < 3; ++group)
        sortByNames(speciesList(tank, group), commonNameFirst);
}

void TStockPage::FillStockTree(bool restoreSelection, bool useParent) {
    QTreeWidgetItem *selected = m_tree->currentItem();
    if (selected && useParent && selected->parent())
        selected = selected->parent();
    const int remembered = selected ? preorderPosition(m_tree, selected) : -1;

    m_filling = true;
    m_tree->clear();
    sortSpeciesLists();

    TTank &tank = m_form.tank();
    auto *root = newNode(tr("Tiere und Pflanzen"), RootNode, -1, -1);
    m_tree->addTopLevelItem(root);
    const QString groupCaptions[3] = {tr("Fische"), tr("Pflanzen"), tr("Wirbellose")};
    const QLocale locale;
    for (int group = 0; group < 3; ++group) {
        auto *groupNode = newNode(groupCaptions[group], FishNode + group, -1, group);
        root->addChild(groupNode);
        const TFPI &list = speciesList(tank, group);
        for (int i = 0; i < list.Count(); ++i) {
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

    if (kind == RootNode) {
        m_shownTemplate = QString::fromLatin1(RootTemplateFile);
        m_view->render(m_shownTemplate, TRootTagHandler(tank, context));
        return;
    }
    if (kind >= FishNode && kind <= InvertNode) {
        const int group = kind - FishNode;
        const auto speciesGroup = static_cast<TSpeciesGroup>(group);
        if (index < 0) {
            m_shownTemplate = GroupTemplateFile(speciesGroup);
            m_view->render(m_shownTemplate, TGroupTagHandler(tank, speciesGroup, context));
            return;
        }
        const TFPI &list = speciesList(tank, group);
        if (index >= list.Count())
            return;
        m_shownTemplate = SpeciesTemplateFile(speciesGroup);
        m_view->setLinksOpenedByDesktop(true);
        m_view->render(m_shownTemplate,
                       TSpeciesTagHandler(tank, list.Items(index), speciesGroup, context));
        return;
    }
    if (kind >= FishStockNode && kind <= InvertStockNode && node->parent()) {
        const int group = kind - FishStockNode;
        const auto speciesGroup = static_cast<TSpeciesGroup>(group);
        const int speciesIndex = nodeIndex(node->parent());
        const TFPI &list = speciesList(tank, group);
        if (speciesIndex < 0 || speciesIndex >= list.Count())
            return;
        const TFPIItem &species = list.Items(speciesIndex);
        if (index < 0 || index >= species.StockList.Count())
            return;
        m_shownTemplate = StockTemplateFile(speciesGroup);
        m_view->render(
            m_shownTemplate,
            TStockTagHandler(tank, species, species.StockList.Items(index), speciesGroup, context));
    }
}

} // namespace korvane::ui
