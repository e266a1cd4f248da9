#include "QuorlinMacCore/themes/ArtStyle.h"

QString rawValue(ArtStyle value) { return value == ArtStyle::clay ? QStringLiteral("clay") : QStringLiteral("island"); }

template<> std::optional<ArtStyle> fromRawValue<ArtStyle>(QStringView raw)
{
    if (raw == u"clay")
        return ArtStyle::clay;
    if (raw == u"island")
        return ArtStyle::island;
    return std::nullopt;
}

template<> const QList<ArtStyle> &allCases<ArtStyle>()
{
    static const QList<ArtStyle> cases{ArtStyle::clay, ArtStyle::island};
    return cases;
}
