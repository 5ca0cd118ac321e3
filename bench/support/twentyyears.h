#pragma once

#include <QByteArray>

namespace korvane {
class TTank;
}

namespace korvane::bench {

// A large aquarium as a keeper has it after twenty years: 7,300 daily events
// with twelve measured values each (a water change every week), 300 species
// with stock, 50 pictures, appliances and 200 expenses.
void fillTwentyYears(TTank &tank);

// A JPEG photo of 800 x 600 pixels, different for each seed, of the size a
// keeper's camera picture has after the program stored it.
QByteArray samplePhoto(int seed);

} // namespace korvane::bench
