#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

// Keeps a "now" fresh for the menu-bar label: a tick every minute, another at each local midnight,
// and one when the machine wakes from sleep (logind's PrepareForSleep(false) on the system bus).
class MenuBarClock : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    explicit MenuBarClock(Clock clock = &QDateTime::currentDateTime, QObject *parent = nullptr);

    // Starts once; later calls do nothing.
    void start();
    bool isRunning() const { return m_running; }
    int timerCount() const; // how many timers run (tests check the clock starts only once)

    // Milliseconds from `now` to the next local midnight (at least one second).
    static qint64 msecsToNextMidnight(const QDateTime &now);

signals:
    void ticked(const QDateTime &now);

private slots:
    void onPrepareForSleep(bool goingToSleep);

private:
    void fire();
    void armMidnight();

    Clock m_clock;
    QTimer m_minute;
    QTimer m_midnight;
    bool m_running = false;
};
