#pragma once

#include <QString>

namespace korvane::platform {

// Hands a file, folder or web address to the desktop to be opened with the
// application the user has chosen for it (browser, viewer, mail program).
// Texts with a scheme ("https://…", "mailto:…", "file:///…") are taken as
// addresses, everything else as a local path (relative paths against the
// current folder). Returns false when the desktop could not open it.
bool openWithSystem(const QString &pathOrUrl);

} // namespace korvane::platform
