#include "QuorlinMac/datetools/ToolOverviewCard.h"

#include "QuorlinMac/moments/PaintKit.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/art/ArtLibrary.h"
#include "Shared/components/Accessibility.h"
#include "Shared/components/FocusRing.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace {
constexpr double iconSide = 48;
constexpr double radius = 22;
constexpr int margin = FocusRing::reach; // room for the hover lift and the focus ring

QFont badgeFont() { return Typography::font(TextStyle::caption, QFont::Black, FontDesign::rounded); }
QFont nameFont() { return Typography::font(TextStyle::headline, QFont::Bold, FontDesign::rounded); }
QFont detailFont() { return Typography::font(TextStyle::caption, QFont::Medium); }
}

ToolOverviewCard::ToolOverviewCard(DateCalculator tool, bool compact, QWidget *parent)
    : TactileCardButton(0.985, parent), m_tool(tool), m_compact(compact), m_shadow(new QGraphicsDropShadowEffect(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setOverflowMargin(margin);
    setGraphicsEffect(m_shadow);
    setMouseTracking(true);
    connect(&m_hover.animation(), &QVariantAnimation::valueChanged, this, [this] { hoverMoved(); });
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] { updateAccessibleName(); });
    hoverMoved();
    updateAccessibleName();
}

void ToolOverviewCard::setContent(const QString &artworkStyle, const QString &badge, const QString &detail)
{
    m_style = artworkStyle;
    m_badge = badge;
    m_detail = detail;
    updateAccessibleName();
    update();
}

void ToolOverviewCard::updateAccessibleName()
{
    const QString name = Text::key(info(m_tool).name);
    setText(name);
    Accessibility::setName(this, name);
    Accessibility::setDescription(this, m_badge + QStringLiteral(", ") + m_detail);
}

QColor ToolOverviewCard::pillBackground(DateToolGroup group, SurfacePalette palette)
{
    switch (group) {
    case DateToolGroup::dates: return palette.accentSoft();
    case DateToolGroup::family: return palette.pinSoft();
    case DateToolGroup::time: return Color::quorlinHex(palette.isDark() ? u"#1E3534" : u"#E4F5F3");
    }
    return palette.accentSoft();
}

QColor ToolOverviewCard::pillForeground(DateToolGroup group, SurfacePalette palette)
{
    switch (group) {
    case DateToolGroup::dates: return palette.onAccentSoft();
    case DateToolGroup::family: return palette.onPinSoft();
    case DateToolGroup::time: return Color::quorlinHex(palette.isDark() ? u"#86DFDC" : u"#176B68");
    }
    return palette.onAccentSoft();
}

void ToolOverviewCard::setHovered(bool hovered, bool animated)
{
    if (m_hover.set(hovered, animated, VisualEnvironment::instance().reduceMotion()))
        hoverMoved();
}

void ToolOverviewCard::finishAnimations()
{
    TactileCardButton::finishAnimations();
    m_hover.finish();
    hoverMoved();
}

void ToolOverviewCard::hoverMoved()
{
    const double t = m_hover.value();
    m_shadow->setColor(Color::fromRGB(DesignTokens::elevationRGB, 0.04 + (0.13 - 0.04) * t));
    m_shadow->setBlurRadius(2 * (4 + (12 - 4) * t));
    m_shadow->setOffset(0, 2 + (5 - 2) * t);
    update();
}

QSize ToolOverviewCard::sizeHint() const
{
    const double height = 2 * padding() + iconSide + 2 * rowGap() + QFontMetricsF(nameFont()).height()
        + QFontMetricsF(detailFont()).height();
    return QSize(260, int(std::ceil(height)) + 2 * margin);
}

QSize ToolOverviewCard::minimumSizeHint() const { return QSize(160, sizeHint().height()); }

void ToolOverviewCard::paintLabel(QPainter &painter, const QRectF &faceRect)
{
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const DateToolGroup group = info(m_tool).group;
    const QColor badgeInk = pillForeground(group, palette);
    const double t = m_hover.value();
    const bool lift = !VisualEnvironment::instance().reduceMotion();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (lift && t > 0) {
        const double scale = 1 + 0.012 * t;
        painter.translate(faceRect.center());
        painter.scale(scale, scale);
        painter.translate(-faceRect.center());
    }
    const QRectF face = faceRect;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.card());
    painter.drawRoundedRect(face, radius, radius);
    PaintKit::innerBorder(painter, face, radius, palette.line(), 1);
    if (t > 0)
        PaintKit::innerBorder(painter, face, radius, Color::withOpacity(badgeInk, 0.45 * t), 1.25);

    const QRectF inner = face.adjusted(padding(), padding(), -padding(), -padding());
    // Top row: art and badge.
    if (const auto art = ArtLibrary::find(ArtLibrary::toolImageName(info(m_tool).artId, m_style)))
        ArtLibrary::paint(painter, QRectF(inner.topLeft(), QSizeF(iconSide, iconSide)), *art, palette.scheme);
    const double badgeRoom = std::max(0.0, inner.width() - iconSide - 8 - 20);
    const PaintKit::FittedText badge = PaintKit::fit(m_badge, badgeFont(), badgeRoom, 1, 0.85);
    if (!badge.lines.isEmpty()) {
        const QFontMetricsF fm(badge.font);
        const double width = std::min(badgeRoom + 20, fm.horizontalAdvance(badge.lines.first()) + 20);
        const QRectF pill(inner.right() - width, inner.top(), width, fm.height() + 10);
        PaintKit::capsule(painter, pill, pillBackground(group, palette));
        PaintKit::drawLines(painter, QPointF(pill.left() + 10, pill.top() + 5), badge, badgeInk);
    }
    // Name.
    double y = inner.top() + iconSide + rowGap();
    const PaintKit::FittedText name = PaintKit::fit(text(), nameFont(), inner.width(), 1, 0.86);
    PaintKit::drawLines(painter, QPointF(inner.left(), y), name, palette.ink());
    y += QFontMetricsF(nameFont()).height() + rowGap();
    // Detail and chevron.
    const double chevron = SystemSymbols::boxSide(10);
    const PaintKit::FittedText detail = PaintKit::fit(m_detail, detailFont(), inner.width() - chevron - 10, 1, 0.86);
    const double lineHeight = QFontMetricsF(detailFont()).height();
    PaintKit::drawLines(painter, QPointF(inner.left(), y + (lineHeight - PaintKit::height(detail)) / 2), detail,
                        palette.muted());
    const QColor chevronColour = Color::mix(Color::withOpacity(palette.muted(), 0.75), palette.onAccentSoft(), t);
    const double shift = lift ? 2 * t : 0;
    SystemSymbols::paint(painter,
                         QRectF(inner.right() - chevron + shift, y + (lineHeight - chevron) / 2, chevron, chevron),
                         u"chevron.right", chevronColour, QFont::Bold);
    painter.restore();
}

void ToolOverviewCard::enterEvent(QEnterEvent *event)
{
    TactileCardButton::enterEvent(event);
    setHovered(true);
}

void ToolOverviewCard::leaveEvent(QEvent *event)
{
    TactileCardButton::leaveEvent(event);
    setHovered(false);
}

TactileCardButton::RingShape ToolOverviewCard::focusRingShape() const { return {faceRect(), radius}; }
