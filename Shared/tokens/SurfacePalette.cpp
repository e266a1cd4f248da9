#include "Shared/tokens/SurfacePalette.h"

#include "Shared/tokens/Color.h"

#define QUORLIN_SURFACE_COLOUR(field)                                                                                  \
    QColor SurfacePalette::field() const { return Color::quorlinHex(palette().field); }

QUORLIN_SURFACE_COLOUR(bg)
QUORLIN_SURFACE_COLOUR(card)
QUORLIN_SURFACE_COLOUR(sunken)
QUORLIN_SURFACE_COLOUR(ink)
QUORLIN_SURFACE_COLOUR(muted)
QUORLIN_SURFACE_COLOUR(line)
QUORLIN_SURFACE_COLOUR(accent)
QUORLIN_SURFACE_COLOUR(accentDeep)
QUORLIN_SURFACE_COLOUR(onAccent)
QUORLIN_SURFACE_COLOUR(accentSoft)
QUORLIN_SURFACE_COLOUR(onAccentSoft)
QUORLIN_SURFACE_COLOUR(danger)
QUORLIN_SURFACE_COLOUR(pinSoft)
QUORLIN_SURFACE_COLOUR(onPinSoft)
QUORLIN_SURFACE_COLOUR(dangerSoft)
QUORLIN_SURFACE_COLOUR(onDangerSoft)
QUORLIN_SURFACE_COLOUR(ring)
QUORLIN_SURFACE_COLOUR(clayLip)
QUORLIN_SURFACE_COLOUR(tabInactive)

#undef QUORLIN_SURFACE_COLOUR
