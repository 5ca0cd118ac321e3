/*
 * Shows a scrolling row of JPEG thumbnails on a canvas widget, laid out from header sizes by
 * LayOutStrip. Pictures are decoded lazily: drawThumbnails paints a thumbnail into the cached
 * strip image the first time its rectangle is painted or the whole image is asked for, and m_drawn
 * records which ones are done. The canvas passes pointer moves, leaves and left presses to the
 * strip, which turns them into status-tip events or into the zoom window, decoding that picture at
 * full size. setPictures and clearPictures rebuild the layout before paintStrip resets the image,
 * the flags and the canvas size.
 */
#include "tankwindow/ui/picturestrip.h"

#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tankitems.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/zoomform.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <optional>

namespace korvane::ui {

namespace {

// The surface of the strip: paints the strip image and passes the pointer
// on in strip coordinates.
class StripCanvas : public QWidget {
public:
    // The canvas is the scroll area's widget, so its positions and paint rectangles are already in
    // strip coordinates. The scroll area owns it, which keeps the reference valid for the canvas's
    // lifetime.
    StripCanvas(TPictureStrip &strip) : m_strip(strip) {
        // With tracking on, moves arrive without a pressed button, so descriptions follow the
        // pointer.
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        m_strip.paintArea(painter, event->rect());
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        m_strip.pointerMovedTo(event->position().toPoint().x());
    }
    void leaveEvent(QEvent *) override {
        // A description shown for this strip does not stay behind it.
        m_strip.pointerLeft();
    }
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton)
            m_strip.ShowZoom(event->position().toPoint().x());
    }

private:
    TPictureStrip &m_strip;
};

} // namespace

// Example: position 3 and a 640x480 image give "Index: 3", a size panel ending in ": 640x480", and
// the date text.
QStringList ZoomStatusPanels(int position, const QImage &image, double date) {
    return {TPictureStrip::tr("Index: ") + QString::number(position),
            TPictureStrip::tr("Groesse") + QStringLiteral(": ") + QString::number(image.width()) +
                QLatin1Char('x') + QString::number(image.height()),
            DateTimeText(toDateTime(date))};
}

int wheelSteps(const QWheelEvent &event) {
    // angleDelta is in eighths of a degree, 120 per usual wheel notch, and wheel down is negative,
    // hence the minus. Integer division drops partial deltas: -240 gives 2 and -60 gives 0.
    return -event.angleDelta().y() / 120;
}

TPictureStrip::TPictureStrip(QWidget *parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The bar always takes its room, so the strip's height does not change with whether the
    // pictures overflow.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The canvas keeps the fixed width that paintStrip gives it instead of following the viewport.
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    viewport()->setPalette(black);
    viewport()->setAutoFillBackground(true);
    setWidget(new StripCanvas(*this));
    setCollapsed(false);
    // Builds the first strip image and canvas size, so both are valid before any picture is set.
    clearPictures();
}

void TPictureStrip::setCollapsed(bool collapsed) {
    // setFixedHeight sets both minimum and maximum height; isCollapsed reads the maximum back.
    setFixedHeight(collapsed ? 0 : NormalHeight);
}

void TPictureStrip::clearPictures() {
    m_pictures.clear();
    m_layout = StripGeometry();
    paintStrip();
}

void TPictureStrip::setPictures(const TKVNImageList &pictures) {
    m_pictures.clear();
    QList<QSize> sizes;
    for (int i = 0; i < pictures.Count(); ++i) {
        const TImageItem &item = pictures.Items(i);
        Shown shown;
        shown.jpeg = item.Jpeg;
        // Only the header is read here; decoding waits until the thumbnail is painted.
        shown.size = EncodedPictureSize(item.Jpeg);
        shown.description = item.Description;
        shown.date = item.Date;
        // The position in the list is kept for the zoom window's status panels.
        shown.position = i;
        sizes << shown.size;
        m_pictures << shown;
    }
    m_layout = LayOutStrip(sizes);
    paintStrip();
}

void TPictureStrip::paintStrip() {
    // A description of a picture that is no longer shown goes as well.
    pointerLeft();
    // The strip is at least as wide as the visible area, so that no part of
    // it is left unpainted.
    m_image = QImage(std::max(m_layout.width, 1), StripGeometry::Height, QImage::Format_RGB32);
    // A width of at least 1 keeps the image non-null for an empty strip; black shows until
    // thumbnails are decoded into it.
    m_image.fill(Qt::black);
    // Every thumbnail is marked undrawn, so the next paint decodes whatever is in view.
    m_drawn = QList<bool>(m_pictures.size(), false);
    widget()->setFixedSize(m_layout.width, StripGeometry::Height);
    horizontalScrollBar()->setValue(0);
    widget()->update();
}

void TPictureStrip::drawThumbnails(const QRect &area) const {
    // The painter opens on the strip image only when a thumbnail is due. It closes when this
    // returns, before paintArea draws that image.
    std::optional<QPainter> painter;
    for (int i = 0; i < m_pictures.size(); ++i) {
        const QRect &thumb = m_layout.thumbs.at(i);
        // Skips thumbnails already drawn, pictures without an image and those outside the area.
        if (m_drawn.at(i) || thumb.isEmpty() || !thumb.intersects(area))
            continue;
        if (!painter) {
            painter.emplace(&m_image);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
        }
        // Decoding at the thumbnail's size lets the reader scale while decoding, so drawImage
        // needs no further scaling.
        painter->drawImage(thumb, DecodePicture(m_pictures.at(i).jpeg, thumb.size()));
        m_drawn[i] = true;
    }
}

const QImage &TPictureStrip::image() const {
    // Passing the whole image as the area forces every remaining thumbnail to be decoded.
    drawThumbnails(m_image.rect());
    return m_image;
}

void TPictureStrip::paintArea(QPainter &painter, const QRect &area) const {
    drawThumbnails(area);
    // Copies the area of the strip image to the same place on the canvas.
    painter.drawImage(area.topLeft(), m_image, area);
}

QString TPictureStrip::descriptionAt(int x) const {
    const int i = m_layout.pictureAt(x);
    if (i < 0 || m_pictures.at(i).description.isEmpty())
        return {};
    return tr("Bildbeschreibung:") + QLatin1Char(' ') + m_pictures.at(i).description;
}

void TPictureStrip::pointerMovedTo(int x) {
    // The application window shows status tips in its status bar.
    m_tip = descriptionAt(x);
    // Sent even when empty, which clears the tip of a picture pointed at before.
    QStatusTipEvent tip(m_tip);
    QCoreApplication::sendEvent(this, &tip);
}

void TPictureStrip::pointerLeft() {
    // Only a tip this strip put up is cleared, so leaving does not wipe text shown by other
    // widgets.
    if (m_tip.isEmpty())
        return;
    m_tip.clear();
    QStatusTipEvent tip(m_tip);
    QCoreApplication::sendEvent(this, &tip);
}

void TPictureStrip::ShowZoom(int x) {
    const int i = m_layout.pictureAt(x);
    if (i < 0)
        return;
    const Shown &shown = m_pictures.at(i);
    // Decoded at full size for the zoom window; an unreadable picture opens nothing.
    const QImage image = DecodePicture(shown.jpeg);
    if (image.isNull())
        return;
    // Falls back from the set zoom area to the parent, then to the strip itself.
    QWidget *area = m_zoomArea ? m_zoomArea.data() : parentWidget();
    if (!area)
        area = this;
    // TZoomForm::instance() is taken when it returns a window; otherwise a new one is made,
    // parented to this window. The QPointer becomes null if that window is destroyed.
    if (!m_zoom)
        m_zoom = TZoomForm::instance();
    if (!m_zoom)
        m_zoom = new TZoomForm(window());
    // The area's rectangle in global coordinates, as the zoom window is a separate top-level
    // window.
    const QRect screenRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    const QStringList panels = ZoomStatusPanels(shown.position, image, shown.date);
    const bool fit = AppSettings().ResizeImages;
    m_zoom->ShowPicture(image, screenRect, fit, panels, QSize(area->width(), area->height() - 50));
}

void TPictureStrip::scrollSteps(int steps) {
    QScrollBar *bar = horizontalScrollBar();
    // QScrollBar::setValue clamps to its range. Example: 2 steps move 40 pixels to the right.
    bar->setValue(bar->value() + steps * WheelStep);
}

void TPictureStrip::wheelEvent(QWheelEvent *event) {
    scrollSteps(wheelSteps(*event));
    // The event is accepted and QScrollArea's own handler is not called, so the wheel scrolls
    // sideways only and does not reach the parent.
    event->accept();
}

} // namespace korvane::ui
