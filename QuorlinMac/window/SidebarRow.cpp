#include "QuorlinMac/window/SidebarRow.h"

#include "QuorlinMac/window/StageRules.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/Accessibility.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double padH = 10;
constexpr double padV = 8;
constexpr double spacing = 8;
constexpr double labelGap = 7; // between the symbol and the title of the label
constexpr double badgePadH = 7;
constexpr double badgePadV = 2;
} // namespace

SidebarRow::SidebarRow(Destination destination, QWidget *parent)
    : TactileCardButton(0.98, parent), m_destination(destination)
{
    setObjectName(QStringLiteral("sidebar-") + Destinations::rawValue(destination));
    // Focusable so that the pages can be reached from the keyboard; the sidebar moves focus
    // between the rows with the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&m_hover.animation(), &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&Localization::instance(), &Localization::languageChanged, this, [this] {
        setAccessibleName(Text::key(Destinations::title(m_destination)));
        Accessibility::setDescription(this, badgeText());
        updateGeometry();
        update();
    });
    setAccessibleName(Text::key(Destinations::title(destination)));
    Accessibility::setSelected(this, false);
    prefetchSymbol();
}

void SidebarRow::setState(bool selected, std::optional<int> count, SurfacePalette palette)
{
    if (m_selected == selected && m_count == count && m_palette == palette)
        return;
    m_selected = selected;
    m_count = count;
    m_palette = palette;
    Accessibility::setSelected(this, selected);
    Accessibility::setDescription(this, badgeText()); // the count badge, read after the title
    update();
    prefetchSymbol();
}

void SidebarRow::prefetchSymbol() const
{
    SystemSymbols::prefetchGlyph(titleFont().pixelSize(), symbolName(),
                                 m_selected ? m_palette.onAccentSoft() : m_palette.ink(),
                                 m_selected ? QFont::DemiBold : QFont::Normal, devicePixelRatioF());
}

QString SidebarRow::symbolName() const { return SidebarRules::symbolName(m_destination, m_selected, m_count); }

QColor SidebarRow::badgeForeground() const
{
    return SidebarRules::badgeColors(m_destination, m_selected, m_count, m_palette).foreground;
}

QColor SidebarRow::badgeBackground() const
{
    return SidebarRules::badgeColors(m_destination, m_selected, m_count, m_palette).background;
}

QString SidebarRow::badgeText() const
{
    return m_count ? Localization::instance().locale().toString(*m_count) : QString();
}

QFont SidebarRow::titleFont() const
{
    return Typography::font(TextStyle::subheadline, m_selected ? QFont::DemiBold : QFont::Normal);
}

QFont SidebarRow::badgeFont() const { return Typography::font(TextStyle::caption2, QFont::Bold, FontDesign::rounded); }

QSize SidebarRow::sizeHint() const
{
    const QFontMetricsF title(titleFont());
    const double symbol = SystemSymbols::boxSide(titleFont().pixelSize());
    const double textHeight = std::max(title.height(), symbol);
    double width =
        padH * 2 + symbol + labelGap + title.horizontalAdvance(Text::key(Destinations::title(m_destination)));
    if (m_count)
        width += 4 + Typography::monospacedDigitsWidth(badgeFont(), badgeText()) + 2 * badgePadH;
    return QSize(int(std::ceil(width)), int(std::ceil(textHeight + 2 * padV)));
}

QSize SidebarRow::minimumSizeHint() const { return QSize(80, sizeHint().height()); }

void SidebarRow::finishAnimations()
{
    TactileCardButton::finishAnimations();
    m_hover.finish();
}

void SidebarRow::setHovered(bool hovered) { m_hover.set(hovered, true, reduceMotion()); }

void SidebarRow::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    TactileCardButton::enterEvent(event);
}

void SidebarRow::leaveEvent(QEvent *event)
{
    setHovered(false);
    TactileCardButton::leaveEvent(event);
}

void SidebarRow::paintLabel(QPainter &painter, const QRectF &face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double hover = m_hover.value();
    if (!m_selected && hover > 0.001) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Color::withOpacity(m_palette.ink(), 0.055 * hover));
        painter.drawRoundedRect(face, cornerRadius, cornerRadius);
    }

    const QColor foreground = m_selected ? m_palette.onAccentSoft() : m_palette.ink();
    const QRectF inner = face.adjusted(padH, padV, -padH, -padV);
    const QFont font = titleFont();
    const double symbolSide = SystemSymbols::boxSide(font.pixelSize());
    SystemSymbols::paint(painter, QRectF(inner.left(), inner.center().y() - symbolSide / 2, symbolSide, symbolSide),
                         symbolName(), foreground, m_selected ? QFont::DemiBold : QFont::Normal);

    double right = inner.right();
    if (m_count) {
        const QFont bf = badgeFont();
        const QString text = badgeText();
        const double textWidth = Typography::monospacedDigitsWidth(bf, text);
        const double height = QFontMetricsF(bf).height() + 2 * badgePadV;
        const QRectF badge(right - textWidth - 2 * badgePadH, inner.center().y() - height / 2,
                           textWidth + 2 * badgePadH, height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(badgeBackground());
        painter.drawRoundedRect(badge, height / 2, height / 2);
        painter.setPen(badgeForeground());
        Typography::drawMonospacedDigits(painter, badge, Qt::AlignCenter, bf, text);
        right = badge.left() - 4;
    }

    painter.setFont(font);
    painter.setPen(foreground);
    const QRectF titleRect(inner.left() + symbolSide + labelGap, inner.top(),
                           std::max(0.0, right - inner.left() - symbolSide - labelGap), inner.height());
    const QString title = QFontMetricsF(font).elidedText(Text::key(Destinations::title(m_destination)), Qt::ElideRight,
                                                         titleRect.width());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
}
