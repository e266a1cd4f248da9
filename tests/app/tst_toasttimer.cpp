#include "tests/app/AppTestModel.h"
#include "tests/support/ManualTimers.h"

#include "QuorlinMac/window/ToastTimer.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

// The toast's time runs on the model's timer source; the test clock moves only when told.
class TestToastTimer : public QObject
{
    Q_OBJECT
private slots:
    void newerMessageGetsItsFullTime();
    void sameMessageAgainStartsOver();
    void dismissedToastStopsItsTimer();

private:
    struct Fixture {
        QTemporaryDir scratch;
        std::shared_ptr<ManualTimers> timers = std::make_shared<ManualTimers>();
        AppTestModel app{scratch.path(), QDateTime(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc()), timers};
        ToastTimer toast{*app.model};
        std::optional<QString> shown() const { return app.model->toastMessage(); }
    };
};

void TestToastTimer::newerMessageGetsItsFullTime()
{
    Fixture f;
    f.app.model->showToast(QStringLiteral("one"));
    f.timers->advance(1000ms);
    f.app.model->showToast(QStringLiteral("two"));
    f.timers->advance(1500ms); // past the first message's time
    QCOMPARE(f.shown(), std::optional(QStringLiteral("two")));
    f.timers->advance(ToastTimer::shownFor - 1500ms - 1ms);
    QCOMPARE(f.shown(), std::optional(QStringLiteral("two")));
    f.timers->advance(1ms);
    QCOMPARE(f.shown(), std::nullopt);
}

void TestToastTimer::sameMessageAgainStartsOver()
{
    Fixture f;
    f.app.model->showToast(QStringLiteral("Pinned to Top"));
    f.timers->advance(2000ms);
    f.app.model->showToast(QStringLiteral("Pinned to Top"));
    f.timers->advance(2000ms);
    QCOMPARE(f.shown(), std::optional(QStringLiteral("Pinned to Top")));
    f.timers->advance(200ms);
    QCOMPARE(f.shown(), std::nullopt);
}

void TestToastTimer::dismissedToastStopsItsTimer()
{
    Fixture f;
    f.app.model->showToast(QStringLiteral("one"));
    QCOMPARE(f.timers->activeCount(), 1);
    f.app.model->dismissToast();
    QCOMPARE(f.timers->activeCount(), 0);
    // A later toast is not cut short by the earlier one's time.
    f.timers->advance(1000ms);
    f.app.model->showToast(QStringLiteral("two"));
    f.timers->advance(ToastTimer::shownFor - 1ms);
    QCOMPARE(f.shown(), std::optional(QStringLiteral("two")));
}

QTEST_GUILESS_MAIN(TestToastTimer)
#include "tst_toasttimer.moc"
