/*
 * Works out where a picture goes when it is fitted into a target and where thumbnails sit in a
 * strip, and reads or decodes JPEG bytes through QImageReader. FitRect does the aspect-ratio
 * arithmetic that both Fit overloads draw with. ThumbnailSize sizes each thumbnail, LayOutStrip
 * places those sizes from left to right, and pictureAt searches the result by x.
 * EncodedPictureSize lets a strip be laid out from headers alone, and DecodePicture decodes later,
 * scaled to a rectangle already computed.
 */
#include "tankwindow/ui/picturefit.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace korvane::ui {

QRect FitRect(const QSize &picture, const QSize &target) {
    // An empty rectangle comes back when the picture has no area or the target keeps nothing after
    // the margin.
    if (picture.isEmpty() || target.width() <= FitMargin || target.height() <= FitMargin)
        return {};
    int width = 0;
    int height = 0;
    // Compared as products, so that equal ratios are not split by rounding.
    if (static_cast<qint64>(picture.width()) * target.height() >
        static_cast<qint64>(target.width()) * picture.height()) {
        // The picture is relatively wider, so its width fills the target less the margin and its
        // height follows, rounded down. The 64-bit products keep large sizes from overflowing int.
        width = target.width() - FitMargin;
        height = static_cast<int>(static_cast<qint64>(picture.height()) * width / picture.width());
    } else {
        // Example: a 400x300 picture in a 210x110 target compares 44000 with 63000. Height becomes
        // 100, width 400*100/300 = 133, and the rectangle is placed at (38, 5).
        height = target.height() - FitMargin;
        width = static_cast<int>(static_cast<qint64>(picture.width()) * height / picture.height());
    }
    // A very thin picture can round its short side down to 0.
    if (width <= 0 || height <= 0)
        return {};
    return {(target.width() - width) / 2, (target.height() - height) / 2, width, height};
}

void Fit(QPainter &painter, const QImage &picture, const QSize &target) {
    if (picture.isNull())
        return;
    const QRect rect = FitRect(picture.size(), target);
    if (rect.isEmpty())
        return;
    // The hint stays set on the caller's painter after this call.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect, picture);
}

void Fit(const QImage &picture, QImage &target) {
    if (picture.isNull() || target.isNull())
        return;
    QPainter painter(&target);
    Fit(painter, picture, target.size());
}

QSize EncodedPictureSize(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // QImageReader::size reads only the header where the format allows, so no pixels are decoded.
    QSize size = reader.size();
    // A header without its size: decode to learn it.
    if (!size.isValid())
        size = reader.read().size();
    return size.isValid() ? size : QSize();
}

QImage DecodePicture(const QByteArray &bytes, const QSize &size) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // With an empty size the picture decodes at full size. A given size is taken exactly, so the
    // caller must keep the aspect ratio.
    if (!size.isEmpty())
        reader.setScaledSize(size);
    return reader.read();
}

QSize ThumbnailSize(const QSize &picture, int thumbWidth, int stripHeight) {
    if (picture.isEmpty())
        return {};
    // Example: 400x300 with thumbWidth 150 gives 150x112 (112.5 rounded down); 300x400 with
    // stripHeight 100 gives 75x100.
    if (picture.width() >= picture.height())
        return {thumbWidth, static_cast<int>(static_cast<qint64>(picture.height()) * thumbWidth /
                                             picture.width())};
    return {static_cast<int>(static_cast<qint64>(picture.width()) * stripHeight / picture.height()),
            stripHeight};
}

int StripGeometry::pictureAt(int x) const {
    for (int i = 0; i < thumbs.size(); ++i) {
        const QRect &r = thumbs.at(i);
        // Empty rectangles stand for pictures without an image and never match; the first
        // rectangle spanning x wins.
        if (!r.isEmpty() && x >= r.left() && x <= r.right())
            return i;
    }
    return -1;
}

StripGeometry LayOutStrip(const QList<QSize> &pictures, int thumbWidth, int stripHeight) {
    StripGeometry strip;
    // Every picture counts here, drawn or not, while x below advances only past drawn ones, so the
    // width can pass the last thumbnail's right edge.
    strip.width = static_cast<int>(pictures.size()) * (thumbWidth + StripGeometry::Spacing);
    int x = 0;
    for (const QSize &picture : pictures) {
        const QSize size = ThumbnailSize(picture, thumbWidth, stripHeight);
        if (size.isEmpty()) {
            strip.thumbs.append(QRect());
            continue;
        }
        strip.thumbs.append(
            QRect(x, (stripHeight - size.height()) / 2, size.width(), size.height()));
        x += size.width() + StripGeometry::Spacing;
    }
    return strip;
}

} // namespace korvane::ui
