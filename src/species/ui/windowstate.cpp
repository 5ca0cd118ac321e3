#include "species/ui/windowstate.h"

#include "app/session.h"

#include <QSettings>
#include <QWidget>

namespace korvane::ui {

namespace {
QString key(const QString &section, const char *name) {
    return section + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

void RestoreWindowState(QWidget &window, const QString &section) {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    const QByteArray geometry = ini.value(key(section, "Geometry")).toByteArray();
    if (!geometry.isEmpty() && window.restoreGeometry(geometry))
        return;
    if (QWidget *parent = window.parentWidget()) {
        const QRect area = parent->window()->frameGeometry();
        QRect frame(QPoint(0, 0), window.size());
        frame.moveCenter(area.center());
        window.move(frame.topLeft());
    }
}

void SaveWindowState(const QWidget &window, const QString &section) {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    ini.setValue(key(section, "Geometry"), window.saveGeometry());
}

} // namespace korvane::ui
