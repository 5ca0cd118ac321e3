#include "app/ui/mainform.h"

#include "app/processvalues.h"
#include "app/session.h"
#include "app/startupsteps.h"
#include "app/ui/backupcommands.h"
#include "app/ui/filedialogs.h"
#include "app/ui/icons.h"
#include "app/ui/updateform.h"
#include "app/update.h"
#include "calculators/ui/toolcalculatorcommands.h"
#include "calculators/ui/watercalculatorcommands.h"
#include "common/coretext.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "costs/ui/costcommands.h"
#include "help/ui/helpcommands.h"
#include "legacy/ui/version3importcommand.h"
#include "platform/versioninfo.h"
#include "reports/ui/printcommands.h"
#include "schedule/ui/duealertcommand.h"
#include "schedule/ui/plannercommand.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "settings/ui/settingscommands.h"
#include "species/encyclopedia.h"
#include "species/ui/dbcommands.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/targetwaterdialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// The window selector refills itself with the captions of all tank windows
// whenever its list is opened.
class WindowSelector : public QComboBox {
public:
    explicit WindowSelector(TMainForm *form) : QComboBox(form), m_form(form) {
        setEditable(true);
        setMinimumContentsLength(24);
        setInsertPolicy(QComboBox::NoInsert);
    }
    void showPopup() override {
        const QString active =
            m_form->activeTankWindow() ? m_form->activeTankWindow()->caption() : QString();
        clear();
        for (auto *w : m_form->tankWindows())
            addItem(w->caption());
        setEditText(active);
        QComboBox::showPopup();
    }

private:
    TMainForm *m_form;
};

// The caption without its mnemonic marks: every "&" that is not followed by
// another one goes, so "&&" becomes "&".
QString withoutMnemonics(const QString &caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&') ||
            (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')))
            text += caption.at(i);
    }
    return text;
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(windowCaption());
    setWindowIcon(QApplication::windowIcon());
    m_area = new QMdiArea(this);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    m_undoGroup = new QUndoGroup(this);
    connect(m_area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        auto *w = sub ? qobject_cast<TTankform *>(sub->widget()) : nullptr;
        if (w)
            m_windowBox->setEditText(w->caption());
        // The edit menu's undo and redo follow the active window.
        m_undoGroup->setActiveStack(w ? w->undoStack() : nullptr);
        rebuildFileMenu();
        updateCommandStates();
    });

    CheckReportProject();
    createActions();
    InstallHelpCommands(*this, m_help, m_website);
    ConnectMainPrintCommands(*this, m_printSchedules);
    createMenus();
    createToolBar();
    createStatusBar();

    m_recent.Load();
    rebuildRecentMenu();

    const QString versionThree = versionThreeFolderToOffer();
    if (!versionThree.isEmpty() && versionThreeImportPrompt())
        versionThreeImportPrompt()(*this, versionThree);
    recordInstallDir();
    // The encyclopedia's data are German.
    if (processValues().Language == 0)
        offerEncyclopediaMerge();

    addTips();
    restoreFormState();
    updateCommandStates();
}

std::function<void(TMainForm &, const QString &)> &TMainForm::versionThreeImportPrompt() {
    static std::function<void(TMainForm &, const QString &)> prompt;
    return prompt;
}

TMainForm::~TMainForm() {
    // The sub-windows outlive this object's own members by a moment; they
    // must not call back into it, nor into the command helpers it owns,
    // while they are destroyed (the area announces a last activation then).
    m_area->disconnect();
    m_undoGroup->disconnect(this);
    // Every sub-window still alive, also one that was closed and waits for
    // its deferred deletion (the area no longer lists it).
    for (auto *sub : m_area->findChildren<QMdiSubWindow *>()) {
        sub->disconnect(this);
        if (auto *w = qobject_cast<TTankform *>(sub->widget()))
            w->disconnect(this);
    }
    update::RunPendingUpdate();
}

QString TMainForm::windowCaption() {
    const auto &v = platform::versionInfo();
    // No blank after the number: Qt joins the title of a maximised tank
    // window with " - [", which would then read "4.00  - [".
    return QStringLiteral("Korvane %1.%2%3").arg(v.major).arg(v.minor).arg(v.release);
}

std::unique_ptr<QSettings> TMainForm::iniFile() const {
    return std::make_unique<QSettings>(session::IniFileName(), QSettings::IniFormat);
}

void TMainForm::createActions() {
    auto make = [this](const QString &caption, const QKeySequence &shortcut = {},
                       const char *icon = nullptr) {
        auto *a = new QAction(caption, this);
        if (!shortcut.isEmpty())
            a->setShortcut(shortcut);
        if (icon)
            a->setIcon(programIcon(QString::fromLatin1(icon)));
        // The caption without its mnemonic, and the key when there is one.
        QString tip = withoutMnemonics(caption);
        if (!shortcut.isEmpty())
            tip += QStringLiteral(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
        a->setToolTip(tip);
        return a;
    };
    // Commands whose windows do not exist yet stay visible but disabled.
    auto later = [](QAction *a) {
        a->setEnabled(false);
        return a;
    };

    m_fileNew = make(tr("&Neues Aquarium"), QKeySequence(Qt::CTRL | Qt::Key_N), "document-new");
    m_fileOpen = make(tr("Aquarium Ö&ffnen"), QKeySequence(Qt::CTRL | Qt::Key_O), "document-open");
    m_fileSave =
        make(tr("Aquarium &Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S), "document-save");
    m_printSettings = make(tr("Drucker einstellen"), {}, "document-print");
    m_options = later(make(tr("Einstellungen"), QKeySequence(Qt::Key_F12), "configure"));
    m_importV3 = make(tr("Daten von Korvane 3 importieren"), {}, "document-import");
    InstallVersionThreeImport(*this, m_importV3);
    m_backup = later(make(tr("Daten sichern"), {}, "document-save-all"));
    m_restore = later(make(tr("Daten wiederherstellen"), {}, "document-revert"));
    InstallBackupCommands(*this, m_backup, m_restore);
    m_exit = make(tr("Korvane &Beenden"), {}, "application-exit");
    m_undo = make(tr("&Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z), "edit-undo");
    m_redo = make(tr("&Wiederholen"), QKeySequence(Qt::CTRL | Qt::Key_Y), "edit-redo");
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_cut = make(tr("&Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X), "edit-cut");
    m_copy = make(tr("&Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), "edit-copy");
    m_paste = make(tr("&Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V), "edit-paste");
    m_dbFish = make(tr("Fischdatenbank"), QKeySequence(Qt::Key_F5), "korvane-fish");
    m_dbPlant = make(tr("Pflanzendatenbank"), QKeySequence(Qt::Key_F6), "korvane-plant");
    m_dbInvert =
        make(tr("Wirbellosen Datenbank"), QKeySequence(Qt::Key_F7), "korvane-invertebrate");
    m_dbName = make(tr("Namensdatenbank"), QKeySequence(Qt::Key_F8), "x-office-address-book");
    m_planner = later(make(tr("Terminplaner"), QKeySequence(Qt::Key_F9), "view-calendar"));
    InstallPlannerCommand(*this, m_planner);
    m_dueAlert = later(
        make(tr("Fällige Termine zeigen"), QKeySequence(Qt::Key_F10), "appointment-reminder"));
    m_printSchedules = later(make(tr("30 Tage-Terminplan drucken"), QKeySequence(Qt::Key_F11)));
    m_co2 = later(make(tr("CO2 Berechnen"), QKeySequence(Qt::CTRL | Qt::Key_F5)));
    m_co2Bubble = later(make(tr("CO2-Blasen Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_F6)));
    m_hardness =
        later(make(tr("Wasserhärte und Leitwert Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_F7)));
    m_waterMix = later(make(tr("Wassermischung Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_F8)));
    m_matFilter = later(make(tr("Mattenfilter Berechnung"), QKeySequence(Qt::CTRL | Qt::Key_F9)));
    m_expensesCurrent = make(tr("Einnahmen/Ausgaben aktuelles Aquarium"));
    m_expensesAll = make(tr("Einnahmen/Ausgaben für alle Aquarien"));
    m_runCostsCurrent = make(tr("Betriebskosten aktuelles Aquarium"));
    m_runCostsAll = make(tr("Betriebskosten für alle Aquarien"));
    m_waterValues = make(tr("Sollwasserwerte aktuelles Aquarium"));
    m_cascade = make(tr("Ü&berlappend"), {}, "window-duplicate");
    m_tileHorizontal = make(tr("Hori&zontal anordnen"), {}, "view-split-top-bottom");
    m_tileVertical = make(tr("&Vertikal anordnen"), {}, "view-split-left-right");
    m_minimizeAll = make(tr("&Alle verkleinern"), {}, "window-minimize");
    m_arrangeAll = make(tr("Alle an&ordnen"), {}, "view-grid");
    m_nextWindow = make(tr("Nächstes Fenster anzeigen"), {}, "go-next-view");
    m_help = later(make(tr("Korvane Hilfe anzeigen"), QKeySequence(Qt::Key_F1), "help-contents"));
    m_website = later(make(tr("Korvane Homepage"), {}, "globe"));
    m_update = later(make(tr("Suche nach Programmupdate"), {}, "update-none"));
    InstallUpdateCommand(*this, m_update);
    m_about = make(tr("&Info..."), {}, "help-about");

    connect(m_fileNew, &QAction::triggered, this, &TMainForm::newTankCommand);
    // The databases: a missing one is reported, and no window closes.
    connect(m_dbFish, &QAction::triggered, this,
            [this] { OpenSpeciesDatabase(TSpeciesGroup::Fish, this); });
    connect(m_dbPlant, &QAction::triggered, this,
            [this] { OpenSpeciesDatabase(TSpeciesGroup::Plants, this); });
    connect(m_dbInvert, &QAction::triggered, this,
            [this] { OpenSpeciesDatabase(TSpeciesGroup::Invertebrates, this); });
    connect(m_dbName, &QAction::triggered, this, [this] { OpenNameDatabase(this); });
    connect(m_fileOpen, &QAction::triggered, this, &TMainForm::openFileCommand);
    connect(m_waterValues, &QAction::triggered, this, [this] {
        // The common water values of the active aquarium's stock.
        if (TTankform *window = activeTankWindow()) {
            TTargetWaterDialog dialog(window->tank(), this);
            runDialog(dialog);
        }
    });
    InstallDueAlertCommand(*this, m_dueAlert);
    connect(m_fileSave, &QAction::triggered, this, &TMainForm::saveActiveCommand);
    connect(m_printSettings, &QAction::triggered, this, &TMainForm::printSetupCommand);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
    connect(m_undo, &QAction::triggered, m_undoGroup, &QUndoGroup::undo);
    connect(m_redo, &QAction::triggered, m_undoGroup, &QUndoGroup::redo);
    for (auto signal : {&QUndoGroup::canUndoChanged, &QUndoGroup::canRedoChanged})
        connect(m_undoGroup, signal, this, &TMainForm::updateUndoTexts);
    for (auto signal : {&QUndoGroup::undoTextChanged, &QUndoGroup::redoTextChanged})
        connect(m_undoGroup, signal, this, &TMainForm::updateUndoTexts);
    connect(m_undoGroup, &QUndoGroup::activeStackChanged, this, &TMainForm::updateUndoTexts);
    updateUndoTexts();
    connect(m_cut, &QAction::triggered, this, [this] { clipboardCommand("cut"); });
    connect(m_copy, &QAction::triggered, this, [this] { clipboardCommand("copy"); });
    connect(m_paste, &QAction::triggered, this, [this] { clipboardCommand("paste"); });
    connect(m_cascade, &QAction::triggered, m_area, &QMdiArea::cascadeSubWindows);
    connect(m_tileHorizontal, &QAction::triggered, this, [this] { tileWindows(Qt::Horizontal); });
    connect(m_tileVertical, &QAction::triggered, this, [this] { tileWindows(Qt::Vertical); });
    connect(m_minimizeAll, &QAction::triggered, this, [this] {
        for (auto *sub : m_area->subWindowList())
            sub->showMinimized();
    });
    connect(m_arrangeAll, &QAction::triggered, m_area, &QMdiArea::tileSubWindows);
    connect(m_nextWindow, &QAction::triggered, this, &TMainForm::Nextwindow);
    connect(m_about, &QAction::triggered, this, &TMainForm::showAbout);
    ConnectCostCommands(*this, m_expensesCurrent, m_expensesAll, m_runCostsCurrent, m_runCostsAll);
    InstallSettingsCommand(*this, m_options);
    ConnectWaterCalculators(*this, m_co2, m_co2Bubble, m_hardness);
    ConnectToolCalculators(*this, m_waterMix, m_matFilter);
}

void TMainForm::createMenus() {
    m_fileMenu = menuBar()->addMenu(tr("&Datei"));
    m_recentMenu = new QMenu(tr("Neu öffnen"), this);
    m_backupMenu = new QMenu(tr("Datensicherung"), this);
    m_backupMenu->addAction(m_backup);
    m_backupMenu->addAction(m_restore);
    rebuildFileMenu();

    QMenu *edit = menuBar()->addMenu(tr("B&earbeiten"));
    edit->addActions({m_undo, m_redo});
    edit->addSeparator();
    edit->addActions({m_cut, m_copy, m_paste});

    QMenu *db = menuBar()->addMenu(tr("Datenbanken"));
    db->addActions({m_dbFish, m_dbPlant, m_dbInvert, m_dbName});

    m_toolsMenu = menuBar()->addMenu(tr("Tools"));
    m_toolsMenu->addActions({m_planner, m_dueAlert, m_printSchedules});
    m_toolsMenu->addSeparator();
    m_toolsMenu->addActions({m_co2, m_co2Bubble, m_hardness, m_waterMix, m_matFilter});

    QMenu *reports = menuBar()->addMenu(tr("Auswertungen"));
    reports->addActions({m_expensesCurrent, m_runCostsCurrent, m_waterValues});
    reports->addSeparator();
    reports->addActions({m_expensesAll, m_runCostsAll});

    m_windowMenu = menuBar()->addMenu(tr("&Fenster"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &TMainForm::rebuildWindowMenu);
    rebuildWindowMenu();

    QMenu *help = menuBar()->addMenu(tr("&Hilfe"));
    help->addAction(m_help);
    help->addSeparator();
    help->addAction(m_website);
    help->addSeparator();
    help->addAction(m_update);
    help->addSeparator();
    QAction *aboutEntry = help->addAction(tr("Über Korvane"));
    connect(aboutEntry, &QAction::triggered, m_about, &QAction::trigger);
}

void TMainForm::rebuildFileMenu() {
    m_fileMenu->clear();
    m_fileMenu->addActions({m_fileNew, m_fileOpen});
    m_fileMenu->addMenu(m_recentMenu);
    m_fileMenu->addSeparator();
    // An active tank window merges its own commands into the menu, after
    // the one save command that the tool bar shows as well.
    if (TTankform *tank = activeTankWindow()) {
        m_fileMenu->addAction(m_fileSave);
        for (QAction *a : tank->fileMenuActions()) {
            if (a)
                m_fileMenu->addAction(a);
            else
                m_fileMenu->addSeparator();
        }
        m_fileMenu->addAction(m_printSettings);
        m_fileMenu->addSeparator();
        m_fileMenu->addAction(m_options);
    } else {
        m_fileMenu->addAction(m_options);
        m_fileMenu->addAction(m_importV3);
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addMenu(m_backupMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);
}

void TMainForm::rebuildRecentMenu() {
    m_recentMenu->clear();
    for (const QString &file : m_recent.Files()) {
        QAction *a = m_recentMenu->addAction(QDir::toNativeSeparators(file));
        connect(a, &QAction::triggered, this, [this, file] { OpenTank(file, true); });
    }
    m_recentMenu->setEnabled(!m_recent.Files().isEmpty());
}

void TMainForm::rebuildWindowMenu() {
    m_windowMenu->clear();
    m_windowMenu->addActions(
        {m_cascade, m_tileHorizontal, m_tileVertical, m_minimizeAll, m_arrangeAll, m_nextWindow});
    const auto windows = tankWindows();
    if (!windows.isEmpty())
        m_windowMenu->addSeparator();
    int number = 1;
    for (TTankform *w : windows) {
        QAction *a =
            m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(w->caption()));
        a->setCheckable(true);
        a->setChecked(w == activeTankWindow());
        QMdiSubWindow *sub = subWindowOf(w);
        connect(a, &QAction::triggered, this, [this, sub] { m_area->setActiveSubWindow(sub); });
    }
}

void TMainForm::createToolBar() {
    QToolBar *bar = addToolBar(tr("Werkzeugleiste"));
    bar->setObjectName(QStringLiteral("MainToolBar"));
    bar->setIconSize(QSize(22, 22));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->addActions({m_fileNew, m_fileOpen, m_fileSave});
    bar->addSeparator();
    bar->addActions({m_cut, m_copy, m_paste});
    bar->addSeparator();
    bar->addActions({m_dbFish, m_dbPlant, m_dbInvert, m_dbName});
    bar->addSeparator();
    bar->addActions({m_planner, m_dueAlert, m_options, m_help});
    bar->addSeparator();
    bar->addActions({m_cascade, m_tileHorizontal, m_tileVertical});
    bar->addSeparator();
    m_windowBox = new WindowSelector(this);
    m_windowBox->setToolTip(tr("Fensterauswahl"));
    bar->addWidget(m_windowBox);
    connect(m_windowBox, &QComboBox::activated, this,
            [this](int index) { selectWindowByCaption(m_windowBox->itemText(index)); });
    bar->addAction(m_nextWindow);
}

void TMainForm::createStatusBar() {
    m_statusFree = new QLabel(this);
    m_statusFree->setMinimumWidth(400);
    m_clock = new QLabel(this);
    m_clock->setObjectName(QStringLiteral("clock"));
    m_clock->setMinimumWidth(100);
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addWidget(m_statusFree, 1);
    statusBar()->addPermanentWidget(m_clock);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    auto tick = [this] {
        m_clock->setText(DateTimeText(QDateTime::currentDateTime()) + QStringLiteral("       "));
    };
    connect(m_clockTimer, &QTimer::timeout, this, tick);
    tick();
    m_clockTimer->start();
}

QList<TTankform *> TMainForm::tankWindows() const {
    // Activation history runs from the least to the most recently active.
    QList<TTankform *> result;
    const auto subs = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        if (auto *w = qobject_cast<TTankform *>((*it)->widget()))
            result << w;
    }
    return result;
}

TTankform *TMainForm::tankWindowOfFile(const QString &fileName) const {
    if (fileName.isEmpty())
        return nullptr;
    for (TTankform *w : tankWindows())
        if (!w->filePath().isEmpty() && session::SameFile(w->filePath(), fileName))
            return w;
    return nullptr;
}

TTankform *TMainForm::FindOpenTankWindow(const QString &fileName) {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<TMainForm *>(top))
            if (TTankform *w = main->tankWindowOfFile(fileName))
                return w;
    return nullptr;
}

TTankform *TMainForm::activeTankWindow() const {
    QMdiSubWindow *sub = m_area->activeSubWindow();
    if (!sub) {
        const auto windows = tankWindows();
        return windows.isEmpty() ? nullptr : windows.first();
    }
    return qobject_cast<TTankform *>(sub->widget());
}

QMdiSubWindow *TMainForm::subWindowOf(TTankform *window) const {
    for (auto *sub : m_area->subWindowList()) {
        if (sub->widget() == window)
            return sub;
    }
    return nullptr;
}

void TMainForm::updateCommandStates() {
    const int count = tankWindowCount();
    m_nextWindow->setEnabled(count > 1);
    if (TTankform *active = activeTankWindow())
        m_fileSave->setEnabled(active->isModified());
    else if (count == 0)
        m_fileSave->setEnabled(false);
}

void TMainForm::tankWindowChanged(TTankform *window) {
    if (QMdiSubWindow *sub = subWindowOf(window))
        sub->setWindowTitle(window->caption());
    if (window == activeTankWindow())
        m_windowBox->setEditText(window->caption());
    updateCommandStates();
}

void TMainForm::tankWindowClosing(TTankform *window) {
    // The selector shows the window that follows the closing one.
    QList<TTankform *> windows = tankWindows();
    if (windows.size() < 2) {
        m_windowBox->setEditText(QString());
    } else {
        const auto pos = windows.indexOf(window);
        m_windowBox->setEditText(windows.at((pos + 1) % windows.size())->caption());
    }
    QTimer::singleShot(0, this, [this] {
        rebuildFileMenu();
        updateCommandStates();
    });
}

void TMainForm::selectWindowByCaption(const QString &caption) {
    for (TTankform *w : tankWindows()) {
        if (w->caption() == caption)
            m_area->setActiveSubWindow(subWindowOf(w));
    }
}

void TMainForm::Nextwindow() {
    const QList<TTankform *> windows = tankWindows();
    if (windows.size() <= 1)
        return;
    const auto active = windows.indexOf(activeTankWindow());
    TTankform *target = windows.at(active <= 0 ? windows.size() - 1 : active - 1);
    m_windowBox->setEditText(target->caption());
    m_area->setActiveSubWindow(subWindowOf(target));
}

void TMainForm::addRecentFile(const QString &fileName) {
    m_recent.Add(fileName);
    rebuildRecentMenu();
}

void TMainForm::updateUndoTexts() {
    // "Rückgängig: Ausgabe hinzufügen" names the step; without one the
    // command is disabled.
    const bool canUndo = m_undoGroup->canUndo();
    const bool canRedo = m_undoGroup->canRedo();
    m_undo->setEnabled(canUndo);
    m_redo->setEnabled(canRedo);
    m_undo->setText(canUndo ? tr("&Rückgängig: %1").arg(m_undoGroup->undoText())
                            : tr("&Rückgängig"));
    m_redo->setText(canRedo ? tr("&Wiederholen: %1").arg(m_undoGroup->redoText())
                            : tr("&Wiederholen"));
}

TTankform *TMainForm::OpenTank(const QString &fileName, bool open) {
    if (open) {
        for (TTankform *w : tankWindows()) {
            if (!w->filePath().isEmpty() && session::SameFile(w->filePath(), fileName)) {
                userDialogs().inform(tr("Diese Datei ist bereits geöffnet"));
                return nullptr;
            }
        }
        if (!QFileInfo(fileName).isFile()) {
            userDialogs().inform(tr("Diese Datei existiert nicht"));
            return nullptr;
        }
    }

    auto *window = new TTankform();
    if (open) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool loaded = window->openDocument(fileName);
        QApplication::restoreOverrideCursor();
        if (!loaded) {
            delete window;
            return nullptr;
        }
    } else {
        window->newDocument(fileName);
    }

    // Sized before it is added, so that the area places it by its real size.
    auto *sub = new QMdiSubWindow;
    sub->setWidget(window);
    sub->resize(newWindowSize(sub));
    m_area->addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->caption());
    sub->setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_undoGroup->addStack(window->undoStack());
    connect(window, &TTankform::stateChanged, this, [this, window] { tankWindowChanged(window); });
    connect(window, &TTankform::closing, this, [this, window] { tankWindowClosing(window); });
    connect(window, &TTankform::savedToFile, this, &TMainForm::addRecentFile);
    connect(window, &TTankform::outsideChange, this,
            [this](const QString &caption) { statusBar()->showMessage(caption, 5000); });
    connect(sub, &QObject::destroyed, this, [this] {
        rebuildFileMenu();
        updateCommandStates();
    });
    sub->show();
    keepInsideArea(sub);
    m_area->setActiveSubWindow(sub);
    if (open)
        addRecentFile(fileName);
    m_windowBox->setEditText(window->caption());
    rebuildFileMenu();
    updateCommandStates();
    return window;
}

QSize TMainForm::newWindowSize(const QMdiSubWindow *sub) const {
    // Three quarters of the work area, wide enough for the window's whole
    // tab row, and never larger than the area.
    const QSize area = m_area->viewport()->size();
    QSize size(qMax(600, area.width() * 3 / 4), qMax(450, area.height() * 3 / 4));
    // (The frame is not counted in the hint before the area owns the window.)
    const int frame = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
    size.setWidth(qMax(size.width(), sub->widget()->sizeHint().width() + 2 * frame));
    return size.boundedTo(area);
}

void TMainForm::keepInsideArea(QMdiSubWindow *sub) const {
    if (sub->isMaximized() || sub->isMinimized())
        return;
    const QRect area = m_area->viewport()->rect();
    QRect geometry = sub->geometry();
    if (area.contains(geometry))
        return;
    geometry.setSize(geometry.size().boundedTo(area.size()));
    geometry.moveTo(qBound(0, geometry.x(), area.width() - geometry.width()),
                    qBound(0, geometry.y(), area.height() - geometry.height()));
    sub->setGeometry(geometry);
}

void TMainForm::newTankCommand() {
    OpenTank(CoreText::tr("UNBENANNT") + QString::number(tankWindowCount() + 1), false);
}

void TMainForm::openFileCommand() {
    const auto choice = FileDialogs::open(this, tr("Aquarium Öffnen"), QString(),
                                          {tr("Korvane Aquariumdatei (*.kvn)")});
    if (!choice.fileName.isEmpty())
        OpenTank(choice.fileName, true);
}

void TMainForm::saveActiveCommand() {
    if (TTankform *w = activeTankWindow())
        w->SaveTank(false);
}

void TMainForm::printSetupCommand() {
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

void TMainForm::clipboardCommand(const char *slot) {
    if (QWidget *focus = QApplication::focusWidget())
        QMetaObject::invokeMethod(focus, slot);
}

void TMainForm::tileWindows(Qt::Orientation orientation) {
    QList<QMdiSubWindow *> subs;
    for (auto *sub : m_area->subWindowList()) {
        if (!sub->isMinimized())
            subs << sub;
    }
    if (subs.isEmpty())
        return;
    const QRect area = m_area->viewport()->rect();
    const int n = static_cast<int>(subs.size());
    for (int i = 0; i < n; ++i) {
        subs[i]->showNormal();
        if (orientation == Qt::Horizontal) {
            const int h = area.height() / n;
            subs[i]->setGeometry(0, i * h, area.width(), h);
        } else {
            const int w = area.width() / n;
            subs[i]->setGeometry(i * w, 0, w, area.height());
        }
    }
}

void TMainForm::showAbout() {
    QDialog box(this);
    box.setWindowTitle(tr("Über Korvane"));
    auto *layout = new QVBoxLayout(&box);
    auto *top = new QHBoxLayout;
    auto *picture = new QLabel(&box);
    picture->setPixmap(windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64)
                           : windowIcon().pixmap(64));
    top->addWidget(picture, 0, Qt::AlignTop);
    const auto &v = platform::versionInfo();
    auto *texts = new QVBoxLayout;
    auto *name = new QLabel(QStringLiteral("<b>Korvane 4</b>"), &box);
    auto *version = new QLabel(QStringLiteral("Version: %1.%2%3 \u2022 Build %4 ")
                                   .arg(v.major)
                                   .arg(v.minor)
                                   .arg(v.release)
                                   .arg(v.text()),
                               &box);
    auto *copyright = new QLabel(v.copyright, &box);
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addWidget(copyright);
    top->addLayout(texts, 1);
    layout->addLayout(top);
    auto *buttons = new QDialogButtonBox(&box);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

void TMainForm::addTips() {
    const std::vector<session::Tip> tips = session::ReadTips();
    if (tips.empty())
        return;
    m_toolsMenu->addSeparator();
    for (const session::Tip &tip : tips) {
        QAction *a = m_toolsMenu->addAction(tip.Caption);
        a->setStatusTip(tip.Name);
        const QString page = tip.Page;
        connect(a, &QAction::triggered, this,
                [page] { QDesktopServices::openUrl(QUrl::fromLocalFile(page)); });
    }
}

void TMainForm::startUp(const QStringList &arguments) {
    bool quitAfterStart = false;
    for (const QString &argument : arguments) {
        const QString lower = argument.toLower();
        if (lower == QLatin1String("-t") || lower == QLatin1String("-s")) {
            ShowDueAlert(*this);
            quitAfterStart = quitAfterStart || lower == QLatin1String("-t");
        } else if (QFileInfo(argument).isFile()) {
            OpenTank(QFileInfo(argument).absoluteFilePath(), true);
        }
    }
    reopenLastFiles();
    if (AppSettings().ShowSchedulesOnStartup)
        ShowDueAlert(*this);
    // "-t" ends the program once control returns to the event loop. Asked
    // for only now: a modal window of a later step would take the request
    // into its own loop, and the program would stay.
    if (quitAfterStart)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMainForm::reopenLastFiles() {
    if (!AppSettings().OpenLastFilesOnStartup)
        return;
    for (const QString &file : session::LastFilesToReopen())
        OpenTank(file, true);
}

void TMainForm::writeLastFiles() {
    QStringList paths;
    for (TTankform *w : tankWindows())
        paths << w->filePath();
    session::WriteLastFiles(paths);
}

void TMainForm::restoreFormState() {
    auto ini = iniFile();
    const QByteArray geometry = ini->value(QStringLiteral("Mainform/Geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        resize(1024, 720);
    restoreState(ini->value(QStringLiteral("Mainform/State")).toByteArray());
}

void TMainForm::saveFormState() {
    auto ini = iniFile();
    ini->setValue(QStringLiteral("Mainform/Geometry"), saveGeometry());
    ini->setValue(QStringLiteral("Mainform/State"), saveState());
}

void TMainForm::closeEvent(QCloseEvent *event) {
    // Every tank window asks about its unsaved changes first; one refusal
    // keeps the program open.
    const auto windows = tankWindows();
    for (TTankform *w : windows) {
        if (!w->closeRequest()) {
            event->ignore();
            return;
        }
    }
    // The tank windows go with this window; they have agreed already.
    writeLastFiles();
    saveFormState();
    event->accept();
}

} // namespace korvane::ui
