#pragma once

#include <QVariantAnimation>

// A widget's hover state and how far (0 to 1) its look has moved towards it, animated with the
// interaction timing. The owner repaints on `animation()`'s valueChanged.
class HoverProgress
{
public:
    HoverProgress();

    QVariantAnimation &animation() { return m_animation; }
    bool isHovered() const { return m_hovered; }
    // Moves the look towards `hovered`, at once when not `animated`; false when that is already the state.
    bool set(bool hovered, bool animated, bool reduceMotion);
    double value() const;
    // Ends a running move at its target.
    void finish();

private:
    QVariantAnimation m_animation;
    bool m_hovered = false;
};
