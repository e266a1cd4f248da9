#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace Shadow {

// The blurred shadow of a disc: a shadow of `color` with blur radius `blur`, moved by `offset`.
// Drawn as a radial gradient with a Gaussian edge, which is exact enough for round shapes.
void paintCircle(QPainter &painter, QPointF centre, double radius, const QColor &color, double blur, QPointF offset);

// How far a shadow reaches beyond its shape.
double reach(double blur, QPointF offset);

} // namespace Shadow
