// Share card export (target: under 20 ms for the card at three times, PNG included) and the whole
// preview run of the eight pictures (target: under 2 s).
#include "QuorlinMac/entry/NativePreviews.h"
#include "QuorlinMac/sharing/ShareCardArtwork.h"
#include "QuorlinMac/sharing/ShareCardExporter.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

ShareCardArtwork exampleCard(ColorScheme scheme)
{
    ShareCardArtwork card;
    card.moment.id = QStringLiteral("bench");
    card.moment.title = QStringLiteral("Summer Road Trip");
    card.moment.type = EventType::camping;
    card.moment.date = QDateTime::currentDateTimeUtc().addDays(128);
    card.moment.notes = QStringLiteral("Tent, stove, the good coffee");
    card.title = card.moment.title;
    card.artworkStyle = QStringLiteral("clay");
    card.showExactDate = true;
    card.showNotes = true;
    card.now = QDateTime::currentDateTimeUtc();
    card.scheme = scheme;
    return card;
}

void cardRender(benchmark::State &state)
{
    const ShareCardArtwork card = exampleCard(ColorScheme::light);
    for (auto _ : state)
        benchmark::DoNotOptimize(card.render(ShareCardArtwork::exportScale));
}
BENCHMARK(cardRender)->Unit(benchmark::kMillisecond);

void cardPng(benchmark::State &state)
{
    const ShareCardArtwork card = exampleCard(ColorScheme::dark);
    for (auto _ : state)
        benchmark::DoNotOptimize(ShareCardExporter::pngData(card));
}
BENCHMARK(cardPng)->Unit(benchmark::kMillisecond);

void previewRun(benchmark::State &state)
{
    QTemporaryDir out;
    for (auto _ : state) {
        const QString error = NativePreviews::render(out.path());
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(previewRun)->Unit(benchmark::kMillisecond)->Iterations(3);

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
