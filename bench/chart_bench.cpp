// Drawing the water value chart of a large aquarium: twenty years of daily
// events (7,300), four curves (pH, temperature, KH, GH), the weekly water
// changes shown as symbols, at the default zoom and at the smallest one:
// the whole chart image, and what the statistics page does to show it (lay
// out, axis strip and hit targets, then only the part in its 800 x 500
// scroll box, scrolled to the latest days).
#include "document/tank.h"
#include "settings/settings.h"
#include "support/twentyyears.h"
#include "tankwindow/statschart.h"

#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// Built once and shared by both benchmarks: the twenty-year tank, with four measurement slots, one
// water-change event type and a stats checklist written into its BackupSettings while
// Useappsettings is false.
struct Fixture {
    Fixture() {
        bench::fillTwentyYears(tank);
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        const char *captions[] = {"pH", "Temperatur", "Karbonathärte", "Gesamthärte"};
        const char *shortCaptions[] = {"pH", "Temp", "KH", "GH"};
        const std::uint32_t colours[] = {0xFF0000, 0x0000FF, 0x00A000, 0x808000};
        // Slot indexes 0 to 3 match the four entries of each array, and each slot's kind is set to
        // its own index.
        for (int slot = 0; slot < 4; ++slot) {
            MeasurementDefinition &d = s.MSettings[static_cast<std::size_t>(slot)];
            d.kind = slot;
            d.Caption = QString::fromUtf8(captions[slot]);
            d.ShortCaption = QString::fromUtf8(shortCaptions[slot]);
            d.Color = colours[slot];
        }
        // The event type added here has ShowInStats set, so the charts can draw its events as
        // symbols.
        TUsereventItem &waterChange = s.ESettings->Add();
        waterChange.EventIndex = EventWaterChange;
        waterChange.Caption = QStringLiteral("Wasserwechsel");
        waterChange.ShowInStats = true;
        // Called only after all captions are set, so the unit texts are built from the final
        // definitions.
        s.UpdateUnitTexts();
        tank.WaterValues[0] = {6.5L, 7.5L, 0};
        // All checklist rows are switched on first; entry 4 is cleared afterwards, because the
        // fill would otherwise overwrite it.
        tank.StatsSettings.ChecklistData.fill(true);
        tank.StatsSettings.ChecklistData[4] = false; // the computed CO2
    }

    // Rows is taken from the checklist for the period just computed, so Period must be set first;
    // Box is the 800 x 500 scroll box that BM_ShowChart crops to.
    ChartOptions options(int zoom) const {
        ChartOptions o;
        o.Period = StatsPeriodOf(tank, 0, 1e6, 45000);
        o.Rows = StatsChecklist(tank, o.Period);
        o.Zoom = zoom;
        o.Box = QSize(800, 500);
        o.Highlight = 0;
        o.ShowEvents = true;
        return o;
    }

    TTank tank;
};

// A function-local static is built on the first call, before any timed loop starts, so filling
// twenty years is never part of a measurement.
Fixture &fixture() {
    static Fixture f;
    return f;
}

// state.range(0) is the zoom, 10 or 1. Each iteration draws the whole chart image.
void BM_DrawChart(benchmark::State &state) {
    Fixture &f = fixture();
    const ChartOptions options = f.options(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const StatsChart chart = DrawStatsChart(f.tank, options);
        benchmark::DoNotOptimize(chart.Chart.constBits());
        // Weekly water changes over 7,300 days give about 1,040 symbols, hence the lower bound of
        // 1000 targets; the four curves match the four defined slots.
        if (chart.TooLarge || chart.Curves.size() != 4 || chart.Targets.size() < 1000)
            state.SkipWithError("unexpected chart");
        // These counters are set inside the loop, so the values from the last iteration are the
        // ones reported.
        state.counters["width"] = chart.Chart.width();
        state.counters["height"] = chart.Chart.height();
        state.counters["symbols"] = static_cast<double>(chart.Targets.size());
    }
    state.counters["events"] = f.tank.Eventdata.Count();
}

BENCHMARK(BM_DrawChart)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Lays the chart out once per iteration, then draws only the part that fits the scroll box.
void BM_ShowChart(benchmark::State &state) {
    Fixture &f = fixture();
    const ChartOptions options = f.options(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const StatsChart chart = PrepareStatsChart(f.tank, options);
        const ChartGeometry &g = chart.Geometry;
        // The rightmost strip of at most the box width is taken: with a chart 3000 pixels wide
        // this is x 2200 and width 800; with a chart 600 wide, it is x 0 and width 600.
        const QRect visible(std::max(0, g.Width - options.Box.width()), 0,
                            std::min(g.Width, options.Box.width()), g.Height);
        const QImage part = DrawStatsChartPart(f.tank, options, chart, visible);
        benchmark::DoNotOptimize(part.constBits());
        if (chart.TooLarge || chart.Curves.size() != 4 || chart.Targets.size() < 1000 ||
            part.size() != visible.size())
            state.SkipWithError("unexpected chart");
        state.counters["width"] = g.Width;
        state.counters["shown"] = part.width();
    }
}

BENCHMARK(BM_ShowChart)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

// The offscreen platform is set only when QT_QPA_PLATFORM is empty, so a caller's choice is kept;
// the QGuiApplication exists before any chart is painted.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
