#include "QuorlinMac/window/RoundedPanel.h"

#include <QPainter>

RoundedPanel::RoundedPanel(double radius, QColor fill, QColor stroke, QWidget *parent)
    : QWidget(parent), m_radius(radius), m_fill(fill), m_stroke(stroke)
{}

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_fill);
    painter.setPen(m_stroke.isValid() ? QPen(m_stroke, 1) : Qt::NoPen);
    const QRectF area = m_stroke.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
    painter.drawRoundedRect(area, m_radius, m_radius);
}
