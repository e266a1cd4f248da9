#pragma once

#include <QtGlobal>

#include <optional>

// Turns the scroll events of one horizontal two-finger gesture into a single step of +1 or -1,
// however far the fingers travel. Pure state machine; TrackpadSwipeFilter feeds it.
class SwipeAccumulator
{
public:
    enum class Phase { none, began, mayBegin, changed, ended, cancelled };

    struct Event {
        double dx = 0; // points (precise) or lines
        double dy = 0;
        bool precise = true; // trackpads and precise mice report points
        Phase phase = Phase::none;
        bool inverted = false; // deltas flipped by the natural-scrolling setting
        qint64 timestampMs = 0;
    };

    struct Decision {
        bool consume = false;
        int step = 0; // +1, -1, or 0 for none
        bool operator==(const Decision &) const = default;
    };

    static constexpr double preciseThreshold = 36;
    static constexpr double lineThreshold = 4;
    static constexpr double horizontalRatio = 1.35;
    // Phase-less events (X11 delivers no scroll phases) start a new gesture after this quiet gap.
    static constexpr qint64 idleResetMs = 250;

    Decision handle(const Event &event);
    void reset();

    double accumulatedX() const { return m_accumulatedX; }
    bool triggeredInGesture() const { return m_triggered; }

private:
    double m_accumulatedX = 0;
    bool m_triggered = false;
    std::optional<qint64> m_lastEventMs;
};
