#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QVariantAnimation>

class QGraphicsEffect;

// A button whose face shrinks to `pressedScale` about its centre and darkens slightly while it is
// pressed (no scaling with reduce motion), animated on press changes. The face is either drawn by
// a subclass (paintLabel) or a label widget: a live child, scaled through a graphics effect, that
// leaves the pointer to the button. Keyboard focus shows a ring around the face; Return and Enter
// click it as Space does.
class TactileCardButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TactileCardButton(double pressedScale, QWidget *parent = nullptr);

    double pressedScale() const { return m_pressedScale; }
    void setPressedScale(double scale);

    // The widget shown as the button's face; it fills the button and is owned by it.
    void setLabelWidget(QWidget *label);
    QWidget *labelWidget() const { return m_label; }

    // The scale and brightness change the face is drawn with now.
    double currentScale() const;
    double currentBrightness() const;
    double pressProgress() const;

    // Jumps every running animation to its end (tests, static renders).
    virtual void finishAnimations();

    // Space kept around the face for scale and shadow overflow.
    int overflowMargin() const { return m_margin; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The whole button (one that draws its own face), focus ring included, drawn faded as one picture, as an opacity effect would
    // draw it but without rendering the widget through one at every paint.
    double layerOpacity() const { return m_layerOpacity; }
    void setLayerOpacity(double opacity);

    // Another widget whose focus this face shows (a focusable container the face covers).
    void setFocusRingSource(QWidget *source);
    bool showsFocusRing() const;

protected:
    // The face rectangle is the widget minus the overflow margin.
    void setOverflowMargin(int margin);
    QRectF faceRect() const;

    // Draws the face in unscaled coordinates (buttons without a label widget).
    virtual void paintLabel(QPainter &painter, const QRectF &face);

    // The outline the focus ring follows: a rounded rectangle and its corner radius.
    struct RingShape {
        QRectF rect;
        double radius = 0;
    };
    virtual RingShape focusRingShape() const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    static bool reduceMotion();

private:
    void pressChanged(bool pressed);
    void refresh();

    double m_pressedScale;
    int m_margin = 0;
    double m_layerOpacity = 1;
    QPointer<QWidget> m_label;
    QPointer<QGraphicsEffect> m_effect;
    QPointer<QWidget> m_ringSource;
    QVariantAnimation m_press;
};

// Lowers every channel of a premultiplied image by the same amount, as a brightness change does
// (no composition mode does that).
void applyBrightness(QImage &image, double brightness);
