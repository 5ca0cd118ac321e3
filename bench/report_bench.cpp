// The measurements report of a large aquarium as a PDF: twenty years of
// daily events (7,300) with twelve measured values each, every event in the
// period, twelve value columns. Measures filling the layout from the feeds
// and laying it out, and writing the paginated PDF (through the careful
// save into a temporary folder).
//   cmake --build build --target report_bench && QT_QPA_PLATFORM=offscreen build/bench/report_bench
#include "document/tank.h"
#include "reports/reportbuilder.h"
#include "reports/reportcontext.h"
#include "reports/reportproject.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/twentyyears.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

struct Fixture {
    Fixture() {
        bench::fillTwentyYears(tank);
        TSettings &s = AppSettings();
        for (int slot = 0; slot < 12; ++slot) {
            MeasurementDefinition &d = s.MSettings[static_cast<std::size_t>(slot)];
            d.kind = slot;
            d.Caption = QStringLiteral("Wert %1").arg(slot + 1);
            d.ShortCaption = QStringLiteral("W%1").arg(slot + 1);
            d.UnitCaption = QStringLiteral("mg/l");
        }
        s.UpdateUnitTexts();
        context.Tank = &tank;
        context.EventPeriodStart = 0;
        context.EventPeriodEnd = 1e6;
        for (int slot = 0; slot < 12; ++slot)
            context.MeasureSelection[static_cast<std::size_t>(slot)] = true;
        project = ReportProject::FromSourceFolder(QStringLiteral(KORVANE_REPORT_SOURCES "/de"));
    }

    TTank tank;
    TReportContext context;
    std::optional<ReportProject> project;
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

void BM_MeasurementsReportBuild(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        auto document = BuildReport(*f.project, QStringLiteral("MEASUREDE"), f.context);
        benchmark::DoNotOptimize(document.get());
    }
}
BENCHMARK(BM_MeasurementsReportBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MeasurementsReportToPdf(benchmark::State &state) {
    Fixture &f = fixture();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("messwerte.pdf"));
    for (auto _ : state) {
        auto document = BuildReport(*f.project, QStringLiteral("MEASUREDE"), f.context);
        if (WriteReport(*document, file) != ReportWriteResult::Written)
            state.SkipWithError("not written");
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}
BENCHMARK(BM_MeasurementsReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
