#pragma once

#include <QEasingCurve>

class QVariantAnimation;

// The animations of the interface: damped springs, or short ease-in-outs when motion is reduced.
namespace Motion {

struct Spring {
    double response;        // seconds of one undamped period
    double dampingFraction; // 1 = critically damped
};

// Hover, press and switch changes.
inline constexpr Spring interactionSpring{0.24, 0.86};
// Page and destination changes.
inline constexpr Spring pageSpring{0.34, 0.84};

// Position (0 at rest, 1 at target) of a unit-mass spring released from rest at 0.
double springValue(const Spring &spring, double seconds);
// Time after which the spring stays within 0.1 % of its target.
double settleSeconds(const Spring &spring);

struct Animation {
    QEasingCurve curve;
    int durationMs = 0;
};

// One of the two springs above as an easing curve over its settle time.
Animation spring(const Spring &spring);
Animation easeInOut(double seconds);

// interactionSpring, or an ease-in-out of 0.12 s with reduce motion.
Animation interaction(bool reduceMotion);
// pageSpring, or an ease-in-out of 0.18 s with reduce motion.
Animation page(bool reduceMotion);

// Starts an animation from its current value towards the target with the given timing.
void animateTo(QVariantAnimation &animation, double target, const Animation &timing);

} // namespace Motion
