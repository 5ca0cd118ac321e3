/*
 * Maps tag names to functions that produce their text when Text is called, so a value such as a
 * colour is computed at lookup time. It also provides helpers that turn plain texts and day
 * numbers into strings for HTML views.
 */
#include "tankwindow/taghandler.h"

#include "common/daynumber.h"
#include "common/localeformat.h"

namespace korvane {

TViewContext::TViewContext() : Now(currentDayNumber()), Color(systemColorText) {}

QString TTagHandler::Text(const QString &tagName) const {
    const auto it = m_tags.constFind(tagName);
    // An unknown tag gives an empty string.
    return it == m_tags.constEnd() ? QString() : (*it)();
}

void TTagHandler::Add(const QString &tagName, std::function<QString()> text) {
    m_tags.insert(tagName, std::move(text));
}

void TTagHandler::AddColorTags(const TViewContext &context, bool highlight) {
    // Each lambda holds its own copy of the colour function, so the tags keep working after the
    // context is gone.
    const auto color = context.Color;
    Add(QStringLiteral("tccolor"), [color] { return color(SystemColor::WindowBackground); });
    Add(QStringLiteral("thcolor"), [color] { return color(SystemColor::ButtonFace); });
    Add(QStringLiteral("thtcolor"), [color] { return color(SystemColor::WindowText); });
    if (!highlight)
        return;
    Add(QStringLiteral("thhcolor"), [color] { return color(SystemColor::Highlight); });
    Add(QStringLiteral("thhtcolor"), [color] { return color(SystemColor::HighlightedText); });
}

namespace viewtext {

QString plain(const QString &text) {
    // An empty text becomes a non-breaking space.
    return text.isEmpty() ? QStringLiteral("&nbsp;") : text;
}

QString lines(const QString &text) {
    QString html = text;
    // CRLF is replaced first, so it gives one line break rather than two.
    html.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return html;
}

QString date(double day, const QLocale &locale) {
    return DateText(dateOf(day), locale);
}

QString time(double day, const QLocale &locale) {
    return locale.toString(timeOf(day), TimeWithSecondsFormat(locale));
}

QString dateTime(double day, const QLocale &locale) {
    return date(day, locale) + u' ' + time(day, locale);
}

} // namespace viewtext

} // namespace korvane
