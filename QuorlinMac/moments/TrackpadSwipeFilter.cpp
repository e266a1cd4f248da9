#include "QuorlinMac/moments/TrackpadSwipeFilter.h"

#include <QApplication>
#include <QWheelEvent>

TrackpadSwipeFilter::TrackpadSwipeFilter(QWidget *host, std::function<void(int)> onStep, QObject *parent)
    : QObject(parent), m_host(host), m_onStep(std::move(onStep))
{
    qApp->installEventFilter(this);
    if (host)
        host->installEventFilter(this);
}

TrackpadSwipeFilter::~TrackpadSwipeFilter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void TrackpadSwipeFilter::setActive(bool active) { m_active = active; }

SwipeAccumulator::Event TrackpadSwipeFilter::toSwipeEvent(const QWheelEvent &event)
{
    SwipeAccumulator::Event e;
    const QPoint pixels = event.pixelDelta();
    e.precise = !pixels.isNull();
    if (e.precise) {
        e.dx = pixels.x();
        e.dy = pixels.y();
    } else {
        // One notch (120 eighths of a degree) counts as one line.
        e.dx = event.angleDelta().x() / 120.0;
        e.dy = event.angleDelta().y() / 120.0;
    }
    switch (event.phase()) {
    case Qt::ScrollBegin: e.phase = SwipeAccumulator::Phase::began; break;
    case Qt::ScrollUpdate: e.phase = SwipeAccumulator::Phase::changed; break;
    case Qt::ScrollEnd: e.phase = SwipeAccumulator::Phase::ended; break;
    case Qt::NoScrollPhase:
    case Qt::ScrollMomentum: e.phase = SwipeAccumulator::Phase::none; break;
    }
    e.inverted = event.inverted();
    e.timestampMs = qint64(event.timestamp());
    return e;
}

bool TrackpadSwipeFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Leave) {
        m_accumulator.reset();
        return false;
    }
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
        return false;
    return handleWheel(static_cast<QWidget *>(watched), static_cast<QWheelEvent *>(event));
}

bool TrackpadSwipeFilter::handleWheel(QWidget *receiver, QWheelEvent *event)
{
    if (!m_active)
        return false;
    if (!m_host || !m_host->window() || receiver->window() != m_host->window())
        return false;
    if (event == m_lastEvent && event->timestamp() == m_lastTimestamp)
        return m_lastAnswer;
    const SwipeAccumulator::Decision decision = m_accumulator.handle(toSwipeEvent(*event));
    m_lastEvent = event;
    m_lastTimestamp = event->timestamp();
    m_lastAnswer = decision.consume;
    if (decision.step != 0 && m_onStep)
        m_onStep(decision.step);
    return decision.consume;
}
