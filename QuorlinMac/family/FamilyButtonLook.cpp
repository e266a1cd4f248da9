#include "QuorlinMac/family/FamilyButtonLook.h"

#include "Shared/components/CapsuleButton.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QPainter>
#include <QSvgRenderer>

namespace FamilyButtonLook {
namespace {

QColor hex(const char *text) { return Color::quorlinHex(QString::fromLatin1(text)); }

QGradientStops coralGradient(bool hovered)
{
    return {{0, hex(hovered ? "#EB5832" : "#FF754F")}, {1, hex(hovered ? "#CF3E1B" : "#E34C27")}};
}

const QByteArray googleMarkSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
<path fill="#EA4335" d="M24 9.5c3.54 0 6.71 1.22 9.21 3.6l6.85-6.85C35.9 2.38 30.47 0 24 0 14.62 0 6.51 5.38 2.56 13.22l7.98 6.19C12.43 13.72 17.74 9.5 24 9.5z"/>
<path fill="#4285F4" d="M46.98 24.55c0-1.57-.15-3.09-.38-4.55H24v9.02h12.94c-.58 2.96-2.26 5.48-4.78 7.18l7.73 6c4.51-4.18 7.09-10.36 7.09-17.65z"/>
<path fill="#FBBC05" d="M10.53 28.59c-.48-1.45-.76-2.99-.76-4.59s.27-3.14.76-4.59l-7.98-6.19C.92 16.46 0 20.12 0 24c0 3.88.92 7.54 2.56 10.78l7.97-6.19z"/>
<path fill="#34A853" d="M24 48c6.48 0 11.93-2.13 15.89-5.81l-7.73-6c-2.15 1.45-4.92 2.3-8.16 2.3-6.26 0-11.57-4.22-13.47-9.91l-7.98 6.19C6.51 42.62 14.62 48 24 48z"/>
</svg>)";

bool isWide(Kind kind) { return kind == Kind::coral || kind == Kind::google; }

CapsuleLook baseLook(Kind kind, const QString &symbol)
{
    CapsuleLook look;
    look.framed = true;
    look.margin = 0;
    look.symbol = symbol;
    look.symbolWeight = QFont::DemiBold;
    look.leadSide = kind == Kind::google ? 18 : 14;
    look.leadInset = 1;
    look.padH = isWide(kind) ? 20 : 14;
    look.align = isWide(kind) ? CapsuleLook::Align::centre : CapsuleLook::Align::leading;
    switch (kind) {
    case Kind::coral:
        look.font = Typography::system(14, QFont::Bold, FontDesign::rounded);
        look.height = 42;
        look.gap = 8;
        break;
    case Kind::google:
        look.font = Typography::system(15, QFont::DemiBold, FontDesign::rounded);
        look.height = 44;
        look.gap = 10;
        look.leadPainter = paintGoogleMark;
        break;
    case Kind::warm:
    case Kind::warmProminent:
        look.font = Typography::system(13, QFont::DemiBold, FontDesign::rounded);
        look.height = 36;
        look.gap = 6;
        break;
    }
    return look;
}

void restyle(Kind kind, CapsuleLook &look, const CapsuleButton::State &state)
{
    const SurfacePalette &palette = state.palette;
    const bool dark = palette.isDark();
    const bool hovered = state.hovered;
    look.opacity = state.dimmed ? 0.55 : 1;
    switch (kind) {
    case Kind::coral:
        if (state.enabled) {
            look.gradient = coralGradient(hovered);
            look.ink = Qt::white;
            look.spinnerInk = Qt::white;
        } else {
            look.border = palette.line();
            look.fill = hex(dark ? "#312B27" : "#EADFD7");
            look.ink = dark ? QColor(255, 255, 255, 115) : hex("#6D5E55");
            look.spinnerInk = palette.muted();
        }
        break;
    case Kind::warm:
    case Kind::warmProminent:
        if (kind == Kind::warmProminent && state.enabled) {
            look.gradient = coralGradient(hovered);
            look.ink = Qt::white;
            break;
        }
        look.fill = hex(dark ? (hovered && state.enabled ? "#3A332E" : "#2F2925")
                             : (hovered && state.enabled ? "#EDE2D8" : "#F5EDE6"));
        if (!state.enabled)
            look.fill.setAlphaF(0.65);
        look.border = palette.line();
        if (state.enabled && hovered) {
            look.border = palette.ink();
            look.border.setAlphaF(0.18);
        }
        look.ink = palette.ink();
        if (!state.enabled) {
            look.ink = palette.muted();
            look.ink.setAlphaF(0.75);
        }
        break;
    case Kind::google:
        look.border = dark ? QColor(255, 255, 255) : hex("#747775");
        look.border.setAlphaF(dark ? (hovered ? 0.34 : 0.22) : (hovered ? 0.62 : 0.38));
        look.fill = dark ? hex(hovered ? "#282320" : "#1B1715") : (hovered ? hex("#FAF7F4") : QColor(Qt::white));
        look.ink = hex(dark ? "#EFEAE5" : "#1F1F1F");
        break;
    }
}

} // namespace

CapsuleButton *make(Kind kind, const QString &titleKey, const QString &symbol)
{
    auto *button = new CapsuleButton(kind == Kind::coral ? 0.98 : kind == Kind::google ? 0.985 : 0.97);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(isWide(kind) ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setLook(baseLook(kind, symbol));
    button->setRestyle([kind](CapsuleLook &look, const CapsuleButton::State &state) { restyle(kind, look, state); });
    button->setTitleKey(kind == Kind::google ? QStringLiteral("Continue with Google") : titleKey);
    return button;
}

void paintGoogleMark(QPainter &painter, const QRectF &rect)
{
    static QSvgRenderer renderer(googleMarkSvg);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, rect);
}

} // namespace FamilyButtonLook
