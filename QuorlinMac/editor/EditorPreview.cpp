#include "QuorlinMac/editor/EditorPreview.h"

#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMac/editor/EditorRules.h"
#include "QuorlinMac/moments/PaintKit.h"
#include "QuorlinMac/moments/SplitFlap.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/motion/Motion.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/DesignTokens.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double radius = 24;
constexpr double padding = 18;
constexpr double spacing = 8;

MomentHero::Options previewOptions(const QDateTime &now)
{
    MomentHero::Options options;
    options.compact = true;
    options.renderDate = now;
    options.shadow = false;
    return options;
}

QFont titleFont() { return Typography::system(26, QFont::Black, FontDesign::rounded); }

} // namespace

EditorPreview::EditorPreview(const Moment &moment, const QString &title, const QString &style, SurfacePalette palette,
                             const QDateTime &now, QWidget *parent)
    : MomentHero(moment, title, style, palette, previewOptions(now), parent), m_previewTitle(title),
      m_previewStyle(style), m_previewPalette(palette)
{
    setObjectName(QStringLiteral("editorPreview"));
    setFixedHeight(previewHeight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    unsetCursor();
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(Color::fromRGB(DesignTokens::elevationRGB, 0.14));
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        m_from = QImage();
        update();
    });
}

EditorPreview::Key EditorPreview::key() const { return {moment().visualThemeId(), m_previewStyle, moment().pinned}; }

void EditorPreview::showCopy(const Moment &moment, const QString &title, const QString &style, SurfacePalette palette,
                             const QDateTime &now)
{
    const Key before = key();
    QImage from;
    const bool animates = isVisible() && width() > 0;
    if (animates)
        from = faceImage();
    m_previewTitle = title;
    m_previewStyle = style;
    m_previewPalette = palette;
    setMoment(moment, title);
    setStyle(style);
    setSurfacePalette(palette);
    setRenderDate(now);
    if (animates && key() != before) {
        m_from = from;
        const Motion::Animation timing = Motion::page(VisualEnvironment::instance().reduceMotion());
        m_fade.stop();
        m_fade.setEasingCurve(timing.curve);
        m_fade.setDuration(timing.durationMs);
        m_fade.start();
    }
    update();
}

void EditorPreview::finishAnimations()
{
    MomentHero::finishAnimations();
    if (m_fade.state() == QAbstractAnimation::Running)
        m_fade.setCurrentTime(m_fade.duration());
}

QImage EditorPreview::faceImage()
{
    const qreal dpr = devicePixelRatioF();
    QImage image(QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintFace(p, QRectF(rect()));
    return image;
}

void EditorPreview::paintLabel(QPainter &p, const QRectF &face)
{
    paintFace(p, face);
    if (!m_from.isNull() && m_fade.state() == QAbstractAnimation::Running) {
        p.save();
        p.setOpacity(1.0 - m_fade.currentValue().toDouble());
        p.drawImage(QPointF(0, 0), m_from);
        p.restore();
    }
}

void EditorPreview::paintFace(QPainter &p, const QRectF &card)
{
    const Moment &m = moment();
    const bool dark = m_previewPalette.isDark();
    const QColor fill = background();
    const QColor ink = textColor();
    const QDateTime now = currentInstant();

    p.save();
    QPainterPath clip;
    clip.addRoundedRect(card, radius, radius);
    p.setClipPath(clip);
    p.fillRect(card, fill);

    const double artWidth = std::round(card.width() * 0.52);
    const QRectF art(card.right() - artWidth, card.top(), artWidth, card.height());
    paintSceneArt(p, art, m.visualThemeId(), m_previewStyle, false, Qt::AlignTop | Qt::AlignRight, dark);

    QLinearGradient fade(card.left(), 0, card.right(), 0);
    fade.setColorAt(0, fill);
    fade.setColorAt(0.485, fill);
    fade.setColorAt(0.56, Color::withOpacity(fill, 0.92));
    fade.setColorAt(0.66, Color::withOpacity(fill, 0.58));
    fade.setColorAt(0.78, Color::withOpacity(fill, 0.16));
    fade.setColorAt(0.88, Color::withOpacity(fill, 0));
    fade.setColorAt(1, Color::withOpacity(fill, 0));
    p.fillRect(card, fade);

    // The text column: 60 % of the card, centred vertically inside the padding.
    const double columnWidth = card.width() * 0.6 - 2 * padding;
    const QFont statusFont = EditorLook::caption2(QFont::Bold);
    const QFont typeFont = EditorLook::caption2(QFont::DemiBold);
    const QFont dateFont = EditorLook::caption(QFont::DemiBold);
    const double pillHeight = QFontMetricsF(statusFont).height() + 8;
    const PaintKit::FittedText title = PaintKit::fit(m_previewTitle, titleFont(), columnWidth, 1, 0.82);
    const SplitFlap::Count count = SplitFlap::count(m, now, calendar());
    const QSizeF counter = SplitFlap::sizeFor(count, true);
    const double dateHeight = QFontMetricsF(dateFont).height();
    const double total =
        pillHeight + spacing + PaintKit::height(title) + spacing + counter.height() + spacing + dateHeight;
    const double x = card.left() + padding;
    double y = card.top() + std::max(padding, (card.height() - total) / 2);

    const EditorRules::StatusPill status = EditorRules::statusPill(m);
    const QString statusText = Localization::instance().text(status.key);
    const double statusWidth = PaintKit::symbolTextWidth(status.symbol, statusText, statusFont) + 18;
    const QRectF statusRect(x, y, statusWidth, pillHeight);
    PaintKit::capsule(p, statusRect,
                      status.pinned ? EditorLook::accent : Color::withOpacity(Color::quorlinHex(u"#38241A"), 0.55));
    PaintKit::drawSymbolText(p, QPointF(statusRect.left() + 9, statusRect.center().y()), status.symbol, statusText,
                             statusFont, Qt::white);
    const QString typeText = Localization::instance().text(EditorRules::typeKey(m.type));
    const double typeWidth = PaintKit::symbolTextWidth(QStringLiteral("tag.fill"), typeText, typeFont) + 16;
    const QRectF typeRect(statusRect.right() + 6, y, typeWidth, pillHeight);
    PaintKit::capsule(p, typeRect, Color::withOpacity(ink, 0.08));
    PaintKit::drawSymbolText(p, QPointF(typeRect.left() + 8, typeRect.center().y()), QStringLiteral("tag.fill"),
                             typeText, typeFont, ink);
    y += pillHeight + spacing;

    PaintKit::drawLines(p, QPointF(x, y), title, ink);
    y += PaintKit::height(title) + spacing;
    SplitFlap::paint(p, QPointF(x, y), m, count, true, dark, ink);
    y += counter.height() + spacing;

    p.setFont(dateFont);
    p.setPen(Color::withOpacity(ink, 0.86));
    p.drawText(QPointF(x, y + QFontMetricsF(dateFont).ascent()),
               MomentHero::dateLine(m, now, calendar(), Localization::instance().locale()));
    p.restore();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Color::withOpacity(ink, 0.08), 1));
    const QRectF inner = card.adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(inner, radius - 0.5, radius - 0.5);
    p.restore();
}
