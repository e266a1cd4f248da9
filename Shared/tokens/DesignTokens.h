#pragma once

#include <QString>

// App-wide surface colours and numeric design constants. Theme colours live in ThemeRegistry.
namespace DesignTokens {

// One complete surface palette; every colour is a "#RRGGBB" text.
struct Palette {
    QString bg;
    QString card;
    QString sunken;
    QString ink;
    QString muted;
    QString line;
    QString accent;
    QString accentDeep;
    QString onAccent;
    QString accentSoft;
    QString onAccentSoft;
    QString danger;
    QString pinSoft;
    QString onPinSoft;
    QString dangerSoft;
    QString onDangerSoft;
    QString ring;
    QString clayLip;
    QString tabInactive;

    bool operator==(const Palette &) const = default;
};

const Palette &daylight();
const Palette &warmDark();

struct Radius {
    double sm;
    double md;
    double lg;
    double pill;
};
inline constexpr Radius radius{14, 24, 34, 999};

struct RGB {
    int red;
    int green;
    int blue;
};
struct RGBA {
    int red;
    int green;
    int blue;
    double opacity;
};

// Tint of card and panel shadows; each view applies its own opacity and blur.
inline constexpr RGB elevationRGB{120, 72, 52};
// Frosted fill of the round buttons that sit on hero artwork.
inline constexpr RGB frostRGB{70, 48, 36};
// Inner tint laid over the frosted fill.
inline constexpr RGBA heroPillRGBA{56, 36, 26, 0.46};

} // namespace DesignTokens
