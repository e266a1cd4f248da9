#include "QuorlinMac/moments/SwipeAccumulator.h"

#include <cmath>

SwipeAccumulator::Decision SwipeAccumulator::handle(const Event &event)
{
    if (m_lastEventMs && event.timestampMs - *m_lastEventMs > idleResetMs)
        reset();
    m_lastEventMs = event.timestampMs;

    if (event.phase == Phase::began || event.phase == Phase::mayBegin)
        reset();
    if (event.phase == Phase::ended || event.phase == Phase::cancelled) {
        reset();
        return {};
    }
    if (!(std::abs(event.dx) > std::abs(event.dy) * horizontalRatio))
        return {};
    if (m_triggered)
        return {true, 0};

    m_accumulatedX += event.dx;
    const double threshold = event.precise ? preciseThreshold : lineThreshold;
    if (std::abs(m_accumulatedX) < threshold)
        return {std::abs(event.dx) > 2, 0};

    m_triggered = true;
    // The same physical movement gives the same step under either scrolling direction.
    const int step = event.inverted ? (m_accumulatedX < 0 ? 1 : -1) : (m_accumulatedX > 0 ? 1 : -1);
    return {true, step};
}

void SwipeAccumulator::reset()
{
    m_accumulatedX = 0;
    m_triggered = false;
}
