#include "Shared/tokens/Color.h"

#include "Shared/tokens/DesignTokens.h"

#include <algorithm>

namespace Color {

quint32 quorlinHexValue(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u'#')
        ++start;
    while (end > start && text[end - 1] == u'#')
        --end;
    QStringView rest = text.sliced(start, end - start);
    if (rest.isEmpty())
        return fallbackHexValue;

    bool negative = false;
    if (rest.front() == u'+' || rest.front() == u'-') {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }
    if (rest.isEmpty())
        return fallbackHexValue;

    quint64 value = 0;
    for (QChar c : rest) {
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else
            return fallbackHexValue;
        value = value * 16 + quint64(digit);
        if (value > 0xFFFFFFFFull)
            return fallbackHexValue;
    }
    if (negative && value != 0)
        return fallbackHexValue;
    return quint32(value);
}

QColor quorlinHex(QStringView text)
{
    const quint32 value = quorlinHexValue(text);
    return QColor(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

QColor fromRGB(const DesignTokens::RGB &rgb, double opacity)
{
    QColor color(rgb.red, rgb.green, rgb.blue);
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor fromRGBA(const DesignTokens::RGBA &rgba) { return fromRGB({rgba.red, rgba.green, rgba.blue}, rgba.opacity); }

QColor mix(const QColor &from, const QColor &to, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const double a = from.alphaF() * (1 - t) + to.alphaF() * t;
    if (a <= 0)
        return QColor(0, 0, 0, 0);
    auto channel = [&](double f, double g) {
        return std::clamp((f * from.alphaF() * (1 - t) + g * to.alphaF() * t) / a, 0.0, 1.0);
    };
    QColor out;
    out.setRgbF(float(channel(from.redF(), to.redF())), float(channel(from.greenF(), to.greenF())),
                float(channel(from.blueF(), to.blueF())), float(a));
    return out;
}

} // namespace Color
