// The search-folder scan of the planner and the due-appointment alert over
// 100 aquarium files of ordinary size: two years of weekly events, 30
// species with stock and 5 photos each, appliances and a few appointments.
//   cmake --build build --target schedulescan_bench && build/bench/schedulescan_bench
#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "schedule/autoappointments.h"
#include "schedule/schedulescan.h"
#include "storage/bexbinarystreamdata.h"
#include "support/countingdialogs.h"
#include "support/twentyyears.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace korvane;
using korvane::bench::CountingDialogs;

// Each file gets three schedule items, so the scan expects 3 × FileCount of the other
// appointments.
constexpr int FileCount = 100;

// The number names the tank and seeds its photos as number × 5 + i. Tank 2 gets seeds 10 to 14, so
// across 100 tanks no two photos share a seed.
void fillOrdinaryTank(TTank &tank, int number) {
    const double start = 46000; // early 2025
    tank.Name = QStringLiteral("Becken %1").arg(number);
    tank.Date = start;
    tank.Volume = 240;
    tank.Waterchange = 7;
    tank.WC_schedbase = 1;
    tank.Filter_schedbase = 1;
    for (int i = 0; i < 5; ++i) {
        TImageItem &picture = tank.Imagelist.Add();
        picture.Date = start + i * 100;
        picture.Name = QStringLiteral("Bild %1").arg(i);
        picture.Description = QStringLiteral("Ansicht von vorn");
        picture.Jpeg = bench::samplePhoto(number * 5 + i);
    }
    // One scheduled appliance with a 28-day change goes into each of the four groups.
    for (TAppliance *group : {&tank.Filters, &tank.Pumps, &tank.Lights, &tank.Heaters}) {
        TApplianceitem &a = group->Add();
        a.Date = start;
        a.Name = QStringLiteral("Gerät");
        a.Change = 28;
        a.Qty = 1;
        a.Schedule = true;
    }
    // Species alternate among fish, plants and invertebrates, ten each. The kind passed to
    // TFPIItem matches the list chosen.
    for (int s = 0; s < 30; ++s) {
        TFPI &list = s % 3 == 0 ? tank.Fishdata : s % 3 == 1 ? tank.Plantdata : tank.Invertdata;
        TFPIItem &species = list.Add(std::make_unique<TFPIItem>(s % 3));
        species.LatName = QStringLiteral("Species latinus %1").arg(s);
        species.ComName = QStringLiteral("Zierfisch %1").arg(s);
        species.Origin = QStringLiteral("Südostasien, stehende und langsam fließende Gewässer");
        species.Keep = QStringLiteral("In Gruppen ab zehn Tieren, dichte Bepflanzung");
        TStockListItem &stock = species.StockList.Add();
        stock.Date = start + s * 10;
        stock.mQty = 3;
        stock.fQty = 4;
    }
    // Each of the 104 weekly events carries a water change. Weeks 0, 4, … 100 also carry a filter
    // cleaning, which is 26 events.
    for (int week = 0; week < 104; ++week) {
        TEventItem &event = tank.Eventdata.Add();
        event.Date = start + week * 7;
        event.Time = 0.75;
        event.Name = QStringLiteral("Pflege");
        for (int v = 0; v < 6; ++v)
            event.Values[static_cast<std::size_t>(v)] = 6.8L + v;
        TUsereventItem &change = event.UserEvents.Add();
        change.EventIndex = EventWaterChange;
        change.Caption = QStringLiteral("Wasserwechsel");
        change.Wateramount = 60;
        if (week % 4 == 0) {
            TUsereventItem &filter = event.UserEvents.Add();
            filter.EventIndex = EventFilterCleaning;
            filter.Caption = QStringLiteral("Filter gereinigt");
        }
    }
    // These open-ended items are what the scan must report in lists.others for every file.
    for (int i = 0; i < 3; ++i) {
        TScheduleitem &it = tank.Scheduledata.Add();
        it.Kind = 1;
        it.FCount = 14 + i;
        it.StartDate = start + i;
        it.EndDate = NoEndDate;
        it.Caption = QStringLiteral("Dünger %1").arg(i);
    }
}

// Builds the folder once. The program folder is the temporary directory with a trailing slash, and
// the data folder sits inside it. The counting dialogs are installed before saving, so any message
// raised by a save is counted rather than shown. Each tank's automatic appointments are generated
// here only to learn the count the scan must match.
struct Fixture {
    Fixture() {
        processValues().ProgramFolder = dir.path() + QLatin1Char('/');
        processValues().DataFolder = dir.path() + QStringLiteral("/data/");
        QDir().mkpath(processValues().DataFolder);
        setUserDialogs(&dialogs);
        for (int i = 0; i < FileCount; ++i) {
            TTank tank;
            fillOrdinaryTank(tank, i);
            TSchedule automatic;
            GenerateAutoAppointments(tank, &automatic);
            automaticCount += automatic.Count();
            const QString file =
                dir.filePath(QStringLiteral("becken%1.kvn").arg(i, 3, 10, QLatin1Char('0')));
            // An unsaved file would make every scan miss appointments, so the run stops at once.
            if (tank.SaveToFile(file) != SaveResult::Saved)
                qFatal("an aquarium could not be saved");
            // The summed file size feeds the bytes-processed figure of the scan.
            bytes += QFileInfo(file).size();
        }
        // The backups of the saves are no aquarium files of the folder.
        QDir(processValues().DataFolder).removeRecursively();
        // The single-file benchmarks take the first of these folders as the one holding
        // becken000.kvn.
        folders = ScheduleSearchFolders(processValues().ProgramFolder, {});
    }
    QTemporaryDir dir;
    CountingDialogs dialogs;
    QStringList folders;
    qint64 bytes = 0;
    int automaticCount = 0;
};

// The function-local static builds the files on first use, before any timed loop, and all three
// benchmarks share them.
Fixture &fixture() {
    static Fixture f;
    return f;
}

// What the alert and the planner do on opening without an active aquarium.
void BM_ScanHundredAquariums(benchmark::State &state) {
    Fixture &f = fixture();
    // The application schedule stays empty, so only the folder scan contributes appointments.
    TSchedule appSchedule;
    for (auto _ : state) {
        // Fresh lists each iteration keep the counts from piling up across runs.
        TScheduleLists lists;
        // A null tank and an empty name stand for the case without an active aquarium.
        lists.Fill(appSchedule, nullptr, QString(), f.folders, {});
        benchmark::DoNotOptimize(lists.view.Count());
        if (lists.others.Count() != 3 * FileCount || lists.automatic.Count() != f.automaticCount)
            state.SkipWithError("the scan missed appointments");
    }
    // Every iteration reads all 100 files, so throughput is iterations × total bytes. A nonzero
    // messages counter means some save or load raised a dialog.
    state.SetBytesProcessed(state.iterations() * f.bytes);
    state.counters["files_MB"] = static_cast<double>(f.bytes) / 1e6;
    state.counters["messages"] = f.dialogs.messages;
}

// One aquarium read completely, for comparison.
void BM_FullLoadOfOneAquarium(benchmark::State &state) {
    Fixture &f = fixture();
    const QString file = f.folders.first() + QStringLiteral("/becken000.kvn");
    for (auto _ : state) {
        TTank tank;
        const bool failed = tank.LoadFromFile(file) != LoadResult::Loaded;
        benchmark::DoNotOptimize(failed);
        if (failed)
            state.SkipWithError("load failed");
    }
}

// Only the stored tree of that aquarium, without making records of it.
void BM_TreeOfOneAquarium(benchmark::State &state) {
    Fixture &f = fixture();
    const QString file = f.folders.first() + QStringLiteral("/becken000.kvn");
    for (auto _ : state) {
        TBexBinaryStreamData tree;
        // Loading only the tree isolates the parsing cost from the record building timed by the
        // full load.
        const bool failed = tree.LoadFromFile(file) != TBexLoadResult::Ok;
        benchmark::DoNotOptimize(failed);
        if (failed)
            state.SkipWithError("load failed");
    }
}

// Wall-clock time is used because the work is dominated by file reading. The minimum times are in
// seconds.
BENCHMARK(BM_ScanHundredAquariums)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_FullLoadOfOneAquarium)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);
BENCHMARK(BM_TreeOfOneAquarium)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

} // namespace

int main(int argc, char **argv) {
    // A core application is created before any benchmark runs.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
