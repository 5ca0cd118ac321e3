#include "app/ui/mainwindow.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane 4"));
    korvane::ui::MainWindow window;
    window.show();
    return app.exec();
}
