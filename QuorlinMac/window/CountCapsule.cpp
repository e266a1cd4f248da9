#include "QuorlinMac/window/CountCapsule.h"

#include "Shared/text/TextInk.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QPainter>

CountCapsule::CountCapsule(const QString &text, const SurfacePalette &palette, QWidget *parent)
    : QLabel(text, parent), m_palette(palette)
{
    setFont(Typography::font(TextStyle::caption, QFont::Bold, FontDesign::rounded));
    setContentsMargins(8, 2, 8, 2);
    TextInk::set(this, palette.muted());
}

void CountCapsule::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Color::withOpacity(m_palette.ink(), 0.06));
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    }
    QLabel::paintEvent(event);
}
