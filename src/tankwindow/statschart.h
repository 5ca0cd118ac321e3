#pragma once

#include "tankwindow/chartscale.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;

namespace korvane {

class TTank;
class TSettings;
class TEventItem;

// The period the statistics show, in whole days: from Start up to (not
// including) End. The kind list and the chart both use it.
struct StatsPeriod {
    double Start = 0;
    double End = 0;
    int Days = 0; // End - Start; nothing is drawn without a day
};

// The day of the first event (in date order) that has a measured value or
// a user event shown in the statistics; far in the future without one.
double FirstStatsDate(const TTank &tank, double now);
// The day of the last such event; 0 without one.
double LastStatsDate(const TTank &tank);

// The period between the two date pickers, narrowed to the days with values:
// it starts on the later of the first statistics day and the start picker's
// day and ends after the last statistics day, or after the end picker's day
// when that is earlier. A start after the end becomes the end.
StatsPeriod StatsPeriodOf(const TTank &tank, double startPicker, double endPicker, double now);

// A stored value of a slot as the settings show it: temperatures and
// hardness in the display unit, everything else as stored.
double DisplayValue(const TSettings &settings, int slot, long double stored);

// One row of the list of measurement kinds: a slot with a caption. A row is
// enabled when at least two events of the period hold a value for it; its
// check state comes from the document's statistics state at the row's
// position.
struct StatsRow {
    int Slot = 0;
    QString Caption;
    QColor Color;
    bool Enabled = false;
    bool Checked = false;
};
std::vector<StatsRow> StatsChecklist(const TTank &tank, const StatsPeriod &period);

// The colour of a measurement slot's curve.
QColor SlotColor(const TSettings &settings, int slot);

// An event symbol drawn on the chart: where its square starts, the text of
// its hint, and the event and user event it stands for.
struct ChartHitTarget {
    QPoint Pos;
    QString Hint;
    const TEventItem *Event = nullptr;
    int ItemIndex = 0;
};

// Edge of the square around a symbol's position that answers the pointer.
inline constexpr int HitTargetSize = 16;

// The last target (in drawing order) whose square contains the point.
const ChartHitTarget *HitTargetAt(const std::vector<ChartHitTarget> &targets, QPoint point);

// The hint shown over a symbol: its text and how to jump to the event.
QString ChartHintText(const ChartHitTarget &target);

// What is drawn and how.
struct ChartOptions {
    StatsPeriod Period;
    int Zoom = 10;     // pixels per day before stretching, 1..100
    QSize Box;         // the visible area the chart is drawn for
    int Highlight = 0; // slot whose target band is shown and whose curve is bold
    bool ShowEvents = false;
    bool ShowMNumbers = false;
    std::vector<StatsRow> Rows; // from StatsChecklist; checked and enabled rows are drawn
    QFont Font;                 // labels
    QFont AxisFont;             // dates of the time axis
    // Curves are stroked in short runs with plain joins (fast, for the
    // image); off, in one line with round joins (for printing).
    bool DevicePixelCurves = true;
    // Text whose width (plus 20 pixels) spaces the date labels.
    QString DateSample = QStringLiteral("31.12.2003");
};

// The placement of the chart: pixel of a moment and of a value.
struct ChartGeometry {
    double End = 0;
    int Days = 0;
    int Zoom = 10;
    double Stretch = 1; // widens a short period to the box
    int Width = 0;      // whole chart, with 50 free pixels on the right
    int Height = 0;
    int Bottom = 0;   // B: bottom of the tick area
    int AxisLine = 0; // T: the time axis
    int Top = 0;      // L: top row, where the symbols start

    // x of a moment (day number with time of day); later is further right.
    int xOf(double moment) const;
    // y of a value on a scale; the scale's minimum lies on the time axis.
    int yOf(double value, const ChartScale &scale) const;
};

// A curve of one slot: its values in display units at their moments.
struct ChartCurve {
    int Slot = 0;
    ChartScale Scale;
    QColor Color;
    QString ShortCaption;
    QString UnitCaption;
    std::vector<std::pair<double, double>> Values; // moment, value
};

// The chart as drawn: the chart image, the value axis strip on its left,
// the symbols' hit targets and the placement of both.
struct StatsChart {
    bool TooLarge = false; // nothing could be allocated; see ChartTooLargeMessage
    QImage Chart;
    QImage Axis;
    ChartGeometry Geometry;
    std::vector<ChartCurve> Curves;
    bool HasBand = false;
    ChartScale BandScale; // scale of the highlighted slot (the silver lines)
    std::vector<ChartHitTarget> Targets;
};

// The message shown instead of a chart too large for memory.
QString ChartTooLargeMessage();

// Largest chart (both images together) drawn into memory, in bytes.
inline constexpr qint64 MaxChartBytes = qint64(512) * 1024 * 1024;

// Lays the chart out for the options (no drawing).
StatsChart LayoutStatsChart(const TTank &tank, const ChartOptions &options);

// Lays out and draws the chart into its two images. A period without days
// gives empty images; a chart too large for memory gives TooLarge and no
// images.
StatsChart DrawStatsChart(const TTank &tank, const ChartOptions &options);

// As DrawStatsChart, but without the chart image (the axis strip and the
// hit targets are there): the chart is drawn part by part as it is shown.
StatsChart PrepareStatsChart(const TTank &tank, const ChartOptions &options);

// Draws the part of a laid-out chart (in chart pixels) into an image of the
// part's size; it looks like the same part of the whole chart image.
QImage DrawStatsChartPart(const TTank &tank, const ChartOptions &options, const StatsChart &chart,
                          const QRect &part);

// Width of the value axis strip of a laid-out chart: per curve 5 pixels,
// its widest text and its 10-pixel ticks, plus room for the last axis line.
int AxisStripWidth(const StatsChart &chart, const ChartOptions &options);

// Paints a laid-out chart with the painter's origin at its top left corner
// and records the hit targets of all its symbols. Used for the image and
// for printing. With a visible rect (in chart pixels), what lies wholly
// outside it is left out.
void PaintChartArea(QPainter &painter, const TTank &tank, const ChartOptions &options,
                    StatsChart &chart, const QRect &visible = QRect());
// Paints the value axis strip (one axis per curve) with the painter's
// origin at its top left corner.
void PaintAxisStrip(QPainter &painter, const ChartOptions &options, const StatsChart &chart);

} // namespace korvane
