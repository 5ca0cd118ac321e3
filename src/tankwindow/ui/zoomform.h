#pragma once

#include <QSize>
#include <QStringList>
#include <QWidget>

class QImage;

class QLabel;
class QScrollArea;

namespace korvane::ui {

// The borderless window that shows one picture large. There is one for the
// whole application; tank windows show and hide it. Windows that are modal
// keep one of their own, so that it takes input while they are open.
class TZoomForm : public QWidget {
    Q_OBJECT
public:
    explicit TZoomForm(QWidget *parent = nullptr);

    // The application's zoom window, nullptr when there is none.
    static TZoomForm *instance();
    // Hides the application's zoom window when there is one.
    static void hideShared();

    // Shows a picture over a screen rectangle. fit: the picture is fitted
    // (centred, aspect ratio kept, 10 pixels margin) into a picture area of
    // fitArea, or of the rectangle's size less the status bar when fitArea
    // is empty; otherwise the picture area takes the picture's own size and
    // scrolls. The status bar shows one panel per text. Escape or a click on
    // the picture or the status bar closes it; the wheel scrolls sideways.
    void ShowPicture(const QImage &image, const QRect &screenRect, bool fit,
                     const QStringList &statusPanels, const QSize &fitArea = QSize());

    QScrollArea *scrollArea() const { return m_scroll; }
    // The status bar's panels as shown.
    QStringList statusPanels() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_scroll;
    QLabel *m_picture;
    QWidget *m_statusBar;
    QList<QLabel *> m_panels;
};

} // namespace korvane::ui
