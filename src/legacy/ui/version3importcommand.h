#pragma once

class QAction;
class QString;

namespace korvane::ui {

class TMainForm;

// Enables "Daten von Korvane 3 importieren" and installs the offer the
// application window makes at start while a version 3 installation waits
// to be taken over.
void InstallVersionThreeImport(TMainForm &form, QAction *action);

// The import window for that folder (may be empty: the user chooses one).
// As the offer at start, "Abbrechen" withdraws the offer for this start and,
// when the user asked for it, for good; from the menu it changes nothing.
void ShowVersionThreeImport(TMainForm &form, const QString &oldFolder, bool startOffer);

} // namespace korvane::ui
