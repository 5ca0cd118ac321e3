#pragma once

#include <QString>

namespace korvane::platform {

// The folder the program runs from, ending in "/": the folder of the
// executable, or the folder named by the environment variable KORVANE_HOME
// when it is set (portable installations and tests). Works before the
// application object exists.
QString installationFolder();

} // namespace korvane::platform
