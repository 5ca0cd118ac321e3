#pragma once

#include <QString>
#include <QStringList>

namespace korvane::update {

// What unpacking an installer did.
struct InstallResult {
    bool opened = false;  // the archive could be read
    int written = 0;      // files written into the installation
    QStringList skipped;  // entries left out, each with its reason
    QStringList failures; // entries that could not be written
    bool ok() const { return opened && failures.isEmpty(); }
};

// Unpacks an installer archive (zip) into the installation folder. Only
// regular files and folders with plain relative names are taken; absolute
// names, "..", links, the user's data folder "data/" and downloaded
// installers are skipped, so nothing is ever written outside the folder or
// over the keeper's own files. Every file is written carefully (temporary
// file, rename) and keeps the archive's execute permission.
InstallResult UnpackInstaller(const QString &archive, const QString &installationFolder);

} // namespace korvane::update
