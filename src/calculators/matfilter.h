#pragma once

#include <QColor>
#include <QString>

namespace korvane {

// The mat filter: a foam mat the whole pump flow passes through. Its area
// follows from the tank volume V (litres), the turnovers per hour n, the
// flow speed through the mat v (cm/min) and the pump rate Q (l/h). All
// results are whole numbers, rounded to the nearest (halves to even).

// Q = n × V.
long long MatPumpRate(double litres, double turnovers);
// A = V × n × 1000 / (v × 60) in cm²; 0 when v is 0.
long long MatAreaOfTurnovers(double litres, double turnovers, double speed);
// Q = v × A × 60 / 1000: the pump rate that pushes the water through area A
// at speed v.
long long MatPumpOfArea(double speed, double area);
// v = V × n × 1000 / A / 60: the speed through area A; 0 when A is 0.
long long MatSpeedOfArea(double litres, double turnovers, double area);
// A = Q × 1000 / (v × 60); 0 when v is 0.
long long MatAreaOfPump(double pumpRate, double speed);
// The position of the turnover slider (half-steps) for pump rate Q on V
// litres: Q / V × 2; none (-1) when V is not above 0.
long long MatTurnoverPosition(double pumpRate, double litres);

// The side the mat size starts from when none is given: √A.
long long MatDefaultSide(double area);
// "40 x 83 cm": the side and A / side, both rounded. A side not above 0 (a
// mat of no area) gives "0x0 cm".
QString MatSizeText(double side, double area);

// How the speed field is coloured: lime with black text from 5 to 10 cm/min,
// outside that a red that deepens by 25 per cm/min away from the range,
// with white text.
struct SpeedColours {
    QColor background;
    QColor text;
};
SpeedColours MatSpeedColours(double speed);

} // namespace korvane
