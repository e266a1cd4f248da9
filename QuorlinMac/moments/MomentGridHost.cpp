#include "QuorlinMac/moments/MomentGridHost.h"

#include "QuorlinMac/moments/MomentCard.h"

#include <QPaintEvent>
#include <QPainter>

void MomentGridHost::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (QObject *child : children()) {
        auto *card = qobject_cast<MomentCard *>(child);
        if (!card || !card->isVisible() || !card->leavesShadowToGrid())
            continue;
        const QImage shadow = card->restingShadowImage();
        const QPoint at = card->pos() + card->restingShadow().topLeft();
        if (event->rect().intersects(QRect(at, shadow.deviceIndependentSize().toSize())))
            painter.drawImage(at, shadow);
    }
}
