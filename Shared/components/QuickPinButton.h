#pragma once

#include "Shared/components/RoundIconButton.h"

// The round pin toggle of moment cards and the hero.
class QuickPinButton : public RoundIconButton
{
    Q_OBJECT
public:
    using SurfaceStyle = RoundButtonSurface;

    QuickPinButton(bool isPinned, SurfaceStyle surfaceStyle, double size, QWidget *parent = nullptr);

    bool isPinned() const { return m_pinned; }
    void setPinned(bool pinned);
    SurfaceStyle surfaceStyle() const { return m_surface; }
    void setSurfaceStyle(SurfaceStyle style);

    // "pin.slash.fill" pinned and hovered, "pin.fill" pinned or hovered, else "pin".
    static QString symbolFor(bool pinned, bool hovered);
    Look look(double hover) const override;

protected:
    void hoverChanged() override;

private:
    void updateTexts();

    bool m_pinned;
    SurfaceStyle m_surface;
};
