// Writing and reading a tagged file shaped like a large aquarium: 7,300
// events with 101 measurement items each, 300 species with 3 stock entries
// each and 50 pictures of about 200 KB.
//
// Figures:
//   BM_PlainRead   reading the same file into memory with QFile::readAll
//   BM_Load        LoadFromFile (freeing the tree is not timed);
//                  "x_plain" = load time / plain read time (same run, same file);
//                  "faults" = page faults per load for memory the process
//                  had not touched before (or had given back)
//   BM_Save        SaveToFile (temporary file, then rename over the target)
//   BM_LoadMemory  peak heap in use during LoadFromFile, relative to the
//                  file size ("peak_x_file"). The heap is measured by this
//                  executable's own malloc/free/realloc wrappers, which add up
//                  malloc_usable_size of every live block (so allocator
//                  rounding counts, its per-block header does not). Counting
//                  runs only during that load: the figure is the peak of bytes
//                  allocated and not yet freed while LoadFromFile runs
//                  ("kept_x_file": still held by the tree when it returns).
#include "storage/bexbinarystreamdata.h"
#include "storage/bexpicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <sys/resource.h>

// ---------------------------------------------------------------------------
// Heap accounting

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
void *__libc_memalign(size_t, size_t);
}

namespace {
// Counting is switched on only while the memory figure is taken, so that it
// does not slow down the timed loads and saves.
std::atomic<bool> counting{false};
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void noteAllocated(void *block) {
    if (!block || !counting.load(std::memory_order_relaxed))
        return;
    const long long now = liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(block))) +
                          static_cast<long long>(malloc_usable_size(block));
    long long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}
void noteFreed(void *block) {
    if (block && counting.load(std::memory_order_relaxed))
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
}
} // namespace

extern "C" {
void *malloc(size_t size) {
    void *block = __libc_malloc(size);
    noteAllocated(block);
    return block;
}
void *calloc(size_t count, size_t size) {
    void *block = __libc_calloc(count, size);
    noteAllocated(block);
    return block;
}
void *realloc(void *old, size_t size) {
    noteFreed(old);
    void *block = __libc_realloc(old, size);
    if (block)
        noteAllocated(block);
    else if (old && size)
        noteAllocated(old); // failed: the old block stays
    return block;
}
void free(void *block) {
    noteFreed(block);
    __libc_free(block);
}
void *memalign(size_t alignment, size_t size) {
    void *block = __libc_memalign(alignment, size);
    noteAllocated(block);
    return block;
}
void *aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}
int posix_memalign(void **result, size_t alignment, size_t size) {
    *result = memalign(alignment, size);
    return *result ? 0 : 12;
}
}

// ---------------------------------------------------------------------------
// The aquarium-shaped tree

namespace {

using namespace korvane;

QByteArray pictureBytes() {
    // Noise compresses badly, so a JPEG of about 200 KB needs a modest size.
    QImage image(460, 345, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(70);
    writer.write(image);
    return bytes;
}

void buildAquarium(TBexBinaryStreamData &tree) {
    tree.SetApplicationName(QStringLiteral("KORVANE4"));
    tree.SetApplicationVersion(QStringLiteral("4.0.0"));
    TBexBinaryAnsiString::AddValue(tree, "Name", QStringLiteral("Großes Becken"));
    TBexBinaryDouble::AddValue(tree, "Length", 240.0);
    TBexBinaryDouble::AddValue(tree, "Volume", 1500.0);
    TBexBinaryBoolean::AddValue(tree, "Useappsettings", true);

    TBexBinaryTag *species = tree.AddTag("FPIData");
    for (int s = 0; s < 300; ++s) {
        TBexBinaryTag *item = species->AddTag("FPIItem");
        TBexBinaryLongint::AddValue(item, "Kind", s % 3);
        TBexBinaryAnsiString::AddValue(item, "Latname",
                                       QStringLiteral("Paracheirodon innesi %1").arg(s));
        TBexBinaryAnsiString::AddValue(item, "Germanname", QStringLiteral("Neonsalmler"));
        TBexBinaryAnsiString::AddValue(item, "Remark",
                                       QStringLiteral("Schwarmfisch, mindestens 10 Tiere"));
        for (const char *name : {"PHMin", "PHMax", "GHMin", "GHMax", "KHMin", "KHMax", "TempMin",
                                 "TempMax", "Length", "Volume"})
            TBexBinaryExtended::AddValue(item, name, 6.5L + s * 0.01L);
        TBexBinaryTag *stock = item->AddTag("StockList");
        for (int k = 0; k < 3; ++k) {
            TBexBinaryTag *entry = stock->AddTag("StockListItem");
            TBexBinaryDateTime::AddValue(entry, "Date", 44000.0 + s + k);
            for (const char *name : {"Males", "Females", "Young", "Unknown"})
                TBexBinaryLongint::AddValue(entry, name, k + 1);
            TBexBinaryDouble::AddValue(entry, "Price", 2.49);
            TBexBinaryAnsiString::AddValue(entry, "Dealer", QStringLiteral("Zoohandlung"));
        }
    }

    TBexBinaryTag *events = tree.AddTag("Eventdata");
    for (int e = 0; e < 7300; ++e) {
        TBexBinaryTag *event = events->AddTag("EventItem");
        TBexBinaryLongint::AddValue(event, "Kind", 0);
        TBexBinaryDateTime::AddValue(event, "Date", 40000.0 + e / 2);
        TBexBinaryDateTime::AddValue(event, "Time", 0.75);
        TBexBinaryAnsiString::AddValue(event, "Name", QStringLiteral("Messung"));
        TBexBinaryAnsiString::AddValue(event, "Remark", QString());
        event->AddTag("UserEvents");
        event->AddTag("Imagelist");
        TBexBinaryTag *values = event->AddTag("Measurementdata");
        for (int i = 0; i < 101; ++i)
            TBexBinaryExtended::AddValue(values->AddTag("Item"), "Value",
                                         i % 7 == 0 ? 7.0L + e * 0.001L : -9999.0L);
    }

    TBexBinaryTag *images = tree.AddTag("Imagelist");
    const QByteArray jpegBytes = pictureBytes();
    for (int p = 0; p < 50; ++p) {
        TBexBinaryTag *image = images->AddTag("ImageItem");
        TBexBinaryAnsiString::AddValue(image, "FileName", QStringLiteral("bild%1.jpg").arg(p));
        TJPEGImage jpeg;
        jpeg.LoadFromBytes(jpegBytes);
        TBexBinaryPicture::AddValue(image, "Image", &jpeg);
    }
}

struct Fixture {
    QTemporaryDir dir;
    QString fileName;
    qint64 fileSize = 0;
    double plainSecondsPerRead = 0;

    Fixture() {
        fileName = dir.filePath(QStringLiteral("aquarium.kvn"));
        TBexBinaryStreamData tree;
        buildAquarium(tree);
        tree.SaveToFile(fileName);
        fileSize = QFileInfo(fileName).size();
        if (qEnvironmentVariableIsSet("KORVANE_BENCH_KEEP"))
            QFile::copy(fileName, qEnvironmentVariable("KORVANE_BENCH_KEEP"));
    }
};

Fixture &fixture() {
    static Fixture instance;
    return instance;
}

// Page faults of this process so far that needed no disk (fresh memory).
long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BM_PlainRead(benchmark::State &state) {
    Fixture &f = fixture();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QFile file(f.fileName);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    f.plainSecondsPerRead = spent.count() / static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * f.fileSize);
    state.counters["file_MB"] = static_cast<double>(f.fileSize) / 1e6;
}

void BM_Load(benchmark::State &state) {
    // Only the load is timed; freeing the tree afterwards is not.
    Fixture &f = fixture();
    double loadSeconds = 0;
    long pageFaults = 0;
    for (auto _ : state) {
        auto tree = std::make_unique<TBexBinaryStreamData>();
        const long faultsBefore = minorPageFaults();
        const auto start = std::chrono::steady_clock::now();
        const auto result = tree->LoadFromFile(f.fileName);
        loadSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pageFaults += minorPageFaults() - faultsBefore;
        if (result != TBexLoadResult::Ok) {
            state.SkipWithError(
                qPrintable(QStringLiteral("load result %1").arg(static_cast<int>(result))));
            break;
        }
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * f.fileSize);
    state.counters["faults"] =
        static_cast<double>(pageFaults) / static_cast<double>(state.iterations());
    if (f.plainSecondsPerRead > 0)
        state.counters["x_plain"] =
            loadSeconds / static_cast<double>(state.iterations()) / f.plainSecondsPerRead;
}

void BM_Save(benchmark::State &state) {
    Fixture &f = fixture();
    TBexBinaryStreamData tree;
    if (tree.LoadFromFile(f.fileName) != TBexLoadResult::Ok)
        state.SkipWithError("load failed");
    const QString target = f.dir.filePath(QStringLiteral("written.kvn"));
    for (auto _ : state)
        tree.SaveToFile(target);
    state.SetBytesProcessed(state.iterations() * f.fileSize);
}

void BM_SaveToMemory(benchmark::State &state) {
    Fixture &f = fixture();
    TBexBinaryStreamData tree;
    if (tree.LoadFromFile(f.fileName) != TBexLoadResult::Ok)
        state.SkipWithError("load failed");
    for (auto _ : state) {
        QByteArray bytes = tree.SaveToBytes();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * f.fileSize);
}

void BM_LoadMemory(benchmark::State &state) {
    Fixture &f = fixture();
    double peakRatio = 0;
    double keptRatio = 0;
    for (auto _ : state) {
        auto tree = std::make_unique<TBexBinaryStreamData>();
        liveBytes.store(0);
        peakBytes.store(0);
        const long long before = 0;
        counting.store(true);
        const TBexLoadResult result = tree->LoadFromFile(f.fileName);
        counting.store(false);
        benchmark::DoNotOptimize(result);
        const long long after = liveBytes.load();
        peakRatio =
            static_cast<double>(peakBytes.load() - before) / static_cast<double>(f.fileSize);
        keptRatio = static_cast<double>(after - before) / static_cast<double>(f.fileSize);
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.counters["peak_x_file"] = peakRatio;
    state.counters["kept_x_file"] = keptRatio;
}

} // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // image plugins for the JPEG pictures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
