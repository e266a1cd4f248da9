#pragma once

#include <QObject>

#include <chrono>

// A single-shot timer made by a TimerSource, so that whoever waits on time can be driven by a test
// clock instead of the wall clock.
class OneShotTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the countdown; a running one starts over.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    void timeout();
};
