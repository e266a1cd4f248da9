#include "tests/moments/MomentFixtures.h"
#include "tests/shared/RenderOutput.h"

#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/PinnedSwitcherPill.h"
#include "QuorlinMac/moments/QuickAddBar.h"
#include "QuorlinMac/moments/ShortcutTile.h"
#include "QuorlinMac/moments/SplitFlap.h"
#include "QuorlinMac/moments/UpNextHeroCard.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/UserDefaults.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using namespace MomentFixtures;

// Every moments-page component drawn at the fixed render date in both palettes, kept as PNGs for
// people to look at, with a few pixel checks of what each must show.
class TestMainRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void components_data();
    void components();
    void chineseFaces();

private:
    // Renders `content` on the page background with a margin; `check` sees the picture while the
    // content still lives. Every picture keeps its content inside the margin: nothing is cut.
    QImage renderOn(QWidget *content, SurfacePalette palette, QSize size, const QString &name,
                    const std::function<void(const QImage &)> &check = {});
};

namespace {

QList<Moment> sampleMoments()
{
    return {
        pinned(allDay("rome", "Rome Trip", QDate(2027, 5, 1), EventType::travel)),
        pinned(yearly(allDay("mom", "Mom's 60th Birthday", QDate(1967, 1, 9), EventType::birthday))),
        pinned(allDay("xmas", "Christmas Day", QDate(2026, 12, 25), EventType::holiday)),
        allDay("wedding", "Our Wedding", QDate(2024, 6, 15), EventType::wedding, Direction::countup),
        timed("launch", "Product Launch Keynote at the Harbour Hall", at(2027, 2, 3, 9, 30), Direction::countdown,
              EventType::launch),
    };
}

SurfacePalette paletteNamed(const QString &name)
{
    return {name == u"warmDark" ? ColorScheme::dark : ColorScheme::light};
}

} // namespace

void TestMainRender::initTestCase()
{
    Typography::installApplicationFont();
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
    VisualEnvironment::instance().setReduceMotionOverride(false);
}

void TestMainRender::cleanupTestCase()
{
    VisualEnvironment::instance().setAppearance(QStringLiteral("system"));
    Localization::instance().setLanguageSetting(QStringLiteral("system"));
}

QImage TestMainRender::renderOn(QWidget *content, SurfacePalette palette, QSize size, const QString &name,
                                const std::function<void(const QImage &)> &check)
{
    Backdrop backdrop(palette.bg());
    auto *layout = new QVBoxLayout(&backdrop);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(content);
    layout->addStretch(1);
    const QImage image = OffscreenRender::render(&backdrop, 2.0, size);
    keepRender(image, name);
    [&] {
        QUORLIN_COMPARE_LOGICAL_SIZE(image, size);
        QUORLIN_VERIFY_NO_INK(image, QRectF(0, 0, size.width(), 4), palette.bg());
        QUORLIN_VERIFY_NO_INK(image, QRectF(0, size.height() - 4, size.width(), 4), palette.bg());
        QUORLIN_VERIFY_NO_INK(image, QRectF(0, 0, 4, size.height()), palette.bg());
        QUORLIN_VERIFY_NO_INK(image, QRectF(size.width() - 4, 0, 4, size.height()), palette.bg());
        if (check)
            check(image);
    }();
    return image;
}

namespace {
// Each widget's own area of the picture of its window holds ink on the page background.
void verifyInkIn(const QImage &image, const QList<QWidget *> &widgets, const QColor &background, int atLeast)
{
    for (const QWidget *w : widgets)
        QUORLIN_VERIFY_INK(image, PictureChecks::areaOf(w, w->window()), background, atLeast);
}
} // namespace

void TestMainRender::components_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("daylight") << QStringLiteral("daylight");
    QTest::newRow("warmDark") << QStringLiteral("warmDark");
}

void TestMainRender::components()
{
    QFETCH(QString, palette);
    const SurfacePalette pal = paletteNamed(palette);
    VisualEnvironment::instance().setAppearance(palette == u"warmDark" ? QStringLiteral("warmDark")
                                                                       : QStringLiteral("light"));
    const QList<Moment> moments = sampleMoments();
    const CivilCalendar calendar = berlin();

    // Split-flap counters, normal and compact.
    {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        QList<QWidget *> flaps;
        for (bool compact : {false, true}) {
            auto *flap = new SplitFlap(moments[2], renderDate(), compact, pal.isDark());
            flaps << flap;
            flap->setCalendar(calendar);
            flap->setCaptionColor(pal.ink());
            QVERIFY(!flap->isTicking());
            h->addWidget(flap);
        }
        auto *big = new SplitFlap(moments[3], renderDate(), false, pal.isDark());
        big->setCalendar(calendar);
        big->setCaptionColor(pal.ink());
        h->addWidget(big);
        flaps << big;
        h->addStretch(1);
        renderOn(row, pal, {760, 140}, "splitflap-" + palette,
                 [&](const QImage &image) { verifyInkIn(image, flaps, pal.bg(), 400); });
    }

    // Hero faces: pinned with a deck badge, up next, compact.
    {
        auto *column = new QWidget;
        auto *v = new QVBoxLayout(column);
        v->setSpacing(24);
        MomentHero::Options pinnedOptions;
        pinnedOptions.renderDate = renderDate();
        pinnedOptions.badgeText = QStringLiteral("Pinned · 1 / 3");
        pinnedOptions.leadingArrowInset = true;
        auto *a = new MomentHero(moments[0], moments[0].title, "clay", pal, pinnedOptions);
        MomentHero::Options plain;
        plain.renderDate = renderDate();
        auto *b = new MomentHero(moments[4], moments[4].title, "island", pal, plain);
        MomentHero::Options compact = plain;
        compact.compact = true;
        auto *c = new MomentHero(moments[1], moments[1].title, "clay", pal, compact);
        for (MomentHero *hero : {a, b, c}) {
            hero->setCalendar(calendar);
            QVERIFY(!hero->isTicking());
        }
        c->setMaximumWidth(380);
        v->addWidget(a);
        v->addWidget(b);
        v->addWidget(c);
        const QColor faceBackground = a->background(); // rendering deletes the faces
        const QImage image = renderOn(column, pal, {860, 920}, "hero-" + palette, [&](const QImage &picture) {
            verifyInkIn(picture, {a, b, c}, pal.bg(), 4000);
        });
        // The face's own background shows at its leading edge.
        QUORLIN_COMPARE_COLOUR(at(image, QPointF(24 + 9 + 12, 24 + 9 + 200)), faceBackground);
    }

    // Moment cards: plain, pinned, hero-focused, hovered, count-up.
    {
        auto *grid = new QWidget;
        auto *v = new QVBoxLayout(grid);
        QList<MomentCard *> cards;
        const struct {
            int index;
            bool focused;
            bool hovered;
        } rows[] = {{4, false, false}, {1, false, false}, {0, true, false}, {3, false, true}, {2, false, false}};
        auto *line1 = new QHBoxLayout;
        auto *line2 = new QHBoxLayout;
        int n = 0;
        for (const auto &r : rows) {
            MomentCard::Callbacks callbacks;
            auto *card = new MomentCard(moments[r.index], moments[r.index].title, n % 2 ? "island" : "clay",
                                        renderDate(), r.focused, pal, callbacks);
            card->setCalendar(calendar);
            card->setHovered(r.hovered, false);
            card->finishAnimations();
            (n < 3 ? line1 : line2)->addWidget(card);
            cards << card;
            ++n;
        }
        line2->addStretch(1);
        v->addLayout(line1);
        v->addLayout(line2);
        renderOn(grid, pal, {1000, 360}, "cards-" + palette, [&](const QImage &image) {
            verifyInkIn(image, {cards.begin(), cards.end()}, pal.bg(), 1500);
        });
        // Hovering changes the card's look (its border and shadow reach past its edge).
        const auto cardImage = [&](bool hovered) {
            Backdrop page(pal.bg());
            auto *layout = new QVBoxLayout(&page);
            layout->setContentsMargins(24, 24, 24, 24);
            auto *card = new MomentCard(moments[3], moments[3].title, "clay", renderDate(), false, pal, {});
            card->setCalendar(calendar);
            card->setHovered(hovered, false);
            card->finishAnimations();
            layout->addWidget(card);
            return OffscreenRender::render(&page, 2.0, {400, 260});
        };
        const QImage rest = cardImage(false);
        QUORLIN_VERIFY_DIFFERENT(rest, cardImage(true), QRectF(), 100);
    }

    // Quick-add bars: static empty, static understood, live understood, live blank with picker.
    {
        auto *column = new QWidget;
        auto *v = new QVBoxLayout(column);
        v->setSpacing(14);
        const QLocale en(QStringLiteral("en"));
        auto *a = new QuickAddBar(pal, en, renderDate(), {});
        auto *b = new QuickAddBar(pal, en, renderDate(), {});
        b->setTitle(QStringLiteral("Rome Trip 2027-05-01"));
        auto *c = new QuickAddBar(pal, en, std::nullopt, {});
        c->setTitle(QStringLiteral("Dentist tomorrow 10:30"));
        c->setPinOnAdd(true);
        auto *d = new QuickAddBar(pal, en, std::nullopt, {});
        d->setDate(QDate(2027, 3, 14));
        for (QuickAddBar *bar : {a, b, c, d}) {
            bar->setCalendar(calendar);
            v->addWidget(bar);
        }
        renderOn(column, pal, {760, 280}, "quickadd-" + palette, [&](const QImage &image) {
            verifyInkIn(image, {a, b, c, d}, pal.bg(), 300);
            // The understood line shows its date in the accent capsule; the empty bar has none.
            const auto capsule = [&](QuickAddBar *bar) {
                return PictureChecks::pixelsOf(image, PictureChecks::areaOf(bar, bar->window()), pal.accentSoft(), 6);
            };
            QVERIFY2(capsule(b) > 400, qPrintable(QString::number(capsule(b))));
            QCOMPARE(capsule(a), 0);
        });
    }

    // Shortcut tiles, one hovered.
    {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        auto *holidays = new ShortcutTile(Destination::holidays, pal, {});
        auto *tools = new ShortcutTile(Destination::tools, pal, {});
        tools->setHovered(true, false);
        auto *divider = new QWidget;
        divider->setFixedSize(1, 22);
        divider->setAutoFillBackground(true);
        QPalette dp = divider->palette();
        dp.setColor(QPalette::Window, pal.line());
        divider->setPalette(dp);
        h->addWidget(holidays);
        h->addWidget(divider);
        h->addWidget(tools);
        renderOn(row, pal, {560, 110}, "shortcuts-" + palette, [&](const QImage &image) {
            verifyInkIn(image, {holidays, tools}, pal.bg(), 200);
        });
    }

    // Up-next hero card.
    {
        auto *card = new UpNextHeroCard(moments[4], moments[4].title, "clay", pal, renderDate(), {});
        card->hero()->setCalendar(calendar);
        renderOn(card, pal, {860, 340}, "upnext-" + palette,
                 [&](const QImage &image) { verifyInkIn(image, {card}, pal.bg(), 4000); });
    }

    // Pinned deck with three moments, and one with a single moment.
    {
        DesktopModel::Environment env;
        env.now = [] { return renderDate(); };
        env.calendar = calendar;
        env.systemLocale = QLocale(QStringLiteral("en"));
        DesktopModel model(nullptr, env);
        for (const Moment &m : moments)
            model.upsert(m);
        const QList<Moment> pinnedOnes{moments[2], moments[0], moments[1]};
        model.setActivePinnedId(QStringLiteral("rome"));
        auto *deck = new PinnedHeroDeck(pinnedOnes, &model, pal, renderDate(), {});
        deck->hero()->setCalendar(calendar);
        for (PinnedSwitcherPill *pill : deck->pills())
            pill->setCalendar(calendar);
        deck->pills()[2]->setHovered(true, false);
        QVERIFY(!deck->swipeFilter());
        QCOMPARE(deck->arrowOpacity(), 0.96);
        renderOn(deck, pal, {860, 390}, "deck-" + palette, [&](const QImage &image) {
            verifyInkIn(image, {deck->hero()}, pal.bg(), 4000);
            for (PinnedSwitcherPill *pill : deck->pills())
                QUORLIN_VERIFY_INK(image, PictureChecks::areaOf(pill, pill->window()), pal.bg(), 200);
        });

        // Stepping forward: the new face slides in from the trailing edge while the old one leaves.
        auto *sliding = new PinnedHeroDeck(pinnedOnes, &model, pal, renderDate(), {});
        sliding->hero()->setCalendar(calendar);
        {
            Backdrop stage(pal.bg());
            auto *layout = new QVBoxLayout(&stage);
            layout->setContentsMargins(24, 24, 24, 24);
            layout->addWidget(sliding);
            stage.resize(860, 390);
            stage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&stage));
            sliding->stepSelection(1);
            QVERIFY(sliding->isChangingFace());
            sliding->seekTransition(0.06);
            QVERIFY(sliding->hero()->x() > 0);
            const QImage moving = OffscreenRender::render(&stage, 2.0);
            keepRender(moving, "deck-sliding-" + palette);
            sliding->finishAnimations();
            QCOMPARE(sliding->hero()->x(), 0);
            // Mid-slide the faces sit apart from where the settled face lies.
            const QRectF face = PictureChecks::areaOf(sliding->hero(), &stage);
            QUORLIN_VERIFY_DIFFERENT(moving, OffscreenRender::render(&stage, 2.0), face, 2000);
            model.setActivePinnedId(QStringLiteral("rome"));
        }

        // The live strip scrolls; its viewport must stay transparent on the page.
        auto *live = new PinnedHeroDeck(pinnedOnes, &model, pal, std::nullopt, {});
        QVERIFY(live->swipeFilter());
        const QImage liveImage = renderOn(live, pal, {860, 390}, "deck-live-" + palette);
        QUORLIN_COMPARE_COLOUR(at(liveImage, QPointF(840, 24 + 9 + MomentHero::normalHeight + 9 + 14)), pal.bg());

        auto *single = new PinnedHeroDeck({moments[1]}, &model, pal, renderDate(), {});
        single->hero()->setCalendar(calendar);
        QVERIFY(!single->previousButton());
        QVERIFY(!single->strip());
        renderOn(single, pal, {860, 340}, "deck-single-" + palette,
                 [&](const QImage &image) { verifyInkIn(image, {single->hero()}, pal.bg(), 4000); });
    }
}

void TestMainRender::chineseFaces()
{
    Localization::instance().setLanguageSetting(QStringLiteral("simplifiedChinese"));
    const SurfacePalette pal{ColorScheme::light};
    VisualEnvironment::instance().setAppearance(QStringLiteral("light"));
    const QList<Moment> moments = sampleMoments();
    const QLocale zh(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);

    auto *column = new QWidget;
    auto *v = new QVBoxLayout(column);
    MomentHero::Options options;
    options.renderDate = renderDate();
    auto *hero = new MomentHero(moments[0], QStringLiteral("罗马旅行"), "clay", pal, options);
    hero->setCalendar(berlin());
    hero->setLocale(zh);
    v->addWidget(hero);
    auto *card = new MomentCard(moments[1], QStringLiteral("妈妈 60 岁生日"), "clay", renderDate(), false, pal, {});
    card->setCalendar(berlin());
    card->setLocale(zh);
    card->setMaximumWidth(320);
    v->addWidget(card);
    auto *bar = new QuickAddBar(pal, zh, renderDate(), {});
    bar->setTitle(QStringLiteral("罗马旅行 2027年5月1日"));
    bar->setCalendar(berlin());
    v->addWidget(bar);
    renderOn(column, pal, {860, 540}, "chinese-daylight", [&](const QImage &image) {
        verifyInkIn(image, {hero, card, bar}, pal.bg(), 300);
    });
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
}

QTEST_MAIN(TestMainRender)
#include "tst_mainrender.moc"
