#include "tankwindow/ui/pageicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace korvane::ui {

namespace {

constexpr int IconSize = 16;

QPixmap canvas() {
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap fish() {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 1));
    p.setBrush(QColor(0x4A, 0x90, 0xE2));
    QPainterPath tail;
    tail.moveTo(11, 8);
    tail.lineTo(15.5, 3.5);
    tail.lineTo(15.5, 12.5);
    tail.closeSubpath();
    p.drawPath(tail);
    p.drawEllipse(QRectF(1, 4, 11, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 6, 2.5, 2.5));
    return pixmap;
}

QPixmap plant() {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2E, 0x6B, 0x1F), 1.2));
    p.drawLine(QPointF(8, 15), QPointF(8, 5));
    p.setBrush(QColor(0x5C, 0xB8, 0x3C));
    QPainterPath left;
    left.moveTo(8, 11);
    left.quadTo(1, 10, 2, 3);
    left.quadTo(7, 5, 8, 11);
    QPainterPath right;
    right.moveTo(8, 8);
    right.quadTo(15, 7, 14, 1);
    right.quadTo(9, 2, 8, 8);
    p.drawPath(left);
    p.drawPath(right);
    return pixmap;
}

QPixmap invertebrate() {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9A, 0x3B, 0x10), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(4 + 3 * i, 11), QPointF(3 + 3 * i, 15));
    p.drawLine(QPointF(1, 6), QPointF(0, 2));
    p.setBrush(QColor(0xE8, 0x7A, 0x2E));
    p.drawEllipse(QRectF(1.5, 5, 13, 7));
    p.drawLine(QPointF(14, 7), QPointF(15.5, 3));
    return pixmap;
}

QPixmap appointment() {
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.setBrush(QColor(0xC0, 0x30, 0x30));
    p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawPoint(QPointF(4.5 + 3.5 * col, 9 + 3 * row));
    return pixmap;
}

} // namespace

QIcon speciesGroupIcon(int group) {
    switch (group) {
    case 0:
        return QIcon(fish());
    case 1:
        return QIcon(plant());
    case 2:
        return QIcon(invertebrate());
    default:
        return {};
    }
}

QIcon appointmentIcon() {
    return QIcon(appointment());
}

} // namespace korvane::ui
