// The English and Italian translation sources must be complete before they
// are shipped: every text translated and released, and every translation
// keeping what the program fills in or reacts to — the placeholders of its
// source and its keyboard accelerator.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// One message of a translation source, with the name of the context it appears under.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one per numerus form
    QString type;             // "unfinished", "obsolete", "vanished" or empty
};

// The text of the current element up to its end. Control characters are
// stored as <byte value="xd"/> elements inside it.
QString readText(QXmlStreamReader &xml) {
    QString text;
    // The reader already stands on the start element, so depth starts at 1. Each nested element
    // raises it, and the loop ends on the matching end element, so the caller's reader continues
    // after it.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"byte") {
                const QString value = xml.attributes().value(QLatin1StringView("value")).toString();
                // The value drops its first character and the rest is read as hex: "xd" gives "d",
                // which is 13. A value that does not parse gives 0.
                text += QChar(value.mid(1).toUShort(nullptr, 16));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// Each message is given the most recently read <name> text as its context. The file is read once,
// front to back.
QList<Message> readMessages(const QString &fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = readText(xml);
        } else if (xml.name() == u"message") {
            Message message;
            message.context = context;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = readText(xml);
                } else if (xml.name() == u"translation") {
                    // Any type attribute on the translation, for example "unfinished", marks the
                    // message as not ready for shipping.
                    message.type = xml.attributes().value(QLatin1StringView("type")).toString();
                    bool hasForms = false;
                    QString text;
                    // The tokens are read by hand rather than with readText. A plural translation
                    // holds several numerusform elements, and each of them must become its own
                    // entry.
                    while (!xml.atEnd()) {
                        const auto token = xml.readNext();
                        if (token == QXmlStreamReader::Characters) {
                            text += xml.text();
                        } else if (token == QXmlStreamReader::StartElement &&
                                   xml.name() == u"byte") {
                            // This decodes the value the same way readText does. The end tag of
                            // the byte element is then passed over by the loop.
                            text += QChar(xml.attributes()
                                              .value(QLatin1StringView("value"))
                                              .mid(1)
                                              .toUShort(nullptr, 16));
                        } else if (token == QXmlStreamReader::StartElement &&
                                   xml.name() == u"numerusform") {
                            hasForms = true;
                            message.translations << readText(xml);
                        } else if (token == QXmlStreamReader::EndElement &&
                                   xml.name() == u"translation") {
                            break;
                        }
                    }
                    // A translation without forms still gives exactly one entry, even when it is
                    // empty, so that the checks below see untranslated texts.
                    if (!hasForms)
                        message.translations << text;
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    // The line number points at the fault when the XML is malformed.
    EXPECT_FALSE(xml.hasError()) << fileName.toStdString() << ":" << xml.lineNumber() << ": "
                                 << xml.errorString().toStdString();
    return messages;
}

// The placeholders a text carries, sorted: %1..%99, %L1, %n.
QStringList placeholders(const QString &text) {
    // It takes one or two digits after an optional L, or the letter n. A bare "%" followed by a
    // space is not a placeholder.
    static const QRegularExpression marker(QStringLiteral(R"(%(?:L?\d{1,2}|n))"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // The list is sorted so that translations may reorder placeholders: "%2 von %1" and "%1 of %2"
    // compare equal.
    found.sort();
    return found;
}

// Whether the text marks a keyboard accelerator ("&Datei"; "&&" is a plain "&").
bool hasAccelerator(const QString &text) {
    // The & must come after the start of the text or a non-&, with only whole "&&" pairs between,
    // and be followed by neither & nor whitespace. So "Tiere&&Pflanzen" and "sicher & fertig" do
    // not match, while "Co &Suchen" does.
    static const QRegularExpression accelerator(QStringLiteral(R"((?:^|[^&])(?:&&)*&[^&\s])"));
    return accelerator.match(text).hasMatch();
}

class TranslationSource : public ::testing::TestWithParam<const char *> {};

TEST_P(TranslationSource, EveryTextIsTranslatedAndKeepsPlaceholdersAndAccelerator) {
    const QString fileName = QDir(QStringLiteral(KORVANE_TEST_FIXTURES "/../../translations"))
                                 .absoluteFilePath(QString::fromLatin1(GetParam()));
    const QList<Message> messages = readMessages(fileName);
    ASSERT_FALSE(messages.isEmpty());
    for (const Message &m : messages) {
        const std::string where = (m.context + QStringLiteral(" / ") + m.source).toStdString();
        EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << where;
        for (const QString &translation : m.translations) {
            // Blank is allowed only where the source itself is blank.
            EXPECT_FALSE(translation.trimmed().isEmpty() && !m.source.trimmed().isEmpty())
                << "untranslated: " << where;
            // Every plural form is compared with the single source, so each form must keep all of
            // its placeholders, %n included.
            EXPECT_EQ(placeholders(translation), placeholders(m.source))
                << where << " -> " << translation.toStdString();
            EXPECT_EQ(hasAccelerator(translation), hasAccelerator(m.source))
                << "accelerator: " << where << " -> " << translation.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, TranslationSource,
                         ::testing::Values("korvane4_en.ts", "korvane4_it.ts"));

TEST(TranslationChecks, RecogniseAcceleratorsAndPlaceholders) {
    struct Case {
        const char *text;
        bool accelerator;
        QStringList markers;
    } const cases[] = {
        {"&Datei", true, {}},
        {"Tiere&&Pflanzen", false, {}},
        {"B&earbeiten %1", true, {QStringLiteral("%1")}},
        {"Fisch && Co &Suchen", true, {}},
        {"%2 von %1, %L3 %n",
         false,
         {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%L3"), QStringLiteral("%n")}},
        {"100 % sicher & fertig", false, {}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(hasAccelerator(text), c.accelerator) << c.text;
        EXPECT_EQ(placeholders(text), c.markers) << c.text;
    }
}

} // namespace
