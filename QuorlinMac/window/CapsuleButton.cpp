#include "QuorlinMac/window/CapsuleButton.h"

#include "Shared/symbols/SystemSymbols.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/Typography.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr double padH = 15;
constexpr double padV = 8;
constexpr double gap = 5;
}

CapsuleButton::CapsuleButton(QString titleKey, QString symbol, QWidget *parent)
    : TactileCardButton(0.96, parent), m_titleKey(std::move(titleKey)), m_symbol(std::move(symbol))
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const auto retitle = [this] {
        setText(Text::key(m_titleKey));
        setAccessibleName(text());
        updateGeometry();
        update();
    };
    connect(&Localization::instance(), &Localization::languageChanged, this, retitle);
    retitle();
}

void CapsuleButton::setPalette(SurfacePalette palette)
{
    m_palette = palette;
    update();
}

QFont CapsuleButton::labelFont() const
{
    return Typography::font(TextStyle::subheadline, QFont::Bold, FontDesign::rounded);
}

QSize CapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const double symbol = SystemSymbols::boxSide(labelFont().pixelSize());
    return QSize(int(std::ceil(2 * padH + symbol + gap + metrics.horizontalAdvance(text()))),
                 int(std::ceil(2 * padV + std::max(symbol, metrics.height()))));
}

void CapsuleButton::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_palette.accentSoft());
    painter.drawRoundedRect(face, face.height() / 2, face.height() / 2);
    const QFont font = labelFont();
    const double symbol = SystemSymbols::boxSide(font.pixelSize());
    const QRectF inner = face.adjusted(padH, padV, -padH, -padV);
    SystemSymbols::paint(painter, QRectF(inner.left(), inner.center().y() - symbol / 2, symbol, symbol), m_symbol,
                         m_palette.onAccentSoft(), QFont::Bold);
    painter.setFont(font);
    painter.setPen(m_palette.onAccentSoft());
    painter.drawText(inner.adjusted(symbol + gap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
