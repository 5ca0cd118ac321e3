#pragma once

#include <QString>

namespace korvane {

// The installation folder of the program's version 3 as the machine
// registry records it, ending in "/"; empty when it is not installed.
QString versionThreeFolder();

// The version 3 folder whose data the program offers to take over at start:
// only while the offer is neither switched off nor done ("SHOW" and "DONE"
// in section "CONVERTOLDSETTINGS" of korvane.ini) and the folder holds the
// old program's "korvane.ini". Empty otherwise.
QString versionThreeFolderToOffer();

// Records the program folder as "InstallDir" under the machine key
// "\software\korvane software\korvane4", creating the key when missing.
bool recordInstallDir();

} // namespace korvane
