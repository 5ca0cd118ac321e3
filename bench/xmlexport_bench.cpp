// The XML export of a large aquarium (twenty years of daily events with
// twelve measured values each, 300 species with stock, 50 pictures), as
// "korvane4-cli export-xml" does it: the loaded tank written in its XML form.
// Streamed is the program's path (the XML written straight from the tank,
// one record's tags at a time); TreeStreamed builds the whole stored tree
// first and streams that; Dom builds the whole tree and a whole pugixml
// document from it, as the export did at first.
// Besides the time, peak_MB is how far the peak resident memory (VmHWM) rose
// above the memory in use before the export; the peak is reset through
// /proc/self/clear_refs before every iteration. Memory the heap kept from
// building the aquarium counts as in use before, so the whole process's peak
// of the command is the figure to compare: see bench/README.md.
#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "storage/bexbinarystreamdata.h"
#include "storage/bexxml.h"
#include "storage/carefulsave.h"
#include "support/countingdialogs.h"
#include "support/twentyyears.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace korvane;
using korvane::bench::CountingDialogs;
using korvane::bench::fillTwentyYears;

struct Fixture {
    Fixture() {
        processValues().ProgramFolder = dir.path() + QLatin1Char('/');
        processValues().DataFolder = dir.path() + QLatin1Char('/');
        setUserDialogs(&dialogs);
        const QString native = dir.filePath(QStringLiteral("zwanzig.kvn"));
        {
            TTank filled;
            fillTwentyYears(filled);
            if (filled.SaveToFile(native) != SaveResult::Saved)
                qFatal("the aquarium could not be saved");
        }
        // For measuring the command itself: "KORVANE_BENCH_KEEP=zwanzig.kvn" keeps a copy.
        if (const QString keep = qEnvironmentVariable("KORVANE_BENCH_KEEP"); !keep.isEmpty())
            QFile::copy(native, keep);
        if (tank.LoadFromFile(native) != LoadResult::Loaded)
            qFatal("the aquarium could not be loaded");
        out = dir.filePath(QStringLiteral("zwanzig.xml"));
    }
    QTemporaryDir dir;
    CountingDialogs dialogs;
    TTank tank;
    QString out;
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

// A field of /proc/self/status in kB.
double statusKb(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                .trimmed()
                .split(' ')[0]
                .toDouble();
    return 0;
}

// Resets VmHWM to the current resident size; false where the kernel refuses.
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

template <class Export> void measure(benchmark::State &state, Export exportXml) {
    Fixture &f = fixture();
    double peakRise = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool reset = resetPeak();
        const double before = statusKb("VmRSS:");
        state.ResumeTiming();
        const bool ok = exportXml(f);
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("export failed");
        if (reset)
            peakRise = std::max(peakRise, statusKb("VmHWM:") - before);
        state.ResumeTiming();
    }
    const qint64 size = QFileInfo(f.out).size();
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["xml_MB"] = static_cast<double>(size) / 1e6;
    state.counters["peak_MB"] = peakRise / 1024.0;
    state.counters["messages"] = f.dialogs.messages;
}

void BM_ExportStreamed(benchmark::State &state) {
    measure(state, [](Fixture &f) {
        return f.tank.SaveToFile(f.out, TankFileFormat::Xml) == SaveResult::Saved;
    });
}

void BM_ExportTreeStreamed(benchmark::State &state) {
    measure(state, [](Fixture &f) {
        TBexBinaryStreamData tree;
        f.tank.WriteToTree(tree);
        return WriteFileCarefully(f.out, [&tree](QIODevice &device) { SaveToXml(tree, &device); })
            .written();
    });
}

void BM_ExportDom(benchmark::State &state) {
    measure(state, [](Fixture &f) {
        TBexBinaryStreamData tree;
        f.tank.WriteToTree(tree);
        const QByteArray bytes = SaveToXmlBytesDom(tree);
        return WriteFileCarefully(f.out, [&bytes](QIODevice &device) { device.write(bytes); })
            .written();
    });
}

BENCHMARK(BM_ExportStreamed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ExportTreeStreamed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_ExportDom)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
