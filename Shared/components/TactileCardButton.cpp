#include "Shared/components/TactileCardButton.h"

#include "Shared/components/Accessibility.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/KeyboardAccess.h"
#include "Shared/motion/Motion.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGraphicsEffect>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

void applyBrightness(QImage &image, double brightness)
{
    const int delta = int(std::lround(-brightness * 255));
    if (delta <= 0)
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            const int d = delta * a / 255;
            line[x] = qRgba(std::max(0, qRed(px) - d), std::max(0, qGreen(px) - d), std::max(0, qBlue(px) - d), a);
        }
    }
}

namespace {

// Draws a label widget, children included, scaled about its centre and darkened.
class PressEffect : public QGraphicsEffect
{
public:
    explicit PressEffect(TactileCardButton *button) : m_button(button) {}

protected:
    void draw(QPainter *painter) override
    {
        const double scale = m_button->currentScale();
        const double brightness = m_button->currentBrightness();
        if (scale == 1.0 && brightness == 0.0) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(source.devicePixelRatio());
        applyBrightness(image, brightness);
        const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->scale(scale, scale);
        painter->translate(-centre);
        painter->drawImage(QPointF(offset), image);
        painter->restore();
    }

private:
    TactileCardButton *m_button;
};

} // namespace

TactileCardButton::TactileCardButton(double pressedScale, QWidget *parent)
    : QAbstractButton(parent), m_pressedScale(pressedScale)
{
    Accessibility::install();
    FocusRing::track(this);
    m_press.setStartValue(0.0);
    m_press.setEndValue(0.0);
    connect(&m_press, &QVariantAnimation::valueChanged, this, &TactileCardButton::refresh);
    connect(this, &QAbstractButton::pressed, this, [this] { pressChanged(true); });
    connect(this, &QAbstractButton::released, this, [this] { pressChanged(false); });
    connect(&VisualEnvironment::instance(), &VisualEnvironment::reduceMotionChanged, this, &TactileCardButton::refresh);
    setCursor(Qt::PointingHandCursor);
}

bool TactileCardButton::reduceMotion() { return VisualEnvironment::instance().reduceMotion(); }

void TactileCardButton::refresh()
{
    update();
    if (m_effect)
        m_effect->update();
}

void TactileCardButton::setPressedScale(double scale)
{
    m_pressedScale = scale;
    refresh();
}

void TactileCardButton::setLabelWidget(QWidget *label)
{
    if (m_label)
        m_label->deleteLater();
    m_label = label;
    if (!label)
        return;
    label->setParent(this);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_effect = new PressEffect(this);
    label->setGraphicsEffect(m_effect);
    label->setGeometry(faceRect().toRect());
    label->show();
    updateGeometry();
    update();
}

void TactileCardButton::setOverflowMargin(int margin)
{
    m_margin = margin;
    if (m_label)
        m_label->setGeometry(faceRect().toRect());
    updateGeometry();
}

QRectF TactileCardButton::faceRect() const { return QRectF(rect()).adjusted(m_margin, m_margin, -m_margin, -m_margin); }

double TactileCardButton::pressProgress() const
{
    const QVariant value = m_press.currentValue();
    return value.isValid() ? value.toDouble() : 0.0;
}

double TactileCardButton::currentScale() const
{
    if (reduceMotion())
        return 1.0;
    return 1.0 + (m_pressedScale - 1.0) * pressProgress();
}

double TactileCardButton::currentBrightness() const { return -0.02 * std::clamp(pressProgress(), 0.0, 1.0); }

void TactileCardButton::pressChanged(bool pressed)
{
    Motion::animateTo(m_press, pressed ? 1.0 : 0.0, Motion::interaction(reduceMotion()));
}

void TactileCardButton::finishAnimations()
{
    if (m_press.state() == QAbstractAnimation::Running)
        m_press.setCurrentTime(m_press.duration());
    refresh();
}

QSize TactileCardButton::sizeHint() const
{
    if (m_label)
        return m_label->sizeHint() + QSize(2 * m_margin, 2 * m_margin);
    return QSize(2 * m_margin, 2 * m_margin).expandedTo(QSize(1, 1));
}

QSize TactileCardButton::minimumSizeHint() const
{
    if (m_label)
        return m_label->minimumSizeHint() + QSize(2 * m_margin, 2 * m_margin);
    return sizeHint();
}

void TactileCardButton::resizeEvent(QResizeEvent *event)
{
    if (m_label)
        m_label->setGeometry(faceRect().toRect());
    QAbstractButton::resizeEvent(event);
}

void TactileCardButton::paintLabel(QPainter &, const QRectF &) {}

TactileCardButton::RingShape TactileCardButton::focusRingShape() const { return {faceRect(), 12}; }

void TactileCardButton::setFocusRingSource(QWidget *source)
{
    m_ringSource = source;
    update();
}

bool TactileCardButton::showsFocusRing() const
{
    return FocusRing::shows(this) || (m_ringSource && FocusRing::shows(m_ringSource));
}

void TactileCardButton::keyPressEvent(QKeyEvent *event)
{
    if (!KeyboardAccess::clickOnReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}

void TactileCardButton::paintEvent(QPaintEvent *)
{
    // The ring lies around the face, unscaled, in the margin where there is one.
    const auto paintRing = [this](QPainter &p) {
        if (!showsFocusRing())
            return;
        const RingShape shape = focusRingShape();
        p.resetTransform();
        p.setClipping(false);
        FocusRing::paint(p, shape.rect, shape.radius, VisualEnvironment::instance().palette(), QRectF(rect()));
    };
    if (m_label) {
        QPainter painter(this); // the label draws itself through its effect, over the ring's inner part
        paintRing(painter);
        return;
    }
    const double scale = currentScale();
    const double brightness = currentBrightness();
    const QPointF centre = QRectF(rect()).center();
    auto paintFace = [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(centre);
        p.scale(scale, scale);
        p.translate(-centre);
        paintLabel(p, faceRect());
    };

    QPainter painter(this);
    const bool faded = m_layerOpacity < 1;
    if (brightness == 0 && !faded) {
        paintFace(painter);
        paintRing(painter);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    QImage layer(QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        paintFace(p);
    }
    if (brightness != 0)
        applyBrightness(layer, brightness);
    if (faded) {
        {
            QPainter p(&layer);
            paintRing(p);
        }
        painter.setOpacity(m_layerOpacity);
        painter.drawImage(QPointF(0, 0), layer);
        return;
    }
    painter.drawImage(QPointF(0, 0), layer);
    paintRing(painter);
}

void TactileCardButton::setLayerOpacity(double opacity)
{
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == m_layerOpacity)
        return;
    m_layerOpacity = opacity;
    update();
}
