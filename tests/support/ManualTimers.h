#pragma once

#include "QuorlinMacCore/common/TimerSource.h"

#include <QList>
#include <QPointer>

#include <chrono>

// A test clock for timers: nothing fires until advance() moves the time on, and then every timer
// that falls due fires in the order of its due time (a timer started from a timeout counts from
// that moment).
class ManualTimers : public TimerSource
{
public:
    OneShotTimer *createTimer(QObject *parent) override;

    void advance(std::chrono::milliseconds by);
    std::chrono::milliseconds elapsed() const { return m_now; }
    int activeCount() const;

private:
    class Timer;
    std::chrono::milliseconds m_now{0};
    QList<QPointer<Timer>> m_timers;
};
