#include "QuorlinMacState/MenuBarClock.h"

#include <QDBusConnection>
#include <QTimeZone>

MenuBarClock::MenuBarClock(Clock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock))
{
    m_minute.setInterval(60 * 1000);
    m_minute.setTimerType(Qt::PreciseTimer);
    connect(&m_minute, &QTimer::timeout, this, &MenuBarClock::fire);
    m_midnight.setSingleShot(true);
    m_midnight.setTimerType(Qt::PreciseTimer);
    connect(&m_midnight, &QTimer::timeout, this, [this] {
        fire();
        armMidnight();
    });
}

void MenuBarClock::start()
{
    if (m_running)
        return;
    m_running = true;
    m_minute.start();
    armMidnight();
    // No system bus (a container, a test) only costs the wake-up refresh.
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                         QStringLiteral("/org/freedesktop/login1"),
                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                         QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
}

int MenuBarClock::timerCount() const { return int(m_minute.isActive()) + int(m_midnight.isActive()); }

qint64 MenuBarClock::msecsToNextMidnight(const QDateTime &now)
{
    const QDateTime midnight = now.date().addDays(1).startOfDay(now.timeZone());
    return std::max<qint64>(1000, now.msecsTo(midnight));
}

void MenuBarClock::onPrepareForSleep(bool goingToSleep)
{
    if (goingToSleep)
        return;
    fire();
    armMidnight(); // the midnight timer does not count the time spent asleep
}

void MenuBarClock::fire() { emit ticked(m_clock()); }

void MenuBarClock::armMidnight()
{
    m_midnight.start(int(std::min<qint64>(msecsToNextMidnight(m_clock()), 24LL * 3600 * 1000 + 3600 * 1000)));
}
