#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>

// The soft shadow of a card at rest, drawn as the toolkit's drop shadow effect draws it (same
// padding, blur and colour), but made once per card size and shared: a grid of resting cards
// paints the shared picture instead of rendering and blurring each card apart.
struct CardShadow {
    QColor color;
    double blurRadius = 0;
    QPoint offset;

    // The shadow cast by a widget of `size` whose opaque face is its rect less `margin`, with
    // corners of `radius` and an inner border (whose antialiased edge counts as well); drawn at
    // `topLeft()` from the widget's top-left corner.
    // The picture is shared (cached; callable from any thread); `prefetch` starts rendering it on
    // the render pool, `render` makes it afresh.
    QImage image(QSize size, int margin, double radius, const QColor &border, double borderWidth,
                 qreal devicePixelRatio) const;
    void prefetch(QSize size, int margin, double radius, const QColor &border, double borderWidth,
                  qreal devicePixelRatio) const;
    QImage render(QSize size, int margin, double radius, const QColor &border, double borderWidth,
                  qreal devicePixelRatio) const;
    QPoint topLeft() const;

    bool operator==(const CardShadow &) const = default;
};
