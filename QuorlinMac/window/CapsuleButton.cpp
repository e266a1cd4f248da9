#include "QuorlinMac/window/CapsuleButton.h"

#include "Shared/symbols/SystemSymbols.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/Typography.h"

#include <QFontMetricsF>
#include <QPainter>

CapsuleButton::CapsuleButton(QString titleKey, QString symbol, QWidget *parent)
    : CapsuleButton(std::move(titleKey), std::move(symbol), Metrics(), parent)
{
}

CapsuleButton::CapsuleButton(QString titleKey, QString symbol, Metrics metrics, QWidget *parent)
    : TactileCardButton(metrics.pressedScale, parent), m_titleKey(std::move(titleKey)), m_symbol(std::move(symbol)),
      m_metrics(metrics)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&Localization::instance(), &Localization::languageChanged, this, &CapsuleButton::retitle);
    retitle();
}

void CapsuleButton::setTitleKey(const QString &titleKey)
{
    if (titleKey == m_titleKey)
        return;
    m_titleKey = titleKey;
    retitle();
}

void CapsuleButton::retitle()
{
    setText(Text::key(m_titleKey));
    setAccessibleName(text());
    updateGeometry();
    update();
}

void CapsuleButton::setPalette(SurfacePalette palette)
{
    m_palette = palette;
    update();
}

QFont CapsuleButton::labelFont() const
{
    return Typography::font(m_metrics.style, m_metrics.weight, m_metrics.design);
}

QSize CapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const double symbol = SystemSymbols::boxSide(labelFont().pixelSize());
    const Metrics &m = m_metrics;
    return QSize(int(std::ceil(2 * m.padH + symbol + m.gap + metrics.horizontalAdvance(text()))),
                 int(std::ceil(2 * m.padV + std::max(symbol, metrics.height()))));
}

void CapsuleButton::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const Metrics &m = m_metrics;
    if (m.filled) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_palette.accentSoft());
        painter.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    }
    const QColor ink = m.filled ? m_palette.onAccentSoft() : m_palette.ink();
    const QFont font = labelFont();
    const double symbol = SystemSymbols::boxSide(font.pixelSize());
    const QRectF inner = face.adjusted(m.padH, m.padV, -m.padH, -m.padV);
    SystemSymbols::paint(painter, QRectF(inner.left(), inner.center().y() - symbol / 2, symbol, symbol), m_symbol,
                         ink, QFont::Bold);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(inner.adjusted(symbol + m.gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
