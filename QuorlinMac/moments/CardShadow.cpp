#include "QuorlinMac/moments/CardShadow.h"

#include "QuorlinMac/moments/PaintKit.h"
#include "Shared/render/RenderCache.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// The blur behind the toolkit's drop shadow effect; QtWidgets exports it without a public header.
void qt_blurImage(QPainter *painter, QImage &image, qreal radius, bool quality, bool alphaOnly, int transposed);

namespace {

struct Key {
    QSize size;
    int margin;
    double radius;
    QRgb border;
    double borderWidth;
    qreal dpr;
    QRgb color;
    double blurRadius;
    QPoint offset;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.margin, key.radius, key.border, key.borderWidth,
                      key.dpr, key.color, key.blurRadius, key.offset.x(), key.offset.y());
}

RenderCache<Key> &shadows()
{
    static auto *cache = new RenderCache<Key>(16 * 1024 * 1024);
    return *cache;
}

} // namespace

QPoint CardShadow::topLeft() const
{
    // The effect pads its picture of the widget to the blurred, offset outline.
    const QRectF padded =
        QRectF(0, 0, 1, 1)
            .united(QRectF(0, 0, 1, 1).translated(offset).adjusted(-blurRadius, -blurRadius, blurRadius, blurRadius));
    return padded.toAlignedRect().topLeft();
}

QImage CardShadow::image(QSize size, int margin, double radius, const QColor &border, double borderWidth,
                         qreal devicePixelRatio) const
{
    return shadows().image(
        {size, margin, radius, border.rgba(), borderWidth, devicePixelRatio, color.rgba(), blurRadius, offset},
        [&] { return render(size, margin, radius, border, borderWidth, devicePixelRatio); });
}

void CardShadow::prefetch(QSize size, int margin, double radius, const QColor &border, double borderWidth,
                          qreal devicePixelRatio) const
{
    shadows().prefetch(
        {size, margin, radius, border.rgba(), borderWidth, devicePixelRatio, color.rgba(), blurRadius, offset},
        [look = *this, size, margin, radius, border, borderWidth, devicePixelRatio] {
            return look.render(size, margin, radius, border, borderWidth, devicePixelRatio);
        });
}

QImage CardShadow::render(QSize size, int margin, double radius, const QColor &border, double borderWidth,
                          qreal devicePixelRatio) const
{
    // The steps of the drop shadow filter: the widget's picture padded to the effect's bounds, its
    // alpha moved by the offset, blurred, then filled with the colour.
    const QRectF source(QPointF(0, 0), QSizeF(size));
    const QRect padded =
        source.united(source.translated(offset).adjusted(-blurRadius, -blurRadius, blurRadius, blurRadius))
            .toAlignedRect();
    QImage face(padded.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-padded.topLeft() + offset);
        const QRectF face = source.adjusted(margin, margin, -margin, -margin);
        QPainterPath shape;
        shape.addRoundedRect(face, radius, radius);
        p.fillPath(shape, Qt::black);
        PaintKit::innerBorder(p, face, radius, border, borderWidth);
    }
    QImage shadow(face.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(devicePixelRatio);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        qt_blurImage(&p, face, blurRadius, false, true, 0);
    }
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), color);
    }
    return shadow;
}
