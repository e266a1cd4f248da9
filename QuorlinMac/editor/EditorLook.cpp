#include "QuorlinMac/editor/EditorLook.h"

#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QPainter>

namespace EditorLook {

QFont caption(QFont::Weight weight)
{
    return Typography::font(TextStyle::caption, weight, FontDesign::rounded);
}

QFont caption2(QFont::Weight weight)
{
    return Typography::font(TextStyle::caption2, weight, FontDesign::rounded);
}

QFont subheadline(QFont::Weight weight)
{
    return Typography::font(TextStyle::subheadline, weight, FontDesign::rounded);
}

void focusRing(QPainter &painter, const QRectF &rect, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Color::withOpacity(accent, 0.85), 2));
    const QRectF ring = rect.adjusted(1, 1, -1, -1);
    const double r = std::min(radius, std::min(ring.width(), ring.height()) / 2);
    painter.drawRoundedRect(ring, r, r);
    painter.restore();
}

} // namespace EditorLook
