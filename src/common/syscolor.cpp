#include "common/syscolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace korvane {

QString colorText(const QColor &color) {
    const QColor rgb = color.toRgb();
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red(), 2, 16, QLatin1Char('0'))
        .arg(rgb.green(), 2, 16, QLatin1Char('0'))
        .arg(rgb.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor systemColor(SystemColor which) {
    const QPalette palette = QGuiApplication::palette();
    switch (which) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::Text);
    case SystemColor::Highlight:
        return palette.color(QPalette::Active, QPalette::Highlight);
    case SystemColor::HighlightedText:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    return {};
}

QString systemColorText(SystemColor which) {
    return colorText(systemColor(which));
}

} // namespace korvane
