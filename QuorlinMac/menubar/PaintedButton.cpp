#include "QuorlinMac/menubar/PaintedButton.h"

#include <QPainter>

PaintedButton::PaintedButton(QSize size, double pressedScale, Painter painter, QWidget *parent)
    : TactileCardButton(pressedScale, parent), m_size(size), m_painter(std::move(painter))
{
    setFixedSize(size);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PaintedButton::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_painter)
        m_painter(painter, face);
}
