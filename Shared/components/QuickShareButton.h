#pragma once

#include "Shared/components/RoundIconButton.h"

// The round share button of moment cards and the hero.
class QuickShareButton : public RoundIconButton
{
    Q_OBJECT
public:
    using SurfaceStyle = RoundButtonSurface;

    QuickShareButton(SurfaceStyle surfaceStyle, double size, QWidget *parent = nullptr);

    SurfaceStyle surfaceStyle() const { return m_surface; }
    void setSurfaceStyle(SurfaceStyle style);
    Look look(double hover) const override;

private:
    void updateTexts();

    SurfaceStyle m_surface;
};
