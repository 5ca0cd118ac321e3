#pragma once

#include <QString>
#include <array>

namespace korvane {

class TTank;

// The keeping range all fish and invertebrates of a tank have in common for
// one water value.
struct CommonWaterRange {
    QString Label;       // "pH", "TEMP", "KH", "GH"
    bool Found = false;  // the lower limit does not lie above the upper one
    double Min = -99999; // display units
    double Max = 99999;
    QString MinText; // money format, "-" when nothing is common
    QString MaxText;
    QString Note; // why nothing is common (lines separated by "\r\n")
};

// For pH, temperature, KH and GH: the lower limit starts at -99999 and is
// raised by every species minimum above it, the upper limit starts at 99999
// and is lowered by every species maximum below it; only fish and
// invertebrates with stock take part, and limits of 0 do not. Temperature
// and hardness are in the display units of the document's settings. When
// the limits cross, the note names the species that set each of them.
std::array<CommonWaterRange, 4> CommonWaterRanges(const TTank &tank);

} // namespace korvane
