// Cost of the catalogues as the app meets them: loading the shipped files at start-up, and the
// next 365 days of holidays of one region (the Explore list of a followed country).
#include "QuorlinMacCore/catalogs/CuratedDataSync.h"
#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
const QTimeZone &zone()
{
    static const QTimeZone z("Europe/Berlin");
    return z;
}

const QDateTime &from()
{
    static const QDateTime t(QDate(2026, 3, 1), QTime(9, 0), zone());
    return t;
}

const HolidayCatalog &shipped()
{
    static const HolidayCatalog catalog = HolidayCatalog::loadBundled();
    return catalog;
}

// Target: under 60 ms.
void BM_LoadShippedCatalogues(benchmark::State &state)
{
    for (auto _ : state) {
        HolidayCatalog holidays = HolidayCatalog::loadBundled();
        FeaturedCatalog featured = FeaturedCatalog::loadBundled(zone());
        benchmark::DoNotOptimize(holidays);
        benchmark::DoNotOptimize(featured);
    }
}
BENCHMARK(BM_LoadShippedCatalogues)->Unit(benchmark::kMillisecond);

void BM_LoadHolidaysOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HolidayCatalog::loadBundled());
}
BENCHMARK(BM_LoadHolidaysOnly)->Unit(benchmark::kMillisecond);

void BM_LoadFeaturedOnly(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FeaturedCatalog::loadBundled(zone()));
}
BENCHMARK(BM_LoadFeaturedOnly)->Unit(benchmark::kMillisecond);

// The start-up path with an empty cache folder (every cached copy is looked for and validated).
void BM_LoadCachedOrBundled(benchmark::State &state)
{
    QTemporaryDir cache;
    for (auto _ : state)
        benchmark::DoNotOptimize(CuratedDataSync::loadCachedOrBundled(cache.path(), zone()));
}
BENCHMARK(BM_LoadCachedOrBundled)->Unit(benchmark::kMillisecond);

// Target: under 5 ms per region. One region after another, as the mean over all of them.
void BM_UpcomingPerRegion(benchmark::State &state)
{
    const HolidayCatalog &catalog = shipped();
    const QStringList codes = catalog.countryCodes();
    const QLocale locale(QStringLiteral("en_US"));
    qsizetype occurrences = 0;
    for (auto _ : state) {
        for (const QString &code : codes)
            occurrences += catalog.upcoming(code, from(), locale, zone()).size();
    }
    state.counters["regions"] = double(codes.size());
    // Seconds per region.
    state.counters["perRegion"] = benchmark::Counter(double(codes.size()) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(occurrences);
}
BENCHMARK(BM_UpcomingPerRegion)->Unit(benchmark::kMillisecond);

// Slowest single region.
void BM_UpcomingSlowestRegion(benchmark::State &state)
{
    const HolidayCatalog &catalog = shipped();
    const QLocale locale(QStringLiteral("en_US"));
    QString slowest;
    qint64 worst = -1;
    for (const QString &code : catalog.countryCodes()) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(catalog.upcoming(code, from(), locale, zone()));
        if (timer.nsecsElapsed() > worst) {
            worst = timer.nsecsElapsed();
            slowest = code;
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.upcoming(slowest, from(), locale, zone()));
    state.SetLabel(slowest.toStdString());
}
BENCHMARK(BM_UpcomingSlowestRegion)->Unit(benchmark::kMicrosecond);

// Every region at once, merged (the Explore search over all regions).
void BM_UpcomingEverywhere(benchmark::State &state)
{
    const HolidayCatalog &catalog = shipped();
    const QLocale locale(QStringLiteral("en_US"));
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog.upcomingEverywhere(from(), locale, zone()));
}
BENCHMARK(BM_UpcomingEverywhere)->Unit(benchmark::kMillisecond);
}

namespace {

// The anchor: reading and parsing the same shipped files with QJsonDocument and nothing else.
void rawParseOfTheShippedFiles()
{
    QDirIterator it(QStringLiteral(":/catalogs"), {QStringLiteral("*.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QJsonDocument::fromJson(file.readAll()));
    }
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// CPU time of this thread: both sides are single-threaded, and a busy machine then shifts neither.
template<typename Work> double medianMs(Work work, int runs)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMs();
        work();
        samples.push_back(threadCpuMs() - start);
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Paired in one run, so a slow machine slows both sides: the load and the start-up path against
// the raw parse (targets: at most 1.5x for the load).
void printRatios()
{
    QTemporaryDir cache;
    const int runs = 41;
    double raw = 0, load = 0, startup = 0;
    std::vector<double> loads, startups;
    for (int round = 0; round < 3; ++round) {
        raw = medianMs(rawParseOfTheShippedFiles, runs);
        load = medianMs(
            [] {
                benchmark::DoNotOptimize(HolidayCatalog::loadBundled());
                benchmark::DoNotOptimize(FeaturedCatalog::loadBundled(zone()));
            },
            runs);
        startup = medianMs(
            [&cache] { benchmark::DoNotOptimize(CuratedDataSync::loadCachedOrBundled(cache.path(), zone())); }, runs);
        loads.push_back(load / raw);
        startups.push_back(startup / raw);
    }
    std::sort(loads.begin(), loads.end());
    std::sort(startups.begin(), startups.end());
    std::printf("raw parse %.2f ms; catalogue load %.2f ms = %.2fx raw (min %.2fx, target <= 1.5x); "
                "start-up path %.2f ms = %.2fx raw (min %.2fx)\n",
                raw, load, loads[1], loads[0], startup, startups[1], startups[0]);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios();
    return 0;
}
