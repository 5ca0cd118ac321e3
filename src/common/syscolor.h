#pragma once

#include <QColor>
#include <QString>

namespace korvane {

// The colours of the desktop scheme that the HTML views take over.
enum class SystemColor {
    WindowBackground, // background of edit and list areas
    ButtonFace,
    WindowText,
    Highlight,
    HighlightedText,
};

// "#RRGGBB" with upper-case hexadecimal digits; the alpha channel is ignored.
QString colorText(const QColor &color);

// The current colour of the application palette for the given role.
QColor systemColor(SystemColor which);

// colorText(systemColor(which)).
QString systemColorText(SystemColor which);

} // namespace korvane
