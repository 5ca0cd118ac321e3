#pragma once

#include "common/syscolor.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace korvane {

// What every view needs beside its document: the locale of the number texts,
// the moment ages are counted to, and the source of the system colours.
// Units, currency and the name mode come from the document's effective
// settings.
struct TViewContext {
    TViewContext();

    QLocale Locale;
    double Now; // day number
    std::function<QString(SystemColor)> Color;
};

// Answers the tags of one kind of view. Each handler registers the tags it
// knows with a function computing the text; the page producer turns unknown
// tags and empty texts into a non-breaking space.
class TTagHandler {
public:
    virtual ~TTagHandler() = default;

    // The text of a tag; empty when the tag is unknown or has no value.
    QString Text(const QString &tagName) const;
    bool Knows(const QString &tagName) const { return m_tags.contains(tagName); }
    QStringList TagNames() const { return m_tags.keys(); }

    // The pictures the page asks for as "XXEVIMG<n>" instead of a file: the
    // event symbol list of the document. Empty for views without symbols.
    const QList<QImage> &EventSymbols() const { return m_eventSymbols; }

protected:
    void Add(const QString &tagName, std::function<QString()> text);
    // "tccolor", "thcolor" and "thtcolor"; with highlight also "thhcolor"
    // and "thhtcolor".
    void AddColorTags(const TViewContext &context, bool highlight);
    void SetEventSymbols(QList<QImage> symbols) { m_eventSymbols = std::move(symbols); }

private:
    QHash<QString, std::function<QString()>> m_tags;
    QList<QImage> m_eventSymbols;
};

// Texts shared by the views.
namespace viewtext {

// A plain text of the tank, its appliances or an event: "&nbsp;" when empty.
QString plain(const QString &text);
// A text of several lines (CR LF, LF or CR) with every line break as "<br>",
// so that an HTML view shows the lines as they were typed.
QString lines(const QString &text);
// The date part of a day number in the locale's short form, four-digit year.
QString date(double day, const QLocale &locale);
// The time of day of a day number, hours, minutes and seconds.
QString time(double day, const QLocale &locale);
// Date and time of a day number.
QString dateTime(double day, const QLocale &locale);

} // namespace viewtext

} // namespace korvane
