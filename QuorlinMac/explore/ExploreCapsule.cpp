#include "QuorlinMac/explore/ExploreCapsule.h"

#include "Shared/components/Accessibility.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

ExploreCapsule::ExploreCapsule(double pressedScale, QWidget *parent) : TactileCardButton(pressedScale, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setOverflowMargin(2);
    m_look.font = Typography::font(TextStyle::caption, QFont::DemiBold, FontDesign::rounded);
    m_look.countFont = Typography::system(10, QFont::Bold, FontDesign::rounded);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ExploreCapsule::setContent(const QString &symbol, const QString &title, std::optional<int> count,
                                const QString &trailingSymbol)
{
    m_symbol = symbol;
    m_title = title;
    m_count = count;
    m_trailing = trailingSymbol;
    updateName();
    updateGeometry();
    update();
}

void ExploreCapsule::setLook(const Look &look)
{
    m_look = look;
    updateGeometry();
    update();
}

void ExploreCapsule::setSymbolColor(const QColor &color)
{
    m_symbolColor = color;
    update();
}

void ExploreCapsule::setSelectedState(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    Accessibility::setSelected(this, selected);
    update();
}

void ExploreCapsule::updateName()
{
    // A count is part of what a chip says ("Sports, 4").
    Accessibility::setName(this, m_count ? m_title + QStringLiteral(", ") + QString::number(*m_count) : m_title);
}

QSize ExploreCapsule::sizeHint() const
{
    const QFontMetricsF metrics(m_look.font);
    double width = 2 * m_look.paddingX + metrics.horizontalAdvance(m_title);
    int parts = 1;
    if (!m_symbol.isEmpty()) {
        width += SystemSymbols::boxSide(m_look.symbolSize);
        ++parts;
    }
    if (m_count) {
        width += Typography::monospacedDigitsWidth(m_look.countFont, QString::number(*m_count));
        ++parts;
    }
    if (!m_trailing.isEmpty()) {
        width += SystemSymbols::boxSide(m_look.symbolSize * 0.8);
        ++parts;
    }
    width += (parts - 1) * m_look.spacing;
    const double height = 2 * m_look.paddingY + std::max(metrics.height(), SystemSymbols::boxSide(m_look.symbolSize));
    const int margin = overflowMargin();
    return {int(std::ceil(width)) + 2 * margin, int(std::ceil(height)) + 2 * margin};
}

ExploreCapsule::RingShape ExploreCapsule::focusRingShape() const
{
    const QRectF face = faceRect();
    return {face, m_look.radius >= 0 ? m_look.radius : face.height() / 2};
}

void ExploreCapsule::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = m_look.radius >= 0 ? m_look.radius : face.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(face, radius, radius);
    painter.fillPath(capsule, m_look.fill);
    if (m_look.border.alpha() > 0) {
        painter.setPen(QPen(m_look.border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
    double x = face.left() + m_look.paddingX;
    const double mid = face.center().y();
    if (!m_symbol.isEmpty()) {
        const double side = SystemSymbols::boxSide(m_look.symbolSize);
        SystemSymbols::paintGlyph(painter, {x + side / 2, mid}, m_look.symbolSize, m_symbol,
                                  m_symbolColor.isValid() ? m_symbolColor : m_look.text, QFont::Bold);
        x += side + m_look.spacing;
    }
    const QFontMetricsF metrics(m_look.font);
    painter.setFont(m_look.font);
    painter.setPen(m_look.text);
    // A name longer than a grid column is cut, never drawn over its neighbour.
    const double room = face.right() - m_look.paddingX - x;
    const QString shown = metrics.horizontalAdvance(m_title) > room + 0.5
        ? metrics.elidedText(m_title, Qt::ElideRight, room) : m_title;
    const double textWidth = metrics.horizontalAdvance(shown);
    painter.drawText(QRectF(x, face.top(), textWidth + 1, face.height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
    x += textWidth + m_look.spacing;
    if (m_count) {
        QColor countColor = m_look.text;
        countColor.setAlphaF(countColor.alphaF() * 0.75);
        painter.setPen(countColor);
        const QString digits = QString::number(*m_count);
        const double w = Typography::monospacedDigitsWidth(m_look.countFont, digits);
        Typography::drawMonospacedDigits(painter, QRectF(x, face.top(), w + 1, face.height()),
                                         Qt::AlignVCenter | Qt::AlignLeft, m_look.countFont, digits);
        x += w + m_look.spacing;
    }
    if (!m_trailing.isEmpty()) {
        const double side = SystemSymbols::boxSide(m_look.symbolSize * 0.8);
        SystemSymbols::paintGlyph(painter, {x + side / 2, mid}, m_look.symbolSize * 0.8, m_trailing,
                                  m_look.trailingSymbolColor.isValid() ? m_look.trailingSymbolColor : m_look.text,
                                  QFont::Bold);
    }
}
