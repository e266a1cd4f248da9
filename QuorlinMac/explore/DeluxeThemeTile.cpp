#include "QuorlinMac/explore/DeluxeThemeTile.h"

#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/art/ArtLibrary.h"
#include "Shared/art/SceneArt.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double artHeight = 105;
constexpr double radius = 14;
constexpr int margin = 6; // room for the lift and the shadow
QFont nameFont() { return Typography::font(TextStyle::headline, std::nullopt, FontDesign::rounded); }
}

DeluxeThemeTile::DeluxeThemeTile(const QString &id, const QString &style, const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_id(id), m_style(style), m_locale(locale)
{
    setObjectName(QStringLiteral("theme-tile:") + id);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(name());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString DeluxeThemeTile::name() const
{
    return Localization::lookup(QStringLiteral("theme.") + m_id, Localization::languageOf(m_locale));
}

void DeluxeThemeTile::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
}

QSize DeluxeThemeTile::sizeHint() const
{
    const int height = int(std::ceil(artHeight + 24 + QFontMetricsF(nameFont()).height())) + 2 * margin;
    return {200, height};
}

void DeluxeThemeTile::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void DeluxeThemeTile::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void DeluxeThemeTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = VisualEnvironment::instance().colorScheme() == ColorScheme::dark;
    const WidgetTheme theme = ThemeRegistry::theme(m_id);
    const QColor ink = Color::quorlinHex(dark ? theme.darkText : theme.deep);
    const QColor surface = Color::quorlinHex(dark ? theme.darkSoft : theme.soft);
    const QRectF face = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    if (m_hovered && !VisualEnvironment::instance().reduceMotion()) {
        p.translate(face.center());
        p.scale(1.02, 1.02);
        p.translate(-face.center());
    }
    if (m_hovered) {
        p.setPen(Qt::NoPen);
        for (int step = 4; step >= 1; --step) {
            const double grow = 10.0 * step / 8;
            p.setBrush(Color::withOpacity(QColor(120, 72, 52), 0.14 / 4));
            p.drawRoundedRect(face.adjusted(-grow, -grow + 4, grow, grow + 4), radius + grow, radius + grow);
        }
    }
    QPainterPath shape;
    shape.addRoundedRect(face, radius, radius);
    p.save();
    p.setClipPath(shape);
    p.fillRect(face, surface);
    const QRectF art(face.left(), face.top(), face.width(), artHeight);
    if (const auto artwork = ArtLibrary::find(ArtLibrary::sceneImageName(m_id, m_style, false))) {
        p.save();
        p.setClipRect(art, Qt::IntersectClip);
        ArtLibrary::paint(p, SceneArt::fillRect(ArtLibrary::naturalSize(*artwork), art, Qt::AlignCenter), *artwork,
                          VisualEnvironment::instance().colorScheme());
        p.restore();
    }
    p.setFont(nameFont());
    p.setPen(ink);
    const QRectF text(face.left() + 12, art.bottom() + 12, face.width() - 24, face.bottom() - art.bottom() - 24);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(nameFont()).elidedText(name(), Qt::ElideRight, text.width()));
    p.restore();
    if (m_hovered) {
        p.setPen(QPen(Color::withOpacity(ink, 0.22), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
}
