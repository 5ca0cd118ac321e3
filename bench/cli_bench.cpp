// Whole processes of korvane4-cli on the twenty-year aquarium: the due
// appointments of today (`due --days 0 FILE`) and the XML export
// (`export-xml FILE OUT.xml`), each as its own process as a keeper starts
// it, with wall time, CPU time and the peak resident memory the kernel
// reports for the child. Reference of the same run: `cat FILE` into
// /dev/null, a plain read of the same bytes, and a synced copy of the XML
// output with dd.
//
// The aquarium is built and saved once per run; KORVANE_BENCH_FILE=FILE
// measures an existing file instead.
#include "app/processvalues.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "support/countingdialogs.h"
#include "support/twentyyears.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace korvane;

struct Fixture {
    Fixture() {
        processValues().ProgramFolder = dir.path() + QLatin1Char('/');
        processValues().DataFolder = dir.path() + QLatin1Char('/');
        setUserDialogs(&dialogs);
        // A bare installation of its own for the commands.
        home = dir.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/korvane"));
        QDir().mkpath(home + QStringLiteral("/.config"));
        file = qEnvironmentVariable("KORVANE_BENCH_FILE");
        if (file.isEmpty()) {
            TTank tank;
            bench::fillTwentyYears(tank);
            file = dir.filePath(QStringLiteral("zwanzig.kvn"));
            if (tank.SaveToFile(file) != SaveResult::Saved)
                qFatal("the aquarium could not be saved");
        }
        xml = dir.filePath(QStringLiteral("zwanzig.xml"));
    }
    QTemporaryDir dir;
    bench::CountingDialogs dialogs;
    QString home;
    QString file;
    QString xml;
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

struct Figures {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMB = 0; // maximum resident set of the command
    int status = -1;
};

// The bench process is large (it holds the aquarium it built), and a forked
// child starts out with the resident memory of its parent. So every command
// is started by a fresh, small copy of this program ("--launch COMMAND
// ARGS…"), which forks it, waits for it and prints its figures.
int launch(char **command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execv(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 1;
    const auto end = std::chrono::steady_clock::now();
    auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    std::printf("%f %f %ld %d\n", std::chrono::duration<double, std::milli>(end - start).count(),
                ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}

// Runs a command through the launcher in the bench's own installation.
Figures runProcess(const std::vector<std::string> &command) {
    const Fixture &f = fixture();
    const std::vector<std::string> environment = {
        "HOME=" + f.home.toStdString(),
        "XDG_CONFIG_HOME=" + f.home.toStdString() + "/.config",
        "XDG_RUNTIME_DIR=" + f.home.toStdString(),
        "KORVANE_HOME=" + f.home.toStdString() + "/korvane",
        "PATH=/usr/bin:/bin",
    };
    std::vector<std::string> arguments = {"/proc/self/exe", "--launch"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : environment)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    Figures figures;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return figures;
    const pid_t launcher = fork();
    if (launcher == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execve("/proc/self/exe", argv.data(), envp.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char chunk[256];
    ssize_t n;
    while ((n = read(pipeEnds[0], chunk, sizeof chunk)) > 0)
        output.append(chunk, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(launcher, &status, 0);
    long maxKb = 0;
    if (std::sscanf(output.c_str(), "%lf %lf %ld %d", &figures.wallMs, &figures.cpuMs, &maxKb,
                    &figures.status) != 4)
        figures.status = -1;
    figures.peakMB = static_cast<double>(maxKb) * 1024 / 1e6;
    return figures;
}

void measure(benchmark::State &state, const std::vector<std::string> &arguments,
             const QString &removeFirst = {}) {
    const Fixture &f = fixture();
    const double fileMB = static_cast<double>(QFileInfo(f.file).size()) / 1e6;
    Figures last;
    for (auto _ : state) {
        if (!removeFirst.isEmpty())
            QFile::remove(removeFirst);
        last = runProcess(arguments);
        if (last.status != 0) {
            state.SkipWithError("the command failed");
            break;
        }
        state.SetIterationTime(last.wallMs / 1e3);
    }
    state.counters["cpu_ms"] = last.cpuMs;
    state.counters["peak_MB"] = last.peakMB;
    state.counters["file_MB"] = fileMB;
    state.counters["peak_per_file"] = last.peakMB / fileMB;
}

std::string cli() {
    return KORVANE_CLI_PATH;
}

void BM_CatFile(benchmark::State &state) {
    measure(state, {"/bin/cat", fixture().file.toStdString()});
}

void BM_DueToday(benchmark::State &state) {
    measure(state, {cli(), "due", "--days", "0", fixture().file.toStdString()});
}

void BM_ExportXml(benchmark::State &state) {
    const Fixture &f = fixture();
    measure(state, {cli(), "export-xml", f.file.toStdString(), f.xml.toStdString()}, f.xml);
    state.counters["xml_MB"] = static_cast<double>(QFileInfo(f.xml).size()) / 1e6;
}

// Reference for the export: copying its output with dd, synced to disk as
// the careful save does (the export's wall time cannot go below this).
void BM_CopyXmlSynced(benchmark::State &state) {
    const Fixture &f = fixture();
    const std::string copy = f.dir.filePath(QStringLiteral("kopie.xml")).toStdString();
    measure(state, {"/bin/dd", "if=" + f.xml.toStdString(), "of=" + copy, "bs=1M", "conv=fsync"});
    state.counters["xml_MB"] = static_cast<double>(QFileInfo(f.xml).size()) / 1e6;
    QFile::remove(QString::fromStdString(copy));
}

BENCHMARK(BM_CatFile)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_DueToday)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_ExportXml)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_CopyXmlSynced)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3);

} // namespace

int main(int argc, char **argv) {
    if (argc > 2 && std::strcmp(argv[1], "--launch") == 0)
        return launch(argv + 2);
    QCoreApplication app(argc, argv);
    fixture();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
