#pragma once

namespace korvane {
class TTank;
}

namespace korvane::bench {

// A large aquarium: twenty years of daily events (7,300, from day 38000)
// with twelve measured values each and a water change every week, 300
// species with stock, 50 pictures, appliances and 200 expenses.
void fillTwentyYears(TTank &tank);

} // namespace korvane::bench
