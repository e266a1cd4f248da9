// Quick add: parsing 10,000 mixed English and Chinese lines (timed and all-day dates, lunar dates,
// weekdays, amounts ahead, keyword titles and lines that give nothing). Target: under 100 ms for
// all 10,000 lines.
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentShareCodec.h"
#include "QuorlinMacCore/model/QuickAddParser.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

QStringList mixedLines(int count)
{
    const char *const samples[] = {
        "Mom's birthday tomorrow 7pm",
        "明天下午3点半 开会",
        "at 10:30 meeting on Jun 3",
        "农历八月十五 中秋",
        "party Dec 25, 2020",
        "dinner 5/1/25",
        "next friday game",
        "下下周三 婚礼",
        "in 3 weeks vacation",
        "两个月后 搬家",
        "生日 明天 🎂",
        "正月初一 春节",
        "trip 2025-10-01",
        "Feb 29 party",
        "腊月三十 除夕",
        "2025年10月1日 国庆 旅行",
        "review 10 days from now",
        "中午12点 午饭 明天",
        "pay day friday",
        "just some words with no date at all",
        "生日",
        "concert tonight 8:15pm",
        "3月5日 party",
        "Anniversary dinner on June 20th",
    };
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(QString::fromUtf8(samples[i % std::size(samples)])
                     + (i % 7 == 0 ? QStringLiteral(" #%1").arg(i) : QString()));
    return lines;
}

void BM_QuickAddParse10k(benchmark::State &state)
{
    const QStringList lines = mixedLines(10000);
    const CivilCalendar calendar{QTimeZone("Asia/Shanghai")};
    const QDateTime now(QDate(2025, 6, 11), QTime(9, 0), calendar.timeZone());
    QuickAdd::parse(lines.front(), now, calendar); // compile the patterns outside the timing
    qint64 moments = 0;
    for (auto _ : state) {
        for (const QString &line : lines) {
            std::optional<Moment> moment = QuickAdd::parse(line, now, calendar);
            moments += moment.has_value();
            benchmark::DoNotOptimize(moment);
        }
    }
    state.counters["lines"] = 10000;
    state.counters["us_per_line"] =
        benchmark::Counter(double(state.iterations()) * 10000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["moments"] = double(moments) / double(state.iterations());
}
BENCHMARK(BM_QuickAddParse10k)->Unit(benchmark::kMillisecond);

void BM_ShareCodecRoundTrip(benchmark::State &state)
{
    const CivilCalendar calendar{QTimeZone("Asia/Shanghai")};
    const QDateTime now(QDate(2025, 6, 11), QTime(9, 0), calendar.timeZone());
    const Moment moment = *QuickAdd::parse(QStringLiteral("Mom's birthday tomorrow 7pm"), now, calendar);
    for (auto _ : state) {
        const QString token = MomentShareCodec::encode(moment, calendar.timeZone());
        benchmark::DoNotOptimize(MomentShareCodec::decode(token, calendar.timeZone()));
    }
}
BENCHMARK(BM_ShareCodecRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
