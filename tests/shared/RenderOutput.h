#pragma once

#include "Shared/render/OffscreenRender.h"
#include "tests/support/PictureChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

// Where the visual tests leave their PNGs for people to look at: $QUORLIN_RENDER_DIR, or
// "renders" beside the test program.
inline QString renderPath(const QString &name)
{
    QString dir = qEnvironmentVariable("QUORLIN_RENDER_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
    QDir().mkpath(dir);
    return QDir(dir).filePath(name + QStringLiteral(".png"));
}

inline void keepRender(const QImage &image, const QString &name)
{
    QString error;
    QVERIFY2(OffscreenRender::savePng(image, renderPath(name), &error), qPrintable(error));
}

// A plain surface of one colour to render components on.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QColor &colour, QWidget *parent = nullptr) : QWidget(parent), m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

// Colour distance that tolerates antialiasing and 8-bit rounding.
inline bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

// A colour laid over an opaque one.
// How many opaque pixels of `image` are within `tolerance` of `colour` in every channel.
inline int pixelsNear(const QImage &image, const QColor &colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && near(QColor(c.red(), c.green(), c.blue()), colour, tolerance))
                ++count;
        }
    return count;
}

inline QColor over(const QColor &top, const QColor &below)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + below.redF() * (1 - a), top.greenF() * a + below.greenF() * (1 - a),
                            top.blueF() * a + below.blueF() * (1 - a));
}

// The pixel at a logical position of an image rendered at a device-pixel ratio.
inline QColor at(const QImage &image, QPointF logical)
{
    const double dpr = image.devicePixelRatio();
    return image.pixelColor(int(logical.x() * dpr), int(logical.y() * dpr));
}

#define QUORLIN_COMPARE_COLOUR(actual, expected)                                                                       \
    QVERIFY2(near((actual), (expected)),                                                                               \
             qPrintable(QStringLiteral("colour %1 (alpha %2), expected %3 (alpha %4)")                                 \
                            .arg((actual).name())                                                                      \
                            .arg((actual).alpha())                                                                     \
                            .arg((expected).name())                                                                    \
                            .arg((expected).alpha())))
