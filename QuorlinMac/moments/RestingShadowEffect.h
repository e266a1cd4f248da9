#pragma once

#include "QuorlinMac/moments/CardShadow.h"

#include <QGraphicsDropShadowEffect>

#include <functional>

// A panel's drop shadow that, while the panel rests, lays the panel's picture on the shared
// picture of its rounded face's shadow (rendered ahead as the panel gets its size); otherwise
// (pressed, focused, moving) it blurs the panel's picture as the toolkit's drop shadow does. A
// resting panel that repaints every second then costs no blur.
class RestingShadowEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT
public:
    // `panel` is the widget the effect is set on.
    RestingShadowEffect(const CardShadow &look, double radius, std::function<bool()> atRest, QWidget *panel);

protected:
    void draw(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CardShadow m_look;
    double m_radius;
    std::function<bool()> m_atRest;
};
