#include "QuorlinMac/datetools/ToolCapsule.h"

#include "Shared/art/ArtLibrary.h"
#include "Shared/components/Accessibility.h"
#include "Shared/components/FocusRing.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int ringMargin = FocusRing::reach;
constexpr double artSide = 20;
}

ToolCapsule::ToolCapsule(double pressedScale, QWidget *parent) : TactileCardButton(pressedScale, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOverflowMargin(ringMargin);
}

void ToolCapsule::setLook(const Look &look)
{
    m_look = look;
    updateGeometry();
    update();
}

void ToolCapsule::setCaption(const QString &text)
{
    setText(text);
    Accessibility::setName(this, text);
    updateGeometry();
    update();
}

double ToolCapsule::leadingSide() const
{
    if (!m_look.artName.isEmpty())
        return artSide;
    if (!m_look.symbol.isEmpty())
        return SystemSymbols::boxSide(m_look.font.pixelSize() > 0 ? m_look.font.pixelSize() : m_look.font.pointSizeF());
    return 0;
}

QSize ToolCapsule::sizeHint() const
{
    const QFontMetricsF metrics(m_look.font);
    const double lead = leadingSide();
    const double width = 2 * m_look.padH + lead + (lead > 0 ? m_look.gap : 0) + metrics.horizontalAdvance(text());
    const double height = 2 * m_look.padV + std::max(lead, metrics.height());
    return QSize(int(std::ceil(width)) + 2 * ringMargin, int(std::ceil(height)) + 2 * ringMargin);
}

void ToolCapsule::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = face.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill);
    painter.drawRoundedRect(face, radius, radius);
    if (m_look.border.alpha() > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_look.border, 1));
        const QRectF inner = face.adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }
    const QRectF content = face.adjusted(m_look.padH, m_look.padV, -m_look.padH, -m_look.padV);
    const double lead = leadingSide();
    const QRectF leadRect(content.left(), content.center().y() - lead / 2, lead, lead);
    if (!m_look.artName.isEmpty()) {
        if (const auto art = ArtLibrary::find(m_look.artName))
            ArtLibrary::paint(painter, leadRect, *art, VisualEnvironment::instance().colorScheme());
    } else if (!m_look.symbol.isEmpty()) {
        SystemSymbols::paint(painter, leadRect, m_look.symbol, m_look.foreground, m_look.font.weight());
    }
    painter.setFont(m_look.font);
    painter.setPen(m_look.foreground);
    painter.drawText(content.adjusted(lead > 0 ? lead + m_look.gap : 0, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}

TactileCardButton::RingShape ToolCapsule::focusRingShape() const
{
    const QRectF face = faceRect();
    return {face, face.height() / 2};
}
