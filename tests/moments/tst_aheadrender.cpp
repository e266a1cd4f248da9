// Art, symbols and card shadows are rendered ahead of the paint on the render pool, and requests of
// one picture from several threads at once share one render: every such picture must be exactly
// the one drawn on the spot on the main thread.
#include "QuorlinMac/moments/CardShadow.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "Shared/art/ArtLibrary.h"
#include "Shared/symbols/SystemSymbols.h"

#include <QtTest>

#include <barrier>
#include <functional>
#include <thread>

namespace {

// One picture by three means: asked ahead, asked for (cached) and rendered afresh.
struct Picture {
    std::function<void()> prefetch;
    std::function<QImage()> image;
    std::function<QImage()> render;
};

Picture art(const QString &name, QSize pixels, ColorScheme scheme)
{
    const ArtLibrary::Artwork artwork = ArtLibrary::find(name).value();
    return {[=] { ArtLibrary::prefetch(artwork, pixels, scheme); },
            [=] { return ArtLibrary::image(artwork, pixels, scheme); },
            [=] { return ArtLibrary::render(artwork, pixels, scheme); }};
}

Picture symbol(const QString &name, QFont::Weight weight, double side, const QColor &color, qreal dpr)
{
    const QString path = SystemSymbols::resourcePath(name, weight);
    const QSizeF size(side, side);
    return {[=] { SystemSymbols::prefetchTinted(path, size, color, dpr); },
            [=] { return SystemSymbols::tinted(path, size, color, dpr); },
            [=] {
                QImage image = SystemSymbols::renderTinted(
                    path, QSize(int(std::ceil(side * dpr)), int(std::ceil(side * dpr))), color);
                image.setDevicePixelRatio(dpr);
                return image;
            }};
}

Picture shadow(const CardShadow &look, QSize size, int margin, double radius, const QColor &border, qreal dpr)
{
    return {[=] { look.prefetch(size, margin, radius, border, 1, dpr); },
            [=] { return look.image(size, margin, radius, border, 1, dpr); },
            [=] { return look.render(size, margin, radius, border, 1, dpr); }};
}

} // namespace

Q_DECLARE_METATYPE(Picture)

class TestAheadRender : public QObject
{
    Q_OBJECT
private slots:
    // Each row's picture is one no other row asks for (its own size), so it starts uncached.
    void aheadMatchesTheSpotAndRendersOnce_data()
    {
        QTest::addColumn<Picture>("picture");
        const CardShadow card{QColor(42, 34, 48, 13), 8, QPoint(0, 2)};
        QTest::newRow("clay scene") << art(QStringLiteral("birthday-clay"), QSize(421, 281), ColorScheme::light);
        QTest::newRow("island wide scene, dark")
            << art(QStringLiteral("bg-travel-island"), QSize(503, 226), ColorScheme::dark);
        QTest::newRow("clay cutout") << art(QStringLiteral("cut-trip-clay"), QSize(53, 53), ColorScheme::light);
        QTest::newRow("island icon, dark") << art(QStringLiteral("icon-home-island"), QSize(77, 77), ColorScheme::dark);
        QTest::newRow("mascot") << art(QStringLiteral("mascot-clay"), QSize(37, 37), ColorScheme::dark);
        QTest::newRow("filled symbol") << symbol(QStringLiteral("pin.fill"), QFont::Normal, 13.5, Qt::white, 1.0);
        QTest::newRow("bold symbol at 2x")
            << symbol(QStringLiteral("magnifyingglass"), QFont::DemiBold, 16.5, QColor(0x74, 0x66, 0x5F), 2.0);
        QTest::newRow("card shadow") << shadow(card, QSize(263, 139), 4, 18, QColor(255, 106, 69, 72), 1.0);
        QTest::newRow("hero shadow at 2x")
            << shadow(MomentHero::shadowLook(), QSize(611, 283), 0, MomentHero::normalRadius, Qt::transparent, 2.0);
    }

    void aheadMatchesTheSpotAndRendersOnce()
    {
        QFETCH(Picture, picture);
        picture.prefetch();
        picture.prefetch(); // asked twice, queued once

        // Several threads and the main thread ask at the same moment, while the pool may be at it.
        constexpr int askers = 4;
        std::barrier start(askers + 1);
        QList<QImage> seen(askers + 1);
        std::vector<std::thread> threads;
        for (int i = 0; i < askers; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                seen[i] = picture.image();
            });
        start.arrive_and_wait();
        seen[askers] = picture.image();
        for (std::thread &thread : threads)
            thread.join();

        const QImage spot = picture.render();
        QVERIFY(!spot.isNull());
        for (const QImage &image : seen) {
            QCOMPARE(image.cacheKey(), seen.first().cacheKey()); // one render, shared
            QCOMPARE(image.devicePixelRatio(), spot.devicePixelRatio());
            QCOMPARE(image.format(), spot.format());
            QVERIFY(image == spot);
        }
        QCOMPARE(picture.image().cacheKey(), seen.first().cacheKey()); // and kept
    }
};

QTEST_MAIN(TestAheadRender)
#include "tst_aheadrender.moc"
