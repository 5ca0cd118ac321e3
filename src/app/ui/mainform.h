#pragma once

#include "app/session.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSettings;
class QTimer;
class QUndoGroup;

namespace korvane::ui {

class TTankform;

// The application window: a multiple-document frame holding one tank window
// per open aquarium, with the program-wide commands, the recent-file list,
// the window selector and the status-bar clock.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The start-up steps that need the window: command line, reopening the
    // files of the last session. Call once after show().
    void startUp(const QStringList &arguments);

    // open = false: a new, empty aquarium named fileName.
    // open = true: opens the aquarium file; refuses a file that is already
    // open or does not exist. Returns the window, or nullptr.
    TTankform *OpenTank(const QString &fileName, bool open);

    // Tank windows in window order: index 0 is the active one, then the
    // others from the most recently to the least recently active.
    QList<TTankform *> tankWindows() const;
    TTankform *activeTankWindow() const;
    // The tank window that has this aquarium file open (the same file by
    // its canonical path), or nullptr.
    TTankform *tankWindowOfFile(const QString &fileName) const;
    // The same over every application window of the process.
    static TTankform *FindOpenTankWindow(const QString &fileName);
    int tankWindowCount() const { return static_cast<int>(tankWindows().size()); }

    // Commands tank windows put into their "Datei" menu.
    QAction *actionNew() const { return m_fileNew; }
    QAction *actionOpen() const { return m_fileOpen; }
    QAction *actionPrintSettings() const { return m_printSettings; }
    QAction *actionOptions() const { return m_options; }
    QAction *actionBackup() const { return m_backup; }
    QAction *actionRestore() const { return m_restore; }
    QAction *actionExit() const { return m_exit; }
    QAction *actionNextWindow() const { return m_nextWindow; }
    QAction *actionSave() const { return m_fileSave; }
    QAction *actionFishDb() const { return m_dbFish; }
    QAction *actionPlantDb() const { return m_dbPlant; }
    QAction *actionInvertDb() const { return m_dbInvert; }
    QAction *actionNameDb() const { return m_dbName; }
    // "Rückgängig" and "Wiederholen" of the active tank window's changes.
    QAction *actionUndo() const { return m_undo; }
    QAction *actionRedo() const { return m_redo; }
    QComboBox *windowSelector() const { return m_windowBox; }

    // The recent-file list, newest first (at most 10 entries).
    QStringList recentFiles() const { return m_recent.Files(); }
    void addRecentFile(const QString &fileName);

    // Shows the next tank window: the one least recently active.
    void Nextwindow();

    // Offers the import of version 3 data from the given folder; the import
    // window installs it. Called at start while the offer stands.
    static std::function<void(TMainForm &, const QString &folder)> &versionThreeImportPrompt();

    // Caption of the window: "Korvane " + major + "." + minor + release.
    static QString windowCaption();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // A tank window's caption, file or modified state changed: refreshes the
    // window selector and the commands' states.
    void tankWindowChanged(TTankform *window);
    // A tank window agreed to close.
    void tankWindowClosing(TTankform *window);
    void updateUndoTexts();
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void rebuildFileMenu();
    void rebuildRecentMenu();
    void rebuildWindowMenu();
    void updateCommandStates();
    void selectWindowByCaption(const QString &caption);
    void showAbout();
    void addTips();
    void openFileCommand();
    void newTankCommand();
    void saveActiveCommand();
    void printSetupCommand();
    void clipboardCommand(const char *slot);
    void tileWindows(Qt::Orientation orientation);
    void writeLastFiles();
    void reopenLastFiles();
    void restoreFormState();
    void saveFormState();
    std::unique_ptr<QSettings> iniFile() const;
    QMdiSubWindow *subWindowOf(TTankform *window) const;
    QSize newWindowSize(const QMdiSubWindow *sub) const;
    void keepInsideArea(QMdiSubWindow *sub) const;

    QMdiArea *m_area = nullptr;
    QComboBox *m_windowBox = nullptr;
    QLabel *m_statusFree = nullptr;
    QLabel *m_clock = nullptr;
    QTimer *m_clockTimer = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QMenu *m_backupMenu = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QMenu *m_windowMenu = nullptr;
    session::RecentFiles m_recent;
    QUndoGroup *m_undoGroup = nullptr;

    QAction *m_fileNew = nullptr;
    QAction *m_fileOpen = nullptr;
    QAction *m_fileSave = nullptr;
    QAction *m_printSettings = nullptr;
    QAction *m_options = nullptr;
    QAction *m_importV3 = nullptr;
    QAction *m_backup = nullptr;
    QAction *m_restore = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_dbFish = nullptr;
    QAction *m_dbPlant = nullptr;
    QAction *m_dbInvert = nullptr;
    QAction *m_dbName = nullptr;
    QAction *m_planner = nullptr;
    QAction *m_dueAlert = nullptr;
    QAction *m_printSchedules = nullptr;
    QAction *m_co2 = nullptr;
    QAction *m_co2Bubble = nullptr;
    QAction *m_hardness = nullptr;
    QAction *m_waterMix = nullptr;
    QAction *m_matFilter = nullptr;
    QAction *m_expensesCurrent = nullptr;
    QAction *m_expensesAll = nullptr;
    QAction *m_runCostsCurrent = nullptr;
    QAction *m_runCostsAll = nullptr;
    QAction *m_waterValues = nullptr;
    QAction *m_cascade = nullptr;
    QAction *m_tileHorizontal = nullptr;
    QAction *m_tileVertical = nullptr;
    QAction *m_minimizeAll = nullptr;
    QAction *m_arrangeAll = nullptr;
    QAction *m_nextWindow = nullptr;
    QAction *m_help = nullptr;
    QAction *m_website = nullptr;
    QAction *m_update = nullptr;
    QAction *m_about = nullptr;
};

} // namespace korvane::ui
