#pragma once

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "tankwindow/ui/zoomform.h"

class QToolButton;

namespace korvane::ui {

// The picture area of the species windows: a white surface that shows the
// record's picture fitted into it (centred, aspect ratio kept, 10 pixels of
// margin), with the button that opens the picture large in the zoom window.
// A click on the picture opens the zoom window as well.
class TDbPicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit TDbPicturePanel(QWidget *parent = nullptr);

    // Shows the file when it exists and is a JPEG or bitmap picture; else
    // paints the area white, disables the zoom button and forgets the path.
    void ShowFile(const QString &path);
    void Clear() { ShowFile({}); }

    // The file shown, empty when none.
    QString file() const { return m_file; }
    QToolButton *zoomButton() const { return m_zoom; }
    // The widget whose screen rectangle the zoom window takes.
    void setZoomArea(QWidget *area) { m_zoomArea = area; }

    // Opens the zoom window for the shown file; nothing without one.
    void Zoom();
    TZoomForm *zoomForm() const { return m_zoomForm; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_file;
    QDateTime m_modified;
    QImage m_image;
    QToolButton *m_zoom;
    QPointer<QWidget> m_zoomArea;
    QPointer<TZoomForm> m_zoomForm;
};

} // namespace korvane::ui
