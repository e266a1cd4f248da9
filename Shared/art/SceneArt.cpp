/*
 * A widget that fills itself with a theme's scene, cropping what overhangs. The setters only store
 * a value and ask for a repaint; each paint builds the image name anew, looks it up and draws it
 * in the current colour scheme. The "solemn" theme takes a separate path and gets a plain
 * gradient.
 */
#include "Shared/art/SceneArt.h"

#include "Shared/art/ArtLibrary.h"
#include "Shared/art/ArtThemes.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QLinearGradient>
#include <QPainter>

SceneArt::SceneArt(const QString &themeID, const QString &style, bool mediumCrop, Qt::Alignment alignment,
                   QWidget *parent)
    : QWidget(parent), m_themeID(themeID), m_style(style), m_mediumCrop(mediumCrop), m_alignment(alignment)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Clicks pass through to whatever lies beneath the art.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this, [this] { update(); });
}

void SceneArt::setThemeID(const QString &themeID)
{
    m_themeID = themeID;
    update();
}
void SceneArt::setStyle(const QString &style)
{
    m_style = style;
    update();
}
void SceneArt::setMediumCrop(bool mediumCrop)
{
    m_mediumCrop = mediumCrop;
    update();
}
void SceneArt::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

// Empty for "solemn", so a caller has no picture to look up for it.
QString SceneArt::imageName() const
{
    if (m_themeID == u"solemn")
        return {};
    return ArtLibrary::sceneImageName(m_themeID, m_style, m_mediumCrop);
}

// Scales by the larger factor, so the frame is covered and one axis may overhang. A 600 by 400
// picture in a 300 by 300 frame becomes 450 by 300; x is then -75 when centred, 0 at the left and
// -150 at the right.
QRectF SceneArt::fillRect(QSizeF natural, const QRectF &frame, Qt::Alignment alignment)
{
    if (natural.isEmpty())
        return frame;
    const double scale = std::max(frame.width() / natural.width(), frame.height() / natural.height());
    const QSizeF size = natural * scale;
    double x = frame.center().x() - size.width() / 2;
    double y = frame.center().y() - size.height() / 2;
    // Without a left or right flag the centred value stands, and left wins if both are set. The
    // vertical flags work alike.
    if (alignment & Qt::AlignLeft)
        x = frame.left();
    else if (alignment & Qt::AlignRight)
        x = frame.right() - size.width();
    if (alignment & Qt::AlignTop)
        y = frame.top();
    else if (alignment & Qt::AlignBottom)
        y = frame.bottom() - size.height();
    return QRectF(QPointF(x, y), size);
}

void SceneArt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    // Must come before the lookup, which would find nothing for the empty name.
    if (m_themeID == u"solemn") {
        const ArtColours solemn = ArtThemes::colours(QStringLiteral("solemn"));
        const bool dark = VisualEnvironment::instance().colorScheme() == ColorScheme::dark;
        QLinearGradient gradient(frame.topLeft(), frame.bottomRight());
        gradient.setColorAt(0, dark ? solemn.darkSoft : solemn.soft);
        gradient.setColorAt(1,
                            dark ? Color::withOpacity(solemn.darkText, 0.22) : Color::withOpacity(solemn.deep, 0.14));
        p.fillRect(frame, gradient);
        return;
    }
    const auto artwork = ArtLibrary::find(imageName());
    if (!artwork)
        return;
    // The rectangle from `fillRect` can reach beyond the frame; the clip does the cropping.
    p.setClipRect(frame);
    ArtLibrary::paint(p, fillRect(ArtLibrary::naturalSize(*artwork), frame, m_alignment), *artwork,
                      VisualEnvironment::instance().colorScheme());
}
