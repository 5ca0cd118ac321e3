/*
 * Runs the stock page: a tree of root, three species groups, species sorted for display, and their
 * stock entries, beside a template view and a picture strip. Each node keeps its kind, its
 * position in the document (or -1) and raw pointers to its species and entry; selection() checks
 * these against the document before any command trusts them. Commands are QActions shared by the
 * two button menus, the context menu, keys and double click, and their enabled state follows
 * updateCommands. Every document change goes through runChange as one operation on a tank window;
 * changes involving a second aquarium go through OtherAquarium, which applies the other side
 * first.
 */
#include "tankwindow/ui/stockpage.h"

#include "app/ui/filedialogs.h"
#include "app/ui/icons.h"
#include "app/ui/mainform.h"
#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/speciesgroup.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "operations/stockoperations.h"
#include "reports/ui/printcommands.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "species/dbmapping.h"
#include "species/ui/speciespicker.h"
#include "stock/speciesorder.h"
#include "stock/stockchange.h"
#include "stock/stocktransfer.h"
#include "stock/ui/stockedit.h"
#include "stock/ui/stocklistdeleteform.h"
#include "stock/ui/stocklistmoveform.h"
#include "stock/ui/stocklistorderform.h"
#include "stock/ui/tankimportform.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pageicons.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/picturestrip.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"
#include "tankwindow/ui/zoomform.h"
#include "tankwindow/viewhandlers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// A node with icon -1 gets no icon; the kind and the index are stored in column 0 under the page's
// roles.
QTreeWidgetItem *newNode(const QString &caption, int kind, int index, int icon) {
    auto *node = new QTreeWidgetItem(QStringList{caption});
    node->setData(0, TStockPage::KindRole, kind);
    node->setData(0, TStockPage::IndexRole, index);
    if (icon >= 0)
        node->setIcon(0, speciesGroupIcon(icon));
    return node;
}

// A node without the role reads as 0.
int nodeKind(const QTreeWidgetItem *node) {
    return node->data(0, TStockPage::KindRole).toInt();
}
int nodeIndex(const QTreeWidgetItem *node) {
    return node->data(0, TStockPage::IndexRole).toInt();
}
// Reads back a pointer stored by setNodePointer; a node that never got one yields a null pointer,
// because the empty variant converts to 0.
template <class T> T *nodePointer(const QTreeWidgetItem *node, int role) {
    return reinterpret_cast<T *>(node->data(0, role).value<quintptr>());
}
void setNodePointer(QTreeWidgetItem *node, int role, const void *pointer) {
    node->setData(0, role, QVariant::fromValue(reinterpret_cast<quintptr>(pointer)));
}

// Counts nodes in pre-order: e.g. the root is 0, the fish group 1, and the first fish 2; -1 when
// the node is not in the tree.
int preorderPosition(QTreeWidget *tree, const QTreeWidgetItem *wanted) {
    int position = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++position)
        if (*it == wanted)
            return position;
    return -1;
}

// The inverse of preorderPosition; a position past the last node gives null.
QTreeWidgetItem *nodeAtPosition(QTreeWidget *tree, int position) {
    if (position < 0)
        return nullptr;
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; *it && i < position; ++i)
        ++it;
    return *it;
}

// These range checks rely on the three stock kinds and the three species kinds each being
// consecutive in group order.
bool isStockKind(int kind) {
    return kind >= TStockPage::FishStockNode && kind <= TStockPage::InvertStockNode;
}
bool isSpeciesKind(int kind) {
    return kind >= TStockPage::FishNode && kind <= TStockPage::InvertNode;
}

// An empty folder stays empty, so the proposal is only the file name.
QString folderWithSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Runs a change as one operation on a tank window; false when the change is
// refused (a negative count) or empty.
bool runChange(TTankform &window, const QString &caption, TStockChangeSet changes) {
    // A refused or empty change creates no operation and leaves the document untouched.
    if (changes.IsEmpty() || changes.HasNegativeCount())
        return false;
    // The operation runs on the given window's own tank and notifier, so the same call serves this
    // window and another open window.
    window.run(new TStockOperation(window.tank(), window.notifier(), caption, std::move(changes)));
    return true;
}

// The other aquarium of a copy or move: the document of the tank window that
// has the file open, or the file loaded into a document of its own that is
// saved back after the change and then discarded.
class OtherAquarium {
public:
    // The chosen file; the loaded document is saved back to it.
    QString fileName;
    TTankform *window = nullptr;
    std::unique_ptr<TTank> loaded;

    // loaded must be set whenever window is null; chooseOtherAquarium ensures this.
    TTank &tank() { return window ? window->tank() : *loaded; }

    // Applies the other aquarium's side of a change: an operation on its
    // window, or the loaded document changed and saved to its file (the
    // careful save). False when nothing was changed there: the change was
    // refused or the save failed (reported by the save). caption names the
    // change in the other aquarium, ownCommand the command run here (it
    // tells this window's status bar that the other file was written).
    bool apply(const QString &caption, TStockChangeSet changes, TTankform &own,
               const QString &ownCommand) {
        // An open window gets an ordinary operation, which that window can undo.
        if (window)
            return runChange(*window, caption, std::move(changes));
        // The same refusal rule as runChange holds for the loaded document.
        if (changes.IsEmpty() || changes.HasNegativeCount())
            return false;
        if (!ApplyStockChange(*loaded, std::move(changes)))
            return false;
        // Only the native format is written; a failed save returns false before any report, so the
        // caller stops before changing this aquarium.
        if (loaded->SaveToFile(fileName, TankFileFormat::Native) != SaveResult::Saved)
            return false;
        // The status message notes that the other file was written and that this cannot be undone.
        own.reportOutsideChange(TStockPage::tr("%1: %2 gespeichert (nicht rückgängig zu machen)")
                                    .arg(ownCommand, QFileInfo(fileName).fileName()));
        return true;
    }
};

// Asks for the other aquarium and finds or loads it. The own file, a
// version 3 file and a file that cannot be read are refused with their
// message.
std::optional<OtherAquarium> chooseOtherAquarium(TTankform &own, const QString &title) {
    // An empty file name means the dialog was cancelled.
    const auto choice = FileDialogs::open(&own, title, AppSettings().OpenDialogInitialdir,
                                          {TStockPage::tr("Korvane Aquariumdatei (*.kvn)")});
    if (choice.fileName.isEmpty())
        return std::nullopt;
    // An unsaved own document has no path and cannot match any chosen file.
    if (!own.filePath().isEmpty() && SameAquariumFile(choice.fileName, own.filePath())) {
        userDialogs().warn(SameAquariumFileText());
        return std::nullopt;
    }
    OtherAquarium other;
    other.fileName = choice.fileName;
    // A window that already has the file open is used, so its document and undo stay in step
    // instead of the file being changed behind it.
    other.window = TMainForm::FindOpenTankWindow(choice.fileName);
    // Matching this window's own document gives up without a message, since the same-file check
    // above already warned in the usual case.
    if (other.window == &own)
        return std::nullopt;
    if (!other.window) {
        // A file open nowhere is loaded into a fresh document; any load result other than Loaded
        // gives up.
        other.loaded = std::make_unique<TTank>();
        if (LoadOtherTank(*other.loaded, choice.fileName, own.filePath()) !=
            OtherTankResult::Loaded)
            return std::nullopt;
    }
    return other;
}

} // namespace

// Lays out the tree panel and the view panel and creates the commands before connecting the tree,
// because the handlers use m_actions.
TStockPage::TStockPage(TTankform &form, QWidget *parent) : QWidget(parent), m_form(form) {
    auto *layout = new QHBoxLayout(this);
    m_splitter = new PanelSplitter(this);
    m_splitter->setObjectName(QStringLiteral("stockSplitter"));
    layout->addWidget(m_splitter);

    // Left: the "Neu" and "Bearbeiten" buttons above the tree.
    auto *left = new QWidget(m_splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    m_newButton = new QPushButton(tr("Neu"), left);
    m_editButton = new QPushButton(tr("Bearbeiten"), left);
    buttons->addWidget(m_newButton);
    buttons->addWidget(m_editButton);
    buttons->addStretch(1);
    leftLayout->addLayout(buttons);

    // The tree is rebuilt by FillStockTree; its nodes carry the data every command reads.
    m_tree = new QTreeWidget(left);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setMinimumWidth(60);
    // Long names scroll instead of being cut.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses on the tree reach eventFilter, which maps Delete, Insert and Return to commands.
    m_tree->installEventFilter(this);
    leftLayout->addWidget(m_tree, 1);
    // Under the tree, so the panel stays as narrow as its two buttons.
    auto *helpButton = new QPushButton(tr("Hilfe"), left);
    ConnectHelpButton(helpButton, help::Context::StockPage);
    leftLayout->addWidget(helpButton, 0, Qt::AlignRight);
    // The panel is never narrower than its two buttons.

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
    m_splitter->addWidget(left);
    m_splitter->addWidget(viewPanel);
    m_splitter->setStretchFactor(1, 1);

    // The commands must exist before the tree signals below are connected, because their handlers
    // read m_actions.
    createCommands();

    // Selection changes made while FillStockTree rebuilds are ignored; FillStockTree updates and
    // shows once itself.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (m_filling || !current)
            return;
        // Optional auto-expand opens the node on selection.
        if (m_form.tank().Settings().TreeAutoExpand)
            current->setExpanded(true);
        // The commands follow the new selection before the node's view is shown.
        updateCommands();
        showNode(current);
    });
    // A double click goes through the edit action and so does nothing when it is disabled.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_actions[FPIEdit]->isEnabled())
            m_actions[FPIEdit]->trigger();
    });
    // The context menu picks its menu from the node under the pointer.
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this,
            &TStockPage::contextMenuRequested);
}

// The captions must be in the order of the Command enum, since captions[c] names m_actions[c].
void TStockPage::createCommands() {
    const QString captions[CommandCount] = {tr("Neue Fischart anlegen"),
                                            tr("Neue Pflanzenart anlegen"),
                                            tr("Neue Wirbellosen-Art anlegen"),
                                            tr("Import aus Fischdatenbank"),
                                            tr("Import aus Pflanzendatenbank"),
                                            tr("Import aus Wirbellosen-Datenbank"),
                                            tr("Import aus Exportdatei"),
                                            tr("Import aus anderem Aquarium"),
                                            tr("Bearbeiten"),
                                            tr("Löschen"),
                                            tr("Export in anderes Aquarium"),
                                            tr("Export in Exportdatei"),
                                            tr("Export in Datenbank"),
                                            tr("Umsetzen in anderes Aquarium"),
                                            tr("Besatz einer anderen Art zuordnen"),
                                            tr("Drucken")};
    // Every command gets an action owned by the page; the slots below are connected per command.
    for (int c = 0; c < CommandCount; ++c)
        m_actions[c] = new QAction(captions[c], this);
    m_actions[NewFish]->setIcon(speciesGroupIcon(0));
    m_actions[NewPlant]->setIcon(speciesGroupIcon(1));
    m_actions[NewInvert]->setIcon(speciesGroupIcon(2));
    m_actions[ImportFile]->setIcon(programIcon(QStringLiteral("document-open")));
    m_actions[FPIEdit]->setIcon(programIcon(QStringLiteral("document-edit")));
    m_actions[FPIDelete]->setIcon(programIcon(QStringLiteral("edit-delete")));
    m_actions[FPIExportFile]->setIcon(programIcon(QStringLiteral("document-save-as")));
    m_actions[FPIPrint]->setIcon(programIcon(QStringLiteral("document-print")));

    // The new menu takes the range NewFish to ImportTank, so these must stay consecutive in the
    // enum.
    m_newMenu = new QMenu(this);
    for (int c = NewFish; c <= ImportTank; ++c)
        m_newMenu->addAction(m_actions[c]);
    m_editMenu = new QMenu(this);
    // The edit menu takes FPIEdit to FPIPrint, with separators after Delete, ExportDB and
    // MoveStock.
    for (int c = FPIEdit; c <= FPIPrint; ++c) {
        m_editMenu->addAction(m_actions[c]);
        if (c == FPIDelete || c == FPIExportDB || c == FPIMoveStock)
            m_editMenu->addSeparator();
    }
    m_newButton->setMenu(m_newMenu);
    m_editButton->setMenu(m_editMenu);

    // The three new-species and three database commands differ only in their species group.
    connect(m_actions[NewFish], &QAction::triggered, this,
            [this] { newSpecies(TSpeciesGroup::Fish); });
    connect(m_actions[NewPlant], &QAction::triggered, this,
            [this] { newSpecies(TSpeciesGroup::Plants); });
    connect(m_actions[NewInvert], &QAction::triggered, this,
            [this] { newSpecies(TSpeciesGroup::Invertebrates); });
    connect(m_actions[ImportFDB], &QAction::triggered, this,
            [this] { importFromDatabase(TSpeciesGroup::Fish); });
    connect(m_actions[ImportPDB], &QAction::triggered, this,
            [this] { importFromDatabase(TSpeciesGroup::Plants); });
    connect(m_actions[ImportIDB], &QAction::triggered, this,
            [this] { importFromDatabase(TSpeciesGroup::Invertebrates); });
    connect(m_actions[ImportFile], &QAction::triggered, this, &TStockPage::importFromFile);
    connect(m_actions[ImportTank], &QAction::triggered, this, &TStockPage::importFromTank);
    connect(m_actions[FPIEdit], &QAction::triggered, this, &TStockPage::editSelected);
    connect(m_actions[FPIDelete], &QAction::triggered, this, &TStockPage::deleteSelected);
    connect(m_actions[FPIExportTank], &QAction::triggered, this, &TStockPage::exportToTank);
    connect(m_actions[FPIExportFile], &QAction::triggered, this, &TStockPage::exportToFile);
    connect(m_actions[FPIExportDB], &QAction::triggered, this, &TStockPage::exportToDatabase);
    connect(m_actions[FPIMove], &QAction::triggered, this, &TStockPage::moveToTank);
    connect(m_actions[FPIMoveStock], &QAction::triggered, this, &TStockPage::assignStock);
    connect(m_actions[FPIPrint], &QAction::triggered, this, [this] {
        if (const auto s = selectedSpecies())
            PrintSpecies(m_form, *s->species, s->group);
    });
    // Sets the enabled state for the empty selection the page starts with.
    updateCommands();
}

// Rebuilds the whole tree from the document. restoreSelection selects the node found at the
// remembered position again; useParent remembers the parent of the selection, e.g. a stock entry's
// species.
void TStockPage::FillStockTree(bool restoreSelection, bool useParent) {
    QTreeWidgetItem *selected = m_tree->currentItem();
    // Only a node with a parent moves up; the root stays itself.
    if (selected && useParent && selected->parent())
        selected = selected->parent();
    // The selection is kept as a position, since clear() deletes every node and the pointers would
    // be stale.
    const int remembered = selected ? preorderPosition(m_tree, selected) : -1;

    // Guarding the rebuild keeps currentItemChanged from showing nodes half built.
    m_filling = true;
    m_tree->clear();

    const TTank &tank = m_form.tank();
    // The name setting chooses the sorting of the species names.
    const int nameSettings = AppSettings().NameSettings;
    auto *root = newNode(tr("Tiere und Pflanzen"), RootNode, -1, -1);
    m_tree->addTopLevelItem(root);
    // The group number indexes these captions and gives the node kind and the icon.
    const QString groupCaptions[3] = {tr("Fische"), tr("Pflanzen"), tr("Wirbellose")};
    const QLocale locale;
    // The group nodes are added in group order, so the root's child at a group number is that
    // group's node; selectKey and selectAfterChange rely on this.
    for (const TSpeciesGroup speciesGroup : AllSpeciesGroups) {
        const int group = static_cast<int>(speciesGroup);
        auto *groupNode = newNode(groupCaptions[group], FishNode + group, -1, group);
        root->addChild(groupNode);
        const TFPI &list = SpeciesList(tank, speciesGroup);
        // The tree shows the species sorted by name; the document keeps its
        // order, and each node its species' position in the document.
        for (const int i : SpeciesViewOrder(list, nameSettings)) {
            const TFPIItem &species = list.Items(i);
            // The index stored is the species' position in the document, not its place in the
            // sorted view.
            auto *speciesNode = newNode(tank.DisplayName(species), FishNode + group, i, group);
            setNodePointer(speciesNode, SpeciesRole, &species);
            groupNode->addChild(speciesNode);
            for (int s = 0; s < species.StockList.Count(); ++s) {
                const TStockListItem &entry = species.StockList.Items(s);
                // Each stock entry node keeps both the species and the entry pointer, and its
                // position in the stock list.
                const QString caption = tr("Besatz vom ") + viewtext::date(entry.Date, locale);
                auto *stockNode = newNode(caption, FishStockNode + group, s, group);
                setNodePointer(stockNode, SpeciesRole, &species);
                setNodePointer(stockNode, StockRole, &entry);
                speciesNode->addChild(stockNode);
            }
        }
        groupNode->setExpanded(true);
    }
    root->setExpanded(true);
    // Full expand opens every node, beyond the groups that are always open.
    if (tank.Settings().TreeFullExpand)
        m_tree->expandAll();

    // A position beyond the new tree, or no restore, falls back to the root.
    QTreeWidgetItem *current = restoreSelection ? nodeAtPosition(m_tree, remembered) : nullptr;
    if (current)
        current->setExpanded(true);
    else
        current = root;
    m_tree->setCurrentItem(current);
    m_filling = false;
    // The commands and the view are brought up to date once, after the guard is lifted.
    updateCommands();
    showNode(current);
}

// Finds the node by pointer: with entry, the stock node holding it; without, the species node of
// species. Group nodes share the species kinds but have index -1, so they are skipped.
QTreeWidgetItem *TStockPage::nodeOf(const TFPIItem *species, const TStockListItem *entry) const {
    if (!species)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        const int kind = nodeKind(*it);
        // Only pointers are compared, so a match needs the tree to be built from the current
        // document.
        if (entry ? isStockKind(kind) && nodePointer<TStockListItem>(*it, StockRole) == entry
                  : isSpeciesKind(kind) && nodeIndex(*it) >= 0 &&
                        nodePointer<TFPIItem>(*it, SpeciesRole) == species)
            return *it;
    }
    return nullptr;
}

// Selects the species' node, or its group's node when species is null or no longer in the tree.
void TStockPage::selectAfterChange(TSpeciesGroup group, const TFPIItem *species) {
    QTreeWidgetItem *node = nodeOf(species);
    // The root's child at the group number is that group's node.
    if (!node && m_tree->topLevelItemCount() > 0)
        node = m_tree->topLevelItem(0)->child(static_cast<int>(group));
    if (!node)
        return;
    node->setExpanded(true);
    m_tree->setCurrentItem(node);
}

// Root and group nodes give kinds without pointers; species and stock nodes are checked against
// the document, and nothing is returned when a node no longer matches.
std::optional<TStockPage::Selection> TStockPage::selection() const {
    const QTreeWidgetItem *node = m_tree->currentItem();
    if (!node)
        return std::nullopt;
    Selection s;
    s.kind = nodeKind(node);
    // The root gives only its kind; group stays at its default.
    if (s.kind == RootNode)
        return s;
    const bool stock = isStockKind(s.kind);
    if (!stock && !isSpeciesKind(s.kind))
        return std::nullopt;
    // The group is the offset of the kind within its range, e.g. FishStockNode + 2 gives group 2.
    s.group = static_cast<TSpeciesGroup>(s.kind - (stock ? FishStockNode : FishNode));
    // A species kind with index -1 is a group node.
    if (!stock && nodeIndex(node) < 0)
        return s; // a group
    // The species and the entry must still be in the document, at the
    // places the node remembers.
    TFPI &list = SpeciesList(m_form.tank(), s.group);
    auto *species = nodePointer<TFPIItem>(node, SpeciesRole);
    // A stock node takes the species position from its parent species node.
    const int speciesIndex =
        stock ? (node->parent() ? nodeIndex(node->parent()) : -1) : nodeIndex(node);
    // The species must still be in its list and at the position the node stored; a node left from
    // an older document state fails here.
    if (!species || list.IndexOf(species) < 0 || list.IndexOf(species) != speciesIndex)
        return std::nullopt;
    s.species = species;
    s.speciesIndex = speciesIndex;
    if (stock) {
        auto *entry = nodePointer<TStockListItem>(node, StockRole);
        const int entryIndex = nodeIndex(node);
        // The entry must still be at its stored position in the species' stock list.
        if (!entry || species->StockList.IndexOf(entry) != entryIndex || entryIndex < 0)
            return std::nullopt;
        s.entry = entry;
        s.entryIndex = entryIndex;
    }
    return s;
}

// Only species and stock nodes qualify; root and group nodes give nothing.
std::optional<TStockPage::Selection> TStockPage::selectedSpecies() const {
    auto s = selection();
    if (!s || !s->species)
        return std::nullopt;
    return s;
}

// The species commands need a species or stock node that matches the document.
void TStockPage::updateCommands() {
    const auto s = selectedSpecies();
    const bool species = s.has_value();
    for (const Command c : {FPIEdit, FPIDelete, FPIExportTank, FPIExportFile, FPIExportDB})
        m_actions[c]->setEnabled(species);
    m_actions[FPIMove]->setEnabled(species && s->species->StockList.Count(3) > 0);
    // Assigning to another species needs a stock entry selected and at least two species in the
    // group.
    m_actions[FPIMoveStock]->setEnabled(species && s->entry &&
                                        SpeciesList(m_form.tank(), s->group).Count() > 1);
    m_actions[FPIPrint]->setEnabled(species);
}

// Empty space, the root and group nodes get the new menu; species and stock nodes get the edit
// menu.
QMenu *TStockPage::contextMenuFor(QTreeWidgetItem *node) const {
    if (!node)
        return m_newMenu;
    const int kind = nodeKind(node);
    if (kind == RootNode || (isSpeciesKind(kind) && nodeIndex(node) < 0))
        return m_newMenu;
    return m_editMenu;
}

// The node under the pointer becomes current first, so the commands act on it; on empty space the
// selection stays.
void TStockPage::contextMenuRequested(const QPoint &position) {
    // Positions are in viewport coordinates, which is what itemAt and the mapping below use.
    QTreeWidgetItem *node = m_tree->itemAt(position);
    if (node)
        m_tree->setCurrentItem(node);
    updateCommands();
    contextMenuFor(node)->popup(m_tree->viewport()->mapToGlobal(position));
}

// Only key presses on the tree with a current node are handled; other events pass on unchanged.
bool TStockPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_tree || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const QTreeWidgetItem *node = m_tree->currentItem();
    if (!node)
        return QWidget::eventFilter(watched, event);
    const int kind = nodeKind(node);
    QAction *command = nullptr;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Delete:
        command = m_actions[FPIDelete];
        break;
    case Qt::Key_Insert:
        // Insert on a group or species node creates a species of that group; stock nodes are not
        // species kinds and do nothing.
        if (isSpeciesKind(kind))
            command = m_actions[NewFish + (kind - FishNode)];
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return edits only nodes with an index: species and stock entries, not the root or
        // groups.
        if (nodeIndex(node) >= 0)
            command = m_actions[FPIEdit];
        break;
    default:
        break;
    }
    // Unmapped keys keep their normal tree handling.
    if (!command)
        return QWidget::eventFilter(watched, event);
    // The enabled states are refreshed before the check, since the selection may have changed
    // since the last update.
    updateCommands();
    if (command->isEnabled())
        command->trigger();
    // A mapped key is consumed even when its command is disabled.
    return true;
}

// Renders the template that fits the node's kind, through a tag handler over the document.
void TStockPage::showNode(QTreeWidgetItem *node) {
    TTank &tank = m_form.tank();
    const TViewContext context;
    const int kind = nodeKind(node);
    const int index = nodeIndex(node);
    m_view->setLinksOpenedByDesktop(false);
    // Any open shared zoom window belongs to the old node and is hidden.
    TZoomForm::hideShared();
    // The strip shows the species' pictures under a species or stock entry
    // view and takes no room under the others.
    m_strip->clearPictures();
    // The strip is collapsed for the root and the groups and stays collapsed after an early return
    // below.
    const bool speciesView = (kind >= FishNode && kind <= InvertNode && index >= 0) ||
                             (kind >= FishStockNode && kind <= InvertStockNode);
    m_strip->setCollapsed(!speciesView);

    if (kind == RootNode) {
        // m_shownTemplate records the template last rendered.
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
        // A stale index leaves the view as it was rendered before.
        if (index >= list.Count())
            return;
        m_shownTemplate = SpeciesTemplateFile(speciesGroup);
        m_strip->setPictures(list.Items(index).Imagelist);
        // Only the species view has links opened by the desktop; every other kind resets this at
        // the top.
        m_view->setLinksOpenedByDesktop(true);
        m_view->render(m_shownTemplate,
                       TSpeciesTagHandler(tank, list.Items(index), speciesGroup, context));
        return;
    }
    // A stock node needs its parent species node to find the species position.
    if (kind >= FishStockNode && kind <= InvertStockNode && node->parent()) {
        const auto speciesGroup = static_cast<TSpeciesGroup>(kind - FishStockNode);
        const int speciesIndex = nodeIndex(node->parent());
        const TFPI &list = SpeciesList(tank, speciesGroup);
        if (speciesIndex < 0 || speciesIndex >= list.Count())
            return;
        const TFPIItem &species = list.Items(speciesIndex);
        // A stale entry index leaves the view unrendered, as for species.
        if (index < 0 || index >= species.StockList.Count())
            return;
        m_shownTemplate = StockTemplateFile(speciesGroup);
        m_strip->setPictures(species.Imagelist);
        m_view->render(
            m_shownTemplate,
            TStockTagHandler(tank, species, species.StockList.Items(index), speciesGroup, context));
    }
}

// ---------------------------------------------------------------------------
// Commands

TStockPage::NodeKey TStockPage::keyOf(const QTreeWidgetItem *node) const {
    // Keeps pointers rather than positions, so the same species or entry can be found after a
    // change moves it.
    NodeKey key;
    if (!node)
        return key;
    key.kind = nodeKind(node);
    // Group nodes share species kinds but have index -1 and no pointer, so only real species nodes
    // give one.
    if (isStockKind(key.kind) || (isSpeciesKind(key.kind) && nodeIndex(node) >= 0))
        key.species = nodePointer<TFPIItem>(node, SpeciesRole);
    if (isStockKind(key.kind))
        key.entry = nodePointer<TStockListItem>(node, StockRole);
    return key;
}

TStockPage::NodeKey TStockPage::currentKey() const {
    return keyOf(m_tree->currentItem());
}

TStockPage::NodeKey TStockPage::parentKeyOfSelection() const {
    const QTreeWidgetItem *node = m_tree->currentItem();
    return keyOf(node && node->parent() ? node->parent() : nullptr);
}

// Falls back step by step: the entry's node, then its species' node, then the group node taken
// from the kind, then the root.
void TStockPage::selectKey(const NodeKey &key) {
    QTreeWidgetItem *node = key.entry ? nodeOf(key.species, key.entry) : nullptr;
    if (!node)
        node = nodeOf(key.species);
    if (!node && m_tree->topLevelItemCount() > 0) {
        QTreeWidgetItem *root = m_tree->topLevelItem(0);
        // A root kind gives -1 and so selects the root.
        const int group = isStockKind(key.kind)     ? key.kind - FishStockNode
                          : isSpeciesKind(key.kind) ? key.kind - FishNode
                                                    : -1;
        node = group >= 0 ? root->child(group) : root;
    }
    if (!node)
        return;
    node->setExpanded(true);
    m_tree->setCurrentItem(node);
}

// Creates a species of the group and then selects by the selection's parent key, e.g. the group
// when a species is selected.
void TStockPage::newSpecies(TSpeciesGroup group) {
    // The parent is taken before the dialog, because the change can rebuild the tree.
    const NodeKey parent = parentKeyOfSelection();
    if (EditSpecies(m_form, nullptr, static_cast<int>(group)))
        selectKey(parent);
}

// Edits the selected species, or the selected stock entry through its own dialog.
void TStockPage::editSelected() {
    const auto s = selectedSpecies();
    if (!s)
        return;
    TFPIItem *species = s->species;
    if (!s->entry) {
        if (EditSpecies(m_form, species, static_cast<int>(s->group)))
            selectAfterChange(s->group, species);
        return;
    }
    // The count before editing tells whether an entry was removed.
    const int entries = species->StockList.Count();
    if (!EditStockEntry(m_form, *species, s->entryIndex))
        return;
    // The edit may have removed the species itself; then no selection is made here.
    if (SpeciesList(m_form.tank(), s->group).IndexOf(species) < 0)
        return;
    // A removed entry leaves its species selected; an edited one stays.
    QTreeWidgetItem *node = nodeOf(species);
    // With an unchanged count the entry at the same position is selected again; otherwise the
    // species node stays current.
    if (node && species->StockList.Count() == entries && s->entryIndex < node->childCount())
        node = node->child(s->entryIndex);
    if (node)
        m_tree->setCurrentItem(node);
}

// Picks a record from the group's database, turns it into a species and adds it as one operation.
void TStockPage::importFromDatabase(TSpeciesGroup group) {
    // The picker shows the message of a missing or unreadable database and
    // returns nothing; this window stays open.
    std::unique_ptr<TFPIItem> imported;
    if (group == TSpeciesGroup::Plants) {
        if (const auto record = PickPlantRecord(this))
            imported = ImportSpecies(*record);
    } else if (const auto record = PickAnimalRecord(group, this)) {
        if (group == TSpeciesGroup::Fish) {
            imported = ImportSpecies(*record);
        } else {
            // The invertebrate item starts from an animal record copied into its TFishDBitem part.
            TinvertDBitem invert;
            static_cast<TFishDBitem &>(invert) = *record;
            imported = ImportSpecies(invert);
        }
    }
    if (!imported)
        return;
    // The parent key keeps the place in the tree, since the new species has no node yet.
    const NodeKey parent = parentKeyOfSelection();
    auto change = DatabaseImportChange(m_form.tank(), std::move(imported));
    if (change && runChange(m_form, CoreText::tr("Import aus Datenbank"), std::move(*change)))
        selectKey(parent);
}

// Imports the species of a species export file as one operation.
void TStockPage::importFromFile() {
    const auto choice =
        FileDialogs::open(this, tr("Exportdatei öffnen"), AppSettings().OpenDialogInitialdir,
                          {tr("Korvane Tier- und Pflanzendatei (*.kve)")});
    if (choice.fileName.isEmpty())
        return;
    auto change = SpeciesFileImportChange(m_form.tank(), choice.fileName);
    // A file that adds no species makes no change.
    if (!change || change->Added.empty())
        return;
    // The current node is kept by key and selected again after the import.
    const NodeKey kept = currentKey();
    if (runChange(m_form, CoreText::tr("Import aus Exportdatei"), std::move(*change)))
        selectKey(kept);
}

// Copies or moves species chosen in a dialog from another aquarium into this one.
void TStockPage::importFromTank() {
    auto other = chooseOtherAquarium(m_form, tr("Aquariumdaten öffnen"));
    if (!other)
        return;
    TTank &otherTank = other->tank();
    // An aquarium without species is refused with a message before the dialog.
    if (otherTank.Fishdata.Count() + otherTank.Plantdata.Count() + otherTank.Invertdata.Count() ==
        0) {
        userDialogs().inform(
            tr("Dieses Aquarium hat noch keine Einträge die kopiert werden könnten"));
        return;
    }
    TTankImportForm dialog(otherTank, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    std::vector<TFPIItem *> chosen;
    for (const TSpeciesGroup group : AllSpeciesGroups) {
        TFPI &list = SpeciesList(otherTank, group);
        // The dialog returns positions per group in the other aquarium; positions outside its list
        // are skipped.
        for (const int position : dialog.checked(static_cast<int>(group)))
            if (position >= 0 && position < list.Count())
                chosen.push_back(&list.Items(position));
    }
    if (chosen.empty())
        return;
    // Moving also removes the species from the other aquarium; copying leaves it.
    const bool move = dialog.moveSpecies();
    TTransferChanges changes =
        ImportFromTankChanges(m_form.tank(), otherTank, chosen, move, dialog.copyStock());
    // Nothing to add here means neither aquarium changes.
    if (changes.Target.IsEmpty())
        return;
    // The other aquarium first: when its file cannot be written, the species
    // stay where they are and nothing is copied here.
    if (move && !changes.Source.IsEmpty() &&
        !other->apply(CoreText::tr("Umzug in anderes Aquarium"), std::move(changes.Source), m_form,
                      CoreText::tr("Import aus anderem Aquarium")))
        return;
    // The kept key is taken only now, after the other aquarium has been changed.
    const NodeKey kept = currentKey();
    if (runChange(m_form, CoreText::tr("Import aus anderem Aquarium"), std::move(changes.Target)))
        selectKey(kept);
}

// Deletes stock counts, whole entries, all entries or the species, depending on the dialog and the
// answers.
void TStockPage::deleteSelected() {
    const auto s = selectedSpecies();
    if (!s)
        return;
    TFPIItem &species = *s->species;
    // A species without stock can only be removed as a whole, after a yes.
    if (species.StockList.Count() == 0) {
        if (userDialogs().ask(
                tr("Diese Art hat keine Besatzdaten, möchten Sie die Artdaten löschen?"),
                UserDialogs::Buttons::YesNo) != UserDialogs::Answer::Yes)
            return;
        if (runChange(m_form, CoreText::tr("Art löschen"), SpeciesRemoval(species)))
            selectAfterChange(s->group, nullptr);
        return;
    }

    // The current day is passed to the dialog.
    TStocklistDeleteForm dialog(species, m_form.tank(), currentDayNumber(), this);
    // The dialog starts at the selected entry, or at entry 0 when a species node is selected.
    dialog.selectEntry(s->entry ? s->entryIndex : 0);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    TCountDeletion input;
    input.StockIndex = dialog.selectedEntry();
    input.Males = dialog.males();
    input.Females = dialog.females();
    input.Juveniles = dialog.juveniles();
    input.Plants = dialog.plants();
    input.All = dialog.deleteAll();
    input.Reason = dialog.reason();
    input.Notes = dialog.text();
    input.Amount = dialog.amount();
    input.Date = dialog.date();

    // Nothing or a refused input ends here; deleting all entries or a whole entry needs a
    // confirmation, and subtracting counts does not.
    switch (ClassifyCountDeletion(species, input)) {
    case CountDeletionShape::Nothing:
    case CountDeletionShape::Refused:
        return;
    case CountDeletionShape::AllEntries:
        if (userDialogs().ask(tr("Sollen wirklich alle Besatzdaten dieser Art gelöscht werden?"),
                              UserDialogs::Buttons::YesCancel) != UserDialogs::Answer::Yes)
            return;
        break;
    case CountDeletionShape::WholeEntry:
        if (userDialogs().ask(tr("Sollen die ausgewählten Stückzahlen nun gelöscht werden?"),
                              UserDialogs::Buttons::YesCancel) != UserDialogs::Answer::Yes)
            return;
        break;
    case CountDeletionShape::Subtract:
        break;
    }
    // The species is removed too only when the deletion leaves it without stock and the user
    // agrees.
    bool removeSpecies = false;
    if (CountDeletionEmptiesSpecies(species, input))
        removeSpecies =
            userDialogs().ask(tr("Alle Besatzdaten dieser Art wurden gelöscht. Sollen nun die "
                                 "Daten der Art selbst auch gelöscht werden?"),
                              UserDialogs::Buttons::YesNo) == UserDialogs::Answer::Yes;
    // The change can still be refused and is then not run.
    auto change = CountDeletionChange(m_form.tank(), species, input, removeSpecies);
    if (!change)
        return;
    if (runChange(m_form, CoreText::tr("Besatz löschen"), std::move(*change)))
        selectAfterChange(s->group, removeSpecies ? nullptr : &species);
}

// Copies the selected species, with or without stock, into another aquarium; this aquarium is not
// changed.
void TStockPage::exportToTank() {
    const auto s = selectedSpecies();
    if (!s)
        return;
    TFPIItem *species = s->species;
    auto other = chooseOtherAquarium(m_form, tr("Aquariumdaten öffnen"));
    if (!other)
        return;
    // Choosing the file may have taken a while; the species must still be here.
    if (SpeciesList(m_form.tank(), s->group).IndexOf(species) < 0)
        return;
    // The question comes only after a valid target was chosen.
    const bool withStock =
        userDialogs().ask(tr("Sollen die Besatzdaten auch kopiert werden?"),
                          UserDialogs::Buttons::YesNo) == UserDialogs::Answer::Yes;
    auto change = CopyToTankChange(m_form.tank(), *species, other->tank(), withStock);
    if (!change)
        return;
    // The change runs on the other aquarium only; here just the group node is selected afterwards.
    if (other->apply(CoreText::tr("Import aus anderem Aquarium"), std::move(*change), m_form,
                     CoreText::tr("Export in anderes Aquarium")))
        selectAfterChange(s->group, nullptr);
}

// Writes the selected species to an export file in the chosen format.
void TStockPage::exportToFile() {
    const auto s = selectedSpecies();
    if (!s)
        return;
    const TFPIItem &species = *s->species;
    // The proposal is the save folder plus the species' display name with the export extension.
    const QString proposal = folderWithSlash(AppSettings().SaveDialogInitialdir) +
                             m_form.tank().DisplayName(species) + QStringLiteral(".kve");
    const auto choice =
        FileDialogs::save(this, tr("Exportdatei speichern"), proposal,
                          {tr("Korvane Tier- und Pflanzendatei (*.kve)"), tr("XML-Datei (*.xml)")},
                          QStringLiteral("kve"));
    if (choice.fileName.isEmpty())
        return;
    // The chosen filter decides the format, and the file name is derived for it.
    const TankFileFormat format = TankFileFormatOfChoice(choice.filterIndex);
    const QString fileName = FileNameForFormat(choice.fileName, format, QStringLiteral(".kve"));
    // A failure has been reported by the export.
    static_cast<void>(ExportSpeciesFile(species, fileName, format));
}

// Writes the selected species to the species database with the document's settings.
void TStockPage::exportToDatabase() {
    const auto s = selectedSpecies();
    if (!s)
        return;
    // Every outcome has been reported or answered by the export.
    static_cast<void>(ExportSpeciesToDatabase(*s->species, m_form.tank().Settings()));
}

// Moves stock of the selected species into another aquarium, as part of an existing species there
// or under its own.
void TStockPage::moveToTank() {
    const auto s = selectedSpecies();
    // A species without stock has nothing to move.
    if (!s || s->species->StockList.Count() == 0)
        return;
    TFPIItem *species = s->species;
    auto other = chooseOtherAquarium(m_form, tr("Wählen Sie das Zielaquarium:"));
    if (!other)
        return;
    if (SpeciesList(m_form.tank(), s->group).IndexOf(species) < 0)
        return;
    TTank &target = other->tank();
    TStocklistmoveform dialog(*species, target, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    TStockMove move;
    move.All = dialog.moveAll();
    move.StockIndex = dialog.selectedEntry();
    move.Males = dialog.males();
    move.Females = dialog.females();
    move.Juveniles = dialog.juveniles();
    move.Plants = dialog.plants();
    // Assigning to a target species needs a valid position in the target's list of the same group.
    if (dialog.targetOption() == TStocklistmoveform::AssignToTargetSpecies) {
        TFPI &targetList = SpeciesList(target, s->group);
        const int position = dialog.targetSpecies();
        if (position < 0 || position >= targetList.Count())
            return;
        move.TargetSpecies = &targetList.Items(position);
    }
    // Moving everything always removes the species; a partial move that empties it asks first.
    bool removeSpecies = move.All;
    if (!move.All && StockMoveEmptiesSpecies(*species, move))
        removeSpecies =
            userDialogs().ask(
                tr("Die umgesetzte Art hat nun keine Besatzdaten mehr, befindet sich demnach "
                   "nicht mehr im Aquarium.\r\nSollen die Daten der Art gelöscht werden?\r\n(JA "
                   "für löschen, NEIN um die Daten zu erhalten)"),
                UserDialogs::Buttons::YesNo) == UserDialogs::Answer::Yes;
    // The changes come in two parts, one for the target and one for this aquarium.
    auto changes = StockMoveChanges(m_form.tank(), *species, target, move, removeSpecies);
    if (!changes)
        return;
    // The target first: stock never leaves this aquarium before the other
    // one holds it (a closed file is saved before anything changes here).
    if (!other->apply(CoreText::tr("Umsetzen aus anderem Aquarium"), std::move(changes->Target),
                      m_form, CoreText::tr("Umsetzen in anderes Aquarium")))
        return;
    if (runChange(m_form, CoreText::tr("Umsetzen in anderes Aquarium"), std::move(changes->Source)))
        selectAfterChange(s->group, nullptr);
}

// Moves the selected stock entry to another species of the same group.
void TStockPage::assignStock() {
    const auto s = selectedSpecies();
    if (!s || !s->entry)
        return;
    TFPI &list = SpeciesList(m_form.tank(), s->group);
    // The dialog lists the species of the same group.
    TStocklistOrderForm dialog(m_form.tank(), list, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    const int position = dialog.chosenSpecies();
    // A position outside the list makes no change.
    if (position < 0 || position >= list.Count())
        return;
    // The change can be refused and is then not run; afterwards the species that gave the entry is
    // selected.
    auto change = ReassignStockChange(*s->species, s->entryIndex, list.Items(position));
    if (change &&
        runChange(m_form, CoreText::tr("Besatz einer anderen Art zuordnen"), std::move(*change)))
        selectAfterChange(s->group, s->species);
}

} // namespace korvane::ui
