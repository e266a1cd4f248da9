#include "QuorlinMac/editor/EditorPill.h"

#include "QuorlinMac/editor/EditorLook.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/Color.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double symbolGap = 5;
}

EditorPill::EditorPill(Kind kind, QString symbol, double paddingH, double paddingV, QWidget *parent)
    : QAbstractButton(parent), m_kind(kind), m_symbol(std::move(symbol)), m_padH(paddingH), m_padV(paddingV)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this] {
        updateGeometry(); // bold and semibold differ in width
        update();
    });
}

void EditorPill::setTitle(const QString &title)
{
    if (title == text())
        return;
    setText(title);
    setAccessibleName(title);
    updateGeometry();
    update();
}

void EditorPill::setSurfacePalette(SurfacePalette palette)
{
    if (palette == m_palette)
        return;
    m_palette = palette;
    update();
}

QFont EditorPill::labelFont() const
{
    return EditorLook::caption(isChecked() ? QFont::Bold : QFont::DemiBold);
}

QSize EditorPill::sizeHint() const
{
    // Sized for the bold face, so choosing a pill does not move its neighbours.
    const QFont font = EditorLook::caption(QFont::Bold);
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(text());
    if (!m_symbol.isEmpty())
        width += SystemSymbols::boxSide(font.pixelSize()) + symbolGap;
    return QSize(int(std::ceil(width + 2 * m_padH)), int(std::ceil(metrics.height() + 2 * m_padV)));
}

void EditorPill::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect());
    const double radius = face.height() / 2;
    const bool on = isChecked();

    QColor fill = Qt::transparent;
    QColor ink = m_palette.ink();
    switch (m_kind) {
    case Kind::accent:
        if (on) {
            fill = EditorLook::accent;
            ink = Qt::white;
        }
        break;
    case Kind::soft:
    case Kind::outlined:
        if (on) {
            fill = m_palette.accentSoft();
            ink = m_palette.onAccentSoft();
        } else if (m_kind == Kind::outlined) {
            fill = m_palette.sunken();
        }
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(face, radius, radius);
    if (m_kind == Kind::outlined && on) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Color::withOpacity(EditorLook::accent, 0.55), 1));
        const QRectF inner = face.adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    }

    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const double side = m_symbol.isEmpty() ? 0 : SystemSymbols::boxSide(font.pixelSize());
    const double contentWidth = metrics.horizontalAdvance(text()) + (side > 0 ? side + symbolGap : 0);
    double x = face.center().x() - contentWidth / 2;
    if (side > 0) {
        SystemSymbols::paint(p, QRectF(x, face.center().y() - side / 2, side, side), m_symbol, ink,
                             on ? QFont::Bold : QFont::DemiBold);
        x += side + symbolGap;
    }
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(x, face.top(), face.right() - x, face.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus())
        EditorLook::focusRing(p, face, radius);
}
