/*
 * Turns the relations of a mat filter (tank volume, turnovers per hour, flow speed, mat area and
 * pump rate) into whole numbers, along with a turnover slider position, a default side, a size
 * caption and speed colours. The functions are stateless and independent, and each one rounds half
 * to even. The ones that divide give 0 when the divisor is 0. The exception is
 * MatTurnoverPosition, which gives -1 when the volume is not above 0.
 */
#include "calculators/matfilter.h"

#include "common/rounding.h"

#include <algorithm>
#include <cmath>

namespace korvane {

long long MatPumpRate(double litres, double turnovers) {
    return roundHalfEvenToInt(turnovers * litres);
}

long long MatAreaOfTurnovers(double litres, double turnovers, double speed) {
    if (speed == 0)
        return 0;
    // Example: 200 l, 2 turnovers and 10 cm/min give 200 × 2 × 1000 / 600 = 666.7, rounded to 667
    // cm².
    return roundHalfEvenToInt(litres * turnovers * 1000 / (speed * 60));
}

long long MatPumpOfArea(double speed, double area) {
    return roundHalfEvenToInt(speed * area * 60 / 1000);
}

long long MatSpeedOfArea(double litres, double turnovers, double area) {
    if (area == 0)
        return 0;
    return roundHalfEvenToInt(litres * turnovers * 1000 / area / 60);
}

long long MatAreaOfPump(double pumpRate, double speed) {
    if (speed == 0)
        return 0;
    return roundHalfEvenToInt(pumpRate * 1000 / (speed * 60));
}

long long MatTurnoverPosition(double pumpRate, double litres) {
    if (!(litres > 0))
        return -1;
    // Example: 300 l/h on 200 l is 1.5 turnovers, which is slider position 3.
    return roundHalfEvenToInt(pumpRate / litres * 2);
}

long long MatDefaultSide(double area) {
    return area > 0 ? roundHalfEvenToInt(std::sqrt(area)) : 0;
}

QString MatSizeText(double side, double area) {
    // Without a side (a mat of no area) there is no other side to go with it.
    if (!(side > 0))
        return QStringLiteral("0x0 cm");
    return QStringLiteral("%1 x %2 cm")
        .arg(roundHalfEvenToInt(side))
        .arg(roundHalfEvenToInt(area / side));
}

SpeedColours MatSpeedColours(double speed) {
    if (speed >= 5 && speed <= 10)
        return {QColor(0, 255, 0), QColor(Qt::black)};
    // The red drops by 25 for each cm/min outside 5–10. Speed 3 gives away 2 and s 205, speed 20
    // gives s 5, and anything beyond about 10.2 away is clamped to pure red (s 0).
    const double away = speed < 5 ? 5 - speed : speed - 10;
    const auto s =
        static_cast<int>(std::clamp<qint64>(roundHalfEvenToInt(255 - 25 * away), 0, 255));
    return {QColor(255, s, s), QColor(Qt::white)};
}

} // namespace korvane
