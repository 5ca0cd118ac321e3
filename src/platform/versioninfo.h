#pragma once

#include <QString>

namespace korvane::platform {

// The version resource of the executable: one version number, four parts.
struct VersionInfo {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
    QString copyright;

    // "major.minor.release.build"
    QString text() const;
};

const VersionInfo &versionInfo();

} // namespace korvane::platform
