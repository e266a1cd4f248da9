// Resting cards in the moments grid leave their shadow to the grid, which paints one shared picture:
// the grid must look exactly as when every card draws its own, at rest and after a hover.
#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/MomentGridHost.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/UpNextHeroCard.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "tests/moments/MomentFixtures.h"
#include "tests/shared/RenderOutput.h"

#include <QGraphicsEffect>
#include <QGridLayout>
#include <QtTest>

using namespace MomentFixtures;

namespace {

// Two rows of cards on the page colour, in a grid spaced as the moments page spaces it.
QImage renderGrid(QWidget *host, SurfacePalette palette, QSize size, const std::function<void(MomentCard *)> &touch)
{
    Backdrop page(palette.bg());
    page.resize(size);
    host->setParent(&page);
    host->setGeometry(QRect(QPoint(24, 18), size - QSize(48, 36)));
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    QList<MomentCard *> cards;
    for (int i = 0; i < 5; ++i) {
        Moment moment = allDay(QStringLiteral("m%1").arg(i), QStringLiteral("Moment %1").arg(i), QDate(2027, 1, 3 + i),
                               EventType(i * 3));
        moment.pinned = i == 2;
        auto *card = new MomentCard(moment, moment.title, QStringLiteral("clay"), renderDate(), false, palette, {});
        card->setCalendar(berlin());
        grid->addWidget(card, i / 3, i % 3);
        cards.append(card);
    }
    page.show();
    grid->activate();
    if (touch)
        for (MomentCard *card : cards)
            touch(card);
    QImage image = page.grab().toImage();
    host->setParent(nullptr);
    return image;
}

// The largest difference of any channel of any pixel.
int worstDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

} // namespace

class TestCardShadow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Typography::installApplicationFont();
        VisualEnvironment::instance().setReduceMotionOverride(false);
    }

    void gridShadowMatchesEachCardsOwn_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("hoveredOnce");
        for (const QString palette : {QStringLiteral("daylight"), QStringLiteral("warmDark")})
            for (const QSize size : {QSize(1000, 360), QSize(760, 340)})
                for (const bool hovered : {false, true})
                    QTest::addRow("%s %dx%d%s", qPrintable(palette), size.width(), size.height(),
                                  hovered ? " after a hover" : "")
                        << palette << size << hovered;
    }

    void gridShadowMatchesEachCardsOwn()
    {
        QFETCH(QString, palette);
        QFETCH(QSize, size);
        QFETCH(bool, hoveredOnce);
        const SurfacePalette surface{palette == u"warmDark" ? ColorScheme::dark : ColorScheme::light};

        QWidget plain; // cards in it draw their own shadows
        const QImage own = renderGrid(&plain, surface, size, {});
        MomentGridHost grid;
        const QImage shared = renderGrid(&grid, surface, size, [&](MomentCard *card) {
            if (hoveredOnce) {
                card->setHovered(true, false);
                QVERIFY(!card->leavesShadowToGrid());
                card->setHovered(false, false);
            }
            QVERIFY(card->leavesShadowToGrid());
        });
        QCOMPARE(shared.size(), own.size());
        // A card drawn straight onto the page rounds its antialiased edges once per layer, where
        // through its own effect it is composed first: a bordered card's corners may differ by a
        // level or two, nothing more.
        const int worst = worstDifference(own, shared);
        if (worst > 2) {
            keepRender(own, QStringLiteral("cardshadow-own-") + QTest::currentDataTag());
            keepRender(shared, QStringLiteral("cardshadow-grid-") + QTest::currentDataTag());
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1 levels").arg(worst)));
    }

    // The pinned deck paints its resting block's shadow from the shared picture: as the block's own
    // effect draws it, up to the same rounding of layered edges.
    void deckShadowMatchesTheBlocksOwn_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::newRow("daylight") << QStringLiteral("daylight");
        QTest::newRow("warmDark") << QStringLiteral("warmDark");
    }

    void deckShadowMatchesTheBlocksOwn()
    {
        QFETCH(QString, palette);
        const SurfacePalette surface{palette == u"warmDark" ? ColorScheme::dark : ColorScheme::light};
        Backdrop page(surface.bg());
        page.resize(900, 420);
        const QList<Moment> pinned{
            MomentFixtures::pinned(allDay(QStringLiteral("a"), QStringLiteral("Rome"), QDate(2027, 5, 1))),
            MomentFixtures::pinned(allDay(QStringLiteral("b"), QStringLiteral("Oslo"), QDate(2027, 6, 1)))};
        auto *deck = new PinnedHeroDeck(pinned, nullptr, surface, renderDate(), {}, &page);
        deck->setGeometry(40, 30, 820, deck->sizeHint().height());
        page.show();
        QWidget *block = nullptr;
        for (QWidget *child : deck->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->graphicsEffect())
                block = child;
        QVERIFY(block);
        QTRY_VERIFY(!block->graphicsEffect()->isEnabled()); // at rest: the deck draws the shadow
        const QImage shared = page.grab().toImage();
        const QPoint belowBlock = deck->mapTo(&page, block->geometry().bottomLeft() + QPoint(block->width() / 2, 4));
        QVERIFY(shared.pixelColor(belowBlock) != surface.bg()); // the shadow is there
        block->graphicsEffect()->setEnabled(true);
        const QImage own = page.grab().toImage();
        const int worst = worstDifference(own, shared);
        if (worst > 2) {
            keepRender(own, QStringLiteral("deckshadow-own-") + palette);
            keepRender(shared, QStringLiteral("deckshadow-shared-") + palette);
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1 levels").arg(worst)));
    }

    // The up-next card and a hero on its own cast their resting shadow from the shared picture too:
    // as the toolkit's drop shadow of the live panel, up to the same rounding of layered edges.
    void restingPanelShadowMatchesTheBlur_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("panel");
        for (const QString palette : {QStringLiteral("daylight"), QStringLiteral("warmDark")})
            for (const QString panel :
                 {QStringLiteral("up next"), QStringLiteral("hero"), QStringLiteral("compact hero")})
                QTest::addRow("%s %s", qPrintable(panel), qPrintable(palette)) << palette << panel;
    }

    void restingPanelShadowMatchesTheBlur()
    {
        QFETCH(QString, palette);
        QFETCH(QString, panel);
        const SurfacePalette surface{palette == u"warmDark" ? ColorScheme::dark : ColorScheme::light};
        Backdrop page(surface.bg());
        page.resize(900, 400);
        const Moment moment = allDay(QStringLiteral("a"), QStringLiteral("Rome"), QDate(2027, 5, 1));
        QWidget *caster = nullptr;
        if (panel == u"up next") {
            caster = new UpNextHeroCard(moment, moment.title, QStringLiteral("clay"), surface, renderDate(), {}, &page);
        } else {
            MomentHero::Options options;
            options.renderDate = renderDate();
            options.compact = panel == u"compact hero";
            caster = new MomentHero(moment, moment.title, QStringLiteral("clay"), surface, options, &page);
        }
        caster->setGeometry(40, 30, 820, caster->sizeHint().height());
        page.show();
        QVERIFY(caster->graphicsEffect());
        const QImage shared = page.grab().toImage();
        const QPoint below = caster->geometry().bottomLeft() + QPoint(caster->width() / 2, 5);
        QVERIFY(shared.pixelColor(below) != surface.bg()); // the shadow is there
        caster->setGraphicsEffect(MomentHero::makeShadow(caster));
        const QImage own = page.grab().toImage();
        const int worst = worstDifference(own, shared);
        if (worst > 2) {
            keepRender(own, QStringLiteral("panelshadow-own-") + QTest::currentDataTag());
            keepRender(shared, QStringLiteral("panelshadow-shared-") + QTest::currentDataTag());
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1 levels").arg(worst)));
    }

    void cardsOutsideAGridKeepTheirOwnShadow()
    {
        QWidget plain;
        auto *card =
            new MomentCard(allDay(QStringLiteral("m"), QStringLiteral("M"), QDate(2027, 1, 3)), QStringLiteral("M"),
                           QStringLiteral("clay"), renderDate(), false, SurfacePalette{ColorScheme::light}, {}, &plain);
        QVERIFY(!card->leavesShadowToGrid());
        MomentGridHost grid;
        card->setParent(&grid);
        QVERIFY(card->leavesShadowToGrid());
        card->setParent(&plain);
        QVERIFY(!card->leavesShadowToGrid());
    }
};

QTEST_MAIN(TestCardShadow)
#include "tst_cardshadow.moc"
