// The moments page as the moment list changes under it: an edit that leaves every moment in its
// place draws that moment's card, pill or face again and keeps every other widget, and the page
// then looks exactly like one built afresh.
#include "tests/moments/MomentFixtures.h"

#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/moments/PinnedHeroDeck.h"
#include "QuorlinMac/moments/PinnedSwitcherPill.h"
#include "QuorlinMac/window/MomentsStage.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/UserDefaults.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/render/OffscreenRender.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

using namespace MomentFixtures;

class TestMomentsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void oneEditRedrawsItsMomentAlone_data();
    void oneEditRedrawsItsMomentAlone();
    void theGridTakesItsNewOrderInPlace_data();
    void theGridTakesItsNewOrderInPlace();
    void focusStaysOnTheControlOfARedrawnCard_data();
    void focusStaysOnTheControlOfARedrawnCard();
    void theFirstFrameHasEveryCardItShows_data();
    void theFirstFrameHasEveryCardItShows();
};

namespace {

std::unique_ptr<DesktopModel> pageModel(bool withDeck)
{
    DesktopModel::Environment env;
    env.now = [] { return renderDate(); };
    env.calendar = berlin();
    env.systemLocale = QLocale(QStringLiteral("en"));
    auto model = std::make_unique<DesktopModel>(nullptr, env);
    for (const Moment &m : QList<Moment>(model->moments()))
        model->deleteMoment(m.id);
    QList<Moment> moments{allDay("alpha", "Alpha", QDate(2027, 1, 5)), allDay("beta", "Beta", QDate(2027, 2, 5)),
                          allDay("gamma", "Gamma", QDate(2027, 3, 5)), allDay("delta", "Delta", QDate(2027, 4, 5))};
    if (withDeck)
        moments << pinned(allDay("rome", "Rome Trip", QDate(2027, 5, 1), EventType::travel))
                << pinned(yearly(allDay("mom", "Mom's Birthday", QDate(1967, 1, 9), EventType::birthday)));
    for (const Moment &m : moments)
        model->upsert(m);
    model->setActivePinnedId(std::nullopt);
    return model;
}

Moment stored(const DesktopModel &model, const QString &id)
{
    for (const Moment &m : model.moments())
        if (m.id == id)
            return m;
    return {};
}

// Every widget of the page that shows one moment, by that moment's id.
struct Shown {
    QHash<QString, QWidget *> cards, pills;
    QWidget *upNext = nullptr, *face = nullptr, *deck = nullptr, *section = nullptr, *page = nullptr;

    explicit Shown(MomentsStage &stage)
    {
        for (QWidget *card : stage.cards())
            cards.insert(card->property("momentId").toString(), card);
        if (PinnedHeroDeck *d = stage.deck()) {
            deck = d;
            face = d->hero();
            for (PinnedSwitcherPill *pill : d->pills())
                pills.insert(pill->moment().id, pill);
        }
        upNext = stage.findChild<QWidget *>(QStringLiteral("upNextHero"));
        section = stage.findChild<QWidget *>(QStringLiteral("sectionTitle"));
        page = stage.findChild<QWidget *>(QStringLiteral("stageDynamic"));
    }
};

// The ids whose widget in `after` is another than in `before`.
QStringList replaced(const QHash<QString, QWidget *> &before, const QHash<QString, QWidget *> &after)
{
    QStringList ids;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            ids << it.key();
    ids.sort();
    return ids;
}

} // namespace

void TestMomentsPage::initTestCase()
{
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
    VisualEnvironment::instance().setReduceMotionOverride(true);
}

void TestMomentsPage::oneEditRedrawsItsMomentAlone_data()
{
    QTest::addColumn<bool>("withDeck");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QDate>("newDay"); // null: the title changes
    QTest::addColumn<QStringList>("newCards");
    QTest::addColumn<QStringList>("newPills");
    QTest::addColumn<bool>("newUpNext");

    QTest::newRow("a card's title") << true << "beta" << QDate() << QStringList{"beta"} << QStringList{} << false;
    QTest::newRow("a card's day, in its place")
        << true << "beta" << QDate(2027, 2, 6) << QStringList{"beta"} << QStringList{} << false;
    QTest::newRow("a pinned moment's title")
        << true << "rome" << QDate() << QStringList{} << QStringList{"rome"} << false;
    QTest::newRow("the shown pinned moment's title")
        << true << "mom" << QDate() << QStringList{} << QStringList{"mom"} << false;
    QTest::newRow("the up-next moment's title")
        << false << "alpha" << QDate() << QStringList{} << QStringList{} << true;
    QTest::newRow("a card beside the up-next face")
        << false << "gamma" << QDate() << QStringList{"gamma"} << QStringList{} << false;
}

void TestMomentsPage::oneEditRedrawsItsMomentAlone()
{
    QFETCH(bool, withDeck);
    QFETCH(QString, edited);
    QFETCH(QDate, newDay);
    QFETCH(QStringList, newCards);
    QFETCH(QStringList, newPills);
    QFETCH(bool, newUpNext);

    auto model = pageModel(withDeck);
    MomentsStage stage(*model, std::nullopt);
    // Shown, as in a window: the page builds what its first screen shows once it has its size.
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    stage.resize(1100, 1000);
    stage.show();
    stage.refreshNow();
    const Shown before(stage);
    QCOMPARE(before.cards.size() + before.pills.size(), withDeck ? 6 : 3);

    Moment moment = stored(*model, edited);
    if (newDay.isValid())
        moment = allDay(moment.id, moment.title, newDay);
    else
        moment.title += QStringLiteral(" (moved)");
    moment.pinned = stored(*model, edited).pinned;
    model->upsert(moment);
    stage.refreshNow();

    const Shown after(stage);
    QCOMPARE(replaced(before.cards, after.cards), newCards);
    QCOMPARE(replaced(before.pills, after.pills), newPills);
    QCOMPARE(after.upNext != before.upNext, newUpNext);
    QCOMPARE(after.deck, before.deck);
    QCOMPARE(after.face, before.face);
    QCOMPARE(after.section, before.section);
    QCOMPARE(after.page, before.page);

    // What the page shows is what a page built now shows.
    MomentsStage fresh(*model, std::nullopt);
    fresh.resize(stage.size());
    fresh.refreshNow();
    QCOMPARE(OffscreenRender::render(&stage, 1.0), OffscreenRender::render(&fresh, 1.0));
}

void TestMomentsPage::theGridTakesItsNewOrderInPlace_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("newCards");
    QTest::newRow("a card moves behind another")
        << "move" << QStringList{"alpha", "gamma", "delta", "beta"} << QStringList{"beta"};
    QTest::newRow("a card goes") << "delete" << QStringList{"alpha", "gamma", "delta"} << QStringList{"beta"};
    QTest::newRow("a card comes") << "add" << QStringList{"alpha", "new", "beta", "gamma", "delta"} << QStringList{};
}

// A change of which moments the grid shows, or of their order, under the same hero and headings: the
// grid takes its new order, every other card and the rest of the page stay.
void TestMomentsPage::theGridTakesItsNewOrderInPlace()
{
    QFETCH(QString, change);
    QFETCH(QStringList, order);
    QFETCH(QStringList, newCards);
    auto model = pageModel(true);
    MomentsStage stage(*model, std::nullopt);
    stage.resize(1100, 1000);
    stage.refreshNow();
    const Shown before(stage);

    if (change == u"move")
        model->upsert(allDay("beta", "Beta", QDate(2027, 4, 20)));
    else if (change == u"delete")
        model->deleteMoment(QStringLiteral("beta"));
    else
        model->upsert(allDay("new", "New", QDate(2027, 1, 20)));
    stage.refreshNow();

    QStringList shown;
    for (QWidget *card : stage.cards())
        shown << card->property("momentId").toString();
    QCOMPARE(shown, order);
    const Shown after(stage);
    QCOMPARE(replaced(before.cards, after.cards), newCards);
    QCOMPARE(after.face, before.face);
    QCOMPARE(after.section, before.section);
    QCOMPARE(after.page, before.page);
    // In the tree the cards stand in the grid's order, which is the order Tab takes.
    QList<QWidget *> tree;
    for (QObject *child : stage.cards().first()->parentWidget()->children())
        if (auto *card = qobject_cast<QWidget *>(child); card && stage.cards().contains(card))
            tree << card;
    QCOMPARE(tree, stage.cards());

    MomentsStage fresh(*model, std::nullopt);
    fresh.resize(stage.size());
    fresh.refreshNow();
    QCOMPARE(OffscreenRender::render(&stage, 1.0), OffscreenRender::render(&fresh, 1.0));
}

void TestMomentsPage::focusStaysOnTheControlOfARedrawnCard_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("its title changes") << "title";
    QTest::newRow("it moves in the grid") << "move";
}

// The keyboard user's place survives the redraw: the same control of the moment's new card has the focus.
void TestMomentsPage::focusStaysOnTheControlOfARedrawnCard()
{
    QFETCH(QString, change);
    auto model = pageModel(true);
    MomentsStage stage(*model, std::nullopt);
    stage.resize(1100, 1000);
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    stage.activateWindow();
    stage.refreshNow();
    const auto control = [&stage](const QString &key) -> QWidget * {
        for (QWidget *widget : stage.findChildren<QWidget *>())
            if (FocusKeys::key(widget) == key && widget->isVisible())
                return widget;
        return nullptr;
    };
    QWidget *share = control(QStringLiteral("share:beta"));
    QVERIFY(share);
    share->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), share);

    model->upsert(change == u"title" ? allDay("beta", "Beta renamed", QDate(2027, 2, 5))
                                     : allDay("beta", "Beta renamed", QDate(2027, 4, 20)));
    stage.refreshNow();
    QWidget *replacement = control(QStringLiteral("share:beta"));
    QVERIFY(replacement && replacement != share);
    QCOMPARE(QApplication::focusWidget(), replacement);
}

void TestMomentsPage::theFirstFrameHasEveryCardItShows_data()
{
    QTest::addColumn<bool>("withDeck");
    QTest::addColumn<int>("height");
    QTest::newRow("under the deck, a short window") << true << 700;
    QTest::newRow("under the deck, a tall window") << true << 1400;
    QTest::newRow("under the up-next face") << false << 900;
}

// The first frame builds the cards of the rows it reaches (the rest of the batch follows it): once
// they are all there the page looks the same, its scroll range included.
void TestMomentsPage::theFirstFrameHasEveryCardItShows()
{
    QFETCH(bool, withDeck);
    QFETCH(int, height);
    auto model = pageModel(withDeck);
    for (int i = 0; i < 40; ++i)
        model->upsert(
            allDay(QStringLiteral("m%1").arg(i), QStringLiteral("Moment %1").arg(i), QDate(2027, 6, 1).addDays(i)));
    MomentsStage stage(*model, std::nullopt);
    stage.setAttribute(Qt::WA_DontShowOnScreen);
    stage.resize(1100, height);
    stage.show();
    // The first frame: laid out, then painted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(stage.cards().size() < stage.gridCount());
    const QImage firstFrame = stage.grab().toImage();

    QTRY_COMPARE(stage.cards().size(), std::min(stage.gridCount(), MomentsStage::cardBatch));
    QCOMPARE(stage.grab().toImage(), firstFrame);
}

QTEST_MAIN(TestMomentsPage)
#include "tst_momentspage.moc"
