/*
 * Turns an image name into a generated picture. `find` parses and checks the name, and the
 * resulting `Artwork` decides the colours, the motif glyph and the drawing routine. `paint` works
 * out how many device pixels its rectangle covers and gets the picture through `image`, which goes
 * to a shared cache keyed by artwork, pixel size and scheme; `render` does the drawing. The
 * drawing routines work in the natural coordinates that `naturalSize` gives, so one set of
 * proportions serves every output size. `prefetch` must arrive at the same key as the later
 * `paint`, so both share `pixelsFor` and `keyOf`.
 */
#include "Shared/art/ArtLibrary.h"

#include "Shared/art/ArtThemes.h"
#include "Shared/icons/IconTable.h"
#include "Shared/render/RenderCache.h"
#include "Shared/symbols/SystemSymbols.h"
#include "Shared/tokens/Color.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace ArtLibrary {

namespace {

// Maps an art name, or "tool:" plus a tool id, to the name of its glyph. The table is read on
// first use and then kept; initialising a local static is thread-safe, which matters because
// pictures may be rendered on several threads.
const QHash<QString, QString> &motifs()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> out;
        // Rows with fewer than two fields are skipped, and when a name occurs twice the later row
        // replaces the earlier one.
        for (const QStringList &fields : IconTable::rows(QStringLiteral(":/phosphor/motifs.tsv")))
            if (fields.size() >= 2)
                out.insert(fields[0], fields[1]);
        return out;
    }();
    return table;
}

// `find` rejects names with other styles, but `drawArtwork` only tests for "clay", so an `Artwork`
// built by hand with another style is drawn as an island.
bool isStyle(QStringView style) { return style == u"clay" || style == u"island"; }

const QColor white(255, 255, 255);

// Everything is drawn in the picture's natural coordinates; `scale` converts them to pixels of
// the target image, so glyph layers are rasterised sharp.
struct Canvas {
    QPainter &p;
    double scale;
    // Read by `islandScene` to choose between sun and moon; the other dark changes come through
    // `air` and the swapped `soft` colour.
    bool dark = false;
    QColor air = QColor(255, 255, 255); // what backdrops lighten towards: daylight, or a dim dusk
};

// One glyph in a single colour, `rect.size()` large in natural units and rasterised at `scale`
// pixels per unit. Only the size of `rect` counts here; the caller places the layer.
QImage glyphLayer(const QString &icon, const QRectF &rect, const QColor &color, double scale)
{
    return SystemSymbols::tinted(SystemSymbols::phosphorPath(icon, u"fill"), rect.size(), color, scale);
}

// A glyph modelled in clay: a soft shadow below, the body, a darker lower rim and a sheen.
void clayGlyph(Canvas &c, const QString &icon, const QRectF &rect, const QColor &base, const QColor &dark)
{
    // An art without a motif still gets its backdrop, just no glyph.
    if (icon.isEmpty())
        return;
    // Offsets follow the glyph's width, so the relief keeps its proportions: a glyph 200 units
    // wide has a depth of 7, and its shadow falls 5.6 to the right and 15.4 down.
    const double depth = rect.width() * 0.035;
    // Rendered small and drawn large, the shadow comes out blurred.
    const QImage shadow = glyphLayer(icon, rect, Color::withOpacity(dark, 0.38), c.scale / 8);
    // The smooth transform hint is what turns the enlarged small layer into a blur instead of
    // blocks.
    c.p.save();
    c.p.setRenderHint(QPainter::SmoothPixmapTransform);
    c.p.drawImage(rect.translated(depth * 0.8, depth * 2.2), shadow);
    c.p.restore();

    // The layers are composed in their own pixels.
    QImage body = glyphLayer(icon, rect, Color::mix(base, dark, 0.45), c.scale);
    // With a ratio of 1 the painter below counts in image pixels, which is why its offsets are
    // multiplied by `c.scale`.
    body.setDevicePixelRatio(1);
    {
        // The inner block ends this painter before the image's ratio is changed and the image is
        // drawn.
        QPainter layer(&body);
        // SourceAtop paints only where the body already has coverage, so neither the shifted face
        // nor the sheen spills over the glyph's outline.
        layer.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QImage face = glyphLayer(icon, rect, base, c.scale);
        face.setDevicePixelRatio(1);
        // Moving the lighter face up and to the left leaves the darker body showing along the
        // lower right edge, which forms the rim. With a depth of 7 and a scale of 2 the shift is
        // 8.4 pixels left and 14 up.
        layer.drawImage(QPointF(-depth * c.scale * 0.6, -depth * c.scale), face);
        QLinearGradient sheen(QPointF(0, 0), QPointF(body.width() * 0.6, body.height() * 0.7));
        sheen.setColorAt(0, Color::withOpacity(white, 0.55));
        sheen.setColorAt(0.55, Color::withOpacity(white, 0.0));
        layer.fillRect(body.rect(), sheen);
    }
    // The scale goes back in as the device pixel ratio, so drawing at a point covers the glyph's
    // size in natural units: 400 pixels at a scale of 2 cover 200 units.
    body.setDevicePixelRatio(c.scale);
    c.p.drawImage(rect.topLeft(), body);
}

// A flat glyph with a hard offset shadow, for the island style.
void flatGlyph(Canvas &c, const QString &icon, const QRectF &rect, const QColor &color, const QColor &shadow)
{
    if (icon.isEmpty())
        return;
    // The shadow goes down first, so that it shows only where the glyph, drawn over it next,
    // leaves it uncovered.
    c.p.drawImage(rect.translated(rect.width() * 0.03, rect.width() * 0.04),
                  glyphLayer(icon, rect, Color::withOpacity(shadow, 0.55), c.scale));
    c.p.drawImage(rect, glyphLayer(icon, rect, color, c.scale));
}

// A shaded clay ball or pebble with its contact shadow.
void clayBlob(Canvas &c, const QRectF &rect, const QColor &base, const QColor &dark, double shadowOpacity = 0.18)
{
    // The contact shadow is centred near the bottom of the ball and drawn before it, so the ball
    // covers its upper part. This leaves the painter without a pen and with the body gradient as
    // its brush; callers set their own brush afterwards.
    QRadialGradient ground(rect.center() + QPointF(0, rect.height() * 0.42), rect.width() * 0.55);
    ground.setColorAt(0, Color::withOpacity(dark, shadowOpacity));
    ground.setColorAt(1, Color::withOpacity(dark, 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(ground);
    c.p.drawEllipse(QRectF(rect.left() - rect.width() * 0.05, rect.center().y() + rect.height() * 0.2,
                           rect.width() * 1.1, rect.height() * 0.45));

    // The highlight sits up and to the left of the middle, on the same lit side as the sheen in
    // `clayGlyph`.
    QRadialGradient body(rect.topLeft() + QPointF(rect.width() * 0.32, rect.height() * 0.28), rect.width() * 0.8);
    body.setColorAt(0, Color::mix(base, white, 0.45));
    body.setColorAt(0.45, base);
    body.setColorAt(1, Color::mix(base, dark, 0.45));
    c.p.setBrush(body);
    c.p.drawEllipse(rect);
}

// Paints from back to front: backdrop, pebbles, plinth, motif, specks of light. Sizes of round
// things are taken from the height, so they stay round and similar in both crops, while horizontal
// positions follow the width.
void clayScene(Canvas &c, const QSizeF &size, const ArtColours &colours, const QString &icon, bool wide)
{
    const double w = size.width(), h = size.height();
    QLinearGradient backdrop(0, 0, 0, h);
    backdrop.setColorAt(0, Color::mix(colours.soft, c.air, 0.25));
    backdrop.setColorAt(1, Color::mix(colours.soft, colours.primary, 0.30));
    c.p.fillRect(QRectF(0, 0, w, h), backdrop);

    const QColor pale = Color::mix(colours.soft, colours.primary, 0.45);
    // The two large pebbles run off the picture on purpose and are cut by the image edge. In a 600
    // by 400 scene the first starts at (-80, -72) and is 288 across.
    clayBlob(c, QRectF(-h * 0.2, -h * 0.18, h * 0.72, h * 0.72), pale, colours.deep, 0.08);
    clayBlob(c, QRectF(w - h * 0.38, h * 0.5, h * 0.8, h * 0.8), Color::mix(colours.primary, colours.deep, 0.15),
             colours.deep, 0.1);
    clayBlob(c, QRectF(w * 0.24, h * 0.78, h * 0.13, h * 0.13), colours.primary, colours.deep);
    clayBlob(c, QRectF(w * 0.86, h * 0.14, h * 0.09, h * 0.09), Color::mix(colours.primary, white, 0.3), colours.deep);

    // The plinth the motif stands on; wide crops keep the motif to the trailing side, clear of text.
    const double mx = wide ? 0.74 : 0.62;
    const QRectF plinth(w * mx - w * (wide ? 0.16 : 0.22), h * 0.74, w * (wide ? 0.32 : 0.44), h * 0.17);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(Color::withOpacity(colours.deep, 0.16));
    c.p.drawEllipse(plinth.translated(0, h * 0.035).adjusted(-w * 0.02, 0, w * 0.02, 0));
    QLinearGradient side(0, plinth.top(), 0, plinth.bottom());
    side.setColorAt(0, Color::mix(colours.primary, colours.deep, 0.25));
    side.setColorAt(1, Color::mix(colours.primary, colours.deep, 0.6));
    c.p.setBrush(side);
    // The side starts 35% down the plinth and the top ellipse drawn later reaches 70% down, so the
    // overlap hides the side's upper edge and the two read as one solid disc.
    c.p.drawRoundedRect(plinth.adjusted(0, plinth.height() * 0.35, 0, 0), plinth.height() * 0.5, plinth.height() * 0.3);
    QRadialGradient top(plinth.center() - QPointF(plinth.width() * 0.15, plinth.height() * 0.2), plinth.width() * 0.6);
    top.setColorAt(0, Color::mix(colours.primary, white, 0.45));
    top.setColorAt(1, colours.primary);
    c.p.setBrush(top);
    c.p.drawEllipse(plinth.adjusted(0, 0, 0, -plinth.height() * 0.3));

    // In the normal crop the glyph's box ends exactly where the plinth begins: at a height of 400
    // it is 224 tall, centred on 184, and so ends at 296, which is 0.74 of the height. Changing
    // one of these factors means adjusting the other. In the wide crop the smaller glyph ends at
    // 0.68 of the height, a little above the plinth.
    const double glyph = h * (wide ? 0.44 : 0.56);
    clayGlyph(c, icon, QRectF(w * mx - glyph / 2, h * 0.5 - glyph / 2 - h * 0.04, glyph, glyph),
              Color::mix(colours.primary, white, 0.08), colours.deep);

    // These ellipses rely on the pen still being off from the plinth.
    c.p.setBrush(Color::withOpacity(white, 0.8));
    for (const QPointF &dot : {QPointF(w * 0.38, h * 0.3), QPointF(w * 0.9, h * 0.46), QPointF(w * 0.44, h * 0.6)})
        c.p.drawEllipse(dot, h * 0.012, h * 0.012);
}

// Three overlapping ellipses, the widest as the base; `at` is the base's top left corner and the
// puffs rise above it. The caller must have switched the pen off, or each ellipse would show its
// outline.
void cloud(Canvas &c, QPointF at, double unit)
{
    c.p.setBrush(Color::withOpacity(white, 0.88));
    c.p.drawEllipse(QRectF(at.x(), at.y(), unit * 2.4, unit * 0.9));
    c.p.drawEllipse(QRectF(at.x() + unit * 0.45, at.y() - unit * 0.45, unit * 1.0, unit * 1.0));
    c.p.drawEllipse(QRectF(at.x() + unit * 1.1, at.y() - unit * 0.3, unit * 0.8, unit * 0.8));
}

// Paints from back to front around one horizon at 0.64 of the height: sky, sun or moon, clouds,
// sea, waves, island, motif, birds. The island and its motif hang on `centre`, so moving that
// point moves them together.
void islandScene(Canvas &c, const QSizeF &size, const ArtColours &colours, const QString &icon, bool wide)
{
    const double w = size.width(), h = size.height();
    const double horizon = h * 0.64;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, Color::mix(colours.soft, colours.primary, 0.38));
    sky.setColorAt(1, Color::mix(colours.soft, c.air, 0.55));
    c.p.fillRect(QRectF(0, 0, w, horizon), sky);
    c.p.setPen(Qt::NoPen);

    // By day a warm sun; in the dark scheme a pale moon.
    const QColor sun =
        c.dark ? Color::mix(colours.darkText, white, 0.5) : Color::mix(QColor(0xFF, 0xE7, 0xA6), colours.primary, 0.15);
    // A larger translucent disc under the solid one makes the glow.
    c.p.setBrush(Color::withOpacity(sun, 0.35));
    c.p.drawEllipse(QPointF(w * 0.17, h * 0.22), h * 0.14, h * 0.14);
    c.p.setBrush(sun);
    c.p.drawEllipse(QPointF(w * 0.17, h * 0.22), h * 0.095, h * 0.095);
    cloud(c, QPointF(w * 0.3, h * 0.16), h * 0.09);
    cloud(c, QPointF(w * 0.78, h * 0.27), h * 0.07);

    QLinearGradient sea(0, horizon, 0, h);
    sea.setColorAt(0, Color::mix(colours.primary, colours.deep, 0.3));
    sea.setColorAt(1, colours.deep);
    c.p.fillRect(QRectF(0, horizon, w, h - horizon), sea);
    c.p.setPen(QPen(Color::withOpacity(white, 0.45), h * 0.008, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const double y = horizon + h * (0.06 + 0.06 * i);
        // Multiplying by 3 modulo 5 visits each of the five columns once in a scattered order, 0,
        // 3, 1, 4, 2, so the wave strokes don't line up in a diagonal. Going down the sea they
        // start at 0.08, 0.65, 0.27, 0.84 and 0.46 of the width.
        const double x = w * (0.08 + 0.19 * ((i * 3) % 5));
        c.p.drawLine(QPointF(x, y), QPointF(x + w * 0.07, y));
    }
    // Without this the wave pen would outline the island shapes.
    c.p.setPen(Qt::NoPen);

    // The island: a sandy rim, a hill in the theme colour and the motif on top.
    const QPointF centre(w * (wide ? 0.72 : 0.62), horizon);
    c.p.setBrush(Color::withOpacity(colours.deep, 0.45));
    // The dark ellipse is wider and lies lower than the sand drawn over it, so a band of shade
    // remains on the water around the rim.
    c.p.drawEllipse(QRectF(centre.x() - w * 0.25, centre.y() - h * 0.02, w * 0.5, h * 0.12));
    c.p.setBrush(Color::mix(colours.soft, QColor(0xF3, 0xDD, 0xB0), 0.6));
    c.p.drawEllipse(QRectF(centre.x() - w * 0.235, centre.y() - h * 0.05, w * 0.47, h * 0.12));
    QPainterPath hill;
    // The hill begins and ends on the horizon. A cubic curve stays below its control points: they
    // lie 0.20 and 0.24 of the height up, but the crest reaches only about 0.165.
    hill.moveTo(centre.x() - w * 0.2, centre.y());
    hill.cubicTo(centre.x() - w * 0.16, centre.y() - h * 0.2, centre.x() + w * 0.12, centre.y() - h * 0.24,
                 centre.x() + w * 0.2, centre.y());
    hill.closeSubpath();
    c.p.setBrush(colours.primary);
    c.p.drawPath(hill);
    c.p.setBrush(Color::withOpacity(white, 0.18));
    QPainterPath light;
    light.moveTo(centre.x() - w * 0.2, centre.y());
    light.cubicTo(centre.x() - w * 0.16, centre.y() - h * 0.2, centre.x() - w * 0.02, centre.y() - h * 0.23,
                  centre.x() + w * 0.02, centre.y() - h * 0.2);
    light.lineTo(centre.x() - w * 0.06, centre.y());
    light.closeSubpath();
    c.p.drawPath(light);

    const double glyph = h * (wide ? 0.34 : 0.42);
    // The glyph's lower edge is placed close to the hill's crest, 0.17 of the height above the
    // horizon or 0.15 in the wide crop. In a 600 by 400 scene, with the horizon at 256, the glyph
    // spans 20 to 188 vertically. A change to the hill's curve calls for new values here.
    flatGlyph(c, icon, QRectF(centre.x() - glyph / 2, centre.y() - h * (wide ? 0.15 : 0.17) - glyph, glyph, glyph),
              white, colours.deep);

    c.p.setPen(QPen(Color::withOpacity(colours.deep, 0.6), h * 0.007, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF &bird : {QPointF(w * 0.42, h * 0.36), QPointF(w * 0.47, h * 0.32)}) {
        c.p.drawLine(bird, bird + QPointF(h * 0.02, h * 0.012));
        c.p.drawLine(bird + QPointF(h * 0.02, h * 0.012), bird + QPointF(h * 0.04, 0));
    }
}

// Only the width is used, as pictures of this kind are square. A cutout leaves out the tile and
// lets the glyph grow from 0.58 to 0.86 of the width; everything around it stays transparent.
void clayIcon(Canvas &c, const QSizeF &size, const ArtColours &colours, const QString &icon, bool cutout)
{
    const double s = size.width();
    if (!cutout) {
        const QRectF tile(s * 0.07, s * 0.06, s * 0.86, s * 0.86);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(Color::withOpacity(colours.deep, 0.16));
        // The tile's shadow is a copy moved down by 3% of the width and drawn first, so just its
        // lower edge shows.
        c.p.drawRoundedRect(tile.translated(0, s * 0.03), s * 0.24, s * 0.24);
        QRadialGradient body(tile.topLeft() + QPointF(s * 0.25, s * 0.2), s * 0.95);
        body.setColorAt(0, Color::mix(colours.soft, c.air, 0.5));
        body.setColorAt(0.5, Color::mix(colours.soft, colours.primary, 0.3));
        body.setColorAt(1, Color::mix(colours.soft, colours.primary, 0.62));
        c.p.setBrush(body);
        c.p.drawRoundedRect(tile, s * 0.24, s * 0.24);
    }
    const double glyph = cutout ? s * 0.86 : s * 0.58;
    clayGlyph(c, icon, QRectF((s - glyph) / 2, (s - glyph) / 2 - s * 0.02, glyph, glyph), colours.primary,
              colours.deep);
}

// Like `clayIcon` in its use of the width and of `cutout`, but a cutout here keeps a small island
// under the glyph.
void islandIcon(Canvas &c, const QSizeF &size, const ArtColours &colours, const QString &icon, bool cutout)
{
    const double s = size.width();
    c.p.setPen(Qt::NoPen);
    if (!cutout) {
        const QRectF disc(s * 0.05, s * 0.05, s * 0.9, s * 0.9);
        QPainterPath clip;
        clip.addEllipse(disc);
        c.p.save();
        // The sky and sea are plain rectangles; the clip gives them their round edge. It is lifted
        // before the glyph is drawn, so the glyph and its shadow are not cut by the disc.
        c.p.setClipPath(clip);
        QLinearGradient sky(0, disc.top(), 0, s * 0.62);
        sky.setColorAt(0, Color::mix(colours.soft, colours.primary, 0.4));
        sky.setColorAt(1, Color::mix(colours.soft, c.air, 0.5));
        c.p.fillRect(disc, sky);
        c.p.fillRect(QRectF(0, s * 0.62, s, s), Color::mix(colours.primary, colours.deep, 0.45));
        c.p.setBrush(Color::mix(colours.soft, QColor(0xF3, 0xDD, 0xB0), 0.6));
        c.p.drawEllipse(QRectF(s * 0.2, s * 0.57, s * 0.6, s * 0.12));
        c.p.setBrush(colours.primary);
        // Chord angles are in sixteenths of a degree, so this is the upper half of the ellipse, a
        // mound with its flat side at 0.6 of the width, within the sand.
        c.p.drawChord(QRectF(s * 0.26, s * 0.42, s * 0.48, s * 0.36), 0, 180 * 16);
        c.p.restore();
        const double glyph = s * 0.42;
        flatGlyph(c, icon, QRectF((s - glyph) / 2, s * 0.16, glyph, glyph), white, colours.deep);
        return;
    }
    // Cutout: the motif on a small island, nothing behind.
    c.p.setBrush(Color::withOpacity(colours.deep, 0.35));
    c.p.drawEllipse(QRectF(s * 0.14, s * 0.8, s * 0.72, s * 0.14));
    c.p.setBrush(colours.primary);
    c.p.drawEllipse(QRectF(s * 0.16, s * 0.76, s * 0.68, s * 0.14));
    const double glyph = s * 0.7;
    flatGlyph(c, icon, QRectF((s - glyph) / 2, s * 0.06, glyph, glyph), colours.primary, colours.deep);
}

// Uses fixed colours and neither `air` nor `dark`, which is what allows `keyOf` to share one
// cached picture between the schemes. Making it depend on the scheme means changing `keyOf` too.
void mascot(Canvas &c, const QSizeF &size)
{
    const double s = size.width();
    const QColor coral = Color::quorlinHex(u"#FF6A45");
    const QColor deep = Color::quorlinHex(u"#C23A18");
    c.p.setPen(Qt::NoPen);
    // A sprout on the head.
    c.p.setBrush(Color::quorlinHex(u"#6EC49A"));
    // The sprout comes before the body, which then covers the foot of the stem and the lower edges
    // of the leaves.
    c.p.drawEllipse(QRectF(s * 0.5, s * 0.06, s * 0.2, s * 0.12));
    c.p.drawEllipse(QRectF(s * 0.32, s * 0.08, s * 0.18, s * 0.1));
    c.p.setPen(QPen(Color::quorlinHex(u"#327B58"), s * 0.025, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(s * 0.5, s * 0.2), QPointF(s * 0.5, s * 0.12));
    c.p.setPen(Qt::NoPen);
    clayBlob(c, QRectF(s * 0.12, s * 0.16, s * 0.76, s * 0.72), coral, deep, 0.22);
    // Face.
    c.p.setBrush(white);
    c.p.drawEllipse(QRectF(s * 0.3, s * 0.38, s * 0.15, s * 0.17));
    c.p.drawEllipse(QRectF(s * 0.55, s * 0.38, s * 0.15, s * 0.17));
    c.p.setBrush(QColor(0x2A, 0x22, 0x30));
    c.p.drawEllipse(QRectF(s * 0.35, s * 0.43, s * 0.08, s * 0.09));
    c.p.drawEllipse(QRectF(s * 0.6, s * 0.43, s * 0.08, s * 0.09));
    c.p.setBrush(Color::withOpacity(QColor(0xFF, 0xD0, 0xC4), 0.8));
    c.p.drawEllipse(QRectF(s * 0.22, s * 0.56, s * 0.1, s * 0.06));
    c.p.drawEllipse(QRectF(s * 0.68, s * 0.56, s * 0.1, s * 0.06));
    c.p.setPen(QPen(QColor(0x2A, 0x22, 0x30), s * 0.03, Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    // From 200 degrees over 140 degrees counterclockwise passes the lowest point at 270, so the
    // arc is a smile.
    c.p.drawArc(QRectF(s * 0.42, s * 0.54, s * 0.16, s * 0.1), 200 * 16, 140 * 16);
}

// The subject means something different for each kind: a scene names its theme directly, while
// arts and tools are led to a theme first. `find` lets through only subjects that lead to one, so
// the empty id is reached for the mascot, which ignores the colours, or for an `Artwork` built by
// hand.
ArtColours coloursFor(const Artwork &artwork)
{
    switch (artwork.kind) {
    case Kind::scene:
    case Kind::wideScene: return ArtThemes::colours(artwork.subject);
    case Kind::icon:
    case Kind::cutout: return ArtThemes::colours(ArtThemes::themeForArt(artwork.subject).value_or(QString()));
    case Kind::tool: return ArtThemes::colours(ArtThemes::themeForTool(artwork.subject).value_or(QString()));
    case Kind::mascot: break;
    }
    return ArtThemes::colours(QString());
}

// Gives the motif for a picture, or an empty string, on which the glyph functions draw nothing.
QString iconFor(const Artwork &artwork)
{
    switch (artwork.kind) {
    case Kind::scene:
    case Kind::wideScene: {
        const QString theme = artwork.subject;
        // These themes have no motif lookup of their own and share the calendar.
        if (theme == u"solemn" || theme == u"minimal")
            return motifIcon(QStringLiteral("calendar"));
        // The prefix is 9 characters long, so "category:sky" looks up "sky".
        if (theme.startsWith(u"category:"))
            return motifIcon(theme.mid(9));
        return motifIcon(theme == u"travel" ? QStringLiteral("trip") : theme);
    }
    case Kind::icon:
    case Kind::cutout: return motifIcon(artwork.subject);
    case Kind::tool: return motifIcon(QStringLiteral("tool:") + artwork.subject);
    case Kind::mascot: break;
    }
    return {};
}

// Expects a painter already scaled to natural coordinates; `scale` repeats that factor for the
// glyph layers, which are rasterised separately.
void drawArtwork(QPainter &p, const Artwork &artwork, double scale, ColorScheme scheme)
{
    Canvas c{p, scale};
    ArtColours colours = coloursFor(artwork);
    if (scheme == ColorScheme::dark) {
        // The dark appearance of a picture: the theme's dark tint as ground, dimmer air.
        c.dark = true;
        // Only the ground and the air change in the dark scheme. `primary` and `deep` stay, so the
        // motif keeps its theme colour, and since `colours` is a local copy the swap affects this
        // picture alone.
        c.air = Color::mix(colours.darkSoft, colours.darkText, 0.35);
        colours.soft = colours.darkSoft;
    }
    const QSizeF size = naturalSize(artwork);
    const QString icon = iconFor(artwork);
    const bool clay = artwork.style == u"clay";
    switch (artwork.kind) {
    case Kind::scene:
    case Kind::wideScene:
        clay ? clayScene(c, size, colours, icon, artwork.kind == Kind::wideScene)
             : islandScene(c, size, colours, icon, artwork.kind == Kind::wideScene);
        break;
    case Kind::icon:
    case Kind::tool: clay ? clayIcon(c, size, colours, icon, false) : islandIcon(c, size, colours, icon, false); break;
    case Kind::cutout: clay ? clayIcon(c, size, colours, icon, true) : islandIcon(c, size, colours, icon, true); break;
    case Kind::mascot: mascot(c, size); break;
    }
}

// Everything that can change the rendered pixels has to be part of the key, or one picture would
// be handed out for another. A new input to the drawing belongs here and in `qHash`.
struct Key {
    Kind kind;
    QString subject;
    QString style;
    QSize pixels;
    ColorScheme scheme;
    bool operator==(const Key &) const = default;
};

// Covers the same fields as the comparison, so equal keys have equal hashes.
size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.kind), key.subject, key.style, key.pixels.width(), key.pixels.height(),
                      int(key.scheme));
}

Key keyOf(const Artwork &artwork, QSize pixels, ColorScheme scheme)
{
    // The mascot has one appearance.
    return {artwork.kind, artwork.subject, artwork.style, pixels,
            artwork.kind == Kind::mascot ? ColorScheme::light : scheme};
}

// One cache for all callers. It is allocated and never deleted, so no destructor runs at exit
// while another thread may still be using it.
RenderCache<Key> &pictures()
{
    static auto *cache = new RenderCache<Key>(48 * 1024 * 1024);
    return *cache;
}

// Rounds up, so a picture is not rendered smaller than the area it fills, and gives at least one
// pixel each way: 36.5 by 20 at a ratio of 1.5 becomes 55 by 30.
QSize pixelsFor(QSizeF size, double scale)
{
    return QSize(std::max(1, int(std::ceil(size.width() * scale))), std::max(1, int(std::ceil(size.height() * scale))));
}

} // namespace

// The counterpart of the parsing in `find`; a change to the pattern must be made in both. Category
// themes have no wide crop, so `mediumCrop` has no effect on them: "category:sky" in clay gives
// "category-sky-clay" either way, while "trip" gives "bg-trip-clay" or "trip-clay".
QString sceneImageName(const QString &themeID, const QString &style, bool mediumCrop)
{
    if (themeID.startsWith(u"category:"))
        return QStringLiteral("category-") + themeID.mid(9) + u'-' + style;
    return (mediumCrop ? QStringLiteral("bg-") : QString()) + themeID + u'-' + style;
}

// Builds the name without checking it; whether such a picture exists is for `find` to say.
QString iconImageName(const QString &art, const QString &style, bool cutout)
{
    return (cutout ? QStringLiteral("cut") : QStringLiteral("icon")) + u'-' + art + u'-' + style;
}

QString toolImageName(const QString &toolID, const QString &style)
{
    return QStringLiteral("tool-") + toolID + u'-' + style;
}

// Unknown names give an empty string, which `find` uses to turn down arts without a motif.
QString motifIcon(const QString &artName) { return motifs().value(artName); }

// Splits the name at its last dash, checks the style, then tries the prefixes and finally a bare
// theme id. Prefixes come first, so a theme whose id began with one of them could not be reached
// as a plain scene.
std::optional<Artwork> find(const QString &name)
{
    // Subjects may contain dashes themselves: "mothers-day-clay" splits into "mothers-day" and
    // "clay". A name without a dash, or with its only dash in front, is refused.
    const qsizetype dash = name.lastIndexOf(u'-');
    if (dash <= 0)
        return std::nullopt;
    const QString style = name.mid(dash + 1);
    const QString stem = name.left(dash);
    if (!isStyle(style))
        return std::nullopt;

    // Stores what follows the prefix in `rest` and succeeds only if something does, so a bare
    // prefix counts as no match.
    auto prefixed = [&](QStringView prefix, QString *rest) {
        if (!stem.startsWith(prefix))
            return false;
        *rest = stem.mid(prefix.size());
        return !rest->isEmpty();
    };
    QString rest;
    // The mascot exists in clay only.
    if (stem == u"mascot")
        return style == u"clay" ? std::optional<Artwork>(Artwork{Kind::mascot, stem, style}) : std::nullopt;
    if (prefixed(u"category-", &rest)) {
        // Image names write the category with a dash and theme ids with a colon, so the id is put
        // back together before it is checked.
        const QString theme = QStringLiteral("category:") + rest;
        if (ArtThemes::isTheme(theme))
            return Artwork{Kind::scene, theme, style};
        return std::nullopt;
    }
    if (prefixed(u"bg-", &rest)) {
        // Ids in colon form are refused here and at the end, which leaves "category-" as the one
        // spelling for those scenes.
        if (ArtThemes::isTheme(rest) && !rest.startsWith(u"category:"))
            return Artwork{Kind::wideScene, rest, style};
        return std::nullopt;
    }
    if (prefixed(u"icon-", &rest) || prefixed(u"cut-", &rest)) {
        // An art needs both a theme to take colours from and a motif to show. Tools below need
        // only a theme.
        if (ArtThemes::themeForArt(rest) && !motifIcon(rest).isEmpty())
            return Artwork{stem.startsWith(u"cut-") ? Kind::cutout : Kind::icon, rest, style};
        return std::nullopt;
    }
    if (prefixed(u"tool-", &rest)) {
        if (ArtThemes::themeForTool(rest))
            return Artwork{Kind::tool, rest, style};
        return std::nullopt;
    }
    if (ArtThemes::isTheme(stem) && !stem.startsWith(u"category:"))
        return Artwork{Kind::scene, stem, style};
    return std::nullopt;
}

// These sizes are the coordinate space of the drawing code and also set the aspect ratio callers
// should keep: 3:2 for scenes, 20:9 for wide ones, square for the rest.
QSizeF naturalSize(const Artwork &artwork)
{
    switch (artwork.kind) {
    case Kind::scene: return {600, 400};
    case Kind::wideScene: return {800, 360};
    case Kind::icon:
    case Kind::cutout:
    case Kind::tool:
    case Kind::mascot: break;
    }
    return {256, 256};
}

QImage render(const Artwork &artwork, QSize pixels, ColorScheme scheme)
{
    if (pixels.isEmpty())
        return {};
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined contents, and icons, cutouts and the mascot leave parts of it
    // unpainted.
    out.fill(Qt::transparent);
    const QSizeF natural = naturalSize(artwork);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double sx = pixels.width() / natural.width();
    const double sy = pixels.height() / natural.height();
    p.scale(sx, sy);
    // If the pixel size has another aspect ratio the picture is stretched, and glyph layers are
    // rasterised for the larger factor. A 600 by 400 scene at 300 by 100 pixels has factors 0.5
    // and 0.25, so its glyph is made at 0.5.
    drawArtwork(p, artwork, std::max(sx, sy), scheme);
    p.end();
    return out;
}

QImage image(const Artwork &artwork, QSize pixels, ColorScheme scheme)
{
    if (pixels.isEmpty())
        return {};
    const Key key = keyOf(artwork, pixels, scheme);
    // Renders with the key's scheme, not the argument, so the stored picture always matches its
    // key.
    return pictures().image(key, [&] { return render(artwork, pixels, key.scheme); });
}

void prefetch(const Artwork &artwork, QSize pixels, ColorScheme scheme)
{
    if (pixels.isEmpty())
        return;
    const Key key = keyOf(artwork, pixels, scheme);
    // The job holds copies of what it needs, because it may run after this call has returned.
    pictures().prefetch(key, [artwork, pixels, scheme = key.scheme] { return render(artwork, pixels, scheme); });
}

// Matches `paint` for a painter with no transform. If the painter is scaled, `paint` asks for
// another pixel size and the prefetched picture goes unused.
void prefetch(QSizeF rectSize, const Artwork &artwork, ColorScheme scheme, qreal devicePixelRatio)
{
    if (!rectSize.isEmpty())
        prefetch(artwork, pixelsFor(rectSize, devicePixelRatio), scheme);
}

void paint(QPainter &painter, const QRectF &rect, const Artwork &artwork, ColorScheme scheme)
{
    if (rect.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform &t = painter.worldTransform();
    // The length of the transformed x axis is the scale in effect, and it stays right under
    // rotation. A 100 by 50 rectangle on a device of ratio 2, under a scale of 1.5, asks for 300
    // by 150 pixels. The lower bound keeps the factor above zero for a collapsed transform.
    const QSize pixels = pixelsFor(rect.size(), dpr * std::max(std::hypot(t.m11(), t.m12()), 0.01));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image may be up to a pixel larger than the exact area because of the rounding, so it is
    // fitted to the rectangle smoothly.
    painter.drawImage(rect, image(artwork, pixels, scheme));
    painter.restore();
}

} // namespace ArtLibrary
