#pragma once

#include <QSplitter>
#include <functional>

namespace korvane::ui {

// A horizontal splitter whose left panel keeps a given width: the width is
// applied whenever the splitter gets its size, so it can be set before the
// window is shown. Moves of the handle by the user are reported with the
// new width.
class PanelSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit PanelSplitter(QWidget *parent = nullptr);

    int leftWidth() const { return m_leftWidth; }
    void setLeftWidth(int width);

signals:
    // The user moved the handle; width is the new left panel width.
    void leftWidthMoved(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void apply();

    int m_leftWidth = 100;
};

} // namespace korvane::ui
