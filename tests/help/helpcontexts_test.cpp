/*
 * Checks the help-context table against the help sources: a tab-separated topic list read from the
 * source installation, and each language's help project XML. `topicList` parses that list once per
 * call, and the first two tests use it to compare `TopicForContext`, `KnownContexts` and
 * `ContextIdentifier` with the files the writers maintain. Further tests cover the settings-page
 * mapping and its out-of-range fallback, the handler swap of `SetHelpHandler`, the choice of book
 * files by interface language, and the homepage setting, which is trimmed, treats blanks as absent
 * and leaves other keys of its group untouched.
 */
#include "app/installation.h"
#include "app/processvalues.h"
#include "help/helpcontexts.h"
#include "help/homepage.h"
#include "support/testenvironment.h"
#include "support/urlrecorder.h"

#include <QDesktopServices>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QSettings>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Plain concatenation onto the help folder of the source tree's installation, so "topics.txt"
// becomes that folder plus "/help/topics.txt"; no path normalisation is done.
QString sourceHelp(const QString &relative) {
    return QStringLiteral(KORVANE_SOURCE_INSTALLATION "/help/") + relative;
}

// One row of the topic list: the page and the context numbers it serves, left empty for a page
// marked "-".
struct TopicLine {
    QString page;
    QList<int> contexts;
};

// install/help/topics.txt: the list the writers of the help pages work from.
QList<TopicLine> topicList() {
    // A failed open only records a test failure; `readAll` on the unopened file then yields no
    // data, the loop sees one empty line and the list comes back empty.
    QFile file(sourceHelp(QStringLiteral("topics.txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<TopicLine> lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Skips blank lines, including the one after a final newline.
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Only the first two fields are used; the third is just required to exist, so whatever it
        // holds does not affect the result.
        EXPECT_EQ(fields.size(), 3) << line.toStdString();
        // `value()` gives an empty string instead of failing when a malformed line has fewer
        // fields.
        TopicLine topic{fields.value(0), {}};
        // A field such as "30000,30200" becomes {30000, 30200}; `toInt` turns a non-numeric entry
        // into 0.
        if (fields.value(1) != QLatin1String("-"))
            for (const QString &number : fields.value(1).split(QLatin1Char(',')))
                topic.contexts.append(number.toInt());
        lines.append(topic);
    }
    return lines;
}

TEST(HelpContexts, FollowTheTopicListOfTheBooks) {
    std::vector<int> listed;
    // A page with contexts {510, 520} must give "page#ctx510" and "page#ctx520", while a page with
    // one context gives the bare page name.
    for (const TopicLine &topic : topicList()) {
        for (int context : topic.contexts) {
            listed.push_back(context);
            // A page that explains several contexts jumps to the section.
            const QString expected = topic.contexts.size() > 1
                                         ? topic.page + QStringLiteral("#ctx%1").arg(context)
                                         : topic.page;
            EXPECT_EQ(help::TopicForContext(context), expected) << context;
        }
    }
    // `KnownContexts` must come back in ascending order, holding each context as often as the list
    // names it.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(help::KnownContexts(), listed);
    EXPECT_EQ(help::TopicForContext(help::Context::Contents), QStringLiteral("index.html"));
    // An unlisted number yields an empty topic, not a fallback page.
    EXPECT_TRUE(help::TopicForContext(4711).isEmpty());
}

// Each language's help project names every page of the list in its
// contents and lists every context under its identifier, pointing at the
// topic the program asks for.
TEST(HelpContexts, EveryBookProjectListsEveryTopicAndContext) {
    for (const char *language : {"de", "en", "it"}) {
        SCOPED_TRACE(language);
        QFile file(sourceHelp(QStringLiteral("%1/korvane4.qhp").arg(QLatin1String(language))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, QString> identifiers;
        QStringList sections;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto attributes = xml.attributes();
            // Keywords without an id are ignored; a repeated id overwrites the earlier ref, so the
            // map counts distinct ids.
            if (xml.name() == QLatin1String("keyword") && attributes.hasAttribute("id"))
                identifiers.insert(attributes.value("id").toString(),
                                   attributes.value("ref").toString());
            if (xml.name() == QLatin1String("section"))
                sections.append(attributes.value("ref").toString());
        }
        // An XML error also ends the loop, so the error flag is checked only afterwards.
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Sections are collected at any nesting depth, since every start element is scanned.
        for (const TopicLine &topic : topicList())
            EXPECT_TRUE(sections.contains(topic.page)) << topic.page.toStdString();
        // A missing identifier yields an empty ref, which only matches an empty topic.
        for (int context : help::KnownContexts())
            EXPECT_EQ(identifiers.value(help::ContextIdentifier(context)),
                      help::TopicForContext(context))
                << context;
        // Together with the lookups above, equal sizes mean the project declares no identifier
        // beyond the known contexts.
        EXPECT_EQ(identifiers.size(), static_cast<qsizetype>(help::KnownContexts().size()));
    }
}

TEST(HelpContexts, SettingsPagesHaveTheirOwnContexts) {
    // Page index i maps to `expected[i]`, e.g. page 3 to 80400.
    const int expected[] = {80100, 80200, 80300, 80400, 80500, 80600, 80700, 80705};
    for (int page = 0; page < 8; ++page)
        EXPECT_EQ(help::SettingsPageContext(page), expected[page]) << page;
    // Both sides out of range fall back to the first page's context.
    EXPECT_EQ(help::SettingsPageContext(-1), 80100);
    EXPECT_EQ(help::SettingsPageContext(8), 80100);
}

TEST(HelpContexts, ShowHelpGoesToTheInstalledHandler) {
    help::ShowHelp(510); // no handler: nothing happens
    QList<int> first;
    QList<int> second;
    // `SetHelpHandler` returns the handler it replaces, so `before` holds whatever was installed
    // when the test began.
    const help::HelpHandler before =
        help::SetHelpHandler([&first](int context) { first.append(context); });
    help::ShowHelp(510);
    help::ShowHelp(1);
    const help::HelpHandler previous =
        help::SetHelpHandler([&second](int context) { second.append(context); });
    help::ShowHelp(90025);
    ASSERT_TRUE(previous);
    // `previous` is the first lambda, so this lands in `first`; it shows the returned value is the
    // replaced handler, not the new one.
    previous(80300);
    // Restoring matters because both lambdas capture locals that die with the test.
    help::SetHelpHandler(before);
    EXPECT_EQ(first, QList<int>({510, 1, 80300}));
    EXPECT_EQ(second, QList<int>({90025}));
}

TEST(HelpContexts, BookFollowsTheInterfaceLanguage) {
    test::TempInstallation home;
    // Paths are set up under the temporary home so the book paths below resolve there.
    installation::setupPaths();
    const struct {
        int language;
        const char *book;
    } cases[] = {{0, "korvane4_de"}, {1, "korvane4_en"}, {2, "korvane4_it"}, {7, "korvane4_de"}};
    for (const auto &c : cases) {
        processValues().Language = c.language;
        EXPECT_EQ(help::CollectionFile(), home.path(QStringLiteral("help/%1.qhc").arg(c.book)));
        EXPECT_EQ(help::BookFile(), home.path(QStringLiteral("help/%1.qch").arg(c.book)));
    }
    // Language lives in shared process state, so it is reset for the tests that follow.
    processValues().Language = 0;
}

using korvane::test::UrlRecorder;

TEST(Homepage, IsASettingWithADefaultAndOpensInTheBrowser) {
    test::TempInstallation home;
    installation::setupPaths();
    EXPECT_EQ(help::HomepageAddress(), QStringLiteral("http://www.korvane-software.de"));
    {
        // A blank entry is no address.
        QSettings ini(processValues().IniFolder + QStringLiteral("korvane.ini"),
                      QSettings::IniFormat);
        ini.setValue(QStringLiteral("UPDATE/Homepage"), QStringLiteral("   "));
        // A second key in the same group, checked later to prove that storing the homepage leaves
        // it alone.
        ini.setValue(QStringLiteral("UPDATE/Server"), QStringLiteral("https://update.example.org"));
    }
    EXPECT_EQ(help::HomepageAddress(), QStringLiteral("http://www.korvane-software.de"));
    // Spaces around the address are dropped, as the next check shows.
    help::SetHomepageAddress(QStringLiteral(" https://aquarium.example.org/korvane "));
    EXPECT_EQ(help::HomepageAddress(), QStringLiteral("https://aquarium.example.org/korvane"));
    QSettings ini(processValues().IniFolder + QStringLiteral("korvane.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("UPDATE/Server")).toString(),
              QStringLiteral("https://update.example.org"));

    UrlRecorder recorder;
    // Routes `QDesktopServices::openUrl` for https to the recorder's "open" slot instead of a
    // browser; unset again before the recorder is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    EXPECT_TRUE(help::OpenHomepage());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.urls,
              QList<QUrl>({QUrl(QStringLiteral("https://aquarium.example.org/korvane"))}));
}

} // namespace
