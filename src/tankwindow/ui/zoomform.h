#pragma once

#include <QStringList>
#include <QWidget>

class QImage;

class QLabel;
class QScrollArea;

namespace korvane::ui {

// The borderless window that shows one picture large. There is one for the
// whole application; tank windows show and hide it.
class TZoomForm : public QWidget {
    Q_OBJECT
public:
    explicit TZoomForm(QWidget *parent = nullptr);

    static TZoomForm *instance();

    // Shows a picture over a screen rectangle: fitted into an area of the
    // rectangle's size, or at its own size (scrollable). The status line
    // shows the given panels side by side. Escape or a click closes it.
    void ShowPicture(const QImage &image, const QRect &screenRect, bool fit,
                     const QStringList &statusPanels);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_scroll;
    QLabel *m_picture;
    QLabel *m_status;
};

} // namespace korvane::ui
