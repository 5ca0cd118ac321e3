#pragma once

class QPushButton;

namespace korvane::ui {

class TTankform;
class TemplateView;

// "Aquariumdaten bearbeiten": opens the tank data dialog on the window's
// document. Saving runs one operation with the dialog's values (none when
// nothing changed); either way the tank data page is rendered again.
void editTankData(TTankform &window);

// Enables the page's button and connects it and a double click on the tank
// data view to editTankData.
void installTankDataCommand(TTankform &window, QPushButton *button, TemplateView *view);

} // namespace korvane::ui
