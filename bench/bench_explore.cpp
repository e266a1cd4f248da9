// The Explore search per keystroke over every region (target: under 8 ms), and the page's first
// paint: building the page with its sections and cards and rendering it once.
#include "QuorlinMac/explore/ExploreRules.h"
#include "QuorlinMac/explore/HolidaysView.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/UserDefaults.h"
#include "Shared/render/OffscreenRender.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {
const QDateTime benchNow(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());

const CuratedCatalogBundle &bundle()
{
    static const CuratedCatalogBundle shipped{HolidayCatalog::loadBundled(),
                                              FeaturedCatalog::loadBundled(QTimeZone::utc())};
    return shipped;
}

// Each prefix of a typed query is one keystroke's search.
void BM_SearchPerKeystroke(benchmark::State &state)
{
    const QStringList queries{QStringLiteral("christmas"), QStringLiteral("独立日"), QStringLiteral("day")};
    const QString typed = queries[state.range(0)];
    const QLocale locale(QStringLiteral("en"));
    qsizetype found = 0;
    for (auto _ : state) {
        for (qsizetype length = 1; length <= typed.size(); ++length) {
            const auto results = ExploreRules::search(bundle(), typed.left(length), locale, benchNow, QTimeZone::utc());
            found += results.holidays.size() + results.events.size();
        }
    }
    benchmark::DoNotOptimize(found);
    // Seconds per keystroke, printed with an SI prefix ("6.3m" is 6.3 ms).
    state.counters["per_keystroke"] = benchmark::Counter(
        double(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchPerKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

struct Store {
    QTemporaryDir dir;
    std::unique_ptr<DesktopModel> model;
    Store()
    {
        DesktopModel::Environment env;
        env.now = [] { return benchNow; };
        env.calendar = CivilCalendar(QTimeZone::utc(), QLocale(QStringLiteral("en")));
        env.systemLocale = QLocale(QStringLiteral("en"));
        env.applicationSupport = dir.filePath(QStringLiteral("support"));
        model =
            std::make_unique<DesktopModel>(std::make_unique<UserDefaults>(dir.filePath(QStringLiteral("d.ini"))), env);
        model->setFollowedCountries({QStringLiteral("US"), QStringLiteral("CN")});
    }
};

// From nothing to the first picture of the live page (every section and card built).
void BM_FirstPaint(benchmark::State &state)
{
    Store store;
    for (auto _ : state) {
        HolidaysView page(*store.model);
        page.flush();
        const QImage image = OffscreenRender::render(&page, 1.0, {1200, 900});
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// One keystroke as the page handles it: the search and the result grids built anew.
void BM_KeystrokeRebuild(benchmark::State &state)
{
    Store store;
    HolidaysView page(*store.model);
    page.resize(1200, 900);
    const QStringList queries{QStringLiteral("chri"), QStringLiteral("christ")};
    int i = 0;
    for (auto _ : state) {
        page.setSearch(queries[i++ % 2]);
        page.flush();
    }
}
BENCHMARK(BM_KeystrokeRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
