#include "app/ui/mainwindow.h"

#include <QMdiArea>
#include <QStatusBar>

namespace korvane::ui {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Korvane 4"));
    auto *area = new QMdiArea(this);
    area->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(area);
    statusBar();
    resize(1024, 720);
}

} // namespace korvane::ui
