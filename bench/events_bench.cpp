// Showing the events page of a large aquarium (7,300 events of twenty
// years): the list is filled and the page with the selected event's view is
// rendered. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/events_bench
#include "app/installation.h"
#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "support/countingdialogs.h"
#include "support/twentyyears.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/tankform.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTreeView>
#include <benchmark/benchmark.h>

namespace {

using namespace korvane;
using korvane::bench::CountingDialogs;

void BM_ShowEventsPage(benchmark::State &state) {
    CountingDialogs dialogs;
    setUserDialogs(&dialogs);
    ui::TTankform form;
    form.newDocument(QStringLiteral("Zwanzig Jahre"));
    bench::fillTwentyYears(form.tank());
    form.resize(1000, 700);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.setCurrentPage(ui::TTankform::NotesPage);
        // Switching to the page fills the list; the grab paints the page
        // with the list's first rows and the selected event's view.
        form.setCurrentPage(ui::TTankform::EventsPage);
        const QPixmap shown = form.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    state.counters["events"] = form.eventsPage()->model()->rowCount();
    state.counters["messages"] = dialogs.messages;
    setUserDialogs(nullptr);
}

BENCHMARK(BM_ShowEventsPage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char **argv) {
    qputenv("KORVANE_HOME", KORVANE_BENCH_INSTALLATION);
    QApplication app(argc, argv);
    installation::setupPaths();
    const QString settingsFile = processValues().SettingsFileName;
    if (QFileInfo::exists(settingsFile))
        static_cast<void>(AppSettings().LoadFromFile(settingsFile));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
