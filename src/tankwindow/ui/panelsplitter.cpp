#include "tankwindow/ui/panelsplitter.h"

namespace korvane::ui {

PanelSplitter::PanelSplitter(QWidget *parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, [this] {
        const QList<int> widths = sizes();
        if (widths.isEmpty())
            return;
        m_leftWidth = widths.constFirst();
        emit leftWidthMoved(m_leftWidth);
    });
}

void PanelSplitter::setLeftWidth(int width) {
    m_leftWidth = width;
    apply();
}

void PanelSplitter::resizeEvent(QResizeEvent *event) {
    QSplitter::resizeEvent(event);
    apply();
}

void PanelSplitter::apply() {
    if (count() < 2 || width() <= 0)
        return;
    const int room = width() - handleWidth();
    setSizes({m_leftWidth, std::max(0, room - m_leftWidth)});
}

} // namespace korvane::ui
