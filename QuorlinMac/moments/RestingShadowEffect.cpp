#include "QuorlinMac/moments/RestingShadowEffect.h"

#include <QEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

RestingShadowEffect::RestingShadowEffect(const CardShadow &look, double radius, std::function<bool()> atRest,
                                         QWidget *panel)
    : QGraphicsDropShadowEffect(panel), m_look(look), m_radius(radius), m_atRest(std::move(atRest))
{
    setColor(look.color);
    setBlurRadius(look.blurRadius);
    setOffset(look.offset);
    panel->installEventFilter(this);
}

bool RestingShadowEffect::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        auto *panel = static_cast<QWidget *>(watched);
        m_look.prefetch(panel->size(), 0, m_radius, Qt::transparent, 0, panel->devicePixelRatioF());
    }
    return QGraphicsDropShadowEffect::eventFilter(watched, event);
}

void RestingShadowEffect::draw(QPainter *painter)
{
    const QTransform world = painter->worldTransform();
    if (!m_atRest() || world.type() > QTransform::TxTranslate) {
        QGraphicsDropShadowEffect::draw(painter);
        return;
    }
    // As the drop shadow draws: the panel's picture in device coordinates, over its shadow.
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const QSize size = sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect().size();
    const QImage shadow = m_look.image(size, 0, m_radius, Qt::transparent, 0, pixmap.devicePixelRatio());
    painter->setWorldTransform(QTransform());
    painter->drawImage(world.map(QPointF(m_look.topLeft())), shadow);
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(world);
}
