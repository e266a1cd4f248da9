#include "tests/support/ManualTimers.h"

#include "QuorlinMacCore/common/OneShotTimer.h"

#include <optional>

class ManualTimers::Timer final : public OneShotTimer
{
public:
    Timer(ManualTimers &source, QObject *parent) : OneShotTimer(parent), m_source(source) {}

    void start(std::chrono::milliseconds interval) override { due = m_source.m_now + interval; }
    void stop() override { due.reset(); }
    bool isActive() const override { return due.has_value(); }
    void fire()
    {
        due.reset();
        emit timeout();
    }

    std::optional<std::chrono::milliseconds> due;

private:
    ManualTimers &m_source;
};

OneShotTimer *ManualTimers::createTimer(QObject *parent)
{
    auto *timer = new Timer(*this, parent);
    m_timers.append(timer);
    return timer;
}

void ManualTimers::advance(std::chrono::milliseconds by)
{
    const std::chrono::milliseconds target = m_now + by;
    for (;;) {
        m_timers.removeAll(nullptr);
        Timer *next = nullptr;
        for (Timer *timer : std::as_const(m_timers)) {
            if (timer->due && *timer->due <= target && (!next || *timer->due < *next->due))
                next = timer;
        }
        if (!next)
            break;
        m_now = *next->due;
        next->fire();
    }
    m_now = target;
}

int ManualTimers::activeCount() const
{
    int count = 0;
    for (const QPointer<Timer> &timer : m_timers)
        count += timer && timer->isActive();
    return count;
}
