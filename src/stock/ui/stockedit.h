#pragma once

namespace korvane {
class TFPIItem;
} // namespace korvane

namespace korvane::ui {

class TTankform;

// Entry points of the species and stock editors for the tank window. Each
// opens its editor over the window's document and, when the editor is
// saved with a change, runs that change as one undoable operation on the
// window (TTankform::run); the editors themselves never touch the document.

// The species editor ("Tierdaten" for kinds 0 and 2, "Pflanzendaten" for
// kind 1) on species, or on a new entry of kind when species is null. On
// "Speichern" the edited entry replaces the species' content (a new one is
// added to its list) and the events, income and expense records of the
// stock changes made in the editor are booked. True when an operation ran.
bool EditSpecies(TTankform &form, TFPIItem *species, int kind);

// The stock window "Besatz bearbeiten" on stock entry entryIndex of species
// (which must be in the window's document; a stale index does nothing).
// The edited entry replaces the stored one, or "Besatz komplett löschen"
// removes it, together with the event and cost record of a count change.
// True when an operation ran.
bool EditStockEntry(TTankform &form, TFPIItem &species, int entryIndex);

} // namespace korvane::ui
