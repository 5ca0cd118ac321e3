/*
 * Hosts one aquarium document in an eight-page tab widget and keeps its undo stack, notifier,
 * caption and modified state in step with it. Document changes arrive as operations through run()
 * and come back through the notifier to documentChanged, which refreshes the pages that do not
 * follow the notifier themselves. View state is kept in the window: the current page, the splitter
 * widths, the event column widths and the statistics state. A change to it only sets
 * m_viewChanged; that change is folded into the next operation, or copied into the document when
 * saving. While a document is being put into the window its Loading flag blocks these view marks,
 * so opening a file does not count as a change.
 */
#include "tankwindow/ui/tankform.h"

#include "app/ui/filedialogs.h"
#include "app/ui/icons.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "operations/documentoperations.h"
#include "reports/ui/printcommands.h"
#include "settings/appsettings.h"
#include "storage/carefulsave.h"
#include "tankwindow/ui/costspage.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/picturestrip.h"
#include "tankwindow/ui/schedulepage.h"
#include "tankwindow/ui/statspage.h"
#include "tankwindow/ui/stockpage.h"
#include "tankwindow/ui/tablepage.h"
#include "tankwindow/ui/tankdatacommand.h"
#include "tankwindow/ui/templateview.h"
#include "tankwindow/ui/zoomform.h"
#include "tankwindow/viewhandlers.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace korvane::ui {

namespace {

// Smallest widths of the left panels (stock, events, statistics, costs) and
// of the event list's columns when they are put back from a file.
constexpr std::array<int, 4> MinPanelWidths = {100, 100, 100, 350};
// Indexed like m_panelWidths and m_eventColumnWidths. For example, a stored costs width of 0 comes
// back as 350, while a stored 400 stays 400.
constexpr std::array<int, 3> MinEventColumnWidths = {70, 70, 150};

} // namespace

// This empty document stays in place until newDocument or openDocument sets one up. cleanChanged
// lets undo or redo back to the saved point update the caption and modified state.
TTankform::TTankform(QWidget *parent) : QWidget(parent), m_tank(std::make_unique<TTank>()) {
    m_tank->Useappsettings = true;
    m_undoStack = new QUndoStack(this);
    m_notifier = new TDocumentNotifier(this);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &TTankform::stateChanged);
    connect(m_notifier, &TDocumentNotifier::changed, this,
            [this](DocumentPart part) { documentChanged(static_cast<int>(part)); });
    createActions();
    createPages();
    setWindowTitle(m_tank->Name);
    ConnectTankPrintCommands(*this);
}

TTankform::~TTankform() {
    // The stack goes first and quietly: its operations refer to the
    // document, and the window is no longer there to hear about it.
    m_undoStack->disconnect(this);
    delete m_undoStack;
    // The memo and the events page are destroyed later, as children of the QWidget base.
    // Disconnecting them stops any signal they send during that time from reaching this window's
    // handlers.
    m_notes->disconnect(this);
    m_eventsPage->disconnect(this);
}

void TTankform::createActions() {
    m_saveAs = new QAction(tr("Aquarium speichern &als.."), this);
    m_close = new QAction(tr("Aquarium Sch&ließen"), this);
    m_print = new QAction(tr("Aquariumdaten drucken"), this);
    m_print->setObjectName(QStringLiteral("printTank"));
    m_saveAs->setIcon(programIcon(QStringLiteral("document-save-as")));
    m_close->setIcon(programIcon(QStringLiteral("document-close")));
    m_print->setIcon(programIcon(QStringLiteral("document-print")));
    // "Save as" always asks for a name, even when the window already has a file.
    connect(m_saveAs, &QAction::triggered, this, [this] { SaveTank(true); });
    // When the form sits inside a frame widget, it is the frame that gets closed.
    connect(m_close, &QAction::triggered, this, [this] {
        if (parentWidget())
            parentWidget()->close();
        else
            close();
    });
}

QList<QAction *> TTankform::fileMenuActions() const {
    return {m_saveAs, m_close, nullptr, m_print};
}

// The tabs are added in the order of the Page enum. currentChanged is connected only after that,
// because adding the first tab makes it current and would otherwise call pageChanged and mark the
// view as changed during construction.
void TTankform::createPages() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);

    // Page "Aquariumdaten": the tank data view.
    auto *tankPage = new QWidget(m_pages);
    auto *tankLayout = new QVBoxLayout(tankPage);
    m_separateSettingsNotice =
        new QLabel(tr("  Dieses Aquarium verwendet getrennte Einstellungen!"), tankPage);
    m_separateSettingsNotice->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
    // Shown per document by newDocument, putDocumentIntoWindow and followSettings.
    m_separateSettingsNotice->hide();
    tankLayout->addWidget(m_separateSettingsNotice);
    m_tankView = new TemplateView(tankPage);
    tankLayout->addWidget(m_tankView, 1);
    m_tankStrip = new TPictureStrip(tankPage);
    m_tankStrip->setZoomArea(tankPage);
    tankLayout->addWidget(m_tankStrip);
    auto *tankButtons = new QHBoxLayout;
    auto *editTank = new QPushButton(tr("Aquariumdaten bearbeiten"), tankPage);
    auto *printTank = new QPushButton(tr("Drucken"), tankPage);
    auto *helpTank = new QPushButton(tr("Hilfe"), tankPage);
    printTank->setObjectName(QStringLiteral("printTankButton"));
    ConnectHelpButton(helpTank, help::Context::TankDataPage);
    tankButtons->addWidget(editTank);
    tankButtons->addWidget(printTank);
    tankButtons->addStretch(1);
    tankButtons->addWidget(helpTank);
    tankLayout->addLayout(tankButtons);
    connect(m_tankView, &TemplateView::clicked, this, [] { TZoomForm::hideShared(); });
    installTankDataCommand(*this, editTank, m_tankView);

    // Page "Notizen": a free text memo.
    auto *notesPage = new QWidget(m_pages);
    auto *notesLayout = new QVBoxLayout(notesPage);
    m_notes = new QPlainTextEdit(notesPage);
    // Undo and redo of the notes are the window's.
    m_notes->setUndoRedoEnabled(false);
    // See eventFilter: the window's undo and redo keys must get past the memo.
    m_notes->installEventFilter(this);
    notesLayout->addWidget(m_notes, 1);
    auto *notesButtons = new QHBoxLayout;
    auto *exportNotes = new QPushButton(tr("Export"), notesPage);
    auto *printNotes = new QPushButton(tr("Drucken"), notesPage);
    printNotes->setObjectName(QStringLiteral("printNotesButton"));
    notesButtons->addWidget(exportNotes);
    notesButtons->addWidget(printNotes);
    notesButtons->addStretch(1);
    notesLayout->addLayout(notesButtons);
    connect(m_notes, &QPlainTextEdit::textChanged, this, &TTankform::notesEdited);
    connect(exportNotes, &QPushButton::clicked, this, &TTankform::exportNotes);

    m_stockPage = new TStockPage(*this, m_pages);
    m_costsPage = new TCostsPage(*this, m_pages);
    m_schedulePage = new TSchedulePage(*this, m_pages);
    m_eventsPage = new TEventsPage(*this, m_pages);
    m_statsPage = new TStatsPage(*this, m_pages);
    // The table page gets a getter rather than a reference, because openDocument replaces m_tank
    // with a new object.
    m_tablePage = new TTablePage([this]() -> const TTank & { return *m_tank; }, m_pages);
    connect(m_statsPage->splitter(), &PanelSplitter::leftWidthMoved, this,
            [this](int width) { panelMoved(StatisticsPanel, width); });
    connect(m_eventsPage->splitter(), &PanelSplitter::leftWidthMoved, this,
            [this](int width) { panelMoved(EventsPanel, width); });
    connect(m_eventsPage, &TEventsPage::columnsResized, this, [this] {
        m_eventColumnWidths = m_eventsPage->columnWidths();
        viewChanged();
    });
    connect(m_stockPage->splitter(), &PanelSplitter::leftWidthMoved, this,
            [this](int width) { panelMoved(StockPanel, width); });
    connect(m_costsPage->splitter(), &PanelSplitter::leftWidthMoved, this,
            [this](int width) { panelMoved(CostsPanel, width); });
    // These are the default widths. putDocumentIntoWindow applies the document's own widths later.
    applyPanelWidths();
    loadStatsState();

    // Indexed by Page. "&&" shows a literal ampersand instead of marking a shortcut letter.
    const QString captions[PageCount] = {tr("Aquariumdaten"),
                                         tr("Tiere&&Pflanzen"),
                                         tr("Ereignisse / Messwerte"),
                                         tr("Einnahmen / Ausgaben"),
                                         tr("Statistik"),
                                         tr("Termine"),
                                         tr("Tabelle"),
                                         tr("Notizen")};
    for (int page = 0; page < PageCount; ++page) {
        QWidget *widget = page == TankPage         ? tankPage
                          : page == StockPage      ? m_stockPage
                          : page == CostsPage      ? static_cast<QWidget *>(m_costsPage)
                          : page == SchedulePage   ? m_schedulePage
                          : page == EventsPage     ? m_eventsPage
                          : page == StatisticsPage ? m_statsPage
                          : page == NotesPage      ? notesPage
                                                   : m_tablePage;
        m_pages->addTab(widget, captions[page]);
    }
    connect(m_pages, &QTabWidget::currentChanged, this, &TTankform::pageChanged);
}

// Example: a tab bar hint of 800 with a frame width of 2 gives a width of at least 808.
QSize TTankform::sizeHint() const {
    // The tab widget's own hint leaves out a tab row that can scroll.
    ensurePolished();
    QSize hint = QWidget::sizeHint();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pages);
    hint.setWidth(std::max(hint.width(), m_pages->tabBar()->sizeHint().width() + 2 * frame + 4));
    return hint;
}

int TTankform::currentPage() const {
    return m_pages->currentIndex();
}

void TTankform::setCurrentPage(int page) {
    m_pages->setCurrentIndex(page);
}

bool TTankform::isModified() const {
    return m_viewChanged || !m_undoStack->isClean();
}

// Setting the stack clean can also report through cleanChanged. This method emits stateChanged
// only when the window was modified before.
void TTankform::markSaved() {
    const bool was = isModified();
    m_viewChanged = false;
    m_undoStack->setClean();
    if (was)
        emit stateChanged();
}

// A pending view change is compared with the view stored in the document. It is passed along with
// the operation rather than pushed on its own, so one push covers both. A view that has not really
// changed adds nothing.
void TTankform::run(QUndoCommand *operation) {
    if (m_viewChanged) {
        m_viewChanged = false;
        const TViewState before = TViewState::Of(*m_tank);
        const TViewState after = currentViewState();
        if (!(before == after))
            new TViewStateOperation(*m_tank, m_notifier, before, after, operation);
    }
    m_undoStack->push(operation);
    emit stateChanged();
}

void TTankform::reportOutsideChange(const QString &caption) {
    emit outsideChange(caption);
}

void TTankform::statisticsChanged() {
    viewChanged();
}

// Ignored while a document loads. Only the first change after a save or operation emits
// stateChanged; later ones find the flag already set.
void TTankform::viewChanged() {
    if (m_tank->Loading || m_viewChanged)
        return;
    m_viewChanged = true;
    emit stateChanged();
}

// Reads the window's widths and page and asks the statistics page for its part. The document
// itself is left untouched.
TViewState TTankform::currentViewState() const {
    TViewState view;
    view.Lastpage = currentPage();
    view.FPISplit = m_panelWidths[StockPanel];
    view.Eventsplit = m_panelWidths[EventsPanel];
    view.StatsSplit = m_panelWidths[StatisticsPanel];
    view.CostSplit = m_panelWidths[CostsPanel];
    view.Ecol1width = m_eventColumnWidths[0];
    view.Ecol2width = m_eventColumnWidths[1];
    view.Ecol3width = m_eventColumnWidths[2];
    m_statsPage->storeState(view);
    return view;
}

// m_showingNotes is set while documentChanged writes the document's notes back into the memo, for
// example on undo. Without it, an undo would push a new notes operation. Unchanged text pushes
// nothing.
void TTankform::notesEdited() {
    if (m_tank->Loading || m_showingNotes)
        return;
    const QString text = m_notes->toPlainText();
    if (text != m_tank->Notes)
        run(new TChangeNotesOperation(*m_tank, m_notifier, text));
}

// The tank sheet is rendered exactly once. It is rendered directly when another page is on show,
// or through refreshPage when the tank page itself is current.
void TTankform::followSettings() {
    // The tank may use other settings now: every page shows their units.
    // A picture shown large may be gone. The other pages follow when they
    // are shown next.
    TZoomForm::hideShared();
    m_separateSettingsNotice->setVisible(!m_tank->Useappsettings);
    if (currentPage() != TankPage)
        ShowTankSheet();
    refreshPage(currentPage());
}

void TTankform::documentChanged(int part) {
    if (static_cast<DocumentPart>(part) == DocumentPart::TankData) {
        followSettings();
        return;
    }
    // The tables are shown as the document is (an undo on the table page).
    if (currentPage() == TablePage)
        m_tablePage->FillTables();
    // The pages of costs and appointments follow the notifier themselves.
    // The events page follows the notifier itself; an event may have booked
    // income.
    if (static_cast<DocumentPart>(part) == DocumentPart::Events) {
        m_costsPage->FillIncomeList();
        return;
    }
    if (static_cast<DocumentPart>(part) == DocumentPart::Stock) {
        // A stock change may also have booked income and expenses.
        FillStockTree(true, false);
        m_costsPage->FillIncomeList();
        m_costsPage->FillExpenseList();
        return;
    }
    if (static_cast<DocumentPart>(part) != DocumentPart::Notes)
        return;
    // When the memo already matches, as after typing, it is not reset, which would lose the cursor
    // position.
    if (m_notes->toPlainText() == m_tank->Notes)
        return;
    m_showingNotes = true;
    m_notes->setPlainText(m_tank->Notes);
    m_showingNotes = false;
}

void TTankform::setCaption(const QString &caption) {
    setWindowTitle(caption);
    emit stateChanged();
}

// An end date of 0 becomes today and a zoom of 0 or less becomes 10. Only the copy handed to the
// statistics page changes.
void TTankform::loadStatsState() {
    TViewState view = TViewState::Of(*m_tank);
    if (view.StatsEnddate == 0)
        view.StatsEnddate = todayDayNumber();
    // A document that never had a zoom gets the default one.
    if (view.StatsZoomPos <= 0)
        view.StatsZoomPos = 10;
    m_statsPage->loadState(view);
}

// Keeps the current name and sets the document up again. The page switch is made while Loading is
// not set, so it may mark the view as changed.
void TTankform::newDocument(const QString &caption) {
    PrepareNewTank(*m_tank, m_tank->Name);
    loadStatsState();
    setWindowTitle(caption);
    m_separateSettingsNotice->setVisible(!m_tank->Useappsettings);
    setCurrentPage(TankPage);
    ShowTankSheet();
}

bool TTankform::openDocument(const QString &fileName) {
    auto loaded = std::make_unique<TTank>();
    // Loading into a separate object leaves the current document and its undo stack untouched when
    // the file fails to load.
    if (loaded->LoadFromFile(fileName) == LoadResult::Failed)
        return false;
    // The operations on the stack belong to the document that goes.
    m_undoStack->clear();
    m_tank = std::move(loaded);
    putDocumentIntoWindow(fileName);
    return true;
}

// Loading stays set until the end, so the page switches and width changes below do not mark the
// view as changed. A converted file gets no path, so the next save asks for a name.
void TTankform::putDocumentIntoWindow(const QString &fileName) {
    TTank &tank = *m_tank;
    tank.Loading = true;
    m_untitled = tank.Converted;
    m_filePath = m_untitled ? QString() : fileName;
    setWindowTitle(QFileInfo(fileName).fileName());
    m_notes->setPlainText(tank.Notes);
    m_separateSettingsNotice->setVisible(!tank.Useappsettings);

    if (tank.StatsSettings.Enddate == 0)
        tank.StatsSettings.Enddate = currentDayNumber();
    loadStatsState();

    // Widths come back with their minimums.
    const std::array<std::int32_t *, 4> panels = {&tank.FPISplit, &tank.Eventsplit,
                                                  &tank.StatsSplit, &tank.CostSplit};
    // Example: a stored stock panel width of 50 comes back as 100.
    for (std::size_t i = 0; i < panels.size(); ++i)
        m_panelWidths[i] = std::max<int>(*panels[i], MinPanelWidths[i]);
    const std::array<std::int32_t *, 3> columns = {&tank.Ecol1width, &tank.Ecol2width,
                                                   &tank.Ecol3width};
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_eventColumnWidths[i] = std::max<int>(*columns[i], MinEventColumnWidths[i]);
    applyPanelWidths();
    m_eventsPage->setColumnWidths(m_eventColumnWidths);
    // A window that is still hidden keeps the document's costs width through its first resize (see
    // resizeEvent).
    m_keepStoredCostWidth = !isVisible();
    // The events page starts on the last event in list order; its list is
    // filled when it is shown.
    m_eventsPage->selectEventWhenShown(
        tank.Eventdata.Count() > 0 ? &tank.Eventdata.Items(tank.Eventdata.Count() - 1) : nullptr);

    // Example: a Lastpage of 9, with 8 pages, opens on the tank page. When the target page is
    // already current, setting it again would not emit currentChanged, so the page is refreshed
    // directly.
    if (AppSettings().AlwaysStartOnTankSheet || tank.Lastpage < 0 || tank.Lastpage >= PageCount) {
        if (currentPage() == TankPage)
            ShowTankSheet();
        else
            setCurrentPage(TankPage);
    } else if (currentPage() == tank.Lastpage) {
        pageChanged(tank.Lastpage);
    } else {
        setCurrentPage(tank.Lastpage);
    }
    // The document now matches its file. Any flag or clean-state change made during loading is
    // reset here.
    tank.Loading = false;
    m_viewChanged = false;
    m_undoStack->setClean();
    emit stateChanged();
}

void TTankform::pageChanged(int index) {
    // The active page is part of the stored view state.
    viewChanged();
    TZoomForm::hideShared();
    refreshPage(index);
}

// The notes page has nothing to refresh; its memo follows the notifier in documentChanged.
void TTankform::refreshPage(int index) {
    switch (index) {
    case TankPage:
        ShowTankSheet();
        break;
    case StockPage:
        FillStockTree(true, false);
        break;
    case EventsPage:
        m_eventsPage->FillEventList();
        break;
    case CostsPage:
        m_costsPage->FillIncomeList();
        m_costsPage->FillExpenseList();
        break;
    case StatisticsPage:
        m_statsPage->activate();
        break;
    case SchedulePage:
        m_schedulePage->ShowSchedulePage();
        break;
    case TablePage:
        m_tablePage->FillTables();
        break;
    default:
        break;
    }
}

// The old pictures are cleared before rendering, so a strip never shows the pictures of two
// documents at once.
void TTankform::ShowTankSheet() {
    m_tankStrip->clearPictures();
    m_tankView->render(QString::fromLatin1(TankTemplateFile),
                       TTankTagHandler(*m_tank, TViewContext()));
    m_tankStrip->setPictures(m_tank->Imagelist);
}

// The stock and events pages are searched for their strip. The result is nullptr if a page has
// none.
TPictureStrip *TTankform::pictureStrip(int page) const {
    if (page != TankPage && page != StockPage && page != EventsPage)
        return nullptr;
    if (page == TankPage)
        return m_tankStrip;
    QWidget *widget = m_pages->widget(page);
    return widget ? widget->findChild<TPictureStrip *>() : nullptr;
}

void TTankform::wheelEvent(QWheelEvent *event) {
    // The wheel scrolls the picture strip of the pages that have one, where
    // the control under the pointer does not take it itself.
    if (TPictureStrip *strip = pictureStrip(currentPage())) {
        strip->scrollSteps(wheelSteps(*event));
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

void TTankform::FillStockTree(bool restoreSelection, bool useParent) {
    m_stockPage->FillStockTree(restoreSelection, useParent);
}

// A null event, or one that is not in this document's event list, leaves the page unchanged.
void TTankform::showEvent(const TEventItem *event) {
    if (!event || m_tank->Eventdata.IndexOf(event) < 0)
        return;
    setCurrentPage(EventsPage);
    m_eventsPage->selectEvent(event);
}

void TTankform::applyPanelWidths() {
    m_stockPage->splitter()->setLeftWidth(m_panelWidths[StockPanel]);
    m_eventsPage->splitter()->setLeftWidth(m_panelWidths[EventsPanel]);
    m_statsPage->splitter()->setLeftWidth(m_panelWidths[StatisticsPanel]);
    m_costsPage->splitter()->setLeftWidth(m_panelWidths[CostsPanel]);
}

void TTankform::panelMoved(Panel panel, int width) {
    m_panelWidths[panel] = width;
    viewChanged();
}

// Swallowing ShortcutOverride keeps the memo from claiming these keys, so the key press reaches
// the window's undo and redo shortcuts. Other keys and watched objects pass through unchanged.
bool TTankform::eventFilter(QObject *watched, QEvent *event) {
    // The memo would claim the undo and redo keys for itself; they belong to
    // the window's commands.
    if (watched == m_notes && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
            key->keyCombination() == (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TTankform::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Every new size gives the income list half the window's width, except
    // the first size of an opened window, which keeps the width its
    // document brought. (The old size does not tell: a window that is
    // maximized inside the application window is shown anew.)
    if (m_keepStoredCostWidth) {
        m_keepStoredCostWidth = false;
        return;
    }
    // Example: a window 900 pixels wide gives the income panel 450.
    m_panelWidths[CostsPanel] = width() / 2;
    m_costsPage->splitter()->setLeftWidth(m_panelWidths[CostsPanel]);
}

void TTankform::copyViewStateToDocument() {
    currentViewState().StoreInto(*m_tank);
}

// The view state is written into the document before anything else, so both the native and the XML
// file carry it.
bool TTankform::SaveTank(bool askForName) {
    copyViewStateToDocument();
    QString fileName = m_filePath;
    TankFileFormat format = TankFileFormat::Native;
    // A name is asked for when the caller wants one, when the window has no file yet, or when the
    // document came from a conversion.
    if (m_untitled || askForName || m_filePath.isEmpty()) {
        QString proposal = m_filePath;
        if (proposal.isEmpty()) {
            QString folder = AppSettings().SaveDialogInitialdir;
            // Example: the folder "D:/Daten" and the name "Becken" give "D:/Daten/Becken.kvn".
            if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            proposal = folder + m_tank->Name + QStringLiteral(".kvn");
        }
        const auto choice = FileDialogs::save(
            this, tr("Aquariumdaten speichern"), proposal,
            {tr("Korvane Aquariumdatei (*.kvn)"), tr("XML-Datei (*.xml)")}, QStringLiteral("kvn"));
        if (choice.fileName.isEmpty())
            return false;
        // The filter chosen in the dialog decides the format, and the format decides the extension
        // of the final name.
        format = TankFileFormatOfChoice(choice.filterIndex);
        fileName = FileNameForFormat(choice.fileName, format);
    }
    // On failure the file path, untitled flag and modified state all stay as they were.
    if (m_tank->SaveToFile(fileName, format) != SaveResult::Saved)
        return false;
    // An XML file is a copy for other programs: the window keeps its own
    // file (or none) and its changes stay unsaved.
    if (format == TankFileFormat::Xml)
        return true;
    m_filePath = fileName;
    m_untitled = false;
    markSaved();
    emit savedToFile(fileName);
    setCaption(QFileInfo(fileName).fileName());
    return true;
}

// Cancel keeps the window open. So does Yes when the save fails or leaves the window modified, as
// saving as XML does. No closes the window without saving.
bool TTankform::closeRequest() {
    if (isModified()) {
        // A window without a file shows the tank's name alone.
        QString name = m_tank->Name;
        if (!m_filePath.isEmpty())
            name += QStringLiteral(" (") + QFileInfo(m_filePath).fileName() + QLatin1Char(')');
        const auto answer =
            userDialogs().ask(tr("Datei %1 wurde geändert, möchten Sie speichern?").arg(name),
                              UserDialogs::Buttons::YesNoCancel, UserDialogs::Answer::Yes);
        if (answer == UserDialogs::Answer::Cancel)
            return false;
        if (answer == UserDialogs::Answer::Yes && (!SaveTank(false) || isModified()))
            return false;
    }
    return true;
}

// The closing signal goes out only after the user has agreed, before the event is accepted.
void TTankform::closeEvent(QCloseEvent *event) {
    if (!closeRequest()) {
        event->ignore();
        return;
    }
    emit closing();
    event->accept();
}

// Empty notes export nothing. The proposed name is built from the tank name, or from the file path
// when the tank has no name.
void TTankform::exportNotes() {
    const QString text = m_notes->toPlainText();
    if (text.isEmpty())
        return;
    const QString proposal =
        (m_tank->Name.isEmpty() ? m_filePath : m_tank->Name) + QStringLiteral("_notes.txt");
    const auto choice = FileDialogs::save(this, tr("Export"), proposal, {tr("Text Datei (*.txt)")},
                                          QStringLiteral("txt"));
    if (choice.fileName.isEmpty())
        return;
    QByteArray bytes = text.toUtf8();
    // The exported text always ends with a line break, added only when it is missing.
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    // A failed write is reported to the user. The memo and the document are not changed either
    // way.
    const WriteOutcome outcome =
        WriteFileCarefully(choice.fileName, [&bytes](QIODevice &device) { device.write(bytes); });
    if (!outcome.written())
        userDialogs().warn(outcome.error);
}

} // namespace korvane::ui
