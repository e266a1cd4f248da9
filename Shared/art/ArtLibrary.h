#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The artwork named by image names ("birthday-clay", "bg-trip-island", "icon-trip-clay",
// "cut-sky-island", "category-sky-clay", "tool-age-clay", "mascot-clay"). Every picture is
// generated from its theme's colours around a motif glyph; "clay" pictures are soft, shaded
// shapes, "island" pictures are flat scenes of sky, sea and an island. A name that is not one
// of these finds nothing, and draws nothing. Pictures have a dark appearance drawn on the theme's
// dark tint, as asset images may.
namespace ArtLibrary {

enum class Kind { scene, wideScene, icon, cutout, tool, mascot };

struct Artwork {
    Kind kind = Kind::scene;
    QString subject; // theme id (scenes), art name (icons), tool id (tools)
    QString style;   // "clay" or "island"
};

QString sceneImageName(const QString &themeID, const QString &style, bool mediumCrop);
QString iconImageName(const QString &art, const QString &style, bool cutout);
QString toolImageName(const QString &toolID, const QString &style);

std::optional<Artwork> find(const QString &imageName);
// The picture's own size in logical pixels, before any scaling.
QSizeF naturalSize(const Artwork &artwork);
// The motif glyph of an art name ("trip") or a tool ("tool:age"); empty when there is none.
QString motifIcon(const QString &artName);

// The picture rendered at a pixel size (cached; callable from any thread), in its light or dark
// appearance.
QImage image(const Artwork &artwork, QSize pixels, ColorScheme scheme = ColorScheme::light);
// The same picture rendered afresh, without the cache.
QImage render(const Artwork &artwork, QSize pixels, ColorScheme scheme);
// Draws the picture stretched to exactly the rectangle (callers keep its aspect ratio).
void paint(QPainter &painter, const QRectF &rect, const Artwork &artwork, ColorScheme scheme = ColorScheme::light);

// Start rendering a picture `image` will be asked for on the render pool, by its pixels or as
// `paint` draws it into an untransformed rectangle of `rectSize` on a device of that ratio.
void prefetch(const Artwork &artwork, QSize pixels, ColorScheme scheme);
void prefetch(QSizeF rectSize, const Artwork &artwork, ColorScheme scheme, qreal devicePixelRatio);

} // namespace ArtLibrary
