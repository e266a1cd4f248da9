// The Explore page in a real window on an X server: open it from the main window, follow a region
// in the picker, follow one holiday and one event from their cards, find both on the moments page
// and again after a restart over the same stores, and find a holiday by its Chinese name.
#include "tests/app/AppTestModel.h"

#include "QuorlinMac/explore/FeaturedEventCard.h"
#include "QuorlinMac/explore/HolidayCard.h"
#include "QuorlinMac/explore/HolidaysView.h"
#include "QuorlinMac/explore/RegionPickerPopover.h"
#include "QuorlinMac/moments/MomentCard.h"
#include "QuorlinMac/moments/MomentHero.h"
#include "QuorlinMac/window/MainWindow.h"
#include "QuorlinMac/window/MomentsStage.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class TestExploreRoad : public QObject
{
    Q_OBJECT
private:
    static HolidaysView *page(const MainWindow &window) { return qobject_cast<HolidaysView *>(window.currentPage()); }

    static QStringList shownMomentIds(MomentsStage *stage)
    {
        stage->refreshNow();
        QStringList ids;
        for (const MomentCard *card : stage->findChildren<MomentCard *>())
            ids.append(card->moment().id);
        for (const MomentHero *hero : stage->findChildren<MomentHero *>())
            ids.append(hero->moment().id);
        return ids;
    }

    static void openExplore(AppTestModel &app, MainWindow &window)
    {
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        app.model->setDestination(Destination::holidays);
        QTRY_VERIFY(page(window));
        QTRY_VERIFY(page(window)->isVisible());
    }

    QTemporaryDir m_scratch;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_scratch.isValid());
        VisualEnvironment::instance().setReduceMotionOverride(true);
    }

    void followFromExploreAndFindItAgain()
    {
        QString holidayId;
        QString eventId;
        {
            AppTestModel app(m_scratch.path(), QDateTime::currentDateTimeUtc());
            app.applyEnglishLight();
            app.model->setFollowedCountries({"US"});
            MainWindow window(*app.model);
            openExplore(app, window);
            HolidaysView *explore = page(window);

            // The region picker, from the keyboard: focus the button, open it, search, follow Japan.
            explore->regionButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(explore->regionButton(), Qt::Key_Space);
            QTRY_VERIFY(explore->regionPicker() && explore->regionPicker()->isVisible());
            RegionPickerPopover *picker = explore->regionPicker();
            QTRY_VERIFY(picker->searchField()->hasFocus());
            QTest::keyClicks(picker->searchField(), QStringLiteral("japan"));
            QTRY_VERIFY(picker->regionButton("JP"));
            QTest::mouseClick(picker->regionButton("JP"), Qt::LeftButton);
            QTRY_COMPARE(app.model->effectiveFollowedCountries(), (QStringList{"US", "JP"}));
            QTest::keyClick(picker, Qt::Key_Escape);
            QTRY_VERIFY(!explore->regionPicker());
            QTRY_COMPARE(explore->regionChips().size(), 3);
            QCOMPARE(explore->regionButton()->title().right(2), QStringLiteral("+1"));

            // Narrow the holidays to Japan and follow the first one with the mouse.
            QTest::mouseClick(explore->regionChips()[2], Qt::LeftButton);
            QTRY_VERIFY(explore->regionChips().size() == 3 && explore->regionChips()[2]->isSelectedState());
            HolidayCard *holiday = explore->holidayCards().first();
            QVERIFY(holiday->holiday().countries.contains("JP"));
            holidayId = holiday->momentId();
            QTest::mouseClick(holiday->followButton(), Qt::LeftButton);
            QTRY_VERIFY(holiday->isFollowed());

            // And one event with the keyboard.
            FeaturedEventCard *event = explore->eventCards().first();
            eventId = event->momentId();
            event->followButton()->setFocus(Qt::TabFocusReason);
            QTest::keyClick(event->followButton(), Qt::Key_Return);
            QTRY_VERIFY(event->isFollowed());

            app.model->setDestination(Destination::all);
            QTRY_VERIFY(window.currentPage() == window.stage());
            QTRY_VERIFY(shownMomentIds(window.stage()).contains(holidayId));
            QVERIFY(shownMomentIds(window.stage()).contains(eventId));
        }
        {
            // A second model over the same stores: both moments are there, and the cards know it.
            AppTestModel app(m_scratch.path(), QDateTime::currentDateTimeUtc());
            QStringList ids;
            for (const Moment &moment : app.model->moments())
                ids.append(moment.id);
            QVERIFY(ids.contains(holidayId));
            QVERIFY(ids.contains(eventId));
            MainWindow window(*app.model);
            openExplore(app, window);
            HolidaysView *explore = page(window);
            // The region chips are view state: choose Japan again, as the holiday was followed there.
            QTRY_COMPARE(explore->regionChips().size(), 3);
            QTest::mouseClick(explore->regionChips()[2], Qt::LeftButton);
            QTRY_VERIFY(explore->regionChips().size() == 3 && explore->regionChips()[2]->isSelectedState());
            bool followedShown = false;
            for (HolidayCard *card : explore->holidayCards())
                followedShown = followedShown || (card->momentId() == holidayId && card->isFollowed());
            QVERIFY(followedShown);

            // Search for a holiday by its Chinese name, typed into the field.
            explore->searchField()->setFocus(Qt::TabFocusReason);
            // Typed as an input method commits it: one key event carrying the text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("春节"));
            QApplication::sendEvent(explore->searchField(), &press);
            QCOMPARE(explore->searchField()->text(), QStringLiteral("春节"));
            // The results replace the sections within the turn of the event loop.
            QTRY_VERIFY(explore->categoryChips().isEmpty());
            bool chineseNewYear = false;
            for (HolidayCard *card : explore->holidayCards())
                chineseNewYear = chineseNewYear || card->holiday().countries.contains("CN");
            QVERIFY(chineseNewYear);
            QTest::keyClick(explore->searchField(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(explore->searchField(), Qt::Key_Delete);
            QTRY_VERIFY(explore->categoryChips().size() == 7);
        }
    }
};

QTEST_MAIN(TestExploreRoad)
#include "tst_exploreroad.moc"
