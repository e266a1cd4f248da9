#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// System symbol names ("pin.fill", "calendar", …) drawn with the Phosphor icon set.
// The table is symbols/symbols.tsv, compiled into the resource with the SVGs it names.
namespace SystemSymbols {

struct Entry {
    QString name;        // the system symbol name
    QString icon;        // the Phosphor icon
    bool fill = false;   // fill weight; otherwise regular or bold by the drawing weight
    double rotation = 0; // degrees clockwise that make the icon stand like the system symbol
};

const QList<Entry> &table();
bool contains(QStringView name);

// Resource path of the SVG for a symbol at a drawing weight; empty for an unknown name.
// Semibold and heavier pick the bold outline.
QString resourcePath(QStringView name, QFont::Weight weight = QFont::Normal);
// Resource path of a Phosphor icon in a weight ("regular", "bold", "fill").
QString phosphorPath(QStringView icon, QStringView weight);

// Side of the square a symbol takes at a font size (a symbol is drawn like a glyph of that size).
double boxSide(double fontSize);

// The symbol (or any Phosphor SVG path) rendered in one colour at a device-pixel ratio (cached;
// callable from any thread).
QImage tinted(const QString &svgPath, QSizeF logicalSize, const QColor &color, qreal devicePixelRatio);
// The same picture rendered afresh, without the cache and without a ratio.
QImage renderTinted(const QString &svgPath, QSize pixels, const QColor &color);
// Starts rendering what `tinted` will be asked for on the render pool.
void prefetchTinted(const QString &svgPath, QSizeF logicalSize, const QColor &color, qreal devicePixelRatio);

// Draws a symbol centred in a rectangle, as large as fits, tinted. Unknown names draw nothing.
void paint(QPainter &painter, const QRectF &rect, QStringView name, const QColor &color,
           QFont::Weight weight = QFont::Normal);
// Draws a symbol as a glyph of a font size centred on a point.
void paintGlyph(QPainter &painter, QPointF center, double fontSize, QStringView name, const QColor &color,
                QFont::Weight weight = QFont::Normal);

// Start rendering what `paint` (into an untransformed rectangle of `size`) and `paintGlyph` will
// draw on a device of `devicePixelRatio`, so the paint finds it ready.
void prefetch(QSizeF size, QStringView name, const QColor &color, QFont::Weight weight, qreal devicePixelRatio);
void prefetchGlyph(double fontSize, QStringView name, const QColor &color, QFont::Weight weight,
                   qreal devicePixelRatio);

} // namespace SystemSymbols
