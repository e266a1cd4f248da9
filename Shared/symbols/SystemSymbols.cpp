#include "Shared/symbols/SystemSymbols.h"

#include "Shared/icons/IconTable.h"

#include <QCache>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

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

QSvgRenderer *renderer(const QString &path)
{
    static QHash<QString, QSvgRenderer *> renderers;
    auto found = renderers.find(path);
    if (found == renderers.end())
        found = renderers.insert(path, new QSvgRenderer(path));
    return found.value()->isValid() ? found.value() : nullptr;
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

QImage tinted(const QString &svgPath, QSizeF logicalSize, const QColor &color, qreal dpr)
{
    const QSize pixels(std::max(1, int(std::ceil(logicalSize.width() * dpr))),
                       std::max(1, int(std::ceil(logicalSize.height() * dpr))));
    const QString key =
        QStringLiteral("%1|%2x%3|%4").arg(svgPath).arg(pixels.width()).arg(pixels.height()).arg(color.rgba(), 8, 16);
    static QCache<QString, QImage> cache(8 * 1024 * 1024);
    if (const QImage *hit = cache.object(key)) {
        QImage copy = *hit;
        copy.setDevicePixelRatio(dpr);
        return copy;
    }
    QSvgRenderer *svg = renderer(svgPath);
    if (!svg)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), color);
    }
    cache.insert(key, new QImage(image), int(image.sizeInBytes()));
    image.setDevicePixelRatio(dpr);
    return image;
}

void paint(QPainter &painter, const QRectF &rect, QStringView name, const QColor &color, QFont::Weight weight)
{
    const QString path = resourcePath(name, weight);
    if (path.isEmpty() || rect.isEmpty())
        return;
    const double side = std::min(rect.width(), rect.height());
    const QRectF box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const double scale = std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12());
    const QImage image = tinted(path, box.size(), color, dpr * std::max(scale, 1.0));
    if (image.isNull())
        return;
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
