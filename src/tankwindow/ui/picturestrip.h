#pragma once

#include "tankwindow/ui/picturefit.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>

namespace korvane {
class TKVNImageList;
}

namespace korvane::ui {

class TZoomForm;

// A horizontal strip of picture thumbnails under a page's view: black,
// 100 pixels high, scrolling sideways. Pointing at a thumbnail shows its
// description in the application window's status bar; a click opens it
// large in the zoom window over the page. The strip keeps decoded copies of
// the pictures it shows, so the list may change or go away afterwards.
class TPictureStrip : public QScrollArea {
    Q_OBJECT
public:
    // Height of the strip with its scroll bar.
    static constexpr int NormalHeight = 123;
    // Pixels moved by one wheel step.
    static constexpr int WheelStep = 20;

    explicit TPictureStrip(QWidget *parent = nullptr);

    // Clears the strip to black and shows the pictures of the list; those
    // without image data are skipped.
    void setPictures(const TKVNImageList &pictures);
    // Clears the strip to black without pictures.
    void clearPictures();
    // Collapsed the strip takes no room (height 0); otherwise its normal
    // height.
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return maximumHeight() == 0; }

    // The widget the zoom window covers; the strip's parent unless set.
    void setZoomArea(QWidget *area) { m_zoomArea = area; }

    // Thumbnail rectangles in strip coordinates and the strip width.
    const StripGeometry &layout() const { return m_layout; }
    // The surface the thumbnails are drawn on (strip coordinates).
    QWidget *canvas() const { return widget(); }
    // The strip as drawn, every thumbnail in it.
    const QImage &image() const;
    // Paints the strip within the area (strip coordinates). The thumbnails
    // are decoded when they are first painted or asked for, so a long strip
    // costs only what is in view.
    void paintArea(QPainter &painter, const QRect &area) const;

    // The status text for the pointer at x (strip coordinates):
    // "Bildbeschreibung: " and the description of the picture there, or
    // empty.
    QString descriptionAt(int x) const;
    // Opens the zoom window for the picture at x (strip coordinates);
    // nothing between or beside the thumbnails.
    void ShowZoom(int x);
    // The zoom window this strip opened last.
    TZoomForm *zoomForm() const { return m_zoom; }

    // Scrolls by wheel steps: positive (wheel down) to the right.
    void scrollSteps(int steps);

    // Called by the surface: the pointer moved to x (strip coordinates), or
    // left the strip.
    void pointerMovedTo(int x);
    void pointerLeft();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Shown {
        // The picture's bytes (shared with the list's copy) and size; it
        // is decoded at full size only for the zoom window.
        QByteArray jpeg;
        QSize size;
        QString description;
        double date = 0;
        int position = 0;
    };
    void paintStrip();
    // Decodes the thumbnails within the area that are not drawn yet into the
    // strip image.
    void drawThumbnails(const QRect &area) const;

    QList<Shown> m_pictures;
    StripGeometry m_layout;
    mutable QImage m_image;
    // Per picture: its thumbnail is in the strip image.
    mutable QList<bool> m_drawn;
    QPointer<QWidget> m_zoomArea;
    QPointer<TZoomForm> m_zoom;
    // The status text this strip shows.
    QString m_tip;
};

// The zoom window's status panels for a picture of a list: its position
// (from 0), its size in pixels and its date.
QStringList ZoomStatusPanels(int position, const QImage &image, double date);

// Steps of a wheel event (one step per 120 units, wheel down positive).
int wheelSteps(const QWheelEvent &event);

} // namespace korvane::ui
