/*
 * Shows a species record's picture on a white panel and opens it large in a zoom window. ShowFile
 * loads the image, with bitmaps re-encoded as JPEG first, and keeps it with its path and
 * modification time; paintEvent fits that cached image into the panel. The zoom button and a left
 * click both call Zoom, which needs a loaded file and creates the zoom form on first use only.
 */
#include "species/ui/dbpicturepanel.h"

#include "app/ui/icons.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "species/dbpicture.h"
#include "tankwindow/ui/picturefit.h"
#include "tankwindow/ui/zoomform.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace korvane::ui {

namespace {
// A bitmap is shown as the JPEG it would be stored as.
QImage loadPicture(const QString &path) {
    QImage image(path);
    if (image.isNull())
        return image;
    // Only a bmp suffix, compared case-insensitively, takes the JPEG round trip at quality 70; if
    // encoding or decoding fails, the bitmap as read is returned.
    if (QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (image.save(&buffer, "JPG", 70)) {
            QImage jpeg;
            if (jpeg.loadFromData(bytes, "JPG"))
                return jpeg;
        }
    }
    return image;
}
} // namespace

TDbPicturePanel::TDbPicturePanel(QWidget *parent) : QWidget(parent), m_zoom(new QToolButton(this)) {
    setMinimumSize(120, 90);
    m_zoom->setIcon(programIcon(QStringLiteral("zoom-in")));
    m_zoom->setToolTip(tr("Bild in Originalgröße betrachten"));
    m_zoom->setEnabled(false);
    m_zoom->setAutoRaise(true);
    connect(m_zoom, &QToolButton::clicked, this, &TDbPicturePanel::Zoom);
    setCursor(Qt::PointingHandCursor);
}

void TDbPicturePanel::ShowFile(const QString &path) {
    // The details are shown again on every resize: the same unchanged file
    // is not read again.
    const QDateTime modified = path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
    // The cache is used only when a file is already shown, the path matches and its modification
    // time is unchanged; an empty m_file always reloads.
    if (!m_file.isEmpty() && path == m_file && modified == m_modified) {
        update();
        return;
    }
    m_modified = modified;
    m_image = IsDisplayablePicture(path) ? loadPicture(path) : QImage();
    // A path whose image did not load is dropped, so file() is empty and the zoom button is
    // disabled.
    m_file = m_image.isNull() ? QString() : path;
    m_zoom->setEnabled(!m_file.isEmpty());
    update();
}

void TDbPicturePanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    Fit(painter, m_image, size());
}

void TDbPicturePanel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Keeps the zoom button 2 pixels in from the bottom-right corner at every size.
    m_zoom->move(width() - m_zoom->sizeHint().width() - 2,
                 height() - m_zoom->sizeHint().height() - 2);
}

void TDbPicturePanel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Zoom();
}

void TDbPicturePanel::Zoom() {
    if (m_file.isEmpty() || m_image.isNull())
        return;
    // The zoom window belongs to this window, so that it takes input while
    // a modal browser or dialog is open.
    if (!m_zoomForm)
        m_zoomForm = new TZoomForm(window());
    // The QPointer turns null when the zoom area is destroyed, and then the top-level window's
    // rectangle is used.
    QWidget *area = m_zoomArea ? m_zoomArea.data() : window();
    const QRect screenRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    const bool fit = AppSettings().ResizeImages;
    const QString size = tr("Groesse") + QStringLiteral(": ") + QString::number(m_image.width()) +
                         QStringLiteral("x") + QString::number(m_image.height());
    m_zoomForm->ShowPicture(m_image, screenRect, fit, {QString(), size, m_file});
}

} // namespace korvane::ui
