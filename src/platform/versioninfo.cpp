#include "platform/versioninfo.h"

#include "versioninfo_generated.h"

namespace korvane::platform {

QString VersionInfo::text() const {
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

const VersionInfo &versionInfo() {
    static const VersionInfo info{KORVANE_VERSION_MAJOR, KORVANE_VERSION_MINOR,
                                  KORVANE_VERSION_RELEASE, KORVANE_VERSION_BUILD,
                                  QStringLiteral(KORVANE_COPYRIGHT_TEXT)};
    return info;
}

} // namespace korvane::platform
