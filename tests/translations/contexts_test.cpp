// A language pack translates a text only under the context the program asks
// for it in. Every context of the translation sources must therefore be one
// the code uses: the core context, a literal context of translate() or
// QT_TRANSLATE_NOOP(), a Q_DECLARE_TR_FUNCTIONS() context, or the name of a
// Q_OBJECT class (whose tr() asks under its qualified name). A context the
// code does not know holds texts that are never shown translated.

#include "common/coretext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

QString repository(const QString &relative) {
    return QDir(QStringLiteral(KORVANE_TEST_FIXTURES "/../..")).absoluteFilePath(relative);
}

QString readText(const QString &fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The contexts one source text asks for.
QSet<QString> contextsOfSource(const QString &text) {
    QSet<QString> contexts;
    static const QRegularExpression literal(QStringLiteral(
        R"re((?:\btranslate|QT_TRANSLATE_NOOP|QT_TRANSLATE_NOOP3)\(\s*"([^"]+)")re"));
    static const QRegularExpression declared(
        QStringLiteral(R"(Q_DECLARE_TR_FUNCTIONS\(\s*([\w:]+)\s*\))"));
    for (const QRegularExpression *re : {&literal, &declared}) {
        for (auto it = re->globalMatch(text); it.hasNext();)
            contexts.insert(it.next().captured(1));
    }
    // A Q_OBJECT class: "class Name ... {" at the start of a line (so that
    // the word in a comment is not taken for one) with Q_OBJECT first in its
    // body, inside the nearest "namespace a::b {" before it.
    static const QRegularExpression objectClass(
        QStringLiteral(R"(^\s*class\s+(\w+)[^;{]*\{\s*Q_OBJECT\b)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression space(QStringLiteral(R"(^namespace\s+([\w:]+)\s*\{)"),
                                          QRegularExpression::MultilineOption);
    for (auto it = objectClass.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString ns;
        for (auto n = space.globalMatch(text.left(match.capturedStart())); n.hasNext();)
            ns = n.next().captured(1);
        contexts.insert(ns.isEmpty() ? match.captured(1)
                                     : ns + QStringLiteral("::") + match.captured(1));
    }
    return contexts;
}

QSet<QString> contextsOfCode() {
    QSet<QString> contexts;
    QDirIterator it(repository(QStringLiteral("src")),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        contexts.unite(contextsOfSource(readText(it.next())));
    return contexts;
}

QStringList contextsOfTranslation(const QString &fileName) {
    QStringList contexts;
    QXmlStreamReader xml(readText(fileName));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"context") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"name") {
                    contexts << xml.readElementText();
                    break;
                }
                xml.skipCurrentElement();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << fileName.toStdString();
    return contexts;
}

} // namespace

TEST(TranslationContexts, FindsWhatTheCodeAsksFor) {
    const QString source =
        QStringLiteral("namespace korvane::ui {\n"
                       "class TWindow : public QWidget {\n    Q_OBJECT\npublic:\n};\n"
                       "class TPlain {\npublic:\n    Q_OBJECT_LIKE\n};\n"
                       "} // namespace korvane::ui\n"
                       "class Texts { Q_DECLARE_TR_FUNCTIONS(Shared) };\n"
                       "QString a = QCoreApplication::translate(\"Korvane\", \"x\");\n"
                       "const char *b = QT_TRANSLATE_NOOP(\"Table\", \"y\");\n");
    EXPECT_EQ(contextsOfSource(source),
              QSet<QString>({"korvane::ui::TWindow", "Shared", "Korvane", "Table"}));
}

TEST(TranslationContexts, EveryContextOfTheTranslationsIsAskedForByTheCode) {
    const QSet<QString> asked = contextsOfCode();
    ASSERT_TRUE(asked.contains(QString::fromLatin1(CoreText::Context)));
    ASSERT_TRUE(asked.contains(QStringLiteral("korvane::ui::TMainForm")));
    EXPECT_EQ(CoreText::tr("Sonstige"), QCoreApplication::translate("Korvane", "Sonstige"));

    const QStringList files = QDir(repository(QStringLiteral("translations")))
                                  .entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files) {
        const QStringList contexts =
            contextsOfTranslation(repository(QStringLiteral("translations/") + file));
        EXPECT_FALSE(contexts.isEmpty()) << file.toStdString();
        for (const QString &context : contexts)
            EXPECT_TRUE(asked.contains(context)) << file.toStdString() << ": context "
                                                 << context.toStdString() << " is never asked for";
    }
}
