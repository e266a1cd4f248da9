#include "QuorlinMac/menubar/PaintedButton.h"

#include <QPainter>

PaintedButton::PaintedButton(QSize faceSize, double pressedScale, Painter painter, int margin, QWidget *parent)
    : TactileCardButton(pressedScale, parent), m_size(faceSize + QSize(2 * margin, 2 * margin)),
      m_painter(std::move(painter))
{
    setOverflowMargin(margin);
    setFixedSize(m_size);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

PaintedButton::RingShape PaintedButton::focusRingShape() const
{
    const QRectF face = faceRect();
    return {face, std::min(face.width(), face.height()) / 2};
}

void PaintedButton::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_painter)
        m_painter(painter, face);
}
