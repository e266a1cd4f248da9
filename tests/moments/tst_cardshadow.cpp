// Resting cards in the moments grid leave their shadow to the grid, which paints one shared picture:
// the grid must look exactly as when every card draws its own, at rest and after a hover.
#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/MomentGridHost.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"
#include "tests/moments/MomentFixtures.h"
#include "tests/shared/RenderOutput.h"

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
        int worst = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const QRgb a = own.pixel(x, y), b = shared.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        if (worst > 2) {
            keepRender(own, QStringLiteral("cardshadow-own-") + QTest::currentDataTag());
            keepRender(shared, QStringLiteral("cardshadow-grid-") + QTest::currentDataTag());
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("a pixel differs by %1 levels").arg(worst)));
    }

    void cardsOutsideAGridKeepTheirOwnShadow()
    {
        QWidget plain;
        auto *card = new MomentCard(allDay(QStringLiteral("m"), QStringLiteral("M"), QDate(2027, 1, 3)), QStringLiteral("M"),
                                    QStringLiteral("clay"), renderDate(), false, SurfacePalette{ColorScheme::light}, {},
                                    &plain);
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
