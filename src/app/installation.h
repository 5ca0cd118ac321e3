#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace korvane::installation {

// The start-up pieces that establish the installation before anything else
// runs. Their results are the process values (app/processvalues.h).

// Proves that the installation is usable: writes and deletes
// "data/acctest.txt" in the installation folder and writes the value
// "acctest" = 1 under the machine registry key
// "\Software\Korvane Software\Korvane4\Acctest" (when the value is recorded
// already, the registry's file and folder only have to be writable). False
// when any step fails. Needs no application object.
bool writeAccessTest();

// Fills the process values: folders of the installation (from
// platform::installationFolder()), the language chosen by the language packs
// "korvane4.EN" / "korvane4.IT" in the program folder (Italian wins; the pack
// is installed as the application's translator), the template folder of that
// language, the measurement kind names in that language, and IniFolder after
// moving a "korvane.ini" left in the program folder into the data folder.
// Starts from German; calling it again starts over (a pack loaded by an
// earlier call is removed first). Runs after the application object exists,
// since the pack is installed into it.
void setupPaths();

// Names the application "Korvane 4". No display name is set: the platform
// appends a display name to every window title, and the titles carry the
// program's name already.
void setApplicationIdentity();

// Makes the program speak its interface language (processValues().Language)
// beyond its own texts: the default locale becomes FormattingLocale() of that
// language and the given system locale, and Qt's own translations of the
// language (standard dialogs, key names) are installed. Calling it again
// replaces the translations installed before. Returns whether Qt's
// translations were found.
bool applyInterfaceLanguage(const QLocale &system);

// The display names of the 16 built-in measurement kinds in the current
// language (the German texts when no translation is installed).
QStringList measurementKindNames();

// The name of the single-instance lock.
inline constexpr const char *instanceLockName = "XYZ";

// Takes the single-instance lock and keeps it until releaseInstanceLock() or
// the end of the process. False when another instance holds it.
bool takeInstanceLock();
void releaseInstanceLock();

} // namespace korvane::installation
