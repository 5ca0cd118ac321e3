#pragma once

#include <QString>

namespace korvane {

class TSettings;

// Fills settings from the readable text form the default settings are kept
// in: sections "[Settings]", "[Measurement N]" (slot N), "[EventKind N]"
// (user event kind with id N, appended in file order; ids 0..16 must come
// first, in order) and "[Account N]" (cost account number N, appended), each
// followed by "Key = Value" lines; "#" starts a comment line. Booleans are
// "true"/"false", numbers use a decimal point, colours are "#RRGGBB".
// Measurement slots without a section get no kind (-1) and empty texts.
// Returns false with a message naming the line on the first error.
bool ReadSettingsText(const QString &text, TSettings &settings, QString *error = nullptr);

} // namespace korvane
