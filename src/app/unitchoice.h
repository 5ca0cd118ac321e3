#pragma once

namespace korvane {

class TSettings;

// The unit systems offered to a first-time user of a language pack.
enum class UnitSystem { Metric = 0, Imperial = 1, US = 2 };

// Whether the user still has to choose units: true until "UNITS" in section
// "INTERNATIONALSETTINGS" of korvane.ini is set.
bool unitChoicePending();

// Applies the choice to the settings: units, unit texts, and the unit
// captions of the temperature and hardness measurement definitions. Metric
// keeps the units as they are.
void applyUnitChoice(TSettings &settings, UnitSystem choice);

// Applies the choice to the program settings, names the shipped default
// kinds and accounts in the language of the pack, saves the settings and
// records in korvane.ini that the choice was made. Returns whether the settings were saved.
bool completeUnitChoice(UnitSystem choice);

} // namespace korvane
