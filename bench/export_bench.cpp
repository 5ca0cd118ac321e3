// Exporting every table of a large aquarium to XLSX: twenty years of daily
// events (7,300) with twelve measured values, 300 species with stock and 200
// expenses. One iteration builds the sheet from the document and writes the
// file (through the careful save) into a temporary folder.
// BM_BuildTables builds the five tables as the table page does when shown.
// Counters: the aquarium file's size, the sheet's rows, the XLSX file's size
// and the peak memory of one export above the memory in use before it
// (peak resident set, reset before the export; Linux).
#include "app/processvalues.h"
#include "document/tank.h"
#include "reports/export/sheetexport.h"
#include "settings/settings.h"
#include "support/twentyyears.h"
#include "tankwindow/tables.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace korvane;

// A value of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 elsewhere.
double statusBytes(const char *key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key)) + 1).trimmed().split(' ').first().toDouble() *
                   1024;
    return 0;
}

// Makes VmHWM start again from the current resident set.
void resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

struct Fixture {
    Fixture() {
        bench::fillTwentyYears(tank);
        tank.Name = QStringLiteral("Zwanzig Jahre");
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        const char *captions[] = {"pH",       "Temperatur", "Karbonathärte", "Gesamthärte",
                                  "Leitwert", "Dichte",     "Sauerstoff",    "Eisen",
                                  "Nitrit",   "Nitrat",     "Ammonium",      "Phosphat"};
        for (int slot = 0; slot < 12; ++slot) {
            MeasurementDefinition &d = s.MSettings[static_cast<std::size_t>(slot)];
            d.kind = slot;
            d.Caption = QString::fromUtf8(captions[slot]);
            d.UnitCaption = QStringLiteral("mg/l");
        }
        s.UpdateUnitTexts();
        // The save keeps its backup copy in the data folder.
        processValues().ProgramFolder = folder.path() + QLatin1Char('/');
        processValues().DataFolder = folder.path() + QLatin1Char('/');
        const QString file = folder.filePath(QStringLiteral("twenty.kvn"));
        if (tank.SaveToFile(file) == SaveResult::Saved)
            fileSize = double(QFileInfo(file).size());
    }

    QTemporaryDir folder;
    TTank tank;
    double fileSize = 0;
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

std::vector<TankTable> allTables() {
    std::vector<TankTable> tables;
    for (int t = 0; t < TankTableCount; ++t)
        tables.push_back(static_cast<TankTable>(t));
    return tables;
}

void BM_ExportAllTablesXlsx(benchmark::State &state) {
    Fixture &f = fixture();
    const QString out = f.folder.filePath(QStringLiteral("export.xlsx"));
    double peak = 0;
    int rows = 0;
    for (auto _ : state) {
        // Freed memory goes back to the system first, so that what the
        // export takes shows in the resident set.
        malloc_trim(0);
        const double before = statusBytes("VmRSS:");
        resetPeakMemory();
        const TextTable sheet = BuildExportSheet(f.tank, allTables(), 46371);
        const WriteOutcome outcome = WriteSheet(sheet, ExportFormat::Xlsx, out, ExportOptions());
        peak = std::max(peak, statusBytes("VmHWM:") - before);
        rows = sheet.rowCount();
        if (!outcome.written() || rows < 7300)
            state.SkipWithError("export failed");
    }
    state.counters["events"] = f.tank.Eventdata.Count();
    state.counters["rows"] = rows;
    state.counters["kvn_MB"] = f.fileSize / 1e6;
    state.counters["xlsx_MB"] = double(QFileInfo(out).size()) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_per_kvn"] = f.fileSize > 0 ? peak / f.fileSize : 0;
}

BENCHMARK(BM_ExportAllTablesXlsx)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// What the table page does each time it is shown: the five tables.
void BM_BuildTables(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state) {
        int rows = 0;
        for (const TankTable table : allTables())
            rows += BuildTankTable(f.tank, table).rowCount();
        benchmark::DoNotOptimize(rows);
        state.counters["rows"] = rows;
    }
}

BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

} // namespace

int main(int argc, char **argv) {
    // The PDF writer of the same module needs fonts; XLSX does not, but the
    // exporter runs in the program's GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
