#include "tankwindow/ui/zoomform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {
QPointer<TZoomForm> theInstance;
}

TZoomForm::TZoomForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_scroll(new QScrollArea(this)),
      m_picture(new QLabel), m_status(new QLabel(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_picture);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Shadow);
    QPalette black = m_scroll->palette();
    black.setColor(QPalette::Shadow, Qt::black);
    m_scroll->setPalette(black);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_status);
    m_picture->installEventFilter(this);
    m_status->installEventFilter(this);
    setWindowTitle(tr("Bildanzeige - klicken Sie das Bild um zu schließen"));
    if (!theInstance)
        theInstance = this;
}

void TZoomForm::ShowPicture(const QImage &image, const QRect &screenRect, bool fit,
                            const QStringList &statusPanels) {
    setGeometry(screenRect);
    QSize area =
        fit ? screenRect.size() - QSize(0, m_status->sizeHint().height() + 4) : image.size();
    area = area.expandedTo(QSize(1, 1));
    QPixmap canvas(area);
    canvas.fill(Qt::black);
    if (!image.isNull()) {
        QPainter painter(&canvas);
        if (fit) {
            const QSize target = area;
            QSize drawn;
            if (static_cast<double>(image.width()) / image.height() >
                static_cast<double>(target.width()) / target.height())
                drawn = QSize(target.width() - 10,
                              image.height() * (target.width() - 10) / image.width());
            else
                drawn = QSize(image.width() * (target.height() - 10) / image.height(),
                              target.height() - 10);
            QRect rect(QPoint(0, 0), drawn);
            rect.moveCenter(QRect(QPoint(0, 0), target).center());
            painter.drawImage(rect, image);
        } else {
            painter.drawImage(0, 0, image);
        }
    }
    m_picture->setPixmap(canvas);
    m_picture->resize(canvas.size());
    m_status->setText(statusPanels.join(QStringLiteral("    ")));
    show();
    raise();
    activateWindow();
    setFocus();
}

void TZoomForm::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TZoomForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == m_picture || watched == m_status)) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TZoomForm *TZoomForm::instance() {
    return theInstance;
}

} // namespace korvane::ui
