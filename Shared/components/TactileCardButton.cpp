#include "components/TactileCardButton.h"

#include "motion/Motion.h"
#include "tokens/VisualEnvironment.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>

#include <cmath>

TactileCardButton::TactileCardButton(double pressedScale, QWidget *parent)
    : QAbstractButton(parent), m_pressedScale(pressedScale)
{
    m_press.setStartValue(0.0);
    m_press.setEndValue(0.0);
    connect(&m_press, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &QAbstractButton::pressed, this, [this] { pressChanged(true); });
    connect(this, &QAbstractButton::released, this, [this] { pressChanged(false); });
    connect(&VisualEnvironment::instance(), &VisualEnvironment::reduceMotionChanged, this,
            [this] { update(); });
    setCursor(Qt::PointingHandCursor);
}

bool TactileCardButton::reduceMotion()
{
    return VisualEnvironment::instance().reduceMotion();
}

void TactileCardButton::setPressedScale(double scale)
{
    m_pressedScale = scale;
    update();
}

void TactileCardButton::setLabelWidget(QWidget *label)
{
    if (m_label)
        m_label->deleteLater();
    m_label = label;
    if (!label)
        return;
    // The label is drawn through the button (so it can be scaled) and never shown on its own.
    label->setParent(this);
    label->hide();
    label->installEventFilter(this);
    label->setGeometry(faceRect().toRect());
    updateGeometry();
    update();
}

bool TactileCardButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::UpdateRequest))
        update();
    return QAbstractButton::eventFilter(watched, event);
}

void TactileCardButton::setOverflowMargin(int margin)
{
    m_margin = margin;
    if (m_label)
        m_label->setGeometry(faceRect().toRect());
    updateGeometry();
}

QRectF TactileCardButton::faceRect() const
{
    return QRectF(rect()).adjusted(m_margin, m_margin, -m_margin, -m_margin);
}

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

double TactileCardButton::currentBrightness() const
{
    return -0.02 * std::clamp(pressProgress(), 0.0, 1.0);
}

void TactileCardButton::pressChanged(bool pressed)
{
    Motion::animateTo(m_press, pressed ? 1.0 : 0.0, Motion::interaction(reduceMotion()));
}

void TactileCardButton::finishAnimations()
{
    if (m_press.state() == QAbstractAnimation::Running)
        m_press.setCurrentTime(m_press.duration());
    update();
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

void TactileCardButton::paintLabel(QPainter &painter, const QRectF &face)
{
    if (!m_label)
        return;
    if (m_label->layout())
        m_label->layout()->activate();
    painter.save();
    painter.translate(face.topLeft());
    m_label->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

void TactileCardButton::paintEvent(QPaintEvent *)
{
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
    if (brightness == 0) {
        paintFace(painter);
        return;
    }
    // Brightness lowers every channel by the same amount, which no composition mode does.
    const qreal dpr = devicePixelRatioF();
    QImage layer(QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        paintFace(p);
    }
    const int delta = int(std::lround(-brightness * 255));
    for (int y = 0; y < layer.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            if (a == 0)
                continue;
            const int d = delta * a / 255;
            line[x] = qRgba(std::max(0, qRed(px) - d), std::max(0, qGreen(px) - d),
                            std::max(0, qBlue(px) - d), a);
        }
    }
    painter.drawImage(QPointF(0, 0), layer);
}
