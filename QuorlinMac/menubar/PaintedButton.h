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

    PaintedButton(QSize size, double pressedScale, Painter painter, QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_size; }
    QSize minimumSizeHint() const override { return m_size; }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;

private:
    QSize m_size;
    Painter m_painter;
};
