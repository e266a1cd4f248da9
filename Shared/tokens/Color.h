#pragma once

#include <QColor>
#include <QStringView>

namespace DesignTokens {
struct RGB;
struct RGBA;
}

// Display colours from the "#RRGGBB" texts of palettes and themes.
namespace Color {

// The colour unreadable hex text falls back to (the muted ink of the light palette).
inline constexpr quint32 fallbackHexValue = 0x74665F;

// The 32-bit value a hex text stands for: leading and trailing '#' removed, then an unsigned
// hexadecimal number with an optional single sign ("-" only for zero). Unreadable text gives
// fallbackHexValue.
quint32 quorlinHexValue(QStringView text);

// sRGB colour of bits 16-23 (red), 8-15 (green) and 0-7 (blue) of quorlinHexValue, opaque.
QColor quorlinHex(QStringView text);

QColor withOpacity(QColor color, double opacity);
QColor fromRGB(const DesignTokens::RGB &rgb, double opacity = 1.0);
QColor fromRGBA(const DesignTokens::RGBA &rgba);
// Linear blend of two colours, premultiplied so that transparent ends do not grey the middle.
QColor mix(const QColor &from, const QColor &to, double t);

} // namespace Color
