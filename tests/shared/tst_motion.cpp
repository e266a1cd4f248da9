#include "Shared/motion/Motion.h"

#include <QTest>
#include <QVariantAnimation>

class TestMotion : public QObject
{
    Q_OBJECT
private slots:
    void springsSettleAndOvershootLittle_data();
    void springsSettleAndOvershootLittle();
    void reduceMotionUsesShortEaseInOut();
    void animationRetargetsFromItsCurrentValue();
};

void TestMotion::springsSettleAndOvershootLittle_data()
{
    QTest::addColumn<double>("response");
    QTest::addColumn<double>("damping");
    QTest::addColumn<int>("durationMs");
    QTest::newRow("interaction 0.24 / 0.86") << 0.24 << 0.86 << 307;
    QTest::newRow("page 0.34 / 0.84") << 0.34 << 0.84 << 445;
}

void TestMotion::springsSettleAndOvershootLittle()
{
    QFETCH(double, response);
    QFETCH(double, damping);
    QFETCH(int, durationMs);
    const Motion::Spring spring{response, damping};
    const Motion::Animation animation = Motion::spring(spring);
    QCOMPARE(animation.durationMs, durationMs);
    QCOMPARE(animation.curve.valueForProgress(0), 0.0);
    QCOMPARE(animation.curve.valueForProgress(1), 1.0);
    double peak = 0;
    double previous = 0;
    bool monotoneRise = true;
    for (int i = 1; i <= 100; ++i) {
        const double v = animation.curve.valueForProgress(i / 100.0);
        peak = std::max(peak, v);
        if (v < 0.9 && v < previous)
            monotoneRise = false;
        previous = v;
    }
    QVERIFY(monotoneRise);
    // A damping fraction near 0.85 overshoots by well under 1 %.
    QVERIFY(peak > 1.0 && peak < 1.01);
    // Half-way through the response the spring is most of the way there.
    QVERIFY(Motion::springValue(spring, response / 2) > 0.85);
}

void TestMotion::reduceMotionUsesShortEaseInOut()
{
    QCOMPARE(Motion::interaction(true).durationMs, 120);
    QCOMPARE(Motion::interaction(true).curve.type(), QEasingCurve::InOutQuad);
    QCOMPARE(Motion::page(true).durationMs, 180);
    QCOMPARE(Motion::interaction(false).curve.type(), QEasingCurve::Custom);
    QCOMPARE(Motion::page(false).durationMs, 445);
    // The two springs are different curves.
    QVERIFY(Motion::interaction(false).curve.valueForProgress(0.2) != Motion::page(false).curve.valueForProgress(0.2));
}

void TestMotion::animationRetargetsFromItsCurrentValue()
{
    QVariantAnimation animation;
    animation.setStartValue(0.0);
    animation.setEndValue(0.0);
    Motion::animateTo(animation, 1.0, Motion::interaction(false));
    QTRY_COMPARE(animation.state(), QAbstractAnimation::Stopped);
    QCOMPARE(animation.currentValue().toDouble(), 1.0);
    Motion::animateTo(animation, 0.0, Motion::interaction(true));
    QCOMPARE(animation.startValue().toDouble(), 1.0);
    QTRY_COMPARE(animation.currentValue().toDouble(), 0.0);
}

QTEST_GUILESS_MAIN(TestMotion)
#include "tst_motion.moc"
