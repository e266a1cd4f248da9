#include "QuorlinMac/moments/MomentCard.h"

#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMac/moments/DaysBadge.h"
#include "QuorlinMac/moments/MomentGridHost.h"
#include "QuorlinMac/moments/PaintKit.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/art/ArtIcon.h"
#include "Shared/art/ArtLibrary.h"
#include "Shared/components/Accessibility.h"
#include "Shared/components/FocusKeys.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/DesignTokens.h"

#include <QContextMenuEvent>
#include <QGraphicsDropShadowEffect>
#include <QMenu>
#include <QMoveEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {

constexpr double padding = 16;
constexpr double iconSide = 52;
constexpr double quickSize = 30;
constexpr QColor accent(0xFF, 0x6A, 0x45);

QFont badgeFont() { return Typography::font(TextStyle::subheadline, QFont::ExtraBold, FontDesign::rounded); }
QFont titleFont() { return Typography::font(TextStyle::headline, std::nullopt, FontDesign::rounded); }
QFont dateFont() { return Typography::font(TextStyle::caption); }

} // namespace

MomentCard::MomentCard(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
                       bool isHeroFocused, SurfacePalette palette, Callbacks callbacks, QWidget *parent)
    : MomentCard(moment, title, style, now, isHeroFocused, palette, std::move(callbacks), CivilCalendar::system(),
                 Localization::instance().locale(), parent)
{}

MomentCard::MomentCard(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
                       bool isHeroFocused, SurfacePalette palette, Callbacks callbacks, const CivilCalendar &calendar,
                       const QLocale &locale, QWidget *parent)
    : TactileCardButton(0.985, parent), m_moment(moment), m_title(title), m_style(style), m_now(now),
      m_heroFocused(isHeroFocused), m_palette(palette), m_callbacks(std::move(callbacks)), m_calendar(calendar),
      m_locale(locale)
{
    setOverflowMargin(margin);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    connect(&m_hover.animation(), &QVariantAnimation::valueChanged, this, [this] { applyHoverLook(); });

    m_share = new QuickShareButton(RoundButtonSurface::card(ink()), quickSize, this);
    m_pin = new QuickPinButton(moment.pinned, RoundButtonSurface::card(ink()), quickSize, this);
    connect(m_share, &QAbstractButton::clicked, this, [this] { run(MomentAction::share); });
    connect(m_pin, &QAbstractButton::clicked, this, [this] { run(MomentAction::togglePin); });
    connect(this, &QAbstractButton::clicked, this, [this] { run(MomentAction::edit); });
    connect(this, &QAbstractButton::pressed, this, [this] { updateShadowOwner(); });
    connect(this, &QAbstractButton::released, this, [this] { updateShadowOwner(); });
    FocusKeys::setKey(this, QStringLiteral("card:") + moment.id);
    FocusKeys::setKey(m_share, QStringLiteral("share:") + moment.id);
    FocusKeys::setKey(m_pin, QStringLiteral("pin:") + moment.id);

    prefetchFittedArt(QSizeF(iconSide, iconSide), artName(), devicePixelRatioF());
    m_shadow = new QGraphicsDropShadowEffect(this);
    setGraphicsEffect(m_shadow);
    applyHoverLook();
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] {
        m_locale = Localization::instance().locale();
        updateAccessibility();
        update();
    });
    updateAccessibility();
}

QString MomentCard::accessibleText() const
{
    // What the card shows, in its reading order: title, day badge, date line.
    return m_title + QStringLiteral(", ") + DaysBadge::text(MomentEngine::days(m_moment, m_now, m_calendar), m_locale)
        + QStringLiteral(", ") + dateLine(m_moment, m_now, m_calendar, m_locale);
}

void MomentCard::updateAccessibility() { Accessibility::setName(this, accessibleText()); }

MomentCard::Border MomentCard::border(bool isHeroFocused, bool hovered, bool pinned, const QColor &ink)
{
    if (isHeroFocused)
        return {Color::withOpacity(accent, 0.68), 1.75};
    if (hovered)
        return {Color::withOpacity(ink, 0.18), 1};
    if (pinned)
        return {Color::withOpacity(accent, 0.28), 1};
    return {Qt::transparent, 1};
}

QList<MomentMenuEntry> MomentCard::menuEntries(bool pinned, bool offersFocus)
{
    return MomentMenu::cardEntries(pinned, offersFocus);
}

QList<MomentMenuEntry> MomentCard::menuEntries() const
{
    return menuEntries(m_moment.pinned, bool(m_callbacks.onFocusHero));
}

QString MomentCard::dateLine(const Moment &moment, const QDateTime &now, const CivilCalendar &calendar,
                             const QLocale &locale)
{
    const QDateTime target =
        MomentEngine::nextOccurrence(moment, now, calendar, LeapDayRule::feb28).value_or(moment.dateIn(calendar));
    return DateText::monthDayYear(calendar.date(target), locale);
}

void MomentCard::run(MomentAction action)
{
    const auto *callback =
        action == MomentAction::focusHero ? &m_callbacks.onFocusHero : MomentMenu::callbackFor(m_callbacks, action);
    if (callback && *callback)
        (*callback)();
}

QColor MomentCard::ink() const
{
    const WidgetTheme theme = ThemeRegistry::theme(m_moment.visualThemeId());
    return Color::quorlinHex(m_palette.isDark() ? theme.darkText : theme.deep);
}

QColor MomentCard::surface() const
{
    const WidgetTheme theme = ThemeRegistry::theme(m_moment.visualThemeId());
    return Color::quorlinHex(m_palette.isDark() ? theme.darkSoft : theme.soft);
}

void MomentCard::setHovered(bool hovered, bool animated)
{
    if (!m_hover.set(hovered, animated, reduceMotion()))
        return;
    applyHoverLook();
}

void MomentCard::finishAnimations()
{
    m_hover.finish();
    m_share->finishAnimations();
    m_pin->finishAnimations();
    TactileCardButton::finishAnimations();
    applyHoverLook();
}

double MomentCard::hoverProgress() const { return m_hover.value(); }

CardShadow MomentCard::shadowLook(double t)
{
    return {Color::fromRGB(DesignTokens::elevationRGB, 0.05 + (0.14 - 0.05) * t), 2 * (4 + (12 - 4) * t),
            QPoint(0, int(std::lround(2 + (5 - 2) * t)))};
}

void MomentCard::applyHoverLook()
{
    const double t = hoverProgress();
    const CardShadow look = shadowLook(t);
    m_shadow->setColor(look.color);
    m_shadow->setBlurRadius(look.blurRadius);
    m_shadow->setOffset(0, 2 + (5 - 2) * t);
    updateShadowOwner();
    update();
}

// A resting card in a grid leaves its shadow to the grid, which paints one shared picture for all
// of them; hover, press and focus change the card's look, so the card then draws its own again.
bool MomentCard::leavesShadowToGrid() const
{
    return qobject_cast<MomentGridHost *>(parentWidget()) && hoverProgress() == 0 && !m_hover.isHovered() && !hasFocus()
        && !isDown() && pressProgress() == 0 && !showsFocusRing();
}

CardShadow MomentCard::restingShadow() const { return shadowLook(0); }

QImage MomentCard::restingShadowImage() const
{
    const Border b = border(m_heroFocused, false, m_moment.pinned, ink());
    return restingShadow().image(size(), margin, DesignTokens::radius.md, b.color, b.width, devicePixelRatioF());
}

void MomentCard::prefetchRestingShadow() const
{
    const Border b = border(m_heroFocused, false, m_moment.pinned, ink());
    restingShadow().prefetch(size(), margin, DesignTokens::radius.md, b.color, b.width, devicePixelRatioF());
}

QString MomentCard::artName() const
{
    return ArtLibrary::iconImageName(ThemeRegistry::theme(m_moment.visualThemeId()).art, m_style, true);
}

void MomentCard::updateShadowOwner()
{
    const bool grid = leavesShadowToGrid();
    if (m_shadow->isEnabled() != grid)
        return;
    m_shadow->setEnabled(!grid);
    updateGridShadow(geometry());
}

void MomentCard::updateGridShadow(const QRect &at)
{
    if (QWidget *grid = qobject_cast<MomentGridHost *>(parentWidget())) {
        const QPoint corner = restingShadow().topLeft();
        grid->update(at.adjusted(corner.x(), corner.y(), -corner.x(), -corner.y() + 2 * restingShadow().offset.y()));
    }
}

void MomentCard::focusInEvent(QFocusEvent *event)
{
    TactileCardButton::focusInEvent(event);
    updateShadowOwner();
}

void MomentCard::focusOutEvent(QFocusEvent *event)
{
    TactileCardButton::focusOutEvent(event);
    updateShadowOwner();
}

bool MomentCard::event(QEvent *event)
{
    const bool handled = TactileCardButton::event(event);
    if (event->type() == QEvent::ParentChange) {
        m_shadow->setEnabled(true); // decided afresh for the new parent
        updateShadowOwner();
    }
    return handled;
}

// The grid's picture of the shadow reaches past the card: it is painted or cleared with it.
void MomentCard::showEvent(QShowEvent *event)
{
    TactileCardButton::showEvent(event);
    if (!m_shadow->isEnabled())
        updateGridShadow(geometry());
}

void MomentCard::hideEvent(QHideEvent *event)
{
    TactileCardButton::hideEvent(event);
    if (!m_shadow->isEnabled())
        updateGridShadow(geometry());
}

void MomentCard::moveEvent(QMoveEvent *event)
{
    TactileCardButton::moveEvent(event);
    if (!m_shadow->isEnabled()) {
        updateGridShadow(QRect(event->oldPos(), size()));
        updateGridShadow(geometry());
    }
}

void MomentCard::setCalendar(const CivilCalendar &calendar)
{
    m_calendar = calendar;
    updateAccessibility();
    update();
}

void MomentCard::setSurfacePalette(SurfacePalette palette)
{
    m_palette = palette;
    m_share->setSurfaceStyle(RoundButtonSurface::card(ink()));
    m_pin->setSurfaceStyle(RoundButtonSurface::card(ink()));
    update();
}

void MomentCard::setLocale(const QLocale &locale)
{
    m_locale = locale;
    updateAccessibility();
    update();
}

QSize MomentCard::sizeHint() const
{
    const double height =
        padding + iconSide + 8 + QFontMetricsF(titleFont()).height() + 8 + QFontMetricsF(dateFont()).height() + padding;
    return QSize(300 + 2 * margin, int(std::ceil(height)) + 2 * margin);
}

QSize MomentCard::minimumSizeHint() const { return QSize(minimumWidth, sizeHint().height()); }

void MomentCard::resizeEvent(QResizeEvent *event)
{
    TactileCardButton::resizeEvent(event);
    if (leavesShadowToGrid())
        prefetchRestingShadow();
    placeButtons();
    if (!m_shadow->isEnabled()) {
        updateGridShadow(QRect(pos(), event->oldSize()));
        updateGridShadow(geometry());
    }
}

void MomentCard::placeButtons()
{
    const QRectF face = faceRect();
    // The widgets keep room for their own shadow; place them by their circles.
    const double pinRight = face.right() - padding;
    const double top = face.top() + padding;
    const int extra = (m_pin->width() - int(quickSize)) / 2;
    m_pin->move(int(std::lround(pinRight - quickSize)) - extra, int(std::lround(top)) - extra);
    m_share->move(int(std::lround(pinRight - 2 * quickSize - 6)) - extra, int(std::lround(top)) - extra);
}

void MomentCard::enterEvent(QEnterEvent *event)
{
    TactileCardButton::enterEvent(event);
    setHovered(true);
}

void MomentCard::leaveEvent(QEvent *event)
{
    TactileCardButton::leaveEvent(event);
    setHovered(false);
}

void MomentCard::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = MomentMenu::build(
        menuEntries(), [this](MomentAction a) { run(a); }, m_palette.ink(), this);
    menu->popup(event->globalPos());
}

void MomentCard::paintLabel(QPainter &p, const QRectF &faceIn)
{
    const QColor inkColour = ink();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!reduceMotion()) {
        const double scale = 1.0 + 0.012 * hoverProgress();
        const QPointF c = faceIn.center();
        p.translate(c);
        p.scale(scale, scale);
        p.translate(-c);
    }
    const QRectF face = faceIn;
    const double radius = DesignTokens::radius.md;
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);
    p.fillPath(shape, surface());
    const Border b = border(m_heroFocused, m_hover.isHovered(), m_moment.pinned, inkColour);
    PaintKit::innerBorder(p, face, radius, b.color, b.width);

    const QRectF content = face.adjusted(padding, padding, -padding, -padding);
    // Header: art icon, then the day badge kept clear of the quick buttons.
    paintFittedArt(p, QRectF(content.topLeft(), QSizeF(iconSide, iconSide)), artName());
    const QString badge = DaysBadge::text(MomentEngine::days(m_moment, m_now, m_calendar), m_locale);
    const QFont bf = badgeFont();
    const QFontMetricsF bfm(bf);
    const double badgeWidth = Typography::monospacedDigitsWidth(bf, badge) + 18;
    const double badgeHeight = bfm.height() + 10;
    const double rowHeight = std::max(30.0, badgeHeight);
    const QRectF badgeRect(content.right() - 66 - 6 - badgeWidth, content.top() + (rowHeight - badgeHeight) / 2,
                           badgeWidth, badgeHeight);
    PaintKit::capsule(p, badgeRect, Color::withOpacity(inkColour, 0.08));
    p.setPen(inkColour);
    Typography::drawMonospacedDigits(p, badgeRect, Qt::AlignCenter, bf, badge);

    double y = content.top() + iconSide + 8;
    const QFont tf = titleFont();
    const QFontMetricsF tfm(tf);
    p.setFont(tf);
    p.drawText(QPointF(content.left(), y + tfm.ascent()), tfm.elidedText(m_title, Qt::ElideRight, content.width()));
    y += tfm.height() + 8;
    const QFont df = dateFont();
    p.setFont(df);
    p.drawText(QPointF(content.left(), y + QFontMetricsF(df).ascent()),
               dateLine(m_moment, m_now, m_calendar, m_locale));
    p.restore();
}

TactileCardButton::RingShape MomentCard::focusRingShape() const { return {faceRect(), DesignTokens::radius.md}; }
