#pragma once

class QAction;

namespace korvane::ui {

class TMainForm;

// Enables and connects the tools of the "Tools" menu for mixing water of two
// temperatures and for sizing a mat filter (which starts at the volume of
// the aquarium of the active tank window), and installs the volume tool that
// the tank data dialog opens from "Inhalt berechnen".
void ConnectToolCalculators(TMainForm &form, QAction *waterMix, QAction *matFilter);

// Makes "Inhalt berechnen" of the tank data dialog open the volume tool
// "Volumen" (in the units of the program settings); its net content goes
// into the dialog on OK.
void InstallVolumeTool();

} // namespace korvane::ui
