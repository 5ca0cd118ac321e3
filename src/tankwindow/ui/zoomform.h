#pragma once

#include <QWidget>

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

private:
    QScrollArea *m_scroll;
    QLabel *m_picture;
    QLabel *m_status;
};

} // namespace korvane::ui
