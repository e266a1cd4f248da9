#include "Shared/motion/Motion.h"

#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace Motion {

double springValue(const Spring &spring, double t)
{
    const double omega = 2 * std::numbers::pi / spring.response;
    const double zeta = spring.dampingFraction;
    if (t <= 0)
        return 0;
    if (zeta < 1) {
        const double omegaD = omega * std::sqrt(1 - zeta * zeta);
        return 1 - std::exp(-zeta * omega * t) * (std::cos(omegaD * t) + zeta * omega / omegaD * std::sin(omegaD * t));
    }
    return 1 - std::exp(-omega * t) * (1 + omega * t);
}

double settleSeconds(const Spring &spring)
{
    const double omega = 2 * std::numbers::pi / spring.response;
    const double decay = std::min(spring.dampingFraction, 1.0) * omega;
    return std::log(1000.0) / decay;
}

namespace {

template<const Spring &S> qreal springCurve(qreal progress)
{
    if (progress >= 1)
        return 1;
    return springValue(S, progress * settleSeconds(S));
}

} // namespace

Animation spring(const Spring &s)
{
    QEasingCurve curve;
    if (s.response == pageSpring.response && s.dampingFraction == pageSpring.dampingFraction)
        curve.setCustomType(&springCurve<pageSpring>);
    else {
        // QEasingCurve takes a plain function: each spring of the interface has its own.
        Q_ASSERT(s.response == interactionSpring.response && s.dampingFraction == interactionSpring.dampingFraction);
        curve.setCustomType(&springCurve<interactionSpring>);
    }
    return {curve, int(std::lround(settleSeconds(s) * 1000))};
}

Animation easeInOut(double seconds)
{
    return {QEasingCurve(QEasingCurve::InOutQuad), int(std::lround(seconds * 1000))};
}

Animation interaction(bool reduceMotion) { return reduceMotion ? easeInOut(0.12) : spring(interactionSpring); }

Animation page(bool reduceMotion) { return reduceMotion ? easeInOut(0.18) : spring(pageSpring); }

void animateTo(QVariantAnimation &animation, double target, const Animation &timing)
{
    const QVariant current = animation.state() == QAbstractAnimation::Running
        ? animation.currentValue()
        : (animation.currentValue().isValid() ? animation.currentValue() : animation.startValue());
    animation.stop();
    animation.setStartValue(current.isValid() ? current.toDouble() : target);
    animation.setEndValue(target);
    animation.setEasingCurve(timing.curve);
    animation.setDuration(std::max(timing.durationMs, 1));
    animation.start();
}

} // namespace Motion
