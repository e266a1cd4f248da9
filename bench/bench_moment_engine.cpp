// Next occurrence, day count and ordering of a large moment list, as every redraw of the lists,
// the menu bar and the widget snapshot does it. Target: 10,000 moments in under 30 ms, lunar
// moments within 5x of Gregorian ones.
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentOrdering.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QUuid>

#include <random>

namespace {
enum class Kind { gregorianYearly, lunar, timedOtherZone, monthlyOrWeekly };

const CivilCalendar &viewer()
{
    static const CivilCalendar calendar{QTimeZone("Europe/Berlin")};
    return calendar;
}

const QDateTime &now()
{
    static const QDateTime t = QDateTime(QDate(2026, 12, 31), QTime(9, 30), Qt::UTC);
    return t;
}

Moment makeMoment(Kind kind, std::mt19937 &rng, int index)
{
    static const char *zones[] = {"America/New_York", "Asia/Tokyo",   "Australia/Sydney",    "America/Sao_Paulo",
                                  "Europe/London",    "Asia/Kolkata", "America/Los_Angeles", "Pacific/Auckland",
                                  "Africa/Cairo",     "Asia/Shanghai"};
    std::uniform_int_distribution<int> year(1940, 2030), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    Moment m;
    m.id = QUuid(uint(index), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0).toString(QUuid::WithoutBraces).toUpper();
    m.title = QStringLiteral("Moment %1").arg(index);
    m.type = EventType::birthday;
    m.pinned = index % 17 == 0;
    const QDate civil(year(rng), month(rng), day(rng));
    switch (kind) {
    case Kind::gregorianYearly:
    case Kind::lunar:
        m.allDay = true;
        m.date = viewer().startOfDay(civil);
        m.captureCivilDate(viewer());
        m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        if (kind == Kind::lunar) {
            m.calendarSystem = CalendarSystem::lunar;
            if (index % 3 == 0)
                m.recurrence = Recurrence{RecurrenceFrequency::monthly, 1};
        }
        break;
    case Kind::timedOtherZone: {
        const char *zone = zones[index % 10];
        m.allDay = false;
        m.timeZone = QString::fromLatin1(zone);
        m.date = QDateTime(civil, QTime(hour(rng), minute(rng)), QTimeZone(zone)).toUTC();
        // Half repeat yearly, a quarter weekly, a quarter are one-offs ahead or behind.
        if (index % 4 < 2)
            m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        else if (index % 4 == 2)
            m.recurrence = Recurrence{RecurrenceFrequency::weekly, 1};
        break;
    }
    case Kind::monthlyOrWeekly:
        m.allDay = true;
        m.date = viewer().startOfDay(civil);
        m.captureCivilDate(viewer());
        m.recurrence =
            index % 2 ? Recurrence{RecurrenceFrequency::monthly, 1} : Recurrence{RecurrenceFrequency::weekly, 2};
        break;
    }
    return m;
}

QList<Moment> makeList(int count, std::optional<Kind> only)
{
    std::mt19937 rng(20261231);
    QList<Moment> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        Kind kind = Kind::gregorianYearly;
        if (only) {
            kind = *only;
        } else {
            const int slot = i % 10; // 60% yearly, 10% lunar, 20% timed elsewhere, 10% monthly/weekly
            kind = slot < 6 ? Kind::gregorianYearly
                : slot == 6 ? Kind::lunar
                : slot < 9  ? Kind::timedOtherZone
                            : Kind::monthlyOrWeekly;
        }
        list.append(makeMoment(kind, rng, i));
    }
    return list;
}

void run(benchmark::State &state, std::optional<Kind> only)
{
    const int count = int(state.range(0));
    const QList<Moment> list = makeList(count, only);
    const CivilCalendar &calendar = viewer();
    // Zone tables are built once per process; keep that out of the figures.
    MomentOrdering::sort(list, now(), calendar);
    for (auto _ : state) {
        qint64 total = 0;
        for (const Moment &m : list) {
            benchmark::DoNotOptimize(MomentEngine::nextOccurrence(m, now(), calendar));
            total += MomentEngine::days(m, now(), calendar);
        }
        QList<Moment> sorted = MomentOrdering::sort(list, now(), calendar);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["per_moment"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Engine only (next occurrence + days), per kind, to compare lunar with Gregorian.
void engineOnly(benchmark::State &state, Kind kind)
{
    const QList<Moment> list = makeList(int(state.range(0)), kind);
    const CivilCalendar &calendar = viewer();
    for (const Moment &m : list)
        MomentEngine::days(m, now(), calendar);
    for (auto _ : state) {
        qint64 total = 0;
        for (const Moment &m : list) {
            benchmark::DoNotOptimize(MomentEngine::nextOccurrence(m, now(), calendar));
            total += MomentEngine::days(m, now(), calendar);
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["per_moment"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
}

static void BM_MixedList(benchmark::State &state) { run(state, std::nullopt); }
BENCHMARK(BM_MixedList)->Arg(10000)->Unit(benchmark::kMillisecond);

static void BM_EngineGregorianYearly(benchmark::State &state) { engineOnly(state, Kind::gregorianYearly); }
static void BM_EngineLunar(benchmark::State &state) { engineOnly(state, Kind::lunar); }
static void BM_EngineTimedOtherZone(benchmark::State &state) { engineOnly(state, Kind::timedOtherZone); }
static void BM_EngineMonthlyWeekly(benchmark::State &state) { engineOnly(state, Kind::monthlyOrWeekly); }
BENCHMARK(BM_EngineGregorianYearly)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLunar)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineTimedOtherZone)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineMonthlyWeekly)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
