/*
 * Paints black, draws the image over it with Fit, and emits clicked on a left press only while an
 * image is set.
 */
#include "tankwindow/ui/picturepreview.h"

#include "tankwindow/ui/picturefit.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvane::ui {

TPicturePreview::TPicturePreview(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
}

void TPicturePreview::setImage(const QImage &image) {
    m_image = image;
    // The hand cursor shows exactly when a press will emit clicked.
    setCursor(m_image.isNull() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void TPicturePreview::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    Fit(painter, m_image, size());
}

void TPicturePreview::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && !m_image.isNull())
        emit clicked();
}

} // namespace korvane::ui
