// The three round buttons: their colours, icons and texts.
#include "Shared/components/FrostedCircleButton.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/DesignTokens.h"

#include <QLinearGradient>

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

QColor hex(QStringView text) { return Color::quorlinHex(text); }

QColor between(const QColor &normal, const QColor &hovered, double hover) { return Color::mix(normal, hovered, hover); }

double between(double normal, double hovered, double hover) { return normal + (hovered - normal) * hover; }

// Background, border and icon of an unpinned pin button or a share button.
void surfaceColours(const RoundButtonSurface &surface, double hover, RoundIconButton::Look &look)
{
    if (surface.kind == RoundButtonSurface::Kind::card) {
        look.fill = between(Color::withOpacity(surface.ink, 0.08), Color::withOpacity(hex(u"#FF754F"), 0.18), hover);
        look.border = between(Color::withOpacity(surface.ink, 0.14), Color::withOpacity(hex(u"#E34C27"), 0.45), hover);
        look.icon = between(Color::withOpacity(surface.ink, 0.68), hex(u"#E34C27"), hover);
    } else {
        look.fill =
            between(Color::fromRGB(DesignTokens::frostRGB, 0.81), Color::withOpacity(hex(u"#FF754F"), 0.88), hover);
        look.border = between(Color::withOpacity(white, 0.24), Color::withOpacity(white, 0.45), hover);
        look.icon = between(Color::withOpacity(white, 0.92), white, hover);
    }
}

template<typename Button> void connectLanguage(Button *button, void (Button::*update)())
{
    QObject::connect(&Localization::instance(), &Localization::languageChanged, button,
                     [button, update] { (button->*update)(); });
}

} // namespace

// QuickPinButton

QuickPinButton::QuickPinButton(bool isPinned, SurfaceStyle surfaceStyle, double size, QWidget *parent)
    : RoundIconButton(size, parent), m_pinned(isPinned), m_surface(surfaceStyle)
{
    connectLanguage(this, &QuickPinButton::updateTexts);
    updateTexts();
}

void QuickPinButton::setPinned(bool pinned)
{
    m_pinned = pinned;
    updateTexts();
    update();
}

void QuickPinButton::setSurfaceStyle(SurfaceStyle style)
{
    m_surface = style;
    update();
}

void QuickPinButton::hoverChanged() { updateTexts(); }

void QuickPinButton::updateTexts()
{
    setToolTip(m_pinned ? Text::key(u"Unpin Moment") : Text::key(u"Pin to Top"));
    setAccessibleName(m_pinned ? Text::key(u"Unpin Moment") : Text::key(u"Pin Moment"));
}

QString QuickPinButton::symbolFor(bool pinned, bool hovered)
{
    if (pinned && hovered)
        return QStringLiteral("pin.slash.fill");
    if (pinned || hovered)
        return QStringLiteral("pin.fill");
    return QStringLiteral("pin");
}

RoundIconButton::Look QuickPinButton::look(double hover) const
{
    Look look;
    if (m_pinned) {
        QLinearGradient gradient(circleRect().topLeft(), circleRect().bottomLeft());
        gradient.setColorAt(0, between(hex(u"#FF754F"), hex(u"#EB5832"), hover));
        gradient.setColorAt(1, between(hex(u"#E34C27"), hex(u"#C93B19"), hover));
        look.fill = gradient;
        look.border = Color::withOpacity(white, 0.32);
        look.icon = white;
        look.shadow = Color::withOpacity(hex(u"#E34C27"), between(0.28, 0.42, hover));
        look.shadowRadius = between(4.0, 7.0, hover);
        look.shadowOffset = QPointF(0, 2);
        look.iconRotation = 0;
    } else {
        surfaceColours(m_surface, hover, look);
        look.shadow = Color::withOpacity(black, between(0.0, 0.12, hover));
        look.shadowRadius = 3;
        look.shadowOffset = QPointF(0, 1);
        look.iconRotation = between(12.0, -8.0, hover);
    }
    look.symbol = symbolFor(m_pinned, isHovered());
    look.iconSize = roundedPointSize(diameter() * 0.43);
    return look;
}

// QuickShareButton

QuickShareButton::QuickShareButton(SurfaceStyle surfaceStyle, double size, QWidget *parent)
    : RoundIconButton(size, parent), m_surface(surfaceStyle)
{
    connectLanguage(this, &QuickShareButton::updateTexts);
    updateTexts();
}

void QuickShareButton::setSurfaceStyle(SurfaceStyle style)
{
    m_surface = style;
    update();
}

void QuickShareButton::updateTexts()
{
    setToolTip(Text::key(u"Share Moment"));
    setAccessibleName(Text::key(u"Share Moment"));
}

RoundIconButton::Look QuickShareButton::look(double hover) const
{
    Look look;
    surfaceColours(m_surface, hover, look);
    look.symbol = QStringLiteral("square.and.arrow.up");
    look.iconSize = roundedPointSize(diameter() * 0.41);
    look.iconOffset = QPointF(0, -0.5);
    look.shadow = Color::withOpacity(black, between(0.0, 0.14, hover));
    look.shadowRadius = between(2.0, 5.0, hover);
    look.shadowOffset = QPointF(0, 1);
    return look;
}

// FrostedCircleButton

FrostedCircleButton::FrostedCircleButton(const QString &systemImage, const QString &label, double size, QWidget *parent)
    : RoundIconButton(size, parent), m_systemImage(systemImage), m_label(label)
{
    setHoverScaleTarget(1.08);
    connectLanguage(this, &FrostedCircleButton::updateTexts);
    updateTexts();
}

void FrostedCircleButton::updateTexts()
{
    // The label is a key chosen by the caller, so it is looked up as given.
    setToolTip(Localization::instance().text(m_label));
    setAccessibleName(Localization::instance().text(m_label));
}

RoundIconButton::Look FrostedCircleButton::look(double hover) const
{
    Look look;
    look.fill = Color::fromRGB(DesignTokens::frostRGB, between(0.66, 0.88, hover));
    look.overlay = Color::fromRGB(
        {DesignTokens::heroPillRGBA.red, DesignTokens::heroPillRGBA.green, DesignTokens::heroPillRGBA.blue},
        between(DesignTokens::heroPillRGBA.opacity, 0.55, hover));
    look.border = Color::withOpacity(white, between(0.24, 0.42, hover));
    look.icon = Color::withOpacity(white, between(0.92, 1.0, hover));
    look.symbol = m_systemImage;
    look.iconSize = roundedPointSize(diameter() * 0.42);
    look.shadow = Color::withOpacity(black, between(0.12, 0.22, hover));
    look.shadowRadius = between(4.0, 8.0, hover);
    look.shadowOffset = QPointF(0, 2);
    return look;
}
