#include "QuorlinMac/editor/EditorCapsuleButton.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/FocusRing.h"
#include "Shared/symbols/SystemSymbols.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double gap = 5;
constexpr int margin = FocusRing::reach; // the focus ring sits outside the capsule
}

EditorCapsuleButton::EditorCapsuleButton(double pressedScale, std::function<Look()> look, QWidget *parent)
    : TactileCardButton(pressedScale, parent), m_look(std::move(look))
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setOverflowMargin(margin);
    refresh();
}

void EditorCapsuleButton::refresh()
{
    const Look l = m_look();
    if (!l.text.isEmpty())
        setAccessibleName(l.text);
    // Painted from the look; the button's own text only must not turn "&" into a shortcut.
    setText(Text::literalLabel(l.text));
    updateGeometry();
    update();
}

QSize EditorCapsuleButton::sizeHint() const
{
    const Look l = m_look();
    if (l.fixedSize)
        return l.fixedSize->toSize() + QSize(2 * margin, 2 * margin);
    const QFontMetricsF metrics(l.font);
    const double side = l.symbol.isEmpty() ? 0 : SystemSymbols::boxSide(l.symbolSize > 0 ? l.symbolSize : l.font.pixelSize());
    double width = metrics.horizontalAdvance(l.text);
    if (side > 0)
        width += side + (l.text.isEmpty() ? 0 : gap);
    const double height = std::max(metrics.height(), side);
    return QSize(int(std::ceil(width + 2 * l.paddingH)) + 2 * margin, int(std::ceil(height + 2 * l.paddingV)) + 2 * margin);
}

void EditorCapsuleButton::paintLabel(QPainter &p, const QRectF &face)
{
    const Look l = m_look();
    p.save();
    p.setOpacity(l.opacity);
    const double radius = face.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(l.fill);
    p.drawRoundedRect(face, radius, radius);
    if (l.border.alpha() > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(l.border, 1));
        const QRectF inner = face.adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }
    const QFontMetricsF metrics(l.font);
    const double symbolFont = l.symbolSize > 0 ? l.symbolSize : l.font.pixelSize();
    const double side = l.symbol.isEmpty() ? 0 : SystemSymbols::boxSide(symbolFont);
    const double textWidth = metrics.horizontalAdvance(l.text);
    const double content = textWidth + side + (side > 0 && !l.text.isEmpty() ? gap : 0);
    double x = face.center().x() - content / 2;
    const auto drawSymbol = [&] {
        SystemSymbols::paint(p, QRectF(x, face.center().y() - side / 2, side, side), l.symbol, l.ink, l.font.weight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
        x += side + (l.text.isEmpty() ? 0 : gap);
    };
    if (side > 0 && !l.symbolTrailing)
        drawSymbol();
    if (!l.text.isEmpty()) {
        p.setFont(l.font);
        p.setPen(l.ink);
        p.drawText(QRectF(x, face.top(), textWidth + 1, face.height()), Qt::AlignLeft | Qt::AlignVCenter, l.text);
        x += textWidth + (side > 0 ? gap : 0);
    }
    if (side > 0 && l.symbolTrailing)
        drawSymbol();
    p.restore();
}

TactileCardButton::RingShape EditorCapsuleButton::focusRingShape() const
{
    const QRectF face = faceRect();
    return {face, face.height() / 2};
}
