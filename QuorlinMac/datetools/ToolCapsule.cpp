#include "QuorlinMac/datetools/ToolCapsule.h"

#include "Shared/art/ArtLibrary.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int ringMargin = 3;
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
    setAccessibleName(text);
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

void ToolCapsule::paintEvent(QPaintEvent *event)
{
    TactileCardButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_look.ring, 2));
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
}

void ToolCapsule::focusInEvent(QFocusEvent *event)
{
    TactileCardButton::focusInEvent(event);
    update();
}

void ToolCapsule::focusOutEvent(QFocusEvent *event)
{
    TactileCardButton::focusOutEvent(event);
    update();
}
