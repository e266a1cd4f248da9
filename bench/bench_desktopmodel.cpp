// Start-up of the desktop model with 10,000 stored moments, and one upsert with its snapshot publish.
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentStorage.h"
#include "QuorlinMacState/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

const QDateTime benchNow = QDateTime(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());

QList<Moment> manyMoments(int count)
{
    QList<Moment> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        Moment m;
        m.id = QStringLiteral("moment-%1").arg(i);
        m.title = QStringLiteral("Moment number %1").arg(i);
        m.date = benchNow.addDays((i * 37) % 900 - 300);
        m.type = i % 3 ? EventType::birthday : EventType::travel;
        if (i % 2)
            m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        m.pinned = i % 500 == 0;
        m.notes = QStringLiteral("notes");
        list.append(m);
    }
    return list;
}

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
        defaults.setData(QStringLiteral("mac.moments"), MomentStorage::encodeList(manyMoments(count)));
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
    const QList<Moment> list = manyMoments(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MomentStorage::encodeList(list));
}
BENCHMARK(BM_EncodeList)->Arg(10000)->Unit(benchmark::kMillisecond);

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
