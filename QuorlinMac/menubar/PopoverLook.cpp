#include "QuorlinMac/menubar/PopoverLook.h"

#include "QuorlinMac/menubar/PaintedButton.h"
#include "Shared/components/FocusRing.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QPainter>

namespace PopoverLook {

QColor accent() { return QColor(0xFF, 0x6A, 0x45); }

SurfacePalette currentPalette() { return VisualEnvironment::instance().palette(); }

CapsuleButton::Metrics footerMetrics()
{
    CapsuleButton::Metrics m;
    m.style = TextStyle::caption;
    m.weight = QFont::DemiBold;
    m.design = FontDesign::standard;
    m.padH = 4;
    m.padV = 3;
    m.filled = false;
    m.pressedScale = 0.96;
    return m;
}

CapsuleButton::Metrics artworkMetrics()
{
    CapsuleButton::Metrics m;
    m.style = TextStyle::caption;
    m.weight = QFont::DemiBold;
    m.design = FontDesign::standard;
    m.padH = 9;
    m.padV = 5;
    m.gap = 4;
    m.pressedScale = 0.95;
    return m;
}

PaintedButton *arrowButton(const QString &symbol)
{
    // The ring sits outside the small circle; the row's spacing gives that room back.
    return new PaintedButton(
        QSize(22, 22), 0.9,
        [symbol](QPainter &painter, const QRectF &face) {
            const SurfacePalette palette = currentPalette();
            painter.setPen(Qt::NoPen);
            painter.setBrush(palette.card());
            painter.drawEllipse(face);
            SystemSymbols::paintGlyph(painter, face.center(), 10, symbol, palette.ink(), QFont::Bold);
        },
        FocusRing::reach);
}

} // namespace PopoverLook
