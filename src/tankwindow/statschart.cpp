#include "tankwindow/statschart.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "document/tank.h"
#include "settings/eventsymbols.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"
#include "tankwindow/eventrules.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr double FarFuture = 50000000;
constexpr int RightMargin = 50;
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor OutsideBand(255, 240, 240);
const QColor InsideBand(240, 255, 240);

bool hasValue(long double value) {
    return value != NotMeasured;
}

// The computed CO2 has a value only where pH and KH have one.
bool hasAnyValue(const TEventItem &event) {
    return std::any_of(event.Values.begin(), event.Values.begin() + ComputedCO2Slot, hasValue);
}

bool hasStatsUserEvent(const TEventItem &event) {
    for (int i = 0; i < event.UserEvents.Count(); ++i)
        if (event.UserEvents.Items(i).ShowInStats)
            return true;
    return false;
}

bool countsForStats(const TEventItem &event) {
    return hasStatsUserEvent(event) || hasAnyValue(event);
}

double moment(const TEventItem &event) {
    return wholeDays(event.Date) + timeFraction(event.Time);
}

// The events of the period in date and time order; the document keeps its
// own order.
std::vector<const TEventItem *> eventsOf(const TTank &tank, const StatsPeriod &period) {
    std::vector<const TEventItem *> events;
    for (int i = 0; i < tank.Eventdata.Count(); ++i) {
        const TEventItem &event = tank.Eventdata.Items(i);
        const double day = wholeDays(event.Date);
        if (day >= period.Start && day < period.End)
            events.push_back(&event);
    }
    std::stable_sort(events.begin(), events.end(), [](const TEventItem *a, const TEventItem *b) {
        return moment(*a) < moment(*b);
    });
    return events;
}

// The target range of a slot in display units: the tank's range of its
// water value, or the slot's own range for kinds without one. False when
// neither bound is set.
bool targetRange(const TTank &tank, int slot, double &low, double &high) {
    const TSettings &settings = tank.Settings();
    const MeasurementDefinition definition = SlotDefinition(settings, slot);
    long double min = definition.Minvalue;
    long double max = definition.Maxvalue;
    if (definition.kind >= 0 && definition.kind < TankTargetKindCount) {
        min = tank.WaterValues[static_cast<std::size_t>(definition.kind)].Min;
        max = tank.WaterValues[static_cast<std::size_t>(definition.kind)].Max;
    }
    if (min == 0 && max == 0)
        return false;
    low = DisplayValue(settings, slot, min);
    high = DisplayValue(settings, slot, max);
    return true;
}

int textWidth(const QFont &font, const QString &text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// Labels of a scale from its minimum to its maximum.
std::vector<double> scaleValues(const ChartScale &scale) {
    std::vector<double> values;
    const int steps = static_cast<int>(std::lround((scale.Max - scale.Min) / scale.Step));
    for (int i = 0; i <= steps; ++i)
        values.push_back(scale.Min + i * scale.Step);
    return values;
}

QString label(double value, const ChartScale &scale) {
    return numberText(value, scale.Decimals);
}

int curveTextWidth(const ChartCurve &curve, const QFont &font) {
    return std::max({textWidth(font, label(curve.Scale.Min, curve.Scale)),
                     textWidth(font, label(curve.Scale.Max, curve.Scale)),
                     textWidth(font, curve.ShortCaption), textWidth(font, curve.UnitCaption)});
}

QString applianceName(const TAppliance &list, int index) {
    if (index < 0 || index >= list.Count())
        return QStringLiteral("?");
    return list.Items(index).Name;
}

QString hintText(const TTank &tank, const TEventItem &event, const TUsereventItem &item,
                 const TUsereventItem *kind) {
    const TSettings &settings = tank.Settings();
    QString text = DateText(dateOf(event.Date)) + QStringLiteral(" - ") +
                   QLocale().toString(timeOf(event.Time), TimeWithSecondsFormat(QLocale())) +
                   QStringLiteral("\r\n\r\n") + (kind ? kind->Caption : item.Caption) +
                   QLatin1Char(':');
    const auto line = [&text](const QString &part) { text += QStringLiteral("\r\n") + part; };
    const int id = item.EventIndex;
    switch (id) {
    case EventFilterCleaning:
        line(applianceName(tank.Filters, item.Filternumber));
        break;
    case EventPumpCleaning:
        line(applianceName(tank.Pumps, item.Filternumber));
        break;
    case EventApplianceChange:
        line(applianceName(tank.AddAppliances, item.Filternumber));
        break;
    default:
        break;
    }
    if ((id >= 4 && id <= 8) || (id >= 11 && id <= 13) || id == 15 || id == 16) {
        if (!item.Latname.isEmpty())
            line(item.Latname);
        if (!item.Comname.isEmpty())
            line(item.Comname);
    }
    if (id == EventWaterChange) {
        const auto amount = [&settings](long double litres) {
            return numberText(static_cast<double>(VolumeToDisplay(settings, litres)), 2) +
                   QLatin1Char(' ') + settings.VolumeUnitText;
        };
        line(amount(item.Wateramount));
        if (item.ROWateramount > 0)
            line(amount(item.ROWateramount));
    }
    if (id == EventSale)
        line(moneyText(item.Soldamount) + QLatin1Char(' ') + settings.CurrencyText);
    return text;
}

// The symbols of the settings in effect (standard ones first), and the
// symbol of a user event.
class Symbols {
public:
    explicit Symbols(const TTank &tank) : m_tank(tank) {
        BuildEventSymbolList(*tank.Settings().Imagelist, m_images);
    }

    QImage of(const TUsereventItem &item, const TUsereventItem *kind) {
        const TSettings &settings = m_tank.Settings();
        if (kind) {
            const int at =
                EventSymbolIndex(item.EventIndex, *settings.Imagelist, *settings.ESettings);
            return at >= 0 && at < m_images.size() ? m_images.at(at) : QImage();
        }
        // A user event whose kind is gone keeps its own symbol.
        const int id = item.EventImageIndex;
        if (id >= 0 && id < StandardEventSymbolCount)
            return m_images.value(id);
        const int own = settings.Imagelist->IndexOfImage(id);
        if (own >= 0)
            return m_images.value(StandardEventSymbolCount + own);
        const int copy = m_tank.EventImages.IndexOfImage(id);
        if (copy >= 0)
            return FitEventSymbol(QImage::fromData(m_tank.EventImages.Items(copy).Jpeg));
        return {};
    }

private:
    const TTank &m_tank;
    QList<QImage> m_images;
};

// Joins neighbouring points by cubic Bézier segments whose control points
// lie at the horizontal middle, at the height of the first and of the
// second point, drawn with a pen of the given width. The segments are
// flattened here (no more pieces than the segment has pixel columns).
void drawSmoothCurve(QPainter &painter, const std::vector<QPoint> &points, const QColor &colour,
                     int width, bool devicePixels, const QRect &visible) {
    std::vector<QPoint> line;
    line.reserve(points.size() * 4);
    line.push_back(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const qreal middle = (a.x() + b.x()) / 2;
        const QPointF c1(middle, a.y());
        const QPointF c2(middle, b.y());
        // No more pieces than pixel columns: a segment a pixel wide is a
        // vertical line whatever its bend.
        const qreal dx = std::abs(b.x() - a.x());
        const int steps =
            std::clamp(static_cast<int>(std::min(dx, (dx + std::abs(b.y() - a.y())) / 4)), 1, 16);
        for (int k = 1; k <= steps; ++k) {
            const qreal t = qreal(k) / steps;
            const qreal u = 1 - t;
            const QPoint p =
                (u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b).toPoint();
            if (p != line.back())
                line.push_back(p);
        }
    }
    if (!devicePixels) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line.data(), static_cast<int>(line.size()));
        return;
    }
    // Stroked in short runs with plain joins: one stroke of thousands of
    // segments with round joins makes the stroker crawl.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    constexpr int Run = 256;
    const int count = static_cast<int>(line.size());
    if (count == 1)
        painter.drawPoint(line.front());
    // The runs are the same whatever is visible, so a part looks like the
    // same part of the whole chart.
    for (int start = 0; start < count - 1; start += Run) {
        const int length = std::min(Run + 1, count - start);
        if (!visible.isNull()) {
            const auto [left, right] =
                std::minmax_element(line.data() + start, line.data() + start + length,
                                    [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); });
            const auto [top, bottom] =
                std::minmax_element(line.data() + start, line.data() + start + length,
                                    [](const QPoint &a, const QPoint &b) { return a.y() < b.y(); });
            const QRect bounds = QRect(QPoint(left->x(), top->y()), QPoint(right->x(), bottom->y()))
                                     .adjusted(-width, -width, width, width);
            if (!bounds.intersects(visible))
                continue;
        }
        painter.drawPolyline(line.data() + start, length);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Period and rows

double FirstStatsDate(const TTank &tank, double now) {
    double first = now + FarFuture;
    for (int i = 0; i < tank.Eventdata.Count(); ++i) {
        const TEventItem &event = tank.Eventdata.Items(i);
        if (countsForStats(event))
            first = std::min(first, wholeDays(event.Date));
    }
    return first;
}

double LastStatsDate(const TTank &tank) {
    double last = 0;
    for (int i = 0; i < tank.Eventdata.Count(); ++i) {
        const TEventItem &event = tank.Eventdata.Items(i);
        if (countsForStats(event))
            last = std::max(last, wholeDays(event.Date));
    }
    return last;
}

StatsPeriod StatsPeriodOf(const TTank &tank, double startPicker, double endPicker, double now) {
    StatsPeriod period;
    period.Start = std::max(FirstStatsDate(tank, now), wholeDays(startPicker));
    period.End = std::min(LastStatsDate(tank) + 1, wholeDays(endPicker) + 1);
    if (period.Start > period.End)
        period.Start = period.End;
    period.Days = static_cast<int>(roundHalfEvenToInt(period.End - period.Start));
    return period;
}

double DisplayValue(const TSettings &settings, int slot, long double stored) {
    if (stored == NotMeasured)
        return static_cast<double>(NotMeasured);
    return static_cast<double>(SlotValueToDisplay(settings, slot, stored));
}

QColor SlotColor(const TSettings &settings, int slot) {
    const std::uint32_t stored = ResolvedColor(SlotDefinition(settings, slot).Color);
    return QColor(static_cast<int>(stored & 0xFF), static_cast<int>(stored >> 8 & 0xFF),
                  static_cast<int>(stored >> 16 & 0xFF));
}

std::vector<StatsRow> StatsChecklist(const TTank &tank, const StatsPeriod &period) {
    const TSettings &settings = tank.Settings();
    const std::vector<const TEventItem *> events = eventsOf(tank, period);
    std::vector<StatsRow> rows;
    for (int slot = 0; slot < MeasurementSlotCount; ++slot) {
        const MeasurementDefinition definition = SlotDefinition(settings, slot);
        if (definition.Caption.isEmpty())
            continue;
        StatsRow row;
        row.Slot = slot;
        row.Caption = definition.Caption;
        row.Color = SlotColor(settings, slot);
        int found = 0;
        for (const TEventItem *event : events)
            if (hasValue(SlotValue(settings, *event, slot)) && ++found == 2)
                break;
        row.Enabled = found >= 2;
        const std::size_t position = rows.size();
        row.Checked = row.Enabled && position < tank.StatsSettings.ChecklistData.size() &&
                      tank.StatsSettings.ChecklistData[position];
        rows.push_back(row);
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Hit targets

const ChartHitTarget *HitTargetAt(const std::vector<ChartHitTarget> &targets, QPoint point) {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (QRect(it->Pos, QSize(HitTargetSize, HitTargetSize)).contains(point))
            return &*it;
    return nullptr;
}

QString ChartHintText(const ChartHitTarget &target) {
    return target.Hint + QStringLiteral("\r\n\r\n") +
           CoreText::tr("Doppelklicken um zu diesem Eintrag zu wechseln");
}

QString ChartTooLargeMessage() {
    return CoreText::tr("Nicht genug Speicher für diesen Vorgang, bitte wählen Sie einen "
                        "kleineren Zoom-Wert aus.");
}

// ---------------------------------------------------------------------------
// Geometry

int ChartGeometry::xOf(double at) const {
    return Width - RightMargin - static_cast<int>(roundHalfEvenToInt((End - at) * Zoom * Stretch));
}

int ChartGeometry::yOf(double value, const ChartScale &scale) const {
    return AxisLine - static_cast<int>(roundHalfEvenToInt((value - scale.Min) * (AxisLine - Top) /
                                                          (scale.Max - scale.Min)));
}

StatsChart LayoutStatsChart(const TTank &tank, const ChartOptions &options) {
    StatsChart chart;
    ChartGeometry &g = chart.Geometry;
    const StatsPeriod &period = options.Period;
    g.End = period.End;
    g.Days = period.Days;
    g.Zoom = std::clamp(options.Zoom, 1, 100);
    if (g.Days <= 0)
        return chart;
    const double plain = static_cast<double>(g.Days) * g.Zoom;
    g.Stretch = plain < options.Box.width() ? options.Box.width() / plain : 1.0;
    g.Width = static_cast<int>(roundHalfEvenToInt(plain * g.Stretch)) + RightMargin;
    g.Height = std::max(options.Box.height() - 20, 60);
    g.Bottom = g.Height - 15;
    g.AxisLine = g.Bottom - 10;
    g.Top = QFontMetrics(options.Font).height() + 5;

    const TSettings &settings = tank.Settings();
    const std::vector<const TEventItem *> events = eventsOf(tank, period);
    for (const StatsRow &row : options.Rows) {
        if (!row.Checked || !row.Enabled)
            continue;
        ChartCurve curve;
        curve.Slot = row.Slot;
        curve.Color = row.Color;
        curve.ShortCaption = SlotDefinition(settings, row.Slot).ShortCaption;
        curve.UnitCaption = SlotUnitText(settings, row.Slot);
        for (const TEventItem *event : events) {
            const long double stored = SlotValue(settings, *event, row.Slot);
            if (hasValue(stored))
                curve.Values.emplace_back(moment(*event), DisplayValue(settings, row.Slot, stored));
        }
        if (curve.Values.size() < 2)
            continue;
        const auto [low, high] =
            std::minmax_element(curve.Values.begin(), curve.Values.end(),
                                [](const auto &a, const auto &b) { return a.second < b.second; });
        curve.Scale = ValueScale(low->second, high->second);
        if (row.Slot == options.Highlight) {
            chart.HasBand = true;
            chart.BandScale = curve.Scale;
        }
        chart.Curves.push_back(std::move(curve));
    }
    return chart;
}

int AxisStripWidth(const StatsChart &chart, const ChartOptions &options) {
    int width = 0;
    for (const ChartCurve &curve : chart.Curves)
        width += 5 + curveTextWidth(curve, options.Font) + 10;
    return chart.Curves.empty() ? 0 : width + 4;
}

// ---------------------------------------------------------------------------
// Painting

void PaintChartArea(QPainter &painter, const TTank &tank, const ChartOptions &options,
                    StatsChart &chart, const QRect &visible) {
    const ChartGeometry &g = chart.Geometry;
    chart.Targets.clear();
    if (g.Days <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(options.Font);
    const QFontMetrics metrics(options.Font);
    const int plotRight = g.Width - RightMargin;
    // Whether something spanning the columns from left to right can show.
    const auto shows = [&visible](int left, int right) {
        return visible.isNull() || (right >= visible.left() && left <= visible.right());
    };
    // Room for a date label on either side of its tick.
    constexpr int LabelRoom = 200;

    // Target band and the silver lines of the highlighted slot.
    if (chart.HasBand) {
        const ChartScale &scale = chart.BandScale;
        double low = 0;
        double high = 0;
        if (targetRange(tank, options.Highlight, low, high)) {
            painter.fillRect(QRect(QPoint(0, g.Top), QPoint(plotRight, g.Bottom - 11)),
                             OutsideBand);
            const double from = std::max(low, scale.Min);
            const double to = std::min(high, scale.Max);
            if (from < to)
                painter.fillRect(
                    QRect(QPoint(0, g.yOf(to, scale)), QPoint(plotRight, g.yOf(from, scale))),
                    InsideBand);
        }
        painter.setPen(Silver);
        const std::vector<double> values = scaleValues(scale);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int y = g.yOf(values[i], scale);
            painter.drawLine(0, y, plotRight, y);
            if (i == 0 || i + 1 == values.size())
                continue;
            const QString text = label(values[i], scale);
            painter.drawText(g.Width / 2, y - 2, text);
            painter.drawText(g.Width - 100, y - 2, text);
        }
    }

    // Time axis: a tick per day, a date with a red tick and a grid line every
    // k days.
    painter.setFont(options.AxisFont);
    const QFontMetrics axisMetrics(options.AxisFont);
    painter.setPen(Qt::black);
    painter.drawLine(0, g.AxisLine, g.Width, g.AxisLine);
    // Days between dates: a date and 20 pixels fit in between, on the
    // stretched axis too (a short period gets a date on every day).
    const double dayWidth = g.Zoom * g.Stretch;
    const int spacing = std::max<int>(
        1, static_cast<int>(roundHalfEvenToInt(
               (axisMetrics.horizontalAdvance(options.DateSample) + 20.0) / dayWidth)));
    for (int n = g.Days; n >= 0; --n) {
        const int x = g.xOf(g.End - n);
        if (!shows(x - LabelRoom, x + LabelRoom))
            continue;
        if (n % spacing != 0) {
            painter.setPen(Qt::black);
            painter.drawLine(x, g.Bottom, x, g.AxisLine);
            continue;
        }
        const QString date = DateText(dateOf(g.End - n));
        const int w = axisMetrics.horizontalAdvance(date);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x - w / 2 - 1, g.Bottom, w + 2, g.Height - g.Bottom),
                         Qt::AlignCenter, date);
        painter.setPen(Qt::red);
        painter.drawLine(x, g.Bottom, x, g.AxisLine);
        painter.setPen(Silver);
        painter.drawLine(x, g.AxisLine, x, g.Top);
    }
    painter.setFont(options.Font);

    // Event symbols.
    if (options.ShowEvents) {
        const TSettings &settings = tank.Settings();
        Symbols symbols(tank);
        for (const TEventItem *event : eventsOf(tank, options.Period)) {
            for (int i = 0; i < event->UserEvents.Count(); ++i) {
                const TUsereventItem &item = event->UserEvents.Items(i);
                const int at = settings.ESettings->IndexOfKind(item.EventIndex);
                const TUsereventItem *kind = at >= 0 ? &settings.ESettings->Items(at) : nullptr;
                if (!(kind ? kind->ShowInStats : item.ShowInStats))
                    continue;
                const int x = g.xOf(moment(*event)) - 7;
                const int y = g.Top + 15 * i;
                if (shows(x, x + 18)) {
                    painter.fillRect(QRect(x, y, 18, 18), Qt::white);
                    painter.setPen(Qt::gray);
                    painter.drawRect(QRect(x, y, 17, 17));
                    const QImage symbol = symbols.of(item, kind);
                    if (!symbol.isNull())
                        painter.drawImage(QPoint(x + 2, y + 2), symbol);
                }
                chart.Targets.push_back(
                    {QPoint(x, y), hintText(tank, *event, item, kind), event, i});
            }
        }
    }

    // Curves: thin ones first, the highlighted one on top.
    std::vector<const ChartCurve *> order;
    for (const ChartCurve &curve : chart.Curves)
        order.push_back(&curve);
    std::stable_partition(order.begin(), order.end(),
                          [&options](const ChartCurve *c) { return c->Slot != options.Highlight; });
    for (const ChartCurve *curve : order) {
        std::vector<QPoint> points;
        points.reserve(curve->Values.size());
        for (const auto &[at, value] : curve->Values)
            points.emplace_back(g.xOf(at), g.yOf(value, curve->Scale));
        if (options.ShowMNumbers) {
            painter.setPen(curve->Color);
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (!shows(points[i].x() - LabelRoom, points[i].x() + LabelRoom))
                    continue;
                const QString text = label(curve->Values[i].second, curve->Scale);
                painter.drawText(points[i].x() - metrics.horizontalAdvance(text) / 2,
                                 points[i].y() - 4, text);
            }
        }
        const bool highlighted = curve->Slot == options.Highlight;
        drawSmoothCurve(painter, points, curve->Color, highlighted ? 8 : 2,
                        options.DevicePixelCurves, visible);
        painter.setPen(Qt::black);
        painter.drawText(g.Width - 45, points.back().y() + metrics.ascent() / 2,
                         curve->ShortCaption);
    }
    painter.restore();
}

void PaintAxisStrip(QPainter &painter, const ChartOptions &options, const StatsChart &chart) {
    const ChartGeometry &g = chart.Geometry;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(options.Font);
    const QFontMetrics metrics(options.Font);
    int right = 0;
    for (const ChartCurve &curve : chart.Curves) {
        right += 5 + curveTextWidth(curve, options.Font) + 10;
        painter.setPen(QPen(curve.Color, 2));
        painter.drawLine(right, g.Top, right, g.AxisLine);
        for (double value : scaleValues(curve.Scale)) {
            const int y = g.yOf(value, curve.Scale);
            painter.drawLine(right - 10, y, right, y);
            const QString text = label(value, curve.Scale);
            // Centred on its tick, kept clear of the caption above the axis.
            const int baseline =
                std::max(y + metrics.ascent() / 2 - 1, g.Top + metrics.ascent() - 4);
            painter.drawText(right - 11 - metrics.horizontalAdvance(text), baseline, text);
        }
        painter.drawText(right - metrics.horizontalAdvance(curve.ShortCaption), metrics.ascent(),
                         curve.ShortCaption);
        painter.drawText(right - metrics.horizontalAdvance(curve.UnitCaption),
                         g.Bottom + 5 + metrics.ascent() - 4, curve.UnitCaption);
    }
    painter.restore();
}

namespace {

// Lays the chart out and draws its value axis strip; the chart image only
// when asked for.
StatsChart drawChart(const TTank &tank, const ChartOptions &options, bool chartImage) {
    StatsChart chart = LayoutStatsChart(tank, options);
    const ChartGeometry &g = chart.Geometry;
    if (g.Days <= 0)
        return chart;
    const int axisWidth = AxisStripWidth(chart, options);
    const qint64 bytes = (qint64(g.Width) + axisWidth) * g.Height * 4;
    if (bytes > MaxChartBytes) {
        chart.TooLarge = true;
        return chart;
    }
    if (chartImage)
        chart.Chart = QImage(g.Width, g.Height, QImage::Format_RGB32);
    if (axisWidth > 0)
        chart.Axis = QImage(axisWidth, g.Height, QImage::Format_RGB32);
    if ((chartImage && chart.Chart.isNull()) || (axisWidth > 0 && chart.Axis.isNull())) {
        chart.Chart = QImage();
        chart.Axis = QImage();
        chart.TooLarge = true;
        return chart;
    }
    if (chartImage) {
        chart.Chart.fill(Qt::white);
        QPainter painter(&chart.Chart);
        PaintChartArea(painter, tank, options, chart);
    } else {
        // Only the hit targets: a part far off the chart shows nothing.
        QImage none(1, 1, QImage::Format_RGB32);
        QPainter painter(&none);
        PaintChartArea(painter, tank, options, chart, QRect(-1000000, -1000000, 1, 1));
    }
    if (!chart.Axis.isNull()) {
        chart.Axis.fill(Qt::white);
        QPainter painter(&chart.Axis);
        PaintAxisStrip(painter, options, chart);
    }
    return chart;
}

} // namespace

StatsChart DrawStatsChart(const TTank &tank, const ChartOptions &options) {
    return drawChart(tank, options, true);
}

StatsChart PrepareStatsChart(const TTank &tank, const ChartOptions &options) {
    return drawChart(tank, options, false);
}

QImage DrawStatsChartPart(const TTank &tank, const ChartOptions &options, const StatsChart &chart,
                          const QRect &part) {
    QImage image(part.size(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    StatsChart drawn = chart;
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(0, 0), part.size()));
    painter.translate(-part.topLeft());
    PaintChartArea(painter, tank, options, drawn, part);
    return image;
}

} // namespace korvane
