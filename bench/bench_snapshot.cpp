// Building and storing the widget snapshot for large moment lists.
// Target: build + store under 10 ms for 1,000 moments.

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/snapshot/AppGroup.h"
#include "QuorlinMacCore/snapshot/SnapshotStore.h"
#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {
const QDateTime kNow(QDate(2025, 6, 10), QTime(10, 0), QTimeZone::utc());

// A realistic mix: mostly yearly all-day moments, some lunar, timed ones in other zones,
// monthly, weekly and daily repeats, one-offs and count-ups.
QList<Moment> makeMoments(int count)
{
    static const QStringList zones{"America/New_York", "Europe/Berlin", "Asia/Tokyo", "Australia/Sydney"};
    std::mt19937 random(42);
    QList<Moment> moments;
    moments.reserve(count);
    for (int i = 0; i < count; ++i) {
        Moment m;
        m.id = QStringLiteral("moment-%1").arg(i);
        m.title = QStringLiteral("Moment number %1").arg(i);
        const QDate day = QDate(1990, 1, 1).addDays(random() % 13000);
        m.date = QDateTime(day, QTime(0, 0), QTimeZone::utc());
        m.civilDate = day.toString(Qt::ISODate);
        m.type = EventType(random() % 23);
        m.pinned = random() % 50 == 0;
        const int kind = i % 20;
        if (kind < 12) {
            m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        } else if (kind < 14) {
            m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
            m.calendarSystem = CalendarSystem::lunar;
        } else if (kind < 17) {
            m.allDay = false;
            m.civilDate.reset();
            m.date = QDateTime(day, QTime(9, 30), QTimeZone(zones.at(i % zones.size()).toUtf8()));
            m.timeZone = zones.at(i % zones.size());
            m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        } else if (kind == 17) {
            m.recurrence = Recurrence{i % 3 == 0 ? RecurrenceFrequency::daily : RecurrenceFrequency::monthly, 1};
        } else if (kind == 18) {
            m.recurrence = Recurrence{RecurrenceFrequency::weekly, 2};
        } else {
            m.direction = Direction::countup;
        }
        moments.append(m);
    }
    return moments;
}

void buildOnly(benchmark::State &state)
{
    const QList<Moment> moments = makeMoments(int(state.range(0)));
    const CivilCalendar calendar(QTimeZone("Europe/Berlin"));
    const QLocale locale(QStringLiteral("en"));
    for (auto _ : state) {
        WidgetSnapshot s = WidgetSnapshot::build(moments, QStringLiteral("clay"), locale, kNow, calendar, {});
        benchmark::DoNotOptimize(s);
    }
    state.counters["per moment"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

void buildAndStore(benchmark::State &state)
{
    QTemporaryDir root;
    const AppGroup::Paths paths =
        AppGroup::layout(root.filePath(QStringLiteral("group")), root.filePath(QStringLiteral("config")), true);
    AppGroup::ensurePrivateFolder(paths.reloadFolder);
    const QList<Moment> moments = makeMoments(int(state.range(0)));
    const CivilCalendar calendar(QTimeZone("Europe/Berlin"));
    const QLocale locale(QStringLiteral("zh-Hans"));
    for (auto _ : state) {
        const WidgetSnapshot s = WidgetSnapshot::build(moments, QStringLiteral("clay"), locale, kNow, calendar, {});
        SnapshotStore::save(s, paths);
    }
    state.counters["snapshot bytes"] =
        double(WidgetSnapshot::build(moments, QStringLiteral("clay"), locale, kNow, calendar, {}).toJson().size());
}

// Every moment kept (all of them named in the include list): the worst case for the writer and
// the store, far beyond what the widget ever receives.
void buildAndStoreAllIncluded(benchmark::State &state)
{
    QTemporaryDir root;
    const AppGroup::Paths paths =
        AppGroup::layout(root.filePath(QStringLiteral("group")), root.filePath(QStringLiteral("config")), true);
    AppGroup::ensurePrivateFolder(paths.reloadFolder);
    const QList<Moment> moments = makeMoments(int(state.range(0)));
    QStringList include;
    for (const Moment &m : moments)
        include.append(m.id);
    const CivilCalendar calendar(QTimeZone("Europe/Berlin"));
    const QLocale locale(QStringLiteral("en"));
    for (auto _ : state) {
        const WidgetSnapshot s =
            WidgetSnapshot::build(moments, QStringLiteral("clay"), locale, kNow, calendar, include);
        SnapshotStore::save(s, paths);
    }
    state.counters["snapshot bytes"] =
        double(WidgetSnapshot::build(moments, QStringLiteral("clay"), locale, kNow, calendar, include).toJson().size());
}

void loadAllIncluded(benchmark::State &state)
{
    QTemporaryDir root;
    const AppGroup::Paths paths =
        AppGroup::layout(root.filePath(QStringLiteral("group")), root.filePath(QStringLiteral("config")), true);
    AppGroup::ensurePrivateFolder(paths.reloadFolder);
    const QList<Moment> moments = makeMoments(int(state.range(0)));
    QStringList include;
    for (const Moment &m : moments)
        include.append(m.id);
    SnapshotStore::save(WidgetSnapshot::build(moments, QStringLiteral("clay"), QLocale(QStringLiteral("en")), kNow,
                                              CivilCalendar(QTimeZone::utc()), include),
                        paths);
    for (auto _ : state) {
        auto loaded = SnapshotStore::load(paths);
        benchmark::DoNotOptimize(loaded);
    }
}
}

BENCHMARK(buildOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndStore)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndStoreAllIncluded)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(loadAllIncluded)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
