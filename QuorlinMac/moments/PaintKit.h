#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Small drawing helpers shared by the moments-page components.
namespace PaintKit {

struct FittedText {
    QFont font;
    QStringList lines;
};

// Wraps text into at most `maxLines` lines of `width`, shrinking the font down to `minScale` of
// its size before the last line is cut with an ellipsis.
FittedText fit(const QString &text, const QFont &font, double width, int maxLines, double minScale = 1.0);
// Draws fitted lines from the top-left corner; returns the height used.
double drawLines(QPainter &painter, QPointF topLeft, const FittedText &text, const QColor &color);
double height(const FittedText &text);

// A filled capsule.
void capsule(QPainter &painter, const QRectF &rect, const QColor &fill);
// A border drawn inside a rounded rectangle's edge.
void innerBorder(QPainter &painter, const QRectF &rect, double radius, const QColor &color, double width);

// Icon and text side by side, centred vertically in `rect` from its left edge; returns the width.
double drawSymbolText(QPainter &painter, QPointF leftCentre, const QString &symbol, const QString &text,
                      const QFont &font, const QColor &color, double spacing = 4);
double symbolTextWidth(const QString &symbol, const QString &text, const QFont &font, double spacing = 4);
// Starts rendering the icon that draws, for a device of that ratio.
void prefetchSymbol(const QString &symbol, const QFont &font, const QColor &color, qreal devicePixelRatio);

} // namespace PaintKit
