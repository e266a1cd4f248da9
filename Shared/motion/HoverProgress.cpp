#include "Shared/motion/HoverProgress.h"

#include "Shared/motion/Motion.h"

HoverProgress::HoverProgress()
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(0.0);
}

bool HoverProgress::set(bool hovered, bool animated, bool reduceMotion)
{
    if (hovered == m_hovered)
        return false;
    m_hovered = hovered;
    Motion::animateTo(m_animation, hovered ? 1.0 : 0.0, Motion::interaction(reduceMotion));
    if (!animated)
        m_animation.setCurrentTime(m_animation.duration());
    return true;
}

double HoverProgress::value() const
{
    const QVariant v = m_animation.currentValue();
    return v.isValid() ? v.toDouble() : 0.0;
}

void HoverProgress::finish()
{
    if (m_animation.state() == QAbstractAnimation::Running)
        m_animation.setCurrentTime(m_animation.duration());
}
