#pragma once

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QStringView>

#include <optional>

class QPainter;

// The text styles of the interface, sized in logical pixels (one design point is one pixel).
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    subheadline,
    body,
    callout,
    footnote,
    caption,
    caption2
};

enum class FontDesign { standard, rounded, monospaced };

// One table from the text styles and designs to fonts: Inter for the system font, Quicksand for
// the rounded design, Noto Sans CJK SC for Chinese (so Han text always takes the Simplified forms)
// and Noto Color Emoji.
namespace Typography {

double size(TextStyle style);
QFont::Weight defaultWeight(TextStyle style);
QStringList families(FontDesign design);

// The font of a text style, optionally in another weight or design.
QFont font(TextStyle style, std::optional<QFont::Weight> weight = std::nullopt,
           FontDesign design = FontDesign::standard);
// The system font at an explicit size.
QFont system(double size, QFont::Weight weight = QFont::Normal, FontDesign design = FontDesign::standard);

// Makes the body style the application's default font.
void installApplicationFont();

// Monospaced digits: every digit takes the width of the widest one, so counters do not jitter.
double digitCellWidth(const QFont &font);
double monospacedDigitsWidth(const QFont &font, QStringView text);
// Draws text with digits in fixed cells, starting at the baseline origin.
void drawMonospacedDigits(QPainter &painter, QPointF baselineOrigin, const QFont &font, QStringView text);
// Draws it aligned inside a rectangle (one line).
void drawMonospacedDigits(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QFont &font,
                          QStringView text);

} // namespace Typography
