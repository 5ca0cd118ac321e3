#pragma once

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QUndoCommand;
class QUndoStack;

namespace korvane {
class TTank;
class TEventItem;
class TDocumentNotifier;
struct TViewState;
} // namespace korvane

namespace korvane::ui {

// The window of one aquarium inside the application window. It owns its
// document for its whole life, shows it on eight pages, saves the document
// and asks before it closes. Every change of the document is an operation
// on the window's undo stack; the document is modified while the stack is
// away from its clean state (or the view changed since the last save).
// The window tells the application window about itself through signals.
class TTankform : public QWidget {
    Q_OBJECT
public:
    enum Page {
        TankPage,
        StockPage,
        EventsPage,
        CostsPage,
        StatisticsPage,
        SchedulePage,
        TablePage,
        NotesPage,
        PageCount
    };

    explicit TTankform(QWidget *parent = nullptr);
    ~TTankform() override;

    TTank &tank() { return *m_tank; }
    const TTank &tank() const { return *m_tank; }

    // Full path of the file the document came from or was last saved to;
    // empty for a new document.
    QString filePath() const { return m_filePath; }
    QString caption() const { return windowTitle(); }
    bool isModified() const;
    // The document now matches its file: the stack's clean state is here.
    void markSaved();

    // The window's undo stack and the notifier its operations report to.
    QUndoStack *undoStack() const { return m_undoStack; }
    TDocumentNotifier *notifier() const { return m_notifier; }
    // Runs an operation on the document by pushing it on the undo stack. A
    // view change since the last operation goes with it.
    void run(QUndoCommand *operation);
    // Reports a change made outside the undo stack (its caption says that
    // it cannot be undone).
    void reportOutsideChange(const QString &caption);
    bool isUntitled() const { return m_untitled; }
    int currentPage() const;
    void setCurrentPage(int page);

    // A new aquarium: settings copied from the program settings, target
    // ranges and event symbols taken over.
    void newDocument(const QString &caption);
    // Loads an aquarium file and puts it into the window. Returns false when
    // the file could not be loaded (the loader has told the user why).
    bool openDocument(const QString &fileName);

    // Saves the document; asks for a name when askForName is set, when the
    // window has no file yet or the file was converted from an old version.
    // The chosen file type decides the extension. Saving as XML writes a copy
    // only: the window keeps its file name and stays modified. True when the
    // file was written.
    bool SaveTank(bool askForName);
    // Re-renders the tank data page.
    void ShowTankSheet();
    // The tank data or the settings the document uses changed: shows the
    // separate-settings notice as it now stands and renders the tank data
    // page and the page on show again.
    void followSettings();
    // Rebuilds the species tree (see TStockPage::FillStockTree).
    void FillStockTree(bool restoreSelection, bool useParent);

    // The picture strip of a page (tank data, stock and events pages);
    // nullptr for the others.
    class TPictureStrip *pictureStrip(int page) const;

    // The pages with content.
    class TStockPage *stockPage() const {
        return m_stockPage;
    }
    class TStatsPage *statsPage() const {
        return m_statsPage;
    }
    class TCostsPage *costsPage() const {
        return m_costsPage;
    }
    class TSchedulePage *schedulePage() const {
        return m_schedulePage;
    }
    class TEventsPage *eventsPage() const {
        return m_eventsPage;
    }
    class TTablePage *tablePage() const {
        return m_tablePage;
    }

    // Switches to the events page and selects the event there (a filter that
    // hides it is removed). An event that is not in the document is ignored.
    void showEvent(const TEventItem *event);
    QPlainTextEdit *notesEdit() const { return m_notes; }

    // Left panel widths of the stock, events, statistics and costs pages as
    // they go into the document.
    enum Panel { StockPanel, EventsPanel, StatisticsPanel, CostsPanel };
    int panelWidth(Panel panel) const { return m_panelWidths.at(panel); }

    // The statistics page's state (period, zoom, check boxes, ticks)
    // changed: part of the stored view state.
    void statisticsChanged();

    // Asks to save unsaved changes. Returns whether the window may close.
    bool closeRequest();

    // At least as wide as the whole row of page tabs.
    QSize sizeHint() const override;

    // The commands of this window's "Datei" menu that follow the application
    // window's save command, in menu order (nullptr marks a separator); the
    // application window merges them into its menu.
    QList<QAction *> fileMenuActions() const;

signals:
    // Caption, file or modified state changed.
    void stateChanged();
    // The window agreed to close and is about to go.
    void closing();
    // The document was saved as an aquarium file of that name.
    void savedToFile(const QString &fileName);
    // A change outside the undo stack, described by its caption.
    void outsideChange(const QString &caption);

protected:
    // The show event of the widget (not to be confused with showEvent of an
    // event of the diary).
    using QWidget::showEvent;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void createActions();
    void createPages();
    void pageChanged(int index);
    // Shows the document anew on a page (the pages not shown follow when
    // they are switched to).
    void refreshPage(int index);
    void copyViewStateToDocument();
    void loadStatsState();
    void putDocumentIntoWindow(const QString &fileName);
    void setCaption(const QString &caption);
    void exportNotes();
    void applyPanelWidths();
    void panelMoved(Panel panel, int width);
    void viewChanged();
    TViewState currentViewState() const;
    void documentChanged(int part);
    void notesEdited();

    std::unique_ptr<TTank> m_tank;
    QUndoStack *m_undoStack = nullptr;
    TDocumentNotifier *m_notifier = nullptr;
    // The view (page, widths) changed since the last operation or save.
    bool m_viewChanged = false;
    bool m_showingNotes = false;
    QTabWidget *m_pages = nullptr;
    QString m_filePath;
    bool m_untitled = false;
    // Left panel widths of the stock, events, statistics and costs pages and
    // the event list's column widths, as they go into the document.
    std::array<int, 4> m_panelWidths = {220, 220, 200, 350};
    std::array<int, 3> m_eventColumnWidths = {70, 70, 150};
    // The income panel keeps the document's width until the window is shown.
    bool m_keepStoredCostWidth = false;

    class TemplateView *m_tankView = nullptr;
    class TPictureStrip *m_tankStrip = nullptr;
    QLabel *m_separateSettingsNotice = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    class TStockPage *m_stockPage = nullptr;
    class TCostsPage *m_costsPage = nullptr;
    class TStatsPage *m_statsPage = nullptr;
    class TSchedulePage *m_schedulePage = nullptr;
    class TEventsPage *m_eventsPage = nullptr;
    class TTablePage *m_tablePage = nullptr;

    QAction *m_saveAs = nullptr;
    QAction *m_close = nullptr;
    QAction *m_print = nullptr;
};

} // namespace korvane::ui
