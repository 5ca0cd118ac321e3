// Starting the program, as whole processes: the empty start until the
// application window is shown and rendered, the start with the twenty-year
// aquarium on the command line until its tank window's first page is
// rendered, and for comparison in the same run a bare QMainWindow with a
// menu and a status bar. Each start is a child process of this benchmark (the
// same executable, told what to do by KORVANE_BENCH_CHILD); the child renders
// the window, reports its own CPU time and peak memory (getrusage) and ends
// at once. The children run offscreen in a scratch installation copied from
// the built one, with their own home, configuration and runtime folders.
//   build/bench/gui_start_bench
// KORVANE_BENCH_FILE=FILE starts with that aquarium instead of a freshly
// written twenty-year one; KORVANE_BENCH_SHOT=FILE.png keeps the picture
// each start rendered; KORVANE_BENCH_SCRATCH=FOLDER keeps the scratch
// installation, folders and aquarium there, for starting a child by hand:
//   KORVANE_BENCH_CHILD=program QT_QPA_PLATFORM=offscreen KORVANE_HOME=FOLDER/installation
//   HOME=FOLDER/home XDG_CONFIG_HOME=FOLDER/config XDG_RUNTIME_DIR=FOLDER/run
//   build/bench/gui_start_bench FOLDER/zwanzig.kvn
// The summary after the table gives the ratios.
#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "app/ui/programrun.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/countingdialogs.h"
#include "support/twentyyears.h"
#include "tankwindow/ui/tankform.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace korvane;

// ---- the child processes ------------------------------------------------

// The peak resident memory of this process image in KB. (The maximum of
// getrusage would include the memory of the parent at the fork.)
long peakResidentKB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Reports the process's CPU time (user and system, microseconds), its peak
// resident memory (KB), the number of tank windows and the page on show, and
// ends without tearing anything down: what the benchmark measures ends here.
[[noreturn]] void report(QWidget &window, int tankWindows, int page) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                          usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    const long peak = peakResidentKB();
    // KORVANE_BENCH_SHOT=FILE.png keeps a picture for a look (not measured).
    if (const QString shot = qEnvironmentVariable("KORVANE_BENCH_SHOT"); !shot.isEmpty())
        window.grab().save(shot);
    std::printf("%lld %ld %d %d\n", cpu, peak, tankWindows, page);
    std::fflush(stdout);
    installation::releaseInstanceLock();
    std::_Exit(0);
}

// Waits for the first picture: the event loop paints what the window shows
// into its backing store; once `proof()` (or a widget inside it) has been
// painted, the report follows that round of painting.
class FirstPicture : public QObject {
public:
    FirstPicture(std::function<QWidget *()> proof, std::function<void()> done)
        : m_proof(std::move(proof)), m_done(std::move(done)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || m_seen)
            return false;
        QWidget *proof = m_proof();
        auto *painted = static_cast<QWidget *>(watched);
        if (proof && (painted == proof || proof->isAncestorOf(painted))) {
            m_seen = true;
            QTimer::singleShot(0, this, m_done);
        }
        return false;
    }

private:
    std::function<QWidget *()> m_proof;
    std::function<void()> m_done;
    bool m_seen = false;
};

int runBareWindow(int &argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&Datei"));
    file->addAction(QStringLiteral("&Öffnen"));
    file->addAction(QStringLiteral("&Beenden"));
    window.menuBar()->addMenu(QStringLiteral("&Hilfe"))->addAction(QStringLiteral("&Info..."));
    window.statusBar()->showMessage(QStringLiteral("Bereit"));
    window.resize(1024, 720);
    FirstPicture first([&window] { return window.menuBar(); },
                       [&window] { report(window, 0, -1); });
    window.show();
    return app.exec();
}

int runProgramStart(int &argc, char **argv) {
    std::unique_ptr<FirstPicture> first;
    return ui::runProgram(argc, argv, [&first](ui::TMainForm &form) {
        // With an aquarium the proof is the page on show in its window,
        // else the menu bar.
        auto proof = [&form]() -> QWidget * {
            ui::TTankform *tank = form.activeTankWindow();
            if (!tank)
                return form.menuBar();
            auto *pages = tank->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
            return pages ? pages->currentWidget() : nullptr;
        };
        first = std::make_unique<FirstPicture>(proof, [&form] {
            ui::TTankform *tank = form.activeTankWindow();
            report(form, form.tankWindowCount(), tank ? tank->currentPage() : -1);
        });
    });
}

// ---- the measuring process -----------------------------------------------

struct Start {
    double cpuMs = 0;
    double peakMB = 0;
    double wallMs = 0;
    int tankWindows = 0;
    int page = -1;
};

struct Setup {
    QTemporaryDir temporary;
    QDir dir;
    QString installation;
    QString aquarium;
    double aquariumMB = 0;
    bool ready = false;
    QString error;
};

bool copyFolder(const QString &from, const QString &to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (info.isDir()) {
            QDir().mkpath(target);
        } else if (info.fileName() != QLatin1String("korvane4") &&
                   info.fileName() != QLatin1String("korvane4-cli")) {
            if (!QFile::copy(source, target))
                return false;
        }
    }
    return true;
}

Setup &setup() {
    static Setup s;
    static bool done = false;
    if (done)
        return s;
    done = true;
    // Messages would mean a failure here; they are counted, not shown.
    static bench::CountingDialogs dialogs;
    setUserDialogs(&dialogs);
    // KORVANE_BENCH_SCRATCH=FOLDER keeps the scratch folders there (for
    // starting a child by hand, e.g. under a profiler).
    const QString kept = qEnvironmentVariable("KORVANE_BENCH_SCRATCH");
    s.dir = QDir(kept.isEmpty() ? s.temporary.path() : kept);
    s.dir.mkpath(QStringLiteral("."));
    s.installation = s.dir.filePath(QStringLiteral("installation"));
    if (!copyFolder(QStringLiteral(KORVANE_BENCH_INSTALLATION), s.installation)) {
        s.error = QStringLiteral("the installation could not be copied");
        return s;
    }
    for (const char *folder : {"home", "config", "run"})
        QDir(s.dir.path()).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(s.dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The due appointments would be announced in a message box that waits
    // for an answer (the installed settings show them at start).
    qputenv("KORVANE_HOME", s.installation.toLocal8Bit());
    installation::setupPaths();
    resetAppSettings();
    const QString settingsFile = processValues().SettingsFileName;
    bool settingsWritten = AppSettings().LoadFromFile(settingsFile) == LoadResult::Loaded;
    AppSettings().ShowSchedulesOnStartup = false;
    settingsWritten =
        settingsWritten && AppSettings().SaveToFile(settingsFile) == SaveResult::Saved;
    if (!settingsWritten) {
        s.error = QStringLiteral("the settings of the installation could not be changed");
        return s;
    }
    s.aquarium = qEnvironmentVariable("KORVANE_BENCH_FILE");
    if (s.aquarium.isEmpty()) {
        s.aquarium = s.dir.filePath(QStringLiteral("zwanzig.kvn"));
        TTank tank;
        bench::fillTwentyYears(tank);
        if (tank.SaveToFile(s.aquarium) != SaveResult::Saved) {
            s.error = QStringLiteral("the aquarium could not be saved");
            return s;
        }
    }
    s.aquariumMB = static_cast<double>(QFileInfo(s.aquarium).size()) / 1e6;
    s.ready = dialogs.messages == 0;
    if (!s.ready)
        s.error = QStringLiteral("messages came while the benchmark was prepared");
    return s;
}

// One start as a child process; false (with the reason) when it failed.
bool startChild(const char *what, const QStringList &arguments, Start &start, QString &error) {
    Setup &s = setup();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVANE_BENCH_CHILD"), QString::fromLatin1(what));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORVANE_HOME"), s.installation);
    env.insert(QStringLiteral("HOME"), s.dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), s.dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), s.dir.filePath(QStringLiteral("run")));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer wall;
    wall.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A message box would wait for an answer that never comes.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        error = QStringLiteral("the start did not end (a message box, nothing painted?)");
        return false;
    }
    start.wallMs = static_cast<double>(wall.nsecsElapsed()) / 1e6;
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    if (child.exitCode() != 0 || fields.size() != 4) {
        error = QStringLiteral("the start reported nothing");
        return false;
    }
    start.cpuMs = fields[0].toDouble() / 1000.0;
    start.peakMB = fields[1].toDouble() * 1024.0 / 1e6;
    start.tankWindows = fields[2].toInt();
    start.page = fields[3].toInt();
    return true;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Medians of the kinds of start, for the summary.
struct Figures {
    double cpuMs = 0;
    double peakMB = 0;
    double wallMs = 0;
};
std::map<std::string, Figures> &results() {
    static std::map<std::string, Figures> r;
    return r;
}

// The three kinds of start, measured in turns (bare window, empty start,
// start with the aquarium, and again), so that a change of the machine's load
// meets all three alike.
constexpr int Rounds = 25;
enum Kind { Bare, Empty, WithAquarium, KindCount };

struct Measured {
    std::array<std::vector<Start>, KindCount> starts;
    QString error;
};

Measured &measured() {
    static Measured m;
    static bool done = false;
    if (done)
        return m;
    done = true;
    Setup &s = setup();
    if (!s.ready) {
        m.error = s.error;
        return m;
    }
    const auto startOnce = [&s](int kind, Start &start) {
        const QStringList arguments =
            kind == WithAquarium ? QStringList{s.aquarium} : QStringList{};
        if (!startChild(kind == Bare ? "bare" : "program", arguments, start, m.error))
            return false;
        // (A start that paints nothing reports nothing and fails above.)
        if (kind == WithAquarium && start.tankWindows != 1) {
            m.error = QStringLiteral("the aquarium was not opened");
            return false;
        }
        return true;
    };
    // The first start of each kind warms the caches and lets the
    // installation write what a first start writes; it is not counted.
    for (int round = -1; round < Rounds; ++round) {
        for (int kind = 0; kind < KindCount; ++kind) {
            Start start;
            if (!startOnce(kind, start)) {
                for (auto &list : m.starts)
                    list.clear();
                return m;
            }
            if (round >= 0)
                m.starts[std::size_t(kind)].push_back(start);
        }
    }
    return m;
}

void reportStarts(benchmark::State &state, Kind kind, const char *key) {
    const Measured &m = measured();
    const std::vector<Start> &starts = m.starts[std::size_t(kind)];
    if (starts.size() != std::size_t(Rounds)) {
        state.SkipWithError(qPrintable(m.error));
        return;
    }
    std::vector<double> cpu, peak, wall;
    std::size_t i = 0;
    for (auto _ : state) {
        const Start &start = starts[i++ % starts.size()];
        state.SetIterationTime(start.cpuMs / 1000.0);
        cpu.push_back(start.cpuMs);
        peak.push_back(start.peakMB);
        wall.push_back(start.wallMs);
    }
    const Figures f{median(cpu), median(peak), median(wall)};
    results()[key] = f;
    state.counters["cpu_ms"] = f.cpuMs;
    state.counters["peak_MB"] = f.peakMB;
    state.counters["wall_ms"] = f.wallMs;
    if (kind == WithAquarium)
        state.counters["file_MB"] = setup().aquariumMB;
}

// Each iteration is one start measured in the rounds (its time is the
// child's CPU time); the counters are medians over the rounds.
void BM_BareMainWindow(benchmark::State &state) {
    reportStarts(state, Bare, "bare");
}
void BM_EmptyStart(benchmark::State &state) {
    reportStarts(state, Empty, "empty");
}
void BM_StartWithAquarium(benchmark::State &state) {
    reportStarts(state, WithAquarium, "file");
}

BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);
BENCHMARK(BM_EmptyStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);
BENCHMARK(BM_StartWithAquarium)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(Rounds);

void printSummary() {
    auto &r = results();
    if (!r.count("bare") || !r.count("empty") || !r.count("file"))
        return;
    const Figures bare = r["bare"];
    const Figures empty = r["empty"];
    const Figures file = r["file"];
    const double fileMB = setup().aquariumMB;
    std::printf("\nmedians of the starts (CPU ms / peak MB / wall ms):\n");
    std::printf("  bare QMainWindow        %8.1f %8.1f %8.1f\n", bare.cpuMs, bare.peakMB,
                bare.wallMs);
    std::printf("  empty start             %8.1f %8.1f %8.1f\n", empty.cpuMs, empty.peakMB,
                empty.wallMs);
    std::printf("  start with the aquarium %8.1f %8.1f %8.1f   (file %.1f MB)\n", file.cpuMs,
                file.peakMB, file.wallMs, fileMB);
    std::printf("empty start / bare window, CPU:            %.2f\n", empty.cpuMs / bare.cpuMs);
    std::printf("start with the aquarium above empty, CPU:  %.1f ms\n", file.cpuMs - empty.cpuMs);
    std::printf("  peak memory above empty:                 %.1f MB = %.2f x the file\n",
                file.peakMB - empty.peakMB, (file.peakMB - empty.peakMB) / fileMB);
}

} // namespace

int main(int argc, char **argv) {
    const QByteArray child = qgetenv("KORVANE_BENCH_CHILD");
    if (child == "bare")
        return runBareWindow(argc, argv);
    if (child == "program")
        return runProgramStart(argc, argv);

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
