#pragma once

#include "Shared/tokens/DesignTokens.h"

#include <QColor>

enum class ColorScheme { light, dark };

// The palette a view draws its surfaces with, chosen by the view's colour scheme.
struct SurfacePalette {
    ColorScheme scheme = ColorScheme::light;

    const DesignTokens::Palette &palette() const
    {
        return scheme == ColorScheme::dark ? DesignTokens::warmDark() : DesignTokens::daylight();
    }
    bool isDark() const { return scheme == ColorScheme::dark; }

    QColor bg() const;
    QColor card() const;
    QColor sunken() const;
    QColor ink() const;
    QColor muted() const;
    QColor line() const;
    QColor accent() const;
    QColor accentDeep() const;
    QColor onAccent() const;
    QColor accentSoft() const;
    QColor onAccentSoft() const;
    QColor danger() const;
    QColor pinSoft() const;
    QColor onPinSoft() const;
    QColor dangerSoft() const;
    QColor onDangerSoft() const;
    QColor ring() const;
    QColor clayLip() const;
    QColor tabInactive() const;

    bool operator==(const SurfacePalette &) const = default;
};
