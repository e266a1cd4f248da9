#include "QuorlinMac/moments/ShortcutTile.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QFont titleFont() { return Typography::font(TextStyle::subheadline, QFont::DemiBold, FontDesign::rounded); }

} // namespace

ShortcutTile::ShortcutTile(Destination destination, SurfacePalette palette, std::function<void()> action,
                           QWidget *parent)
    : TactileCardButton(0.985, parent), m_destination(destination), m_palette(palette), m_action(std::move(action))
{
    setOverflowMargin(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_hover.animation(), &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_action)
            m_action();
    });
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] {
        setAccessibleName(Text::key(Destinations::title(m_destination)));
        updateGeometry();
        update();
    });
    setAccessibleName(Text::key(Destinations::title(destination)));
    FocusKeys::setKey(this, QStringLiteral("shortcut:") + Destinations::rawValue(destination));
}

QString ShortcutTile::symbol(Destination destination)
{
    switch (destination) {
    case Destination::all: return QStringLiteral("calendar");
    case Destination::pinned: return QStringLiteral("pin");
    case Destination::countdowns: return QStringLiteral("hourglass");
    case Destination::countups: return QStringLiteral("clock.arrow.circlepath");
    case Destination::holidays: return QStringLiteral("globe.europe.africa");
    case Destination::tools: return QStringLiteral("calendar.badge.clock");
    case Destination::family: return QStringLiteral("person.2");
    case Destination::themes: return QStringLiteral("sparkles");
    }
    return QStringLiteral("calendar");
}

void ShortcutTile::setHovered(bool hovered, bool animated)
{
    if (!m_hover.set(hovered, animated, reduceMotion()))
        return;
    update();
}

void ShortcutTile::setSurfacePalette(SurfacePalette palette)
{
    m_palette = palette;
    update();
}

double ShortcutTile::hoverProgress() const { return m_hover.value(); }

double ShortcutTile::chevronOffset() const { return reduceMotion() ? 0.0 : 2.0 * hoverProgress(); }

QColor ShortcutTile::backgroundColor() const { return Color::withOpacity(m_palette.ink(), 0.04 * hoverProgress()); }

void ShortcutTile::finishAnimations()
{
    m_hover.finish();
    TactileCardButton::finishAnimations();
}

QSize ShortcutTile::sizeHint() const
{
    const double title = QFontMetricsF(titleFont()).horizontalAdvance(Text::key(Destinations::title(m_destination)));
    const int margin = overflowMargin();
    return QSize(int(std::ceil(8 + 32 + 10 + title + 10 + 12 + 8)) + 2 * margin, 40 + 2 * margin);
}

void ShortcutTile::enterEvent(QEnterEvent *event)
{
    TactileCardButton::enterEvent(event);
    setHovered(true);
}

void ShortcutTile::leaveEvent(QEvent *event)
{
    TactileCardButton::leaveEvent(event);
    setHovered(false);
}

void ShortcutTile::paintLabel(QPainter &p, const QRectF &face)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(face, 12, 12);
    p.fillPath(shape, backgroundColor());

    const QRectF badge(face.left() + 8, face.center().y() - 16, 32, 32);
    QPainterPath badgeShape;
    badgeShape.addRoundedRect(badge, 10, 10);
    p.fillPath(badgeShape, m_palette.accentSoft());
    SystemSymbols::paintGlyph(p, badge.center(), 15, symbol(m_destination), m_palette.onAccentSoft(), QFont::Medium);

    const QFont tf = titleFont();
    const QFontMetricsF fm(tf);
    p.setFont(tf);
    p.setPen(m_palette.ink());
    const double titleLeft = badge.right() + 10;
    const double chevronX = face.right() - 8 - 6 + chevronOffset();
    p.drawText(QPointF(titleLeft, face.center().y() + (fm.ascent() - fm.descent()) / 2),
               fm.elidedText(Text::key(Destinations::title(m_destination)), Qt::ElideRight,
                             std::max(0.0, chevronX - 10 - titleLeft)));
    SystemSymbols::paintGlyph(p, QPointF(chevronX, face.center().y()), 10, QStringLiteral("chevron.right"),
                              m_palette.muted(), QFont::DemiBold);
    p.restore();
}
