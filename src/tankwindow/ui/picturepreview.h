#pragma once

#include <QImage>
#include <QWidget>

namespace korvane::ui {

// A black surface showing one picture fitted into it (centred, aspect ratio
// kept, 10 pixels margin). A click reports itself, for a larger view.
class TPicturePreview : public QWidget {
    Q_OBJECT
public:
    explicit TPicturePreview(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};

} // namespace korvane::ui
