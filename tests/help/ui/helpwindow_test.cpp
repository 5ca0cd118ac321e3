// The help window on the books the build lays out in the installation.
#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "help/helpcontexts.h"
#include "help/homepage.h"
#include "help/ui/helpwindow.h"
#include "settings/appsettings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "support/urlrecorder.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

// The language codes used in book file names and traces.
const char *const Languages[] = {"de", "en", "it"};

using korvane::test::UrlRecorder;

// A temporary installation with the built books (the search index is kept
// beside them) and the tips.
class HelpWindowTest : public ::testing::Test {
protected:
    // Copies the template and tips, then the .qhc and .qch book of each language from the build's
    // test installation, six files in all. The help folder is created first because `QFile::copy`
    // does not create directories.
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        home.copyFromSourceInstallation(QStringLiteral("tips"));
        QDir().mkpath(home.path(QStringLiteral("help")));
        for (const char *language : Languages)
            for (const char *suffix : {"qhc", "qch"}) {
                const QString name = QStringLiteral("help/korvane4_%1.%2")
                                         .arg(QLatin1String(language), QLatin1String(suffix));
                ASSERT_TRUE(QFile::copy(QStringLiteral(KORVANE_TEST_INSTALLATION "/") + name,
                                        home.path(name)));
            }
    }
    // Resets the shared language and closes the shared help window, so the next test starts
    // without one.
    void TearDown() override {
        processValues().Language = 0;
        THelpWindow::closeShared();
    }

    QString collection(const char *language) const {
        return home.path(QStringLiteral("help/korvane4_%1.qhc").arg(QLatin1String(language)));
    }

    // Exact caption match over all descendant actions; the first match wins, and null means none.
    QAction *action(TMainForm &form, const QString &caption) {
        for (QAction *a : form.findChildren<QAction *>())
            if (a->text() == caption)
                return a;
        return nullptr;
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
};

// Every context of the program has its topic in each book, and the window
// shows that page (at the section of a page that serves several contexts).
TEST_F(HelpWindowTest, OpensEveryContextsTopicInEveryLanguage) {
    for (const char *language : Languages) {
        SCOPED_TRACE(language);
        // The collection must register exactly one documentation namespace, that of its language.
        THelpWindow window(collection(language));
        ASSERT_EQ(
            window.engine().registeredDocumentations(),
            QStringList(
                QStringLiteral("de.korvane-software.korvane4.%1").arg(QLatin1String(language))));
        // Each known context must load its topic's page with a title and more than 200 characters
        // of text.
        for (int context : help::KnownContexts()) {
            SCOPED_TRACE(context);
            EXPECT_TRUE(window.openContext(context));
            EXPECT_EQ(window.browser()->source(), window.topicUrl(help::TopicForContext(context)));
            EXPECT_FALSE(window.browser()->documentTitle().isEmpty());
            EXPECT_GT(window.browser()->toPlainText().size(), 200);
        }
        // An unknown number shows the start page.
        EXPECT_FALSE(window.openContext(4711));
        EXPECT_EQ(window.browser()->source(), window.topicUrl(QStringLiteral("index.html")));
    }
    // Without the book the window says which file it misses.
    const QString missing = home.path(QStringLiteral("help/korvane4_xx.qhc"));
    // A collection path that does not exist, used to show what the window does without its book.
    THelpWindow without(missing);
    EXPECT_FALSE(without.openContext(help::Context::Contents));
    EXPECT_TRUE(without.browser()->toPlainText().contains(missing));
    // Confirms the window left no file behind at the missing path.
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(HelpWindowTest, FullTextSearchFindsTheNitrateMeasurement) {
    const std::pair<const char *, const char *> cases[] = {
        {"de", "Nitrat"}, {"en", "nitrate"}, {"it", "nitrato"}};
    for (const auto &[language, word] : cases) {
        SCOPED_TRACE(language);
        THelpWindow window(collection(language));
        // The spy is created before the search starts, so an emission during `search` is caught.
        QSignalSpy finished(&window, &THelpWindow::searchFinished);
        window.search(QString::fromUtf8(word));
        // A nonzero count covers a synchronous finish; otherwise it waits up to 30 seconds.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(30000));
        // The first argument of the first emission must be positive.
        EXPECT_GT(finished.first().first().toInt(), 0);
        QStringList pages;
        for (int i = 0; i < window.searchHits()->count(); ++i)
            pages << window.searchHits()->item(i)->data(Qt::UserRole).toUrl().fileName();
        EXPECT_TRUE(pages.contains(QStringLiteral("howto-measurements.html")))
            << pages.join(QLatin1Char(' ')).toStdString();
        // Choosing a hit shows its page.
        const int row = static_cast<int>(pages.indexOf(QStringLiteral("howto-measurements.html")));
        ASSERT_GE(row, 0);
        // Emitting `itemActivated` stands in for the user choosing the hit.
        emit window.searchHits()->itemActivated(window.searchHits()->item(row));
        EXPECT_EQ(window.browser()->source().fileName(), QStringLiteral("howto-measurements.html"));
        // The page is shown at the word.
        EXPECT_EQ(window.browser()->textCursor().selectedText().toLower(),
                  QString::fromUtf8(word).toLower());
    }
}

TEST_F(HelpWindowTest, LinksStayInTheBookAndAddressesGoToTheBrowser) {
    THelpWindow window(collection("de"));
    window.openContext(help::Context::Contents);
    // A relative link with an anchor must resolve inside the book through `topicUrl`.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("settings.html#ctx80600")));
    EXPECT_EQ(window.browser()->source(),
              window.topicUrl(QStringLiteral("settings.html#ctx80600")));
    // The style sheet beside the pages is part of the book.
    EXPECT_FALSE(
        window.browser()
            ->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("help.css")))
            .toByteArray()
            .isEmpty());

    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // An external https link goes to the desktop services handler, and the browser keeps the page
    // it had, as the last check shows.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("https://www.example.org/fische")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.urls, QList<QUrl>({QUrl(QStringLiteral("https://www.example.org/fische"))}));
    EXPECT_EQ(window.browser()->source(),
              window.topicUrl(QStringLiteral("settings.html#ctx80600")));
}

// The book follows the interface language; F1 opens its start page in the
// program's help window.
TEST_F(HelpWindowTest, HelpCommandOpensTheBookOfTheInterfaceLanguage) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        // Paths, language and settings are set before the main form is built.
        installation::setupPaths();
        processValues().Language = language;
        resetAppSettings();
        TMainForm form;
        QAction *showHelp = action(form, QStringLiteral("Korvane Hilfe anzeigen"));
        ASSERT_NE(showHelp, nullptr);
        EXPECT_TRUE(showHelp->isEnabled());
        // The action must be enabled and bound to F1.
        EXPECT_EQ(showHelp->shortcut(), QKeySequence(Qt::Key_F1));
        showHelp->trigger();
        // The shared window must exist and be visible once the action is triggered.
        THelpWindow *window = THelpWindow::shared();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvane Hilfe"));
        // The namespace ends in the book language returned for this interface language.
        EXPECT_EQ(window->engine().registeredDocumentations(),
                  QStringList(QStringLiteral("de.korvane-software.korvane4.") +
                              help::BookLanguage(language)));
        EXPECT_EQ(window->browser()->source(), window->topicUrl(QStringLiteral("index.html")));

        // A help button somewhere opens the same window on its topic.
        help::ShowHelp(help::Context::Planner);
        EXPECT_EQ(window->browser()->source(), window->topicUrl(QStringLiteral("planner.html")));
        // Closed each round so the next language gets a new shared window with its own book.
        THelpWindow::closeShared();
    }
}

// Asked for from a modal dialog, the help belongs to the dialog while it is
// open (so the dialog does not block it) and stays open after it.
TEST_F(HelpWindowTest, HelpFromADialogOutlivesTheDialog) {
    installation::setupPaths();
    QDialog dialog;
    QWidget *parentWhileOpen = nullptr;
    // A zero-delay single shot runs once `exec` has entered its loop, i.e. while the dialog is
    // modal. `reject` then ends `exec`.
    QTimer::singleShot(0, &dialog, [&] {
        parentWhileOpen = THelpWindow::showContext(help::Context::TankDataDialog)->parentWidget();
        dialog.reject();
    });
    dialog.exec();
    // While the dialog was open, the help window was its child. Afterwards it has no parent and is
    // still visible on the same page.
    EXPECT_EQ(parentWhileOpen, &dialog);
    THelpWindow *window = THelpWindow::shared();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->browser()->source(),
              window->topicUrl(QStringLiteral("tank-data-dialog.html")));
}

TEST_F(HelpWindowTest, HomepageOpensTheAddressOfTheSetting) {
    installation::setupPaths();
    resetAppSettings();
    TMainForm form;
    QAction *homepage = action(form, QStringLiteral("Korvane Homepage"));
    ASSERT_NE(homepage, nullptr);
    EXPECT_TRUE(homepage->isEnabled());
    UrlRecorder recorder;
    // Both schemes go to the recorder, because the default address is http and the stored one
    // https.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    homepage->trigger();
    help::SetHomepageAddress(QStringLiteral("https://korvane.example.org/"));
    // The two recorded URLs, in order, show the address is read at each trigger, not fixed when
    // the form was built.
    homepage->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.urls, QList<QUrl>({QUrl(QStringLiteral("http://www.korvane-software.de")),
                                          QUrl(QStringLiteral("https://korvane.example.org/"))}));
}

// The installed tips are listed at the end of the "Tools" menu, each opens
// its page with the system's "open" action.
TEST_F(HelpWindowTest, ToolsMenuListsTheInstalledTipsAndOpensThem) {
    installation::setupPaths();
    resetAppSettings();
    QFile list(home.path(QStringLiteral("tips/tips.cfg")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // Lines alternate caption and folder name. Empty lines are skipped, so an even count is
    // required.
    const QStringList lines =
        QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size() % 2, 0);

    TMainForm form;
    QMenu *tools = nullptr;
    // The top-level menu is found by its caption "Tools".
    for (QAction *a : form.menuBar()->actions())
        if (a->text() == QLatin1String("Tools"))
            tools = a->menu();
    ASSERT_NE(tools, nullptr);
    const QList<QAction *> entries = tools->actions();
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    const auto tipCount = lines.size() / 2;
    ASSERT_GT(entries.size(), tipCount);
    // The tips are the last `tipCount` entries, with a separator just before them. With 10 entries
    // and 3 tips, the separator is at index 6 and the tips at 7, 8 and 9.
    EXPECT_TRUE(entries.at(entries.size() - tipCount - 1)->isSeparator());
    for (qsizetype i = 0; i < tipCount; ++i) {
        const QString caption = lines.at(2 * i);
        const QString name = lines.at(2 * i + 1);
        SCOPED_TRACE(name.toStdString());
        QAction *entry = entries.at(entries.size() - tipCount + i);
        EXPECT_EQ(entry->text(), caption);
        // Each tip page lives at tips/name/name.htm.
        const QString page = home.path(QStringLiteral("tips/%1/%1.htm").arg(name));
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // The page title must start with the caption, and a size over 1500 characters rules out a
        // stub.
        EXPECT_TRUE(html.contains(QStringLiteral("<title>") + caption)) << "title";
        EXPECT_GT(html.size(), 1500) << "a real page";
        recorder.urls.clear();
        entry->trigger();
        // Triggering opens the page as a local file URL through desktop services, caught by the
        // file handler.
        EXPECT_EQ(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(page)}));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

} // namespace
