#include "Shared/symbols/SystemSymbols.h"

#include "Shared/icons/IconTable.h"
#include "Shared/render/RenderCache.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>
#include <optional>

namespace SystemSymbols {

namespace {

QList<Entry> readTable()
{
    QList<Entry> entries;
    for (const QStringList &fields : IconTable::rows(QStringLiteral(":/phosphor/symbols.tsv"))) {
        if (fields.size() < 3)
            continue;
        entries.append({fields[0], fields[1], fields[2] == u"fill", fields.size() > 3 ? fields[3].toDouble() : 0.0});
    }
    return entries;
}

const QHash<QString, Entry> &byName()
{
    static const QHash<QString, Entry> index = [] {
        QHash<QString, Entry> out;
        for (const Entry &entry : table())
            out.insert(entry.name, entry);
        return out;
    }();
    return index;
}

// One renderer per file, parsed once. A renderer keeps drawing state, so it draws for one thread
// at a time.
struct Svg {
    QMutex mutex;
    std::unique_ptr<QSvgRenderer> renderer;
};

Svg &svgFor(const QString &path)
{
    static QMutex mutex;
    static auto *svgs = new QHash<QString, Svg *>; // kept to the end: render threads use them
    QMutexLocker lock(&mutex);
    Svg *&svg = (*svgs)[path];
    if (!svg)
        svg = new Svg;
    return *svg;
}

struct TintKey {
    QString path;
    QSize pixels;
    QRgb color;
    qreal dpr;
    bool operator==(const TintKey &) const = default;
};

size_t qHash(const TintKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.path, key.pixels.width(), key.pixels.height(), key.color, key.dpr);
}

RenderCache<TintKey> &tints()
{
    static auto *cache = new RenderCache<TintKey>(8 * 1024 * 1024);
    return *cache;
}

QSize pixelsFor(QSizeF logicalSize, qreal dpr)
{
    return QSize(std::max(1, int(std::ceil(logicalSize.width() * dpr))),
                 std::max(1, int(std::ceil(logicalSize.height() * dpr))));
}

std::function<QImage()> tintRender(const QString &svgPath, QSize pixels, const QColor &color, qreal dpr)
{
    return [=] {
        QImage image = renderTinted(svgPath, pixels, color);
        image.setDevicePixelRatio(dpr);
        return image;
    };
}

// What `paint` draws for a symbol in a rectangle of `size`: the SVG, its square and its ratio.
struct Placed {
    QString path;
    QSizeF box;
    qreal ratio;
};

std::optional<Placed> place(QSizeF size, QStringView name, QFont::Weight weight, qreal dpr, double scale)
{
    const QString path = resourcePath(name, weight);
    if (path.isEmpty() || size.isEmpty())
        return std::nullopt;
    const double side = std::min(size.width(), size.height());
    return Placed{path, QSizeF(side, side), dpr * std::max(scale, 1.0)};
}

} // namespace

const QList<Entry> &table()
{
    static const QList<Entry> entries = readTable();
    return entries;
}

bool contains(QStringView name) { return byName().contains(name.toString()); }

QString phosphorPath(QStringView icon, QStringView weight)
{
    return QStringLiteral(":/phosphor/%1/%2.svg").arg(weight, icon);
}

QString resourcePath(QStringView name, QFont::Weight weight)
{
    const auto found = byName().constFind(name.toString());
    if (found == byName().constEnd())
        return {};
    if (found->fill)
        return phosphorPath(found->icon, u"fill");
    return phosphorPath(found->icon, weight >= QFont::DemiBold ? u"bold" : u"regular");
}

double boxSide(double fontSize) { return fontSize * 1.2; }

QImage renderTinted(const QString &svgPath, QSize pixels, const QColor &color)
{
    Svg &svg = svgFor(svgPath);
    QMutexLocker lock(&svg.mutex);
    if (!svg.renderer)
        svg.renderer = std::make_unique<QSvgRenderer>(svgPath);
    if (!svg.renderer->isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    lock.unlock();
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    p.end();
    return image;
}

QImage tinted(const QString &svgPath, QSizeF logicalSize, const QColor &color, qreal dpr)
{
    const QSize pixels = pixelsFor(logicalSize, dpr);
    return tints().image({svgPath, pixels, color.rgba(), dpr}, tintRender(svgPath, pixels, color, dpr));
}

void prefetchTinted(const QString &svgPath, QSizeF logicalSize, const QColor &color, qreal dpr)
{
    const QSize pixels = pixelsFor(logicalSize, dpr);
    tints().prefetch({svgPath, pixels, color.rgba(), dpr}, tintRender(svgPath, pixels, color, dpr));
}

void prefetch(QSizeF size, QStringView name, const QColor &color, QFont::Weight weight, qreal dpr)
{
    if (const auto placed = place(size, name, weight, dpr, 1.0))
        prefetchTinted(placed->path, placed->box, color, placed->ratio);
}

void prefetchGlyph(double fontSize, QStringView name, const QColor &color, QFont::Weight weight, qreal dpr)
{
    const double side = boxSide(fontSize);
    prefetch(QSizeF(side, side), name, color, weight, dpr);
}

void paint(QPainter &painter, const QRectF &rect, QStringView name, const QColor &color, QFont::Weight weight)
{
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double scale = std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12());
    const auto placed = place(rect.size(), name, weight, dpr, scale);
    if (!placed)
        return;
    const QImage image = tinted(placed->path, placed->box, color, placed->ratio);
    if (image.isNull())
        return;
    const QRectF box(rect.center() - QPointF(placed->box.width() / 2, placed->box.height() / 2), placed->box);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (const double turn = byName().value(name.toString()).rotation; turn != 0) {
        painter.translate(box.center());
        painter.rotate(turn);
        painter.translate(-box.center());
    }
    painter.drawImage(box, image);
    painter.restore();
}

void paintGlyph(QPainter &painter, QPointF center, double fontSize, QStringView name, const QColor &color,
                QFont::Weight weight)
{
    const double side = boxSide(fontSize);
    paint(painter, QRectF(center.x() - side / 2, center.y() - side / 2, side, side), name, color, weight);
}

} // namespace SystemSymbols
