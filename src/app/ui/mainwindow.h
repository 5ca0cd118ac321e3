#pragma once

#include <QMainWindow>

namespace korvane::ui {

// The application window. For now it only carries the title and an empty
// work area; the commands and the aquarium windows come with it later.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace korvane::ui
