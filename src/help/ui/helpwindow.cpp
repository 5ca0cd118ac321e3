/*
 * Displays a compiled help collection. THelpBrowser renders qthelp: pages by taking their
 * resources from a QHelpEngine and passes every other link to the system. THelpWindow puts
 * contents, index and full-text search tabs beside one browser; each tab sets the browser's
 * source, and sourceChanged feeds back to mark the topic in the contents tree. A search asked for
 * while the engine is still indexing is parked in m_pendingSearch and run when indexing finishes.
 * One shared window, held by a QPointer, is reused by showContext and reparented under the active
 * modal dialog so it stays usable there.
 */
#include "help/ui/helpwindow.h"

#include "help/helpcontexts.h"
#include "platform/openaction.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

namespace korvane::ui {

namespace {
// The scheme of every address inside the collection; resolved URLs are compared against it to
// choose between the engine and the system.
const QString HelpScheme = QStringLiteral("qthelp");
}

THelpBrowser::THelpBrowser(QHelpEngine &engine, QWidget *parent)
    : QTextBrowser(parent), m_engine(engine) {
    // Links are followed here: those into the book by this view, all others
    // by the system's browser.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        const QUrl target = source().resolved(link);
        if (target.scheme() == HelpScheme)
            setSource(target);
        else
            platform::openWithSystem(target.isLocalFile() ? target.toLocalFile()
                                                          : target.toString());
    });
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name) {
    // A relative name on a qthelp page resolves to qthelp as well and is read from the collection.
    // Anything else falls back to QTextBrowser's own loading.
    const QUrl url = source().resolved(name);
    if (url.scheme() == HelpScheme)
        return m_engine.fileData(url);
    return QTextBrowser::loadResource(type, name);
}

THelpWindow::THelpWindow(const QString &collectionFile, QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(tr("Korvane Hilfe"));
    // The help never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The resolved name is kept for the not-found message in openContext.
    m_collection = collectionFile.isEmpty() ? help::CollectionFile() : collectionFile;
    // A missing collection would be created empty: the engine then works
    // without one.
    m_engine = new QHelpEngine(QFileInfo::exists(m_collection) ? m_collection : QString(), this);
    // The installed collection stays as it was built; the search index is
    // kept beside it.
    m_engine->setReadOnly(true);
    // The search engine indexes the book when the engine is set up, so it
    // has to exist before.
    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    // m_indexing mirrors the search engine's indexing, so search() knows whether it must wait.
    connect(searchEngine, &QHelpSearchEngine::indexingStarted, this, [this] { m_indexing = true; });
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_indexing = false;
        // std::exchange empties m_pendingSearch before search() runs, so the stored words are used
        // once.
        if (!m_pendingSearch.isEmpty())
            search(std::exchange(m_pendingSearch, QString()));
    });
    // Hits are listed only when the engine reports the search done; search() itself just starts
    // it.
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this,
            &THelpWindow::showSearchHits);
    // Set before setupData(), so a search issued before indexingStarted arrives still waits for
    // indexingFinished.
    m_indexing = true;
    m_engine->setupData();
    // Only the first registered book is used. value(0) yields an empty string when none is
    // registered, and openContext treats that as no book.
    m_namespace = m_engine->registeredDocumentations().value(0);
    if (m_namespace.isEmpty())
        m_indexing = false; // no book, nothing to wait for

    m_browser = new THelpBrowser(*m_engine, this);

    m_tabs = new QTabWidget(this);
    QHelpContentWidget *contents = m_engine->contentWidget();
    m_tabs->addTab(contents, tr("Inhalt"));
    connect(contents, &QHelpContentWidget::linkActivated, m_browser,
            [this](const QUrl &url) { m_browser->setSource(url); });
    // The tree marks the topic shown; it opens as far as the sections of the
    // book once the engine has read it.
    auto markTopic = [this, contents] {
        const QUrl url = m_browser->source();
        // The exact address is tried first. A page shown at an anchor, such as
        // ".../doc/filter.html#pump", falls back to the entry for ".../doc/filter.html". When
        // neither is in the tree, the earlier selection stays.
        QModelIndex topic = contents->indexOf(url);
        if (!topic.isValid())
            topic = contents->indexOf(url.adjusted(QUrl::RemoveFragment));
        if (topic.isValid())
            contents->setCurrentIndex(topic);
    };
    connect(m_browser, &QTextBrowser::sourceChanged, contents, markTopic);
    // indexOf finds nothing until the content model has been filled. On contentsCreated the tree
    // is therefore opened two levels deep and the page already shown is marked.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
            [contents, markTopic] {
                contents->expandToDepth(1);
                markTopic();
            });

    auto *indexPage = new QWidget(this);
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(new QLabel(tr("Suchen nach:"), indexPage));
    m_indexText = new QLineEdit(indexPage);
    indexLayout->addWidget(m_indexText);
    QHelpIndexWidget *index = m_engine->indexWidget();
    indexLayout->addWidget(index, 1);
    m_tabs->addTab(indexPage, tr("Index"));
    // The index list is filtered on every keystroke, not only on Enter.
    connect(m_indexText, &QLineEdit::textChanged, index,
            [index](const QString &text) { index->filterIndices(text); });
    // Enter opens the index entry currently selected by the filter.
    connect(m_indexText, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(
        index, &QHelpIndexWidget::documentActivated, m_browser,
        [this](const QHelpLink &document, const QString &) { m_browser->setSource(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &documents, const QString &) {
                // A word on several pages: the first of them.
                if (!documents.isEmpty())
                    m_browser->setSource(documents.first().url);
            });

    auto *searchPage = new QWidget(this);
    auto *searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(new QLabel(tr("Gesuchte Wörter:"), searchPage));
    auto *searchRow = new QHBoxLayout;
    m_searchText = new QLineEdit(searchPage);
    auto *searchButton = new QPushButton(tr("&Suchen"), searchPage);
    searchRow->addWidget(m_searchText, 1);
    searchRow->addWidget(searchButton);
    searchLayout->addLayout(searchRow);
    m_hits = new QListWidget(searchPage);
    searchLayout->addWidget(m_hits, 1);
    m_tabs->addTab(searchPage, tr("Suche"));
    // The button and Enter share one path; search() trims the text and ignores it when empty.
    auto startSearch = [this] { search(m_searchText->text()); };
    connect(searchButton, &QPushButton::clicked, this, startSearch);
    connect(m_searchText, &QLineEdit::returnPressed, this, startSearch);
    // A hit opens with one click; the page scrolls to the first place of the
    // first searched word.
    auto openHit = [this](QListWidgetItem *item) {
        const QUrl page = item->data(Qt::UserRole).toUrl();
        // The waiting and no-hits notes carry no URL, so clicking them does nothing.
        if (page.isEmpty())
            return;
        m_browser->setSource(page);
        // Only the first space-separated word is looked up, so "Filter reinigen" searches the page
        // for "Filter".
        const QString word =
            m_searchText->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!word.isEmpty())
            m_browser->find(word);
    };
    // Both keyboard activation and a single click open a hit.
    connect(m_hits, &QListWidget::itemActivated, this, openHit);
    connect(m_hits, &QListWidget::itemClicked, this, openHit);
    // The field of the chosen tab takes the typing.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, indexPage, searchPage](int) {
        // Index 0 is the contents tree, which needs no field focus.
        if (m_tabs->currentWidget() == indexPage)
            m_indexText->setFocus();
        else if (m_tabs->currentWidget() == searchPage)
            m_searchText->setFocus();
    });

    QToolBar *bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    QAction *back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Zurück"));
    QAction *forward =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Vorwärts"));
    QAction *home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Startseite"));
    // Both start disabled and follow the browser's history signals below.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    // The start page is the Contents topic, reached through the same lookup as any context.
    connect(home, &QAction::triggered, this, [this] { openContext(help::Context::Contents); });
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Extra width goes to the page; 330 and 670 split the initial width of 1000.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({330, 670});
    setCentralWidget(splitter);
    resize(1000, 700);
}

QUrl THelpWindow::topicUrl(const QString &topic) const {
    return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(m_namespace, topic));
}

bool THelpWindow::openContext(int context) {
    // Without a book, a message naming the collection file is shown instead. The name is
    // HTML-escaped because it goes into markup.
    if (m_namespace.isEmpty()) {
        m_browser->setHtml(
            tr("<h2>Korvane Hilfe</h2><p>Die Hilfedatei %1 wurde nicht gefunden.</p>")
                .arg(m_collection.toHtmlEscaped()));
        return false;
    }
    // The book's index knows where each context is explained; the program's
    // own list of topics stands in for a book that lacks the identifier.
    const QList<QHelpLink> links =
        m_engine->documentsForIdentifier(help::ContextIdentifier(context));
    QUrl target = links.isEmpty() ? QUrl() : links.first().url;
    // The program's topic is used only when the collection really contains that file, so a stale
    // topic name never leads to an empty page.
    if (target.isEmpty() && !help::TopicForContext(context).isEmpty()) {
        const QUrl candidate = topicUrl(help::TopicForContext(context));
        if (!m_engine->findFile(candidate).isEmpty())
            target = candidate;
    }
    const bool found = !target.isEmpty();
    // Not found still shows the start page, so the window never stays blank; only the result tells
    // the caller.
    if (!found)
        target = topicUrl(help::TopicForContext(help::Context::Contents));
    m_browser->setSource(target);
    return found;
}

bool THelpWindow::indexReady() const {
    return !m_indexing;
}

void THelpWindow::search(const QString &text) {
    const QString words = text.trimmed();
    if (words.isEmpty())
        return;
    // The trimmed words are written back, so openHit takes its first word from the same text that
    // was searched.
    m_searchText->setText(words);
    // Index 2 is the search page, the third tab added in the constructor.
    m_tabs->setCurrentIndex(2);
    m_hits->clear();
    if (!indexReady()) {
        // A new search while waiting replaces the parked one; only the latest is run.
        m_pendingSearch = words;
        m_hits->addItem(tr("Der Suchindex wird erstellt …"));
        return;
    }
    m_engine->searchEngine()->search(words);
}

void THelpWindow::showSearchHits() {
    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    // All hits are fetched in one range, from 0 to the reported count.
    const QList<QHelpSearchResult> results =
        searchEngine->searchResults(0, searchEngine->searchResultCount());
    m_hits->clear();
    for (const QHelpSearchResult &result : results) {
        auto *item = new QListWidgetItem(result.title(), m_hits);
        // openHit reads the page address back from UserRole.
        item->setData(Qt::UserRole, result.url());
        // The snippet is HTML, so it is reduced to plain text for the tooltip.
        item->setToolTip(QTextDocumentFragment::fromHtml(result.snippet()).toPlainText());
    }
    if (results.isEmpty())
        m_hits->addItem(tr("Keine Seite enthält die gesuchten Wörter."));
    // The count is emitted after the list is filled, so it is 0 when only the no-hits note shows.
    emit searchFinished(static_cast<int>(results.size()));
}

namespace {
QPointer<THelpWindow> &sharedWindow() {
    // The QPointer turns null when the window is deleted, so showContext then builds a new one.
    static QPointer<THelpWindow> window;
    return window;
}
} // namespace

THelpWindow *THelpWindow::shared() {
    return sharedWindow();
}

void THelpWindow::closeShared() {
    // Deleting through data() also nulls the QPointer; with no window this deletes null and does
    // nothing.
    delete sharedWindow().data();
}

THelpWindow *THelpWindow::showContext(int context) {
    QPointer<THelpWindow> &window = sharedWindow();
    // A modal dialog blocks every other window; the help is then opened as
    // a window of that dialog so that it can be read and searched.
    QWidget *modal = QApplication::activeModalWidget();
    if (!window)
        window = new THelpWindow();
    // setParent hides a widget, so geometry and visibility are saved and restored around it.
    // Qt::Window keeps the help a top-level window rather than a child inside the dialog.
    auto moveTo = [](THelpWindow *help, QWidget *parent) {
        const QRect geometry = help->geometry();
        const bool visible = help->isVisible();
        help->setParent(parent, Qt::Window);
        help->setGeometry(geometry);
        help->setVisible(visible);
    };
    // With no modal dialog, modal is null, so a help window still under an old dialog is moved
    // back to top level here.
    if (window->parentWidget() != modal) {
        moveTo(window, modal);
        // When the dialog ends, the help stays open on its own.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            connect(dialog, &QDialog::finished, window, [moveTo, dialog] {
                THelpWindow *help = sharedWindow();
                if (help && help->parentWidget() == dialog)
                    moveTo(help, nullptr);
            });
    }
    // The topic is set before showing, so the window never appears on the previous page.
    window->openContext(context);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace korvane::ui
