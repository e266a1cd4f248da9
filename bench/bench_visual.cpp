// Cost of the generated artwork and of symbols: a first render of a picture, a cached one, and a
// tinted symbol, at the device-pixel ratio 2 that previews and share cards use.
#include "Shared/art/ArtLibrary.h"
#include "Shared/symbols/SystemSymbols.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void sceneFirstRender(benchmark::State &state)
{
    int size = 300;
    for (auto _ : state) {
        // A new size every time misses the cache.
        const auto artwork = ArtLibrary::find(QStringLiteral("birthday-clay"));
        benchmark::DoNotOptimize(ArtLibrary::image(*artwork, QSize(size * 2, size * 4 / 3)));
        size = size == 600 ? 300 : size + 1;
    }
}
BENCHMARK(sceneFirstRender)->Unit(benchmark::kMillisecond);

void islandSceneFirstRender(benchmark::State &state)
{
    int size = 300;
    for (auto _ : state) {
        const auto artwork = ArtLibrary::find(QStringLiteral("bg-travel-island"));
        benchmark::DoNotOptimize(ArtLibrary::image(*artwork, QSize(size * 2, size * 9 / 10)));
        size = size == 600 ? 300 : size + 1;
    }
}
BENCHMARK(islandSceneFirstRender)->Unit(benchmark::kMillisecond);

void sceneCached(benchmark::State &state)
{
    const auto artwork = ArtLibrary::find(QStringLiteral("birthday-clay"));
    ArtLibrary::image(*artwork, QSize(600, 400));
    for (auto _ : state)
        benchmark::DoNotOptimize(ArtLibrary::image(*artwork, QSize(600, 400)));
}
BENCHMARK(sceneCached)->Unit(benchmark::kMicrosecond);

void symbolPaint(benchmark::State &state)
{
    QImage target(64, 64, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    QPainter p(&target);
    for (auto _ : state)
        SystemSymbols::paintGlyph(p, QPointF(16, 16), 14, u"pin.fill", QColor(0xE3, 0x4C, 0x27), QFont::Bold);
}
BENCHMARK(symbolPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
