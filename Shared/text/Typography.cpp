#include "Shared/text/Typography.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QThread>

#include <cmath>

namespace Typography {

double size(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle: return 26;
    case TextStyle::title: return 22;
    case TextStyle::title2: return 17;
    case TextStyle::title3: return 15;
    case TextStyle::headline: return 13;
    case TextStyle::subheadline: return 11;
    case TextStyle::body: return 13;
    case TextStyle::callout: return 12;
    case TextStyle::footnote: return 10;
    case TextStyle::caption: return 10;
    case TextStyle::caption2: return 10;
    }
    return 13;
}

QFont::Weight defaultWeight(TextStyle style) { return style == TextStyle::headline ? QFont::Bold : QFont::Normal; }

QStringList families(FontDesign design)
{
    const QStringList fallbacks{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Color Emoji")};
    switch (design) {
    case FontDesign::rounded:
        // Quicksand lacks some punctuation; Inter fills those in before the CJK face.
        return QStringList{QStringLiteral("Quicksand"), QStringLiteral("Inter")} + fallbacks;
    case FontDesign::monospaced:
        return QStringList{QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Color Emoji")};
    case FontDesign::standard: break;
    }
    return QStringList{QStringLiteral("Inter")} + fallbacks;
}

namespace {

QFont makeFont(int pixelSize, QFont::Weight weight, FontDesign design)
{
    QFont font;
    font.setFamilies(families(design));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleHint(design == FontDesign::monospaced ? QFont::Monospace : QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The interface thread hands out copies of one font per size, weight and design: copies share
// what the font database found for the first, so measuring with them does not look it up again.
// Emptied when the application goes, so that none of them outlives it.
QHash<quint64, QFont> *sharedFonts()
{
    static QHash<quint64, QFont> *fonts = [] {
        qAddPostRoutine([] { sharedFonts()->clear(); });
        return new QHash<quint64, QFont>;
    }();
    return fonts;
}

} // namespace

QFont system(double size, QFont::Weight weight, FontDesign design)
{
    const int pixelSize = std::max(1, int(std::lround(size)));
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return makeFont(pixelSize, weight, design);
    const quint64 key = (quint64(pixelSize) << 24) | (quint64(weight) << 8) | quint64(design);
    QHash<quint64, QFont> &fonts = *sharedFonts();
    auto found = fonts.constFind(key);
    if (found == fonts.constEnd())
        found = fonts.insert(key, makeFont(pixelSize, weight, design));
    return *found;
}

QFont font(TextStyle style, std::optional<QFont::Weight> weight, FontDesign design)
{
    return system(size(style), weight.value_or(defaultWeight(style)), design);
}

void installApplicationFont() { QGuiApplication::setFont(font(TextStyle::body)); }

double digitCellWidth(const QFont &font)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

namespace {

template<typename Run> void forEachRun(QStringView text, Run run)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const bool digit = text[start].isDigit();
        qsizetype end = start + 1;
        while (end < text.size() && text[end].isDigit() == digit)
            ++end;
        run(text.sliced(start, end - start), digit);
        start = end;
    }
}

} // namespace

double monospacedDigitsWidth(const QFont &font, QStringView text)
{
    const QFontMetricsF metrics(font);
    const double cell = digitCellWidth(font);
    double width = 0;
    forEachRun(text, [&](QStringView run, bool digits) {
        width += digits ? cell * run.size() : metrics.horizontalAdvance(run.toString());
    });
    return width;
}

void drawMonospacedDigits(QPainter &painter, QPointF origin, const QFont &font, QStringView text)
{
    const QFontMetricsF metrics(font);
    const double cell = digitCellWidth(font);
    painter.save();
    painter.setFont(font);
    double x = origin.x();
    forEachRun(text, [&](QStringView run, bool digits) {
        if (!digits) {
            const QString part = run.toString();
            painter.drawText(QPointF(x, origin.y()), part);
            x += metrics.horizontalAdvance(part);
            return;
        }
        for (QChar digit : run) {
            const double advance = metrics.horizontalAdvance(digit);
            painter.drawText(QPointF(x + (cell - advance) / 2, origin.y()), QString(digit));
            x += cell;
        }
    });
    painter.restore();
}

void drawMonospacedDigits(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QFont &font,
                          QStringView text)
{
    const QFontMetricsF metrics(font);
    const double width = monospacedDigitsWidth(font, text);
    double x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    else if (alignment & Qt::AlignRight)
        x = rect.right() - width;
    double baseline = rect.top() + metrics.ascent();
    if (alignment & Qt::AlignVCenter)
        baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    else if (alignment & Qt::AlignBottom)
        baseline = rect.bottom() - metrics.descent();
    drawMonospacedDigits(painter, QPointF(x, baseline), font, text);
}

} // namespace Typography
