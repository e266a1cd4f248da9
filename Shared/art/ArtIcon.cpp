#include "Shared/art/ArtIcon.h"
#include "Shared/art/ArtImage.h"
#include "Shared/art/ToolArtIcon.h"

#include "Shared/art/ArtLibrary.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QPainter>

void paintFittedArt(QPainter &painter, const QRectF &frame, const QString &imageName)
{
    const auto artwork = ArtLibrary::find(imageName);
    if (!artwork || frame.isEmpty())
        return;
    const QSizeF natural = ArtLibrary::naturalSize(*artwork);
    const double scale = std::min(frame.width() / natural.width(), frame.height() / natural.height());
    const QSizeF size = natural * scale;
    const QRectF target(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2, size.width(),
                        size.height());
    ArtLibrary::paint(painter, target, *artwork, VisualEnvironment::instance().colorScheme());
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
