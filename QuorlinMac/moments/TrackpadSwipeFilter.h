#pragma once

#include "QuorlinMac/moments/SwipeAccumulator.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QWheelEvent;

// Watches the wheel events of the host's window before any widget sees them and turns each
// horizontal swipe into one step. While inactive every event passes untouched. The gesture also
// ends when the pointer leaves the host, since some systems never send scroll phases.
class TrackpadSwipeFilter : public QObject
{
    Q_OBJECT
public:
    TrackpadSwipeFilter(QWidget *host, std::function<void(int)> onStep, QObject *parent = nullptr);
    ~TrackpadSwipeFilter() override;

    void setActive(bool active);
    bool isActive() const { return m_active; }
    void setOnStep(std::function<void(int)> onStep) { m_onStep = std::move(onStep); }

    const SwipeAccumulator &accumulator() const { return m_accumulator; }
    static SwipeAccumulator::Event toSwipeEvent(const QWheelEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleWheel(QWidget *receiver, QWheelEvent *event);

    QPointer<QWidget> m_host;
    std::function<void(int)> m_onStep;
    bool m_active = false;
    SwipeAccumulator m_accumulator;
    // A wheel event that no widget accepts is offered again to each parent; look at it once.
    const QEvent *m_lastEvent = nullptr;
    quint64 m_lastTimestamp = 0;
    bool m_lastAnswer = false;
};
