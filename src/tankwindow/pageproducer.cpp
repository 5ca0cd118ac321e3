#include "tankwindow/pageproducer.h"

#include "common/userdialogs.h"
#include "common/windows1252.h"
#include "tankwindow/taghandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace korvane {

namespace {

struct TagSpan {
    qsizetype start = -1; // position of "<#"
    qsizetype end = -1;   // position after the closing ">"
    QString name;
};

bool isNameEnd(QChar c) {
    return c == u'>' || c.isSpace();
}

// Finds the next complete tag at or after from; start stays -1 when there is
// none.
TagSpan nextTag(const QString &text, qsizetype from) {
    TagSpan tag;
    qsizetype open = text.indexOf(QLatin1String("<#"), from);
    while (open >= 0) {
        qsizetype pos = open + 2;
        while (pos < text.size() && !isNameEnd(text.at(pos)))
            ++pos;
        const QString name = text.mid(open + 2, pos - open - 2);
        // Skip the parameters up to the closing ">", stepping over quoted values.
        QChar quote;
        while (pos < text.size()) {
            const QChar c = text.at(pos);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                break;
            }
            ++pos;
        }
        if (pos >= text.size())
            return tag; // an unfinished tag ends the search
        tag.start = open;
        tag.end = pos + 1;
        tag.name = name;
        return tag;
    }
    return tag;
}

} // namespace

QString ProducePage(const QString &templateText, const TagTextFunction &tagText) {
    QString page;
    page.reserve(templateText.size() + templateText.size() / 2);
    qsizetype copied = 0;
    for (TagSpan tag = nextTag(templateText, 0); tag.start >= 0;
         tag = nextTag(templateText, tag.end)) {
        page += QStringView(templateText).mid(copied, tag.start - copied);
        const QString text = tagText(tag.name);
        page += text.isEmpty() ? QString::fromLatin1(EmptyTagText) : text;
        copied = tag.end;
    }
    page += QStringView(templateText).mid(copied);
    return page;
}

QString ProducePage(const QString &templateText, const TTagHandler &handler) {
    return ProducePage(templateText,
                       [&handler](const QString &name) { return handler.Text(name); });
}

QStringList TemplateTagNames(const QString &templateText) {
    QStringList names;
    for (TagSpan tag = nextTag(templateText, 0); tag.start >= 0;
         tag = nextTag(templateText, tag.end)) {
        if (!names.contains(tag.name))
            names.append(tag.name);
    }
    return names;
}

std::optional<QString> ReadTemplateFile(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

std::optional<QString> ProduceTemplatePage(const QString &templateFolder, const QString &fileName,
                                           const TTagHandler &handler) {
    const QString path = templateFolder + fileName;
    std::optional<QString> text;
    if (QFileInfo(path).isFile())
        text = ReadTemplateFile(path);
    if (!text) {
        userDialogs().warn(
            QCoreApplication::translate("Korvane", "Template-File %1 was not found").arg(path));
        return std::nullopt;
    }
    return ProducePage(*text, handler);
}

} // namespace korvane
