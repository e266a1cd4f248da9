#include "Shared/components/Shadow.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace Shadow {

double reach(double blur, QPointF offset) { return blur * 1.5 + std::max(std::abs(offset.x()), std::abs(offset.y())); }

void paintCircle(QPainter &painter, QPointF centre, double radius, const QColor &color, double blur, QPointF offset)
{
    if (color.alpha() == 0)
        return;
    const QPointF c = centre + offset;
    const double sigma = std::max(blur / 2.0, 0.01);
    const double outer = radius + 3 * sigma;
    QRadialGradient gradient(c, outer);
    for (int i = 0; i <= 12; ++i) {
        const double d = std::max(0.0, radius - 3 * sigma) + (6 * sigma) * i / 12.0;
        if (d > outer)
            break;
        const double coverage = 0.5 * std::erfc((d - radius) / (sigma * std::sqrt(2.0)));
        QColor stop = color;
        stop.setAlphaF(float(color.alphaF() * coverage));
        gradient.setColorAt(d / outer, stop);
    }
    QColor clear = color;
    clear.setAlpha(0);
    gradient.setColorAt(1, clear);
    if (radius - 3 * sigma > 0) {
        QColor full = color;
        full.setAlphaF(color.alphaF());
        gradient.setColorAt(0, full);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(c, outer, outer);
    painter.restore();
}

} // namespace Shadow
