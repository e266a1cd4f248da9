/*
 * Drives swipe handling at three levels: scripted events against a bare SwipeAccumulator, wheel
 * events sent through a TrackpadSwipeFilter installed on real widgets, and the conversion of a
 * QWheelEvent into the accumulator's own event. The accumulator rows state, for each event in
 * turn, whether it is consumed and which step it gives. Timestamps are written by hand throughout,
 * so idle gaps are simulated and no test has to wait for one. The filter tests then check which
 * events still reach a widget and when the collected state is dropped.
 */
#include "QuorlinMac/moments/SwipeAccumulator.h"
#include "QuorlinMac/moments/TrackpadSwipeFilter.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

using Phase = SwipeAccumulator::Phase;
using Event = SwipeAccumulator::Event;
using Decision = SwipeAccumulator::Decision;

// QTest keeps table cells as QVariant, so both list types must be known to the metatype system
// before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(QList<SwipeAccumulator::Event>)
Q_DECLARE_METATYPE(QList<SwipeAccumulator::Decision>)

// Horizontal two-finger swipes become one deck step per gesture.
class TestSwipe : public QObject
{
    Q_OBJECT
private slots:
    void accumulator_data();
    void accumulator();
    void filterOverTheHostWindow();
    void filterIdleAndLeaveResets();
    void filterIgnoresOtherWindowsAndInactive();
    void wheelEventConversion();
};

namespace {

// Events 10 ms apart unless a gap is given.
struct Script {
    QList<Event> events;
    qint64 t = 1000;
    Script &add(double dx, double dy = 0, Phase phase = Phase::changed, bool precise = true, bool inverted = false,
                qint64 gap = 10)
    {
        // The clock moves before the event is stamped, so gap is the time since the previous event
        // and the first event lands at 1010, not 1000.
        t += gap;
        events << Event{dx, dy, precise, phase, inverted, t};
        return *this;
    }
    // The last two parameters are in the opposite order to add(): here precise comes before phase,
    // so repeat(4, 1, 0, false) means four imprecise events.
    Script &repeat(int n, double dx, double dy = 0, bool precise = true, Phase phase = Phase::changed)
    {
        for (int i = 0; i < n; ++i)
            add(dx, dy, phase, precise);
        return *this;
    }
};

QList<Decision> run(const QList<Event> &events)
{
    // One accumulator serves the whole script, so sums and the triggered state carry from event to
    // event but never from row to row.
    SwipeAccumulator accumulator;
    QList<Decision> out;
    for (const Event &e : events)
        out << accumulator.handle(e);
    return out;
}

// Each pair reads as consume, then step.
QList<Decision> decisions(std::initializer_list<std::pair<bool, int>> list)
{
    QList<Decision> out;
    for (const auto &[consume, step] : list)
        out << Decision{consume, step};
    return out;
}

} // namespace

void TestSwipe::accumulator_data()
{
    QTest::addColumn<QList<Event>>("events");
    QTest::addColumn<QList<Decision>>("expected");

    // The three events add up to 30 points, which is not enough for a step, yet each is already
    // kept from the widgets below. The bare began and ended events pass.
    QTest::newRow("30 points step nothing, clear movement consumed")
        << Script().add(0, 0, Phase::began).repeat(3, 10).add(0, 0, Phase::ended).events
        << decisions({{false, 0}, {true, 0}, {true, 0}, {true, 0}, {false, 0}});
    QTest::newRow("tiny movement passes while building up")
        << Script().repeat(3, 2).events << decisions({{false, 0}, {false, 0}, {false, 0}});
    QTest::newRow("40 points step once") << Script().add(0, 0, Phase::began).repeat(4, 10).events
                                         << decisions({{false, 0}, {true, 0}, {true, 0}, {true, 0}, {true, 1}});
    QTest::newRow("400 points still step once and swallow the rest")
        << Script().add(0, 0, Phase::began).repeat(4, 10).repeat(36, 10).events << [] {
               QList<Decision> d = decisions({{false, 0}, {true, 0}, {true, 0}, {true, 0}, {true, 1}});
               // Once the step is taken, the other 36 events of the gesture are still consumed but
               // give step 0.
               for (int i = 0; i < 36; ++i)
                   d << Decision{true, 0};
               return d;
           }();
    QTest::newRow("leftward swipe steps back")
        << Script().repeat(4, -10).events << decisions({{true, 0}, {true, 0}, {true, 0}, {true, -1}});
    // With the inverted flag set, the sign is turned before summing: two events of -20 count as 20
    // and 40, so the step is +1.
    QTest::newRow("inverted scrolling keeps the physical direction")
        << Script().add(-20, 0, Phase::changed, true, true).add(-20, 0, Phase::changed, true, true).events
        << decisions({{true, 0}, {true, 1}});
    QTest::newRow("inverted rightward steps back")
        << Script().add(40, 0, Phase::changed, true, true).events << decisions({{true, -1}});
    // This row and the next enclose the limit for horizontal movement: a vertical part of 8
    // against 10 is too much, 7 against 10 is accepted.
    QTest::newRow("diagonal 10 by 8 is not horizontal") << Script().add(10, 8).events << decisions({{false, 0}});
    QTest::newRow("10 by 7 is horizontal") << Script().add(10, 7).events << decisions({{true, 0}});
    // The vertical events pass without clearing the 30 points gathered before them. The last 6
    // points could not step alone, so the step proves that the sum was kept.
    QTest::newRow("vertical scroll keeps the gesture's sum")
        << Script().add(30).add(0, 20).add(1, 10).add(6).events
        << decisions({{true, 0}, {false, 0}, {false, 0}, {true, 1}});
    // A single line passes before the trigger and is swallowed after it, so consumption depends on
    // the triggered state as well as on the size of the event.
    QTest::newRow("line wheel steps after 4 lines and then stays triggered")
        << Script().repeat(4, 1, 0, false).repeat(3, 1, 0, false).events
        << decisions({{false, 0}, {false, 0}, {false, 0}, {true, 1}, {true, 0}, {true, 0}, {true, 0}});
    // Three lines in one event are consumed, while the row above lets the same three lines pass as
    // separate events. The size of the single event counts, not just the sum.
    QTest::newRow("line wheel of 3 lines at once is consumed")
        << Script().add(3, 0, Phase::none, false).add(1, 0, Phase::none, false).events
        << decisions({{true, 0}, {true, 1}});
    QTest::newRow("ended resets: a second gesture steps again")
        << Script()
               .add(0, 0, Phase::began)
               .add(40)
               .add(40)
               .add(0, 0, Phase::ended)
               .add(0, 0, Phase::began)
               .add(-40)
               .events
        << decisions({{false, 0}, {true, 1}, {true, 0}, {false, 0}, {false, 0}, {true, -1}});
    // Without the reset the second 40 would be swallowed as consume with step 0.
    QTest::newRow("cancelled resets") << Script().add(40).add(0, 0, Phase::cancelled).add(40).events
                                      << decisions({{true, 1}, {false, 0}, {true, 1}});
    // The two halves make 60 points, which would step if the may-begin event did not clear the
    // first 30.
    QTest::newRow("may-begin resets") << Script().add(30).add(0, 0, Phase::mayBegin).add(30).events
                                      << decisions({{true, 0}, {false, 0}, {true, 0}});
    // The first 20 after the end gives no step and the second does, so neither the old sum nor the
    // old trigger survives.
    QTest::newRow("momentum after the end starts from zero")
        << Script().add(40).add(0, 0, Phase::ended).add(20, 0, Phase::none).add(20, 0, Phase::none).events
        << decisions({{true, 1}, {false, 0}, {true, 0}, {true, 1}});
    QTest::newRow("idle gap without phases starts a new gesture")
        << Script().add(40, 0, Phase::none).add(40, 0, Phase::none).add(40, 0, Phase::none, true, false, 300).events
        << decisions({{true, 1}, {true, 0}, {true, 1}});
    // Only a pause longer than 250 ms starts a new gesture; at exactly 250 the second 40 still
    // belongs to the triggered one.
    QTest::newRow("a gap of 250 ms exactly keeps the gesture")
        << Script().add(40, 0, Phase::none).add(40, 0, Phase::none, true, false, 250).events
        << decisions({{true, 1}, {true, 0}});
    // 30 and 10 would reach 40 and step. These events carry the changed phase, so the idle rule
    // holds for phased events too.
    QTest::newRow("idle gap clears a partial sum")
        << Script().add(30).add(10, 0, Phase::changed, true, false, 400).events << decisions({{true, 0}, {true, 0}});
}

void TestSwipe::accumulator()
{
    QFETCH(QList<Event>, events);
    QFETCH(QList<Decision>, expected);
    const QList<Decision> actual = run(events);
    // A failed comparison leaves the function, so the loop below can index both lists with the
    // same i.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QVERIFY2(actual[i] == expected[i],
                 qPrintable(QStringLiteral("event %1: consume %2 step %3, expected %4 %5")
                                .arg(i)
                                .arg(actual[i].consume)
                                .arg(actual[i].step)
                                .arg(expected[i].consume)
                                .arg(expected[i].step)));
    }
}

namespace {

// A wheel event sent to a widget the way the platform delivers it (through the application).
bool sendWheel(QWidget *target, QPoint pixels, Qt::ScrollPhase phase, quint64 timestamp, bool inverted = false,
               QPoint angle = {})
{
    const QPointF pos = QRectF(target->rect()).center();
    // A null angle is replaced by twice the pixel delta, so a trackpad-like event carries both
    // deltas. Pass an angle to choose it independently.
    QWheelEvent event(pos, target->mapToGlobal(pos), pixels, angle.isNull() ? pixels * 2 : angle, Qt::NoButton,
                      Qt::NoModifier, phase, inverted);
    event.setTimestamp(timestamp);
    // A new event counts as accepted, so it is ignored first; otherwise the result would be true
    // even if nobody took it.
    event.ignore();
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Records whether wheel events reach it.
class WheelSink : public QWidget
{
public:
    int received = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++received;
        // An ignored wheel event would travel on to the parent widget; accepting it ends its path
        // here.
        event->accept();
    }
};

} // namespace

void TestSwipe::filterOverTheHostWindow()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Host and sink are created without a parent; adding them to the layout hands them to the
    // window, which deletes them.
    auto *host = new QWidget;
    auto *sink = new WheelSink;
    layout->addWidget(host);
    layout->addWidget(sink);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<int> stepsTaken;
    // Declared after the window and the list, so the filter is destroyed before the host and the
    // list it refers to.
    TrackpadSwipeFilter filter(host, [&](int step) { stepsTaken << step; });
    filter.setActive(true);
    // Events anywhere in the host's window are examined before the widget under the pointer.
    sendWheel(sink, {0, 0}, Qt::ScrollBegin, 100);
    sendWheel(sink, {20, 0}, Qt::ScrollUpdate, 110);
    // 20 and 20 reach 40, so the one step comes from this second update.
    sendWheel(sink, {20, 0}, Qt::ScrollUpdate, 120);
    QCOMPARE(stepsTaken, (QList<int>{1}));
    QCOMPARE(sink->received, 1); // the phase-began event passed; the horizontal ones were consumed
    // The gesture has already triggered, yet vertical movement is still let through.
    sendWheel(sink, {0, 30}, Qt::ScrollUpdate, 130);
    QCOMPARE(sink->received, 2); // vertical passes
    sendWheel(sink, {0, 0}, Qt::ScrollEnd, 140);
    // The begin event carries movement of its own: it resets the gesture and then counts its -40,
    // so it steps at once.
    sendWheel(sink, {-40, 0}, Qt::ScrollBegin, 150);
    QCOMPARE(stepsTaken, (QList<int>{1, -1}));
}

void TestSwipe::filterIdleAndLeaveResets()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> stepsTaken;
    TrackpadSwipeFilter filter(&window, [&](int step) { stepsTaken << step; });
    filter.setActive(true);

    // No phases at all (as on X11): one step, then swallowed until the wheel rests.
    for (quint64 t = 0; t < 100; t += 10)
        sendWheel(&window, {10, 0}, Qt::NoScrollPhase, 1000 + t);
    // Ten events of 10 points make 100: the fourth reaches 40 and steps, the other six after it
    // are swallowed.
    QCOMPARE(stepsTaken, (QList<int>{1}));
    QVERIFY(filter.accumulator().triggeredInGesture());
    // The loop ended at 1090, so this event at 1400 comes 310 ms later, beyond the 250 ms limit.
    sendWheel(&window, {40, 0}, Qt::NoScrollPhase, 1000 + 100 + 300);
    QCOMPARE(stepsTaken, (QList<int>{1, 1}));

    // Leaving the host ends the gesture too.
    QVERIFY(filter.accumulator().triggeredInGesture());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    QVERIFY(!filter.accumulator().triggeredInGesture());
    QCOMPARE(filter.accumulator().accumulatedX(), 0.0);
    // Only 50 ms have passed since the event at 1400, so the idle rule cannot explain this step;
    // it has to come from the Leave event.
    sendWheel(&window, {40, 0}, Qt::NoScrollPhase, 1000 + 450);
    QCOMPARE(stepsTaken, (QList<int>{1, 1, 1}));
}

void TestSwipe::filterIgnoresOtherWindowsAndInactive()
{
    QWidget window, other;
    window.resize(200, 100);
    other.resize(200, 100);
    window.show();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    auto *sink = new WheelSink;
    sink->setParent(&other);
    sink->resize(100, 50);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    sink->show();
    int stepsTaken = 0;
    TrackpadSwipeFilter filter(&window, [&](int) { ++stepsTaken; });
    filter.setActive(true);
    sendWheel(sink, {40, 0}, Qt::ScrollUpdate, 10);
    QCOMPARE(stepsTaken, 0);
    QCOMPARE(sink->received, 1);
    // The foreign event must leave no partial sum behind, or the next swipe over the host would
    // step too early.
    QCOMPARE(filter.accumulator().accumulatedX(), 0.0);

    filter.setActive(false);
    auto *ownSink = new WheelSink;
    ownSink->setParent(&window);
    ownSink->resize(100, 50);
    ownSink->show();
    // The same 40 points inside the host's own window now reach the widget, because the filter is
    // inactive.
    sendWheel(ownSink, {40, 0}, Qt::ScrollUpdate, 20);
    QCOMPARE(stepsTaken, 0);
    QCOMPARE(ownSink->received, 1);
    QCOMPARE(filter.accumulator().accumulatedX(), 0.0);
}

void TestSwipe::wheelEventConversion()
{
    const QPointF pos(5, 5);
    // Pixel and angle deltas differ on purpose: the expected -12 and 3 show that the pixel delta
    // is used when there is one.
    QWheelEvent precise(pos, pos, QPoint(-12, 3), QPoint(-24, 6), Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, true);
    precise.setTimestamp(77);
    const Event e = TrackpadSwipeFilter::toSwipeEvent(precise);
    QVERIFY(e.precise);
    QCOMPARE(e.dx, -12.0);
    QCOMPARE(e.dy, 3.0);
    // The flag is passed on and dx keeps its sign; turning the direction is left to the
    // accumulator.
    QVERIFY(e.inverted);
    QCOMPARE(e.phase, Phase::changed);
    QCOMPARE(e.timestampMs, qint64(77));

    // Without a pixel delta the event is imprecise and its angle counts in lines of 120 units, so
    // 240 gives 2.
    QWheelEvent notch(pos, pos, QPoint(), QPoint(240, 0), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    const Event line = TrackpadSwipeFilter::toSwipeEvent(notch);
    QVERIFY(!line.precise);
    QCOMPARE(line.dx, 2.0); // two notches are two lines
    QCOMPARE(line.phase, Phase::none);

    // Momentum gets no phase of its own, so after the fingers lift only the trigger state and the
    // idle gap govern it.
    QWheelEvent momentum(pos, pos, QPoint(5, 0), QPoint(10, 0), Qt::NoButton, Qt::NoModifier, Qt::ScrollMomentum,
                         false);
    QCOMPARE(TrackpadSwipeFilter::toSwipeEvent(momentum).phase, Phase::none);
    QWheelEvent begin(pos, pos, QPoint(), QPoint(), Qt::NoButton, Qt::NoModifier, Qt::ScrollBegin, false);
    QCOMPARE(TrackpadSwipeFilter::toSwipeEvent(begin).phase, Phase::began);
    QWheelEvent end(pos, pos, QPoint(), QPoint(), Qt::NoButton, Qt::NoModifier, Qt::ScrollEnd, false);
    QCOMPARE(TrackpadSwipeFilter::toSwipeEvent(end).phase, Phase::ended);
}

// The tests create widgets, so they need the main function that sets up a QApplication. The moc
// file is included because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestSwipe)
#include "tst_swipe.moc"
