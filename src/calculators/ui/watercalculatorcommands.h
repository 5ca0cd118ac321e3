#pragma once

class QAction;

namespace korvane::ui {

class TMainForm;

// Enables and connects the water calculators of the "Tools" menu: "CO2
// Berechnen", "CO2-Blasen Berechnung" and "Wasserhärte und Leitwert
// Berechnung". The CO2 calculators start from the aquarium of the active
// tank window.
void ConnectWaterCalculators(TMainForm &form, QAction *co2, QAction *co2Bubble, QAction *hardness);

} // namespace korvane::ui
