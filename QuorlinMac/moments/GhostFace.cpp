#include "QuorlinMac/moments/GhostFace.h"

#include <QPainter>

GhostFace::GhostFace(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void GhostFace::paintEvent(QPaintEvent *)
{
    if (pixmap.isNull() || opacity <= 0)
        return;
    QPainter p(this);
    p.setOpacity(opacity);
    p.drawPixmap(QPointF(offset, 0), pixmap);
}
