#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace korvane {

class TSettings;
class TTank;

// CO2 dissolved in the water, in mg/l, from its pH and its carbonate
// hardness in German degrees: KH × 28.144 × 10^(6 − pH).
double CO2Content(long double ph, long double khDegrees);

// How a CO2 content is judged, from too little to far too much.
enum class CO2Band { VeryLow, Low, Good, High, TooHigh };
// Below 11 VeryLow, below 20 Low, below 40 Good, up to and including 90
// High, above that TooHigh.
CO2Band CO2BandOf(double mgPerLitre);
// The colour the calculator shows for the band.
QColor CO2BandColor(CO2Band band);

// Bubbles per minute a tank of the given volume and carbonate hardness
// needs: litres × KH / 50, rounded to the nearest whole number (halves to
// even).
long long BubblesPerMinute(long double litres, long double khDegrees);

// The last value of a measurement kind in a tank's diary: the newest event
// that has a value in the slot of that kind. The slot is the first of the
// tank's measurement definitions with that kind; none without such a
// definition or value.
std::optional<long double> LastMeasuredValue(const TTank &tank, int kind);

// Range and marks of a calculator slider; positions are whole numbers.
struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int tickInterval = 1;
    int pageStep = 1;
    QString lowLabel;
    QString highLabel;

    int clamp(long long position) const;
};

// The sliders of the CO2 calculator: pH in tenths, KH in tenths of the
// hardness unit of the settings.
SliderRange CO2PhSlider();
SliderRange CO2KhSlider(const TSettings &units);

struct CO2Positions {
    int ph = 70;
    int kh = 100;
};
// Where the CO2 calculator's sliders start: the designed positions, or the
// last pH and KH measured in the given tank (none: no tank window).
CO2Positions CO2StartPositions(const TSettings &units, const TTank *tank);
// The CO2 content the slider positions stand for.
double CO2OfPositions(const TSettings &units, int phPosition, int khPosition);

// The sliders of the bubble calculator: volume in the volume unit, KH in
// the hardness unit, both whole numbers.
SliderRange BubbleVolumeSlider();
SliderRange BubbleKhSlider(const TSettings &units);

struct BubbleStart {
    SliderRange volume;
    int volumePosition = 0;
    int khPosition = 0;
};
// The bubble calculator's start: the designed slider, or one fitted to the
// volume of the given tank, set to that volume and its last measured KH.
BubbleStart BubbleStartPositions(const TSettings &units, const TTank *tank);
long long BubblesOfPositions(const TSettings &units, int volumePosition, int khPosition);

} // namespace korvane
