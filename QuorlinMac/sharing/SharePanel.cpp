#include "QuorlinMac/sharing/SharePanel.h"

#include "QuorlinMac/moments/PaintKit.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QPainter>

SharePanel::SharePanel(Look look, QWidget *parent) : QWidget(parent), m_look(std::move(look))
{
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
}

void SharePanel::paintEvent(QPaintEvent *)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = rect();
    if (m_look.fill) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_look.fill(palette));
        p.drawRoundedRect(face, m_look.radius, m_look.radius);
    }
    if (m_look.stroke)
        PaintKit::innerBorder(p, face, m_look.radius, m_look.stroke(palette), 1);
}
