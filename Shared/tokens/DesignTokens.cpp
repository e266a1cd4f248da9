#include "Shared/tokens/DesignTokens.h"

namespace DesignTokens {

const Palette &daylight()
{
    static const Palette palette{
        QStringLiteral("#FFF9F3"), QStringLiteral("#FFFFFF"), QStringLiteral("#FFF0E6"), QStringLiteral("#2A2230"),
        QStringLiteral("#74665F"), QStringLiteral("#F3E2D6"), QStringLiteral("#FF6A45"), QStringLiteral("#C23A18"),
        QStringLiteral("#FFFFFF"), QStringLiteral("#FFE9DE"), QStringLiteral("#C23A18"), QStringLiteral("#C93A26"),
        QStringLiteral("#FFE8C9"), QStringLiteral("#99460A"), QStringLiteral("#FFDDD6"), QStringLiteral("#B02F1C"),
        QStringLiteral("#FFE2D4"), QStringLiteral("#F3D9CC"), QStringLiteral("#635F5A"),
    };
    return palette;
}

const Palette &warmDark()
{
    static const Palette palette{
        QStringLiteral("#1C1917"), QStringLiteral("#26211E"), QStringLiteral("#211C19"), QStringLiteral("#F6EFE9"),
        QStringLiteral("#ADA29A"), QStringLiteral("#3B332E"), QStringLiteral("#FF6A45"), QStringLiteral("#CC3D1B"),
        QStringLiteral("#FFFFFF"), QStringLiteral("#43291F"), QStringLiteral("#FF9A80"), QStringLiteral("#C93A26"),
        QStringLiteral("#4A3521"), QStringLiteral("#F7B672"), QStringLiteral("#4F2720"), QStringLiteral("#FF9A80"),
        QStringLiteral("#4E342B"), QStringLiteral("#120E0C"), QStringLiteral("#BCB4AB"),
    };
    return palette;
}

} // namespace DesignTokens
