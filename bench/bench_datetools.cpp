// Cost of the date calculators: a day span must cost the same whatever its length (weekends are
// counted from whole weeks), and the holiday sets are walked once.
#include "QuorlinMacCore/datetools/DateTools.h"
#include "QuorlinMacCore/datetools/FamilyTools.h"
#include "QuorlinMacCore/datetools/ToolInputs.h"

#include <benchmark/benchmark.h>

namespace {

const CivilCalendar &calendar()
{
    static const CivilCalendar c(QTimeZone("Europe/Berlin"));
    return c;
}

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(9, 0), QTimeZone("Europe/Berlin")); }

void BM_DaysBetween(benchmark::State &state)
{
    const QDateTime start = day(2025, 3, 3);
    const QDateTime end = DateTools::add(start, state.range(0), DateTools::Unit::days, calendar()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DateTools::daysBetween(start, end, true, DateTools::defaultWeekend(), {}, {}, calendar()));
}
// Up to 2200 the zone table answers; the 10,000-year span pays for QTimeZone lookups past it.
BENCHMARK(BM_DaysBetween)->Arg(1)->Arg(365)->Arg(62'000)->Arg(3'650'000);

void BM_DaysBetweenWithHolidays(benchmark::State &state)
{
    QList<QDateTime> holidays;
    QList<QDateTime> working;
    for (int i = 0; i < state.range(0); ++i) {
        holidays << day(2025, 1, 1).addDays(i * 3);
        working << day(2025, 1, 2).addDays(i * 5);
    }
    const QDateTime start = day(2025, 1, 1);
    const QDateTime end = day(2035, 1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            DateTools::daysBetween(start, end, false, DateTools::defaultWeekend(), holidays, working, calendar()));
}
BENCHMARK(BM_DaysBetweenWithHolidays)->Arg(30)->Arg(1000);

void BM_AddMonths(benchmark::State &state)
{
    const QDateTime start = day(2024, 1, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(DateTools::add(start, 25, DateTools::Unit::months, calendar()));
}
BENCHMARK(BM_AddMonths);

void BM_ExactAge(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DateTools::exactAge(day(2000, 2, 29), day(2025, 3, 3), LeapDayRule::mar1, calendar()));
}
BENCHMARK(BM_ExactAge);

void BM_AnniversaryMilestones(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DateTools::anniversaryMilestones(
            day(2020, 5, 1), day(2025, 3, 3), DateTools::DayCount::after, LeapDayRule::feb28, calendar()));
}
BENCHMARK(BM_AnniversaryMilestones);

void BM_ToolInputsDecode(benchmark::State &state)
{
    ToolInputs in;
    in.betweenStart = day(2025, 3, 3);
    in.zoneFrom = QStringLiteral("Europe/London");
    const QByteArray json = in.toJsonBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(ToolInputs::decode(json));
}
BENCHMARK(BM_ToolInputsDecode);

} // namespace

BENCHMARK_MAIN();
