#pragma once

class OneShotTimer;
class QObject;

// Where timers come from: Qt's timers in the programs; in tests a ManualTimers (tests/support) whose
// time moves only when the test advances it, so a 2.2 s delay is tested without waiting for it.
class TimerSource
{
public:
    virtual ~TimerSource() = default;

    // A stopped timer owned by `parent`.
    virtual OneShotTimer *createTimer(QObject *parent) = 0;

    // Qt's precise timers.
    static TimerSource &system();
};
