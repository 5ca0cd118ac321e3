// Saving (with its read test) and loading of a large aquarium: twenty years
// of daily events with twelve measured values each, 300 species with stock
// and 50 pictures.
#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "support/countingdialogs.h"
#include "support/twentyyears.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace korvane;
using korvane::bench::CountingDialogs;
using korvane::bench::fillTwentyYears;

// Points the program and data folders at a temporary folder, installs counting dialogs, fills the
// tank and saves it once, so BM_Load has a file even when it runs alone.
struct Fixture {
    Fixture() {
        processValues().ProgramFolder = dir.path() + QLatin1Char('/');
        processValues().DataFolder = dir.path() + QLatin1Char('/');
        // Registered before the first save, so every message from any save is counted.
        setUserDialogs(&dialogs);
        fillTwentyYears(tank);
        file = dir.filePath(QStringLiteral("zwanzig.kvn"));
        if (tank.SaveToFile(file) != SaveResult::Saved)
            qFatal("the aquarium could not be saved");
    }
    QTemporaryDir dir;
    CountingDialogs dialogs;
    TTank tank;
    QString file;
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

// Each iteration overwrites the same file; the bytes processed are the iteration count times the
// final file size.
void BM_SaveWithReadTest(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        const SaveResult result = f.tank.SaveToFile(f.file);
        benchmark::DoNotOptimize(result);
        if (result != SaveResult::Saved)
            state.SkipWithError("save failed");
    }
    const qint64 size = QFileInfo(f.file).size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    // Counts messages since the fixture was built, including its first save.
    state.counters["messages"] = f.dialogs.messages;
}

// A fresh TTank in each iteration, so every load starts from an empty document; 7,300 events are
// the twenty years of daily events.
void BM_Load(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        TTank loaded;
        const bool failed = loaded.LoadFromFile(f.file) != LoadResult::Loaded;
        benchmark::DoNotOptimize(failed);
        if (failed || loaded.Eventdata.Count() != 7300)
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(f.file).size());
}

BENCHMARK(BM_SaveWithReadTest)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

// The QCoreApplication exists before any benchmark runs.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
