#include "QuorlinMac/sharing/ShareCardArtwork.h"

#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMac/moments/PaintKit.h"
#include "QuorlinMac/moments/SplitFlap.h"
#include "QuorlinMacCore/model/MomentEngine.h"
#include "QuorlinMacCore/model/MomentEnums.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"
#include "Shared/art/ArtLibrary.h"
#include "Shared/art/ArtThemes.h"
#include "Shared/art/SceneArt.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/DesignTokens.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace {

constexpr double cornerRadius = 28;
constexpr double padding = 22;
constexpr double columnSpacing = 10;
constexpr double shadowRadius = 16;
constexpr double shadowOffsetY = 8;
constexpr double shadowOpacity = 0.18;

QFont tagFont() { return Typography::font(TextStyle::caption2, QFont::Bold, FontDesign::rounded); }
QFont titleFont() { return Typography::system(26, QFont::Black, FontDesign::rounded); }
QFont dateFont() { return Typography::font(TextStyle::caption, QFont::DemiBold, FontDesign::rounded); }
QFont notesFont() { return Typography::font(TextStyle::caption2, QFont::Medium, FontDesign::rounded); }
QFont brandFont() { return Typography::font(TextStyle::caption2, QFont::ExtraBold, FontDesign::rounded); }

// One pass of a box blur along rows (or columns, through the strides) of an alpha plane.
void boxBlur(std::vector<float> &plane, int length, int lines, int step, int lineStep, int radius)
{
    std::vector<float> line(static_cast<size_t>(length));
    for (int l = 0; l < lines; ++l) {
        float *base = plane.data() + size_t(l) * size_t(lineStep);
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = base[size_t(i) * size_t(step)];
        double sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, length - 1))];
        for (int i = 0; i < length; ++i) {
            base[size_t(i) * size_t(step)] = float(sum / (2 * radius + 1));
            sum += line[size_t(std::min(i + radius + 1, length - 1))] - line[size_t(std::max(i - radius, 0))];
        }
    }
}

// The card's shadow never changes with the moment, so it is blurred once per pixel ratio.
const QImage &shadowImage(qreal ratio)
{
    static QHash<int, QImage> cache;
    const int key = int(std::lround(ratio * 100));
    if (auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    // Blurred at a low resolution: a soft shadow needs no more, and it keeps the export fast.
    const double reach = 2 * shadowRadius;
    const double lowRatio = std::min<qreal>(ratio, 1.0);
    const int w = int(std::ceil((ShareCardArtwork::width + 2 * reach) * lowRatio));
    const int h = int(std::ceil((ShareCardArtwork::height + 2 * reach) * lowRatio));
    QImage mask(w, h, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(lowRatio, lowRatio);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(reach, reach, ShareCardArtwork::width, ShareCardArtwork::height), cornerRadius,
                          cornerRadius);
    }
    std::vector<float> plane(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            plane[size_t(y) * size_t(w) + size_t(x)] = mask.constScanLine(y)[x];
    // Three box passes approach a Gaussian whose deviation is half the shadow radius.
    const int radius = std::max(1, int(std::lround(shadowRadius / 2 * lowRatio)));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(plane, w, h, 1, w, radius);
        boxBlur(plane, h, w, w, 1, radius);
    }
    const QColor tint = Color::fromRGB(DesignTokens::elevationRGB);
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double a = plane[size_t(y) * size_t(w) + size_t(x)] / 255.0 * shadowOpacity;
            row[x] = qRgba(int(tint.red() * a), int(tint.green() * a), int(tint.blue() * a), int(255 * a));
        }
    }
    return *cache.insert(key, shadow);
}

void paintArtwork(QPainter &p, const QRectF &frame, const QString &name, Qt::Alignment alignment, bool fill,
                  ColorScheme scheme)
{
    const auto art = ArtLibrary::find(name);
    if (!art)
        return;
    const QSizeF natural = ArtLibrary::naturalSize(*art);
    QRectF target = frame;
    if (fill) {
        target = SceneArt::fillRect(natural, frame, alignment);
    } else if (!natural.isEmpty()) {
        const QSizeF fitted = natural.scaled(frame.size(), Qt::KeepAspectRatio);
        target = QRectF(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    p.save();
    p.setClipRect(frame, Qt::IntersectClip);
    ArtLibrary::paint(p, target, *art, scheme);
    p.restore();
}

void paintScene(QPainter &p, const QRectF &frame, const QString &themeId, const QString &style, ColorScheme scheme)
{
    if (themeId == u"solemn") {
        const ArtColours solemn = ArtThemes::colours(QStringLiteral("solemn"));
        const bool dark = scheme == ColorScheme::dark;
        QLinearGradient gradient(frame.topLeft(), frame.bottomRight());
        gradient.setColorAt(0, dark ? solemn.darkSoft : solemn.soft);
        gradient.setColorAt(1,
                            dark ? Color::withOpacity(solemn.darkText, 0.22) : Color::withOpacity(solemn.deep, 0.14));
        p.fillRect(frame, gradient);
        return;
    }
    paintArtwork(p, frame, ArtLibrary::sceneImageName(themeId, style, false), Qt::AlignTop | Qt::AlignRight, true,
                 scheme);
}

} // namespace

QString ShareCardArtwork::tagSymbol() const
{
    if (moment.pinned)
        return QStringLiteral("pin.fill");
    if (moment.direction == Direction::countup)
        return QStringLiteral("clock.arrow.circlepath");
    return QStringLiteral("sparkles");
}

QString ShareCardArtwork::tagText() const
{
    return Localization::lookup(QStringLiteral("type.") + rawValue(moment.type), Localization::languageOf(locale));
}

QString ShareCardArtwork::printedTitle() const
{
    return title.isEmpty() ? Localization::lookup(u"New Moment", Localization::languageOf(locale)) : title;
}

QString ShareCardArtwork::printedNotes() const { return showNotes ? moment.notes.trimmed() : QString(); }

QString ShareCardArtwork::dateText() const
{
    if (!showExactDate)
        return {};
    const QDateTime target =
        MomentEngine::nextOccurrence(moment, now, calendar, LeapDayRule::feb28).value_or(moment.dateIn(calendar));
    return DateText::shortWeekdayLong(calendar.date(target), locale);
}

void ShareCardArtwork::paint(QPainter &p, QPointF origin) const
{
    const bool dark = scheme == ColorScheme::dark;
    const QString themeId = moment.visualThemeId();
    const WidgetTheme theme = ThemeRegistry::theme(themeId);
    const QColor surface = Color::quorlinHex(dark ? theme.darkSoft : theme.soft);
    const QColor ink = Color::quorlinHex(dark ? theme.darkText : theme.deep);
    const InterfaceLanguage language = Localization::languageOf(locale);
    const QRectF card(origin, cardSize());

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    {
        const QImage &shadow = shadowImage(p.device() ? p.device()->devicePixelRatioF() : 1.0);
        const double reach = 2 * shadowRadius;
        p.drawImage(QRectF(card.left() - reach, card.top() - reach + shadowOffsetY, card.width() + 2 * reach,
                           card.height() + 2 * reach),
                    shadow);
    }

    QPainterPath outline;
    outline.addRoundedRect(card, cornerRadius, cornerRadius);
    p.save();
    p.setClipPath(outline);
    p.fillRect(card, surface);
    const double artWidth = width * 0.52;
    paintScene(p, QRectF(card.right() - artWidth, card.top(), artWidth, height), themeId, artworkStyle, scheme);
    QLinearGradient blend(card.topLeft(), card.topRight());
    blend.setColorAt(0, surface);
    blend.setColorAt(0.485, surface);
    blend.setColorAt(0.56, Color::withOpacity(surface, 0.92));
    blend.setColorAt(0.66, Color::withOpacity(surface, 0.58));
    blend.setColorAt(0.78, Color::withOpacity(surface, 0.16));
    blend.setColorAt(0.88, Color::withOpacity(surface, 0));
    p.fillRect(card, blend);

    // The content column hugs the leading edge.
    const double left = card.left() + padding;
    const double columnWidth = width * 0.62 - 2 * padding;
    double y = card.top() + padding;

    // Type tag on the frosted pill, the same in both schemes.
    {
        const QFont font = tagFont();
        const QFontMetricsF fm(font);
        const double symbol = SystemSymbols::boxSide(10);
        const QString text = tagText();
        const double textWidth = std::min(fm.horizontalAdvance(text), columnWidth - 20 - symbol - 6);
        const QRectF pill(left, y, 10 + symbol + 6 + textWidth + 10, std::max(symbol, fm.height()) + 10);
        PaintKit::capsule(p, pill, Color::fromRGB(DesignTokens::frostRGB));
        PaintKit::capsule(p, pill, Color::fromRGBA(DesignTokens::heroPillRGBA));
        SystemSymbols::paintGlyph(p, QPointF(pill.left() + 10 + symbol / 2, pill.center().y()), 10, tagSymbol(),
                                  Qt::white, QFont::Bold);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(pill.left() + 10 + symbol + 6, pill.top(), textWidth, pill.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(text, Qt::ElideRight, textWidth));
        y = pill.bottom() + columnSpacing;
    }

    {
        const PaintKit::FittedText fitted = PaintKit::fit(printedTitle(), titleFont(), columnWidth, 2, 0.82);
        y += PaintKit::drawLines(p, QPointF(left, y), fitted, ink) + columnSpacing;
    }

    {
        const SplitFlap::Count count = SplitFlap::count(moment, now, calendar);
        SplitFlap::paint(p, QPointF(left, y), moment, count, true, dark, ink, language);
        y += SplitFlap::sizeFor(count, true, language).height() + columnSpacing;
    }

    if (const QString date = dateText(); !date.isEmpty()) {
        const QFont font = dateFont();
        const QFontMetricsF fm(font);
        const double symbol = SystemSymbols::boxSide(11);
        const double rowHeight = std::max(symbol, fm.height());
        const QColor faded = Color::withOpacity(ink, 0.88);
        SystemSymbols::paintGlyph(p, QPointF(left + symbol / 2, y + rowHeight / 2), 11, u"calendar", faded,
                                  QFont::DemiBold);
        p.setFont(font);
        p.setPen(faded);
        const double textWidth = columnWidth - symbol - 5;
        p.drawText(QRectF(left + symbol + 5, y, textWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(date, Qt::ElideRight, textWidth));
        y += rowHeight + columnSpacing;
    }

    if (const QString notes = printedNotes(); !notes.isEmpty()) {
        const PaintKit::FittedText fitted = PaintKit::fit(notes, notesFont(), columnWidth - 18, 2);
        const QFontMetricsF fm(fitted.font);
        double textWidth = 0;
        for (const QString &line : fitted.lines)
            textWidth = std::max(textWidth, fm.horizontalAdvance(line));
        const QRectF chip(left, y, std::min(columnWidth, textWidth + 18), PaintKit::height(fitted) + 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Color::withOpacity(ink, 0.08));
        p.drawRoundedRect(chip, 8, 8);
        PaintKit::drawLines(p, QPointF(chip.left() + 9, chip.top() + 5), fitted, ink);
    }

    // Brand footer, pushed to the bottom by the column's spacer.
    {
        const QFont font = brandFont();
        const QFontMetricsF fm(font);
        const double rowHeight = std::max(18.0, fm.height());
        const double top = card.bottom() - padding - rowHeight;
        paintArtwork(p, QRectF(left, top + (rowHeight - 18) / 2, 18, 18),
                     ArtLibrary::iconImageName(theme.art, artworkStyle, true), Qt::AlignCenter, false, scheme);
        p.setFont(font);
        p.setPen(Color::withOpacity(ink, 0.68));
        p.drawText(QRectF(left + 18 + 5, top, columnWidth - 23, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   Localization::lookup(u"Quorlin", language));
    }
    p.restore();

    PaintKit::innerBorder(p, card, cornerRadius, Color::withOpacity(ink, 0.08), 1);
    p.restore();
}

QImage ShareCardArtwork::render(qreal ratio) const
{
    const QSizeF logical = paddedSize();
    QImage image(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QPointF(exportPadding, exportPadding));
    painter.end();
    return image;
}
