#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace korvane {

class TEventItem;
class TSettings;

// Measurements the aquarium controller exported to a text file, one
// reading per line, fields separated by ";" (a tab also separates):
//
//   date;time;pH;temperature;conductivity
//   14.12.2026;12:00;6,85;25,3;410
//
// date   "DD.MM.YYYY" or "YYYY-MM-DD"
// time   "HH:MM" or "HH:MM:SS"
// pH     pH value
// temperature  in degrees Celsius
// conductivity in microsiemens per centimetre
//
// Numbers take "," or "." as decimal sign; an empty value field means the
// controller did not measure that value. Empty lines, lines starting with
// "#" and a first line whose first field is no date (a column header) are
// skipped. Nothing is ever filled in: a value is taken exactly as it stands
// in the file, or not at all.
struct ControllerReading {
    QDateTime when;
    std::optional<double> ph;
    std::optional<double> temperature; // °C
    std::optional<double> conductivity;
};

struct ControllerExport {
    std::vector<ControllerReading> readings;
    // Numbers (from 1) of lines that are no reading; they are not imported.
    QList<int> refusedLines;
};

// Reads an export; nullopt when the file cannot be read.
std::optional<ControllerExport> ReadControllerExport(const QString &fileName);
// Reads the text of an export.
ControllerExport ParseControllerExport(const QString &text);

// The line the import dialog lists for a reading:
// "Messung vom 14.12.2026-12:00 : pH: 6,85, T: 25,30°C, LW: 410,00 µS";
// a value the controller did not measure is shown as "-".
QString ControllerReadingText(const ControllerReading &reading);

// The measurement event for a reading ("Messung Aqcontrol", "Automatische
// Messung"), its values in every slot of the settings whose kind is pH,
// temperature or conductivity; the other slots stay unmeasured.
std::unique_ptr<TEventItem> ControllerReadingEvent(const ControllerReading &reading,
                                                   const TSettings &settings);

} // namespace korvane
