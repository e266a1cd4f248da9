/*
 * Turns region and category enums into raw strings and back, picks the language of a label, and
 * derives a moment's ids, type and themes from a featured event. The string switches hold the
 * spelling, and the reverse lookups walk the `all` arrays and compare against them, so a new
 * enumerator needs both a case and a place in its array. Language choice goes through
 * CatalogLocale and theme choice through ThemeRegistry. No state is kept here.
 */
#include "QuorlinMacCore/catalogs/FeaturedTypes.h"

#include "QuorlinMacCore/catalogs/CatalogLocale.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

QString FeaturedRegions::rawValue(FeaturedRegion region)
{
    switch (region) {
    case FeaturedRegion::global: return QStringLiteral("global");
    case FeaturedRegion::US: return QStringLiteral("US");
    case FeaturedRegion::GB: return QStringLiteral("GB");
    case FeaturedRegion::CA: return QStringLiteral("CA");
    case FeaturedRegion::AU: return QStringLiteral("AU");
    case FeaturedRegion::DE: return QStringLiteral("DE");
    case FeaturedRegion::FR: return QStringLiteral("FR");
    }
    // Reached for a value outside the enumerators, such as a cast integer. Leaving out a default
    // label lets a compiler warn when an enumerator has no case.
    return {};
}

// The match is exact and case-sensitive: "US" gives FeaturedRegion::US, while "us" gives nullopt.
std::optional<FeaturedRegion> FeaturedRegions::fromRaw(const QString &raw)
{
    for (FeaturedRegion region : all)
        if (rawValue(region) == raw)
            return region;
    return std::nullopt;
}

QString FeaturedRegions::displayName(FeaturedRegion region, const QLocale &locale)
{
    if (region == FeaturedRegion::global)
        return CatalogLocale::isChinese(locale) ? QStringLiteral("全球") : QStringLiteral("Global");
    const QString code = rawValue(region);
    const QString name = CatalogLocale::regionName(code, locale);
    return name.isEmpty() ? code : name;
}

QString FeaturedCategories::rawValue(FeaturedCategory category)
{
    switch (category) {
    case FeaturedCategory::sports: return QStringLiteral("sports");
    case FeaturedCategory::sky: return QStringLiteral("sky");
    case FeaturedCategory::culture: return QStringLiteral("culture");
    case FeaturedCategory::film: return QStringLiteral("film");
    case FeaturedCategory::tech: return QStringLiteral("tech");
    case FeaturedCategory::civic: return QStringLiteral("civic");
    }
    return {};
}

std::optional<FeaturedCategory> FeaturedCategories::fromRaw(const QString &raw)
{
    for (FeaturedCategory category : all)
        if (rawValue(category) == raw)
            return category;
    return std::nullopt;
}

QString FeaturedCategories::symbolName(FeaturedCategory category)
{
    switch (category) {
    case FeaturedCategory::sports: return QStringLiteral("trophy.fill");
    case FeaturedCategory::sky: return QStringLiteral("sparkles");
    case FeaturedCategory::culture: return QStringLiteral("theatermasks.fill");
    case FeaturedCategory::film: return QStringLiteral("film.fill");
    case FeaturedCategory::tech: return QStringLiteral("cpu.fill");
    case FeaturedCategory::civic: return QStringLiteral("building.columns.fill");
    }
    return {};
}

LocalizedLabel LocalizedLabel::fromJson(const JsonReader &r)
{
    return {r.string(QStringLiteral("en")), r.optionalString(QStringLiteral("zh-Hans"))};
}

QJsonObject LocalizedLabel::toJson() const
{
    QJsonObject object{{QStringLiteral("en"), en}};
    // An absent translation leaves the key out instead of writing null. A present but empty one is
    // written, so the two stay distinct.
    if (zhHans)
        object.insert(QStringLiteral("zh-Hans"), *zhHans);
    return object;
}

QString LocalizedLabel::value(const QLocale &locale) const
{
    // An empty translation falls back to English just like an absent one.
    if (CatalogLocale::isChinese(locale) && zhHans && !zhHans->isEmpty())
        return *zhHans;
    return en;
}

size_t qHash(const LocalizedLabel &label, size_t seed)
{
    // Presence is hashed as well, because an absent and an empty translation compare unequal.
    return qHashMulti(seed, label.en, label.zhHans.has_value(), label.zhHans.value_or(QString()));
}

QString FeaturedEvent::holidayKey() const { return QStringLiteral("featured:") + id; }

QString FeaturedEvent::momentID() const { return QStringLiteral("holiday:") + holidayKey(); }

// The category outranks the theme: a sports event with themeId "concert" is still
// EventType::sports. Themes not tested below end as custom.
EventType FeaturedEvent::momentType() const
{
    if (category == FeaturedCategory::sports)
        return EventType::sports;
    if (!themeId)
        return EventType::custom;
    if (*themeId == QLatin1String("sports"))
        return EventType::sports;
    if (*themeId == QLatin1String("concert"))
        return EventType::concert;
    if (*themeId == QLatin1String("christmas"))
        return EventType::holiday;
    return EventType::custom;
}

QString FeaturedEvent::wireThemeId() const
{
    // An id that the registry does not list is never written; the category then decides.
    if (themeId && ThemeRegistry::ids().contains(*themeId))
        return *themeId;
    return category == FeaturedCategory::sports ? QStringLiteral("sports") : QStringLiteral("minimal");
}

QString FeaturedEvent::artThemeId() const
{
    // The themeId goes in unfiltered, unlike in wireThemeId, so the registry handles unknown ids
    // itself.
    return ThemeRegistry::resolveFeaturedArt(FeaturedCategories::rawValue(category), themeId);
}

size_t qHash(const FeaturedEvent &e, size_t seed)
{
    // An absent and an empty themeId hash alike although they compare unequal. That costs a
    // collision at most, since equal events still hash equally.
    return qHashMulti(seed, e.id, int(e.region), e.dateString, e.date, int(e.category), e.title, e.source, e.approx,
                      e.themeId.value_or(QString()));
}
