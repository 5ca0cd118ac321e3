#pragma once

#include <QString>

namespace korvane::help {

inline constexpr const char *DefaultHomepage = "http://www.korvane-software.de";

// The maker's home page of korvane.ini, section "UPDATE", key "Homepage";
// DefaultHomepage when the key is missing or blank.
QString HomepageAddress();
void SetHomepageAddress(const QString &address);

// Hands the home page to the system's browser ("open" action). False when
// the desktop could not open it.
bool OpenHomepage();

} // namespace korvane::help
