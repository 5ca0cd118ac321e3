#include "tankwindow/ui/zoomform.h"

#include "tankwindow/ui/picturefit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace korvane::ui {

namespace {
QPointer<TZoomForm> theInstance;
}

TZoomForm::TZoomForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_scroll(new QScrollArea(this)),
      m_picture(new QLabel), m_statusBar(new QWidget(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_picture->setAlignment(Qt::AlignCenter);
    m_scroll->setWidget(m_picture);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setBackgroundRole(QPalette::Shadow);
    QPalette black = m_scroll->palette();
    black.setColor(QPalette::Shadow, Qt::black);
    m_scroll->setPalette(black);
    layout->addWidget(m_scroll, 1);
    auto *statusLayout = new QHBoxLayout(m_statusBar);
    statusLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_statusBar);
    m_picture->installEventFilter(this);
    m_statusBar->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    setWindowTitle(tr("Bildanzeige - klicken Sie das Bild um zu schließen"));
    if (!theInstance)
        theInstance = this;
}

void TZoomForm::ShowPicture(const QImage &image, const QRect &screenRect, bool fit,
                            const QStringList &statusPanels, const QSize &fitArea) {
    // One sunken panel per text, the last one taking the rest of the line.
    while (m_panels.size() < statusPanels.size()) {
        auto *panel = new QLabel(m_statusBar);
        panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        panel->setMinimumWidth(120);
        panel->installEventFilter(this);
        m_statusBar->layout()->addWidget(panel);
        m_panels.append(panel);
    }
    for (int i = 0; i < m_panels.size(); ++i) {
        QLabel *panel = m_panels.at(i);
        panel->setVisible(i < statusPanels.size());
        panel->setText(i < statusPanels.size() ? statusPanels.at(i) : QString());
        static_cast<QBoxLayout *>(m_statusBar->layout())
            ->setStretchFactor(panel, i + 1 == statusPanels.size() ? 1 : 0);
    }

    setGeometry(screenRect);
    QSize area = image.size();
    if (fit)
        area = fitArea.isEmpty() ? screenRect.size() - QSize(0, m_statusBar->sizeHint().height())
                                 : fitArea;
    area = area.expandedTo(QSize(1, 1));
    QImage canvas(area, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    if (fit) {
        Fit(image, canvas);
    } else if (!image.isNull()) {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, image);
    }
    m_picture->setPixmap(QPixmap::fromImage(canvas));
    m_picture->resize(canvas.size());
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    setFocus();
}

QStringList TZoomForm::statusPanels() const {
    QStringList texts;
    for (const QLabel *panel : m_panels)
        if (!panel->isHidden())
            texts << panel->text();
    return texts;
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
        (watched == m_picture || watched == m_scroll->viewport() || watched == m_statusBar ||
         m_panels.contains(watched))) {
        hide();
        return true;
    }
    if (event->type() == QEvent::Wheel && watched == m_scroll->viewport()) {
        // Every wheel step moves the picture sideways by the configured
        // number of lines.
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta =
            wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        QScrollBar *bar = m_scroll->horizontalScrollBar();
        bar->setValue(bar->value() -
                      delta * QApplication::wheelScrollLines() * bar->singleStep() / 120);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TZoomForm *TZoomForm::instance() {
    return theInstance;
}

void TZoomForm::hideShared() {
    if (theInstance)
        theInstance->hide();
}

} // namespace korvane::ui
