#include "QuorlinMacCore/model/FeaturedArt.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

QString Moment::resolvedThemeId() const
{
    if (themeId && ThemeRegistry::ids().contains(*themeId))
        return *themeId;
    return ThemeRegistry::resolve(type, holidayKey);
}

bool Moment::isSolemnHoliday() const { return ThemeRegistry::isSolemn(holidayKey); }

QString Moment::visualThemeId() const { return visualThemeId(FeaturedArt::bundledArtByKey()); }

QString Moment::visualThemeId(const QHash<QString, QString> &featuredArtByKey) const
{
    const bool automatic = !themeId || *themeId == QLatin1String("minimal");
    if (automatic && isSolemnHoliday())
        return QStringLiteral("solemn");
    if (automatic && holidayKey && holidayKey->startsWith(QLatin1String("featured:"))) {
        if (auto it = featuredArtByKey.constFind(*holidayKey); it != featuredArtByKey.constEnd())
            return *it;
    }
    if (!themeId)
        return ThemeRegistry::resolve(type, holidayKey);
    if (ThemeRegistry::ids().contains(*themeId))
        return *themeId;
    return ThemeRegistry::resolve(type, holidayKey);
}
