#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

class QImage;
class QPainter;

namespace korvane::ui {

// Picture geometry shared by the picture strips, the zoom window, the
// picture editor and the species windows' picture area.

// Margin left free by FitRect: 5 pixels on either side of the fitted edge.
inline constexpr int FitMargin = 10;

// The rectangle in which a picture of the given size is drawn into a target
// of the given size: scaled so that it keeps its aspect ratio, the fitting
// edge 10 pixels shorter than the target's, centred. Empty when the picture
// or the target is empty or too small to hold anything.
QRect FitRect(const QSize &picture, const QSize &target);

// Draws the picture with FitRect into the painter's target of that size.
// A null picture draws nothing.
void Fit(QPainter &painter, const QImage &picture, const QSize &target);
// Draws the picture with FitRect into the image (which is not cleared).
void Fit(const QImage &picture, QImage &target);

// Thumbnail size of a picture in a strip: a picture at least as wide as high
// is thumbWidth wide, its height following; a taller one is as high as the
// strip, its width following (whole pixels, rounded down).
QSize ThumbnailSize(const QSize &picture, int thumbWidth, int stripHeight);

// Size of the picture in encoded bytes (JPEG), read from its header; empty
// when the bytes hold no readable picture.
QSize EncodedPictureSize(const QByteArray &bytes);
// Decodes the picture, scaled to size when one is given (large JPEG files
// are then decoded at a fraction of their size); null when unreadable.
QImage DecodePicture(const QByteArray &bytes, const QSize &size = QSize());

// Geometry of a picture strip.
struct StripGeometry {
    static constexpr int ThumbWidth = 150;
    static constexpr int Spacing = 5;
    static constexpr int Height = 100;

    // Width of the strip and its scroll range: one thumbnail slot per
    // picture, drawn or not.
    int width = 0;
    // One rectangle per picture in list order, vertically centred; an empty
    // QRect for a picture that has no image (it is skipped and takes no
    // room).
    QList<QRect> thumbs;

    // Position of the picture whose rectangle spans x (from left to right
    // edge inclusive), -1 when x falls between or beside the thumbnails.
    int pictureAt(int x) const;
};

// Lays out pictures of these sizes (an empty size: no image) from x = 0.
StripGeometry LayOutStrip(const QList<QSize> &pictures, int thumbWidth = StripGeometry::ThumbWidth,
                          int stripHeight = StripGeometry::Height);

} // namespace korvane::ui
