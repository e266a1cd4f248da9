#include "Shared/art/ArtIcon.h"
#include "Shared/art/ArtImage.h"
#include "Shared/art/ToolArtIcon.h"

#include "Shared/art/ArtLibrary.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QPainter>

namespace {

QRectF fitted(const ArtLibrary::Artwork &artwork, const QRectF &frame)
{
    const QSizeF natural = ArtLibrary::naturalSize(artwork);
    const double scale = std::min(frame.width() / natural.width(), frame.height() / natural.height());
    const QSizeF size = natural * scale;
    return QRectF(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2, size.width(),
                  size.height());
}

} // namespace

void paintFittedArt(QPainter &painter, const QRectF &frame, const QString &imageName)
{
    const auto artwork = ArtLibrary::find(imageName);
    if (!artwork || frame.isEmpty())
        return;
    ArtLibrary::paint(painter, fitted(*artwork, frame), *artwork, VisualEnvironment::instance().colorScheme());
}

void prefetchFittedArt(QSizeF frame, const QString &imageName, qreal devicePixelRatio)
{
    const auto artwork = ArtLibrary::find(imageName);
    if (!artwork || frame.isEmpty())
        return;
    ArtLibrary::prefetch(fitted(*artwork, QRectF(QPointF(0, 0), frame)).size(), *artwork,
                         VisualEnvironment::instance().colorScheme(), devicePixelRatio);
}

ArtIcon::ArtIcon(const QString &art, const QString &style, bool cutout, QWidget *parent)
    : QWidget(parent), m_art(art), m_style(style), m_cutout(cutout)
{
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArtIcon::setArt(const QString &art)
{
    m_art = art;
    update();
}
void ArtIcon::setStyle(const QString &style)
{
    m_style = style;
    update();
}

QString ArtIcon::imageName() const { return ArtLibrary::iconImageName(m_art, m_style, m_cutout); }

void ArtIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFittedArt(p, rect(), imageName());
}

void ArtIcon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    prefetchFittedArt(size(), imageName(), devicePixelRatioF());
}

ToolArtIcon::ToolArtIcon(const QString &toolID, const QString &style, QWidget *parent)
    : QWidget(parent), m_toolID(toolID), m_style(style)
{
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ToolArtIcon::setStyle(const QString &style)
{
    m_style = style;
    update();
}

QString ToolArtIcon::imageName() const { return ArtLibrary::toolImageName(m_toolID, m_style); }

void ToolArtIcon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFittedArt(p, rect(), imageName());
}

void ToolArtIcon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    prefetchFittedArt(size(), imageName(), devicePixelRatioF());
}

ArtImage::ArtImage(const QString &imageName, QWidget *parent) : QWidget(parent), m_imageName(imageName)
{
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArtImage::setImageName(const QString &imageName)
{
    m_imageName = imageName;
    update();
}

void ArtImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintFittedArt(p, rect(), m_imageName);
}

void ArtImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    prefetchFittedArt(size(), m_imageName, devicePixelRatioF());
}
