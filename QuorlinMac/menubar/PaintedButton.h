#pragma once

#include "Shared/components/TactileCardButton.h"

#include <functional>

// A pressable face drawn by its owner: the small controls of the menu-bar panel (switcher arrows
// and dots) that have no component of their own.
class PaintedButton : public TactileCardButton
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &face)>;

    // `margin` is room kept around the face (for the focus ring); the widget is that much larger.
    PaintedButton(QSize faceSize, double pressedScale, Painter painter, int margin = 0, QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    // Round faces (circles, capsules): the ring follows the face's own outline.
    RingShape focusRingShape() const override;

private:
    QSize m_size;
    Painter m_painter;
};
