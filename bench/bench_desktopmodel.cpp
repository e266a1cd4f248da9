// Start-up of the desktop model with 10,000 stored moments, and one upsert with its snapshot publish.
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"

#include "bench/BenchMoments.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

const QDateTime benchNow = BenchMoments::now;

struct Store {
    QTemporaryDir dir;
    DesktopModel::Environment env;
    Store(int count)
    {
        env.now = [] { return benchNow; };
        env.calendar = CivilCalendar(QTimeZone("Europe/Berlin"));
        env.applicationSupport = dir.path();
        env.widgetStore = AppGroup::layout(dir.filePath("group"), dir.filePath("config"), true);
        UserDefaults defaults(dir.filePath("defaults"));
        defaults.setData(QStringLiteral("mac.moments"), MomentStorage::encodeList(BenchMoments::many(count)));
        defaults.setStringList(QStringLiteral("mac.moments.samples"), {});
    }
    std::unique_ptr<DesktopModel> open()
    {
        return std::make_unique<DesktopModel>(std::make_unique<UserDefaults>(dir.filePath("defaults")), env);
    }
};

void BM_StartUp(benchmark::State &state)
{
    Store store(int(state.range(0)));
    for (auto _ : state) {
        auto model = store.open();
        benchmark::DoNotOptimize(model->moments().size());
    }
}
BENCHMARK(BM_StartUp)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpsertAndPublish(benchmark::State &state)
{
    Store store(int(state.range(0)));
    auto model = store.open();
    Moment edited = model->moments().at(42);
    int n = 0;
    for (auto _ : state) {
        edited.title = QStringLiteral("Edited %1").arg(++n);
        model->upsert(edited);
    }
}
BENCHMARK(BM_UpsertAndPublish)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodeList(benchmark::State &state)
{
    const QList<Moment> list = BenchMoments::many(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MomentStorage::encodeList(list));
}
BENCHMARK(BM_EncodeList)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DecodeList(benchmark::State &state)
{
    const QByteArray json = MomentStorage::encodeList(BenchMoments::many(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(MomentStorage::decodeList(json).moments.size());
}
BENCHMARK(BM_DecodeList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SnapshotOnly(benchmark::State &state)
{
    Store store(int(state.range(0)));
    auto model = store.open();
    for (auto _ : state)
        benchmark::DoNotOptimize(model->snapshot(benchNow));
}
BENCHMARK(BM_SnapshotOnly)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Publish(benchmark::State &state)
{
    Store store(int(state.range(0)));
    auto model = store.open();
    for (auto _ : state)
        model->publishSnapshot();
}
BENCHMARK(BM_Publish)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv); // the model owns a clipboard-aware share path
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
