#include "QuorlinMac/moments/SecondTicker.h"

#include <QDateTime>
#include <QEvent>

SecondTicker::SecondTicker(QWidget *widget, std::function<void()> onTick)
    : QObject(widget), m_widget(widget), m_onTick(std::move(onTick))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_onTick)
            m_onTick();
        reschedule();
    });
    widget->installEventFilter(this);
    reschedule();
}

void SecondTicker::setLive(bool live)
{
    m_live = live;
    reschedule();
}

bool SecondTicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        QTimer::singleShot(0, this, [this] { reschedule(); });
    return false;
}

void SecondTicker::reschedule()
{
    if (!m_live || !m_widget || !m_widget->isVisible()) {
        m_timer.stop();
        return;
    }
    // Just after the next whole second, so minutes roll over on time.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch() % 1000;
    m_timer.start(int(1000 - ms + 5));
}
