#pragma once

#include <QMainWindow>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace korvane::ui {

// Shows the pages of a help book; pictures, style sheets and links inside
// the book come from the help engine, links out of it go to the system's
// browser.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    THelpBrowser(QHelpEngine &engine, QWidget *parent = nullptr);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QHelpEngine &m_engine;
};

// "Korvane Hilfe": the help book of the interface language with its
// contents, index and full-text search beside the page.
class THelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // Opens the book of the collection file; an empty name takes the book
    // of the running language in the installation.
    explicit THelpWindow(const QString &collectionFile = {}, QWidget *parent = nullptr);

    // The program's help window, created on first use and kept while the
    // program runs; shown and brought to the front on the context's topic.
    static THelpWindow *showContext(int context);
    // That window while it exists (else nullptr).
    static THelpWindow *shared();
    // Closes and frees that window (when the program ends).
    static void closeShared();

    // Shows the topic of a help context; false (and the start page) when
    // the book has no topic for it.
    bool openContext(int context);
    // Starts a full-text search; the hits appear in the search list (with
    // a search still waiting for the index, as soon as it is built).
    void search(const QString &text);

    QHelpEngine &engine() const { return *m_engine; }
    THelpBrowser *browser() const { return m_browser; }
    QTabWidget *sideTabs() const { return m_tabs; }
    QListWidget *searchHits() const { return m_hits; }
    QLineEdit *searchField() const { return m_searchText; }
    QLineEdit *indexField() const { return m_indexText; }
    // The address of a topic page of this book ("qthelp://…/doc/index.html").
    QUrl topicUrl(const QString &topic) const;

signals:
    // The hits of a search are listed.
    void searchFinished(int hits);

private:
    void showSearchHits();
    bool indexReady() const;

    QHelpEngine *m_engine = nullptr;
    THelpBrowser *m_browser = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_indexText = nullptr;
    QLineEdit *m_searchText = nullptr;
    QListWidget *m_hits = nullptr;
    QString m_collection;
    QString m_namespace;
    QString m_pendingSearch;
    bool m_indexing = false;
};

} // namespace korvane::ui
