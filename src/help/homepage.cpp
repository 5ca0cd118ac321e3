/*
 * Reads the home page address from the program's ini file, stores a new one, and hands it to the
 * system to open. A missing or blank entry falls back to DefaultHomepage, so callers always get an
 * address.
 */
#include "help/homepage.h"

#include "app/session.h"
#include "platform/openaction.h"

#include <QSettings>

namespace korvane::help {

namespace {
const QString HomepageKey = QStringLiteral("UPDATE/Homepage");
}

QString HomepageAddress() {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    const QString address = ini.value(HomepageKey).toString().trimmed();
    return address.isEmpty() ? QString::fromLatin1(DefaultHomepage) : address;
}

void SetHomepageAddress(const QString &address) {
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    // The address is stored trimmed, so a value of only spaces reads back as blank and gives the
    // default.
    ini.setValue(HomepageKey, address.trimmed());
    ini.sync();
}

bool OpenHomepage() {
    return platform::openWithSystem(HomepageAddress());
}

} // namespace korvane::help
