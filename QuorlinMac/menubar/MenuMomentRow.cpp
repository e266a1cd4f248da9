#include "QuorlinMac/menubar/MenuMomentRow.h"

#include "QuorlinMac/moments/DaysBadge.h"
#include "QuorlinMac/moments/PaintKit.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/art/ArtIcon.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double padH = 8;
constexpr double padV = 5;
constexpr double spacing = 6;    // between the open area and the round buttons
constexpr double innerGap = 8;   // icon, title and badge inside the open area
constexpr double minimumGap = 4; // before the day count

QFont titleFont() { return Typography::font(TextStyle::caption, std::nullopt, FontDesign::rounded); }
QFont badgeFont() { return Typography::font(TextStyle::caption, QFont::Bold, FontDesign::rounded); }

} // namespace

MenuMomentRow::MenuMomentRow(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
                             SurfacePalette palette, const CivilCalendar &calendar, const QLocale &locale,
                             Callbacks callbacks, QWidget *parent)
    : QWidget(parent), m_moment(moment), m_title(title), m_style(style),
      m_days(MomentEngine::days(moment, now, calendar)), m_palette(palette), m_locale(locale),
      m_callbacks(std::move(callbacks))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    connect(&m_hover.animation(), &QVariantAnimation::valueChanged, this, [this] { update(); });

    // The open area draws nothing itself: the row paints its icon, title and count beneath it, so
    // the whole strip up to the buttons (gaps included) takes the click.
    m_open = new TactileCardButton(1.0, this);
    m_open->setObjectName(QStringLiteral("rowOpen"));
    m_open->setFocusPolicy(Qt::StrongFocus);
    m_open->setCursor(Qt::PointingHandCursor);
    m_open->setAccessibleName(m_title + QStringLiteral(", ") + dayText());
    m_open->lower();
    auto *icon = new ArtIcon(ThemeRegistry::theme(moment.visualThemeId()).art, style, true, this);
    icon->setObjectName(QStringLiteral("rowArtIcon"));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon = icon;

    const Look resting = look(moment, palette, 0);
    m_share = new QuickShareButton(RoundButtonSurface::card(resting.ink), buttonSide, this);
    m_pin = new QuickPinButton(moment.pinned, RoundButtonSurface::card(resting.ink), buttonSide, this);
    m_share->setObjectName(QStringLiteral("rowShare"));
    m_pin->setObjectName(QStringLiteral("rowPin"));
    connect(m_open, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onEdit)
            m_callbacks.onEdit();
    });
    connect(m_share, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onShare)
            m_callbacks.onShare();
    });
    connect(m_pin, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onTogglePin)
            m_callbacks.onTogglePin();
    });
    setTabOrder(m_open, m_share);
    setTabOrder(m_share, m_pin);
}

MenuMomentRow::Look MenuMomentRow::look(const Moment &moment, SurfacePalette palette, double hover)
{
    const WidgetTheme theme = ThemeRegistry::theme(moment.visualThemeId());
    const bool dark = palette.isDark();
    Look l;
    l.ink = Color::quorlinHex(dark ? theme.darkText : theme.deep);
    l.surface = Color::quorlinHex(dark ? theme.darkSoft : theme.soft);
    l.outline = hover > 0 ? Color::withOpacity(l.ink, 0.16 * hover) : QColor(Qt::transparent);
    l.art = theme.art;
    return l;
}

QString MenuMomentRow::dayText() const { return DaysBadge::text(m_days, m_locale); }

MenuMomentRow::Look MenuMomentRow::currentLook() const { return look(m_moment, m_palette, m_hover.value()); }

void MenuMomentRow::setHovered(bool hovered, bool animated)
{
    m_hover.set(hovered, animated, VisualEnvironment::instance().reduceMotion());
    update();
}

void MenuMomentRow::finishAnimations()
{
    m_hover.finish();
    update();
}

QSize MenuMomentRow::sizeHint() const
{
    return QSize(312, int(std::ceil(2 * padV + std::max({iconSide, buttonSide, QFontMetricsF(titleFont()).height()}))));
}

QSize MenuMomentRow::minimumSizeHint() const
{
    return QSize(int(2 * padH + iconSide + 2 * (buttonSide + spacing) + 40), sizeHint().height());
}

QRectF MenuMomentRow::badgeRect() const
{
    const QFont font = badgeFont();
    const double textWidth = Typography::monospacedDigitsWidth(font, dayText());
    // Clear of the open area's edge, where its focus ring runs.
    const double right = width() - padH - 2 * (buttonSide + spacing) - FocusRing::reach;
    return QRectF(right - textWidth, 0, textWidth, height());
}

QRectF MenuMomentRow::titleRect() const
{
    const double left = padH + iconSide + innerGap;
    const double right = badgeRect().left() - std::max(minimumGap, innerGap);
    return QRectF(left, 0, std::max(0.0, right - left), height());
}

QString MenuMomentRow::shownTitle() const
{
    return QFontMetricsF(titleFont()).elidedText(m_title, Qt::ElideRight, titleRect().width());
}

void MenuMomentRow::relayout()
{
    const double openRight = width() - padH - 2 * (buttonSide + spacing);
    m_open->setGeometry(0, 0, int(std::lround(openRight)), height());
    m_icon->setGeometry(int(padH), int(std::lround((height() - iconSide) / 2)), int(iconSide), int(iconSide));
    // The round buttons keep a margin around their circle for shadow and hover growth.
    double circleLeft = openRight + spacing;
    for (QWidget *button : {static_cast<QWidget *>(m_share), static_cast<QWidget *>(m_pin)}) {
        const double extra = (button->width() - buttonSide) / 2;
        button->move(int(std::lround(circleLeft - extra)), int(std::lround((height() - button->height()) / 2.0)));
        circleLeft += buttonSide + spacing;
    }
}

void MenuMomentRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void MenuMomentRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void MenuMomentRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void MenuMomentRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look l = currentLook();
    const QRectF strip = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(l.surface);
    painter.drawRoundedRect(strip, radius, radius);
    if (l.outline.alpha() > 0)
        PaintKit::innerBorder(painter, strip, radius, l.outline, 1);

    painter.setFont(titleFont());
    painter.setPen(l.ink);
    painter.drawText(titleRect(), Qt::AlignLeft | Qt::AlignVCenter, shownTitle());
    Typography::drawMonospacedDigits(painter, badgeRect(), Qt::AlignRight | Qt::AlignVCenter, badgeFont(), dayText());
}
