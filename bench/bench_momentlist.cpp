// One edit among 10,000 moments, as the moments page sees it through the row models: the list
// model tells the changed row, the destination views (all, countdowns) place it, and the one card
// of that row is drawn again. Target: under 16 ms per edit (one frame), for an edit that keeps
// the moment's place and for one that moves it. Also the rows and the sorted view a start builds.
#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacState/MomentFilterModel.h"
#include "QuorlinMacState/MomentListModel.h"
#include "Shared/render/OffscreenRender.h"

#include "bench/BenchMoments.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

const QDateTime benchNow = BenchMoments::now;

const CivilCalendar &viewer()
{
    static const CivilCalendar calendar{QTimeZone("Europe/Berlin")};
    return calendar;
}

// Draws the card of every row a view reports as new or changed, the way a page that keeps its
// cards redraws only those.
class CardRedraw : public QObject
{
public:
    explicit CardRedraw(MomentFilterModel &view) : m_view(view)
    {
        connect(&view, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &top, const QModelIndex &bottom) { redraw(top.row(), bottom.row()); });
        connect(&view, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { redraw(first, last); });
    }
    int drawn = 0;

private:
    void redraw(int first, int last)
    {
        for (int row = first; row <= last; ++row) {
            const int source = m_view.sourceRow(row);
            const Moment &moment = m_view.moments().moment(source);
            MomentCard card(moment, m_view.moments().title(source), QStringLiteral("clay"), benchNow, false,
                            SurfacePalette{ColorScheme::light}, {});
            card.setCalendar(viewer());
            card.resize(300, card.sizeHint().height());
            benchmark::DoNotOptimize(OffscreenRender::render(&card, 2.0));
            ++drawn;
        }
    }
    MomentFilterModel &m_view;
};

struct Page {
    QList<Moment> list = BenchMoments::many(10000);
    MomentListModel rows{viewer(), benchNow};
    std::unique_ptr<MomentFilterModel> all, countdowns;
    std::unique_ptr<CardRedraw> allCards, countdownCards;
    Page()
    {
        rows.setMoments(list);
        all = std::make_unique<MomentFilterModel>(&rows);
        countdowns = std::make_unique<MomentFilterModel>(&rows);
        countdowns->setDestination(Destination::countdowns);
        allCards = std::make_unique<CardRedraw>(*all);
        countdownCards = std::make_unique<CardRedraw>(*countdowns);
    }
};

void BM_EditKeepsItsPlace(benchmark::State &state)
{
    Page page;
    int n = 0;
    for (auto _ : state) {
        page.list[4242].title = QStringLiteral("Edited %1").arg(++n);
        page.rows.setMoments(page.list);
    }
    state.counters["cards"] =
        benchmark::Counter(page.allCards->drawn + page.countdownCards->drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditKeepsItsPlace)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditMovesIt(benchmark::State &state)
{
    Page page;
    int n = 0;
    for (auto _ : state) {
        page.list[4242].date = benchNow.addDays(1 + (++n % 600));
        page.rows.setMoments(page.list);
    }
    state.counters["cards"] =
        benchmark::Counter(page.allCards->drawn + page.countdownCards->drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditMovesIt)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a start over a long list costs: the rows, then the sorted view of them the page reads.
void BM_StartRows(benchmark::State &state)
{
    const QList<Moment> list = BenchMoments::many(int(state.range(0)));
    for (auto _ : state) {
        MomentListModel rows{viewer(), benchNow};
        rows.setMoments(list);
        benchmark::DoNotOptimize(rows.rowCount());
    }
}
BENCHMARK(BM_StartRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartView(benchmark::State &state)
{
    const QList<Moment> list = BenchMoments::many(int(state.range(0)));
    MomentListModel rows{viewer(), benchNow};
    rows.setMoments(list);
    for (auto _ : state) {
        MomentFilterModel view(&rows);
        benchmark::DoNotOptimize(view.rowCount());
    }
}
BENCHMARK(BM_StartView)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
