#include "QuorlinMacCore/catalogs/HolidayTypes.h"

#include "QuorlinMacCore/catalogs/CatalogLocale.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonArray>

QString HolidayTypes::rawValue(HolidayType type)
{
    return type == HolidayType::publicHoliday ? QStringLiteral("publicHoliday") : QStringLiteral("observance");
}

std::optional<HolidayType> HolidayTypes::fromRaw(const QString &raw)
{
    if (raw == QLatin1String("publicHoliday"))
        return HolidayType::publicHoliday;
    if (raw == QLatin1String("observance"))
        return HolidayType::observance;
    return std::nullopt;
}

HolidayStudioVisual HolidayStudioVisual::fromJson(const JsonReader &r)
{
    HolidayStudioVisual v;
    v.name = r.string(QStringLiteral("name"));
    v.fallbackThemeId = r.string(QStringLiteral("fallbackThemeId"));
    v.mode = r.string(QStringLiteral("mode"));
    v.bg = r.string(QStringLiteral("bg"));
    v.accent = r.string(QStringLiteral("accent"));
    v.gradient = r.listOf(QStringLiteral("gradient"), JsonValues::toString);
    return v;
}

QJsonObject HolidayStudioVisual::toJson() const
{
    return {{QStringLiteral("name"), name},     {QStringLiteral("fallbackThemeId"), fallbackThemeId},
            {QStringLiteral("mode"), mode},     {QStringLiteral("bg"), bg},
            {QStringLiteral("accent"), accent}, {QStringLiteral("gradient"), QJsonArray::fromStringList(gradient)}};
}

HolidayRegionOption HolidayRegionOption::fromJson(const JsonReader &r)
{
    return {r.string(QStringLiteral("code")), r.string(QStringLiteral("zh-Hans")), r.string(QStringLiteral("en")),
            r.string(QStringLiteral("group"))};
}

QJsonObject HolidayRegionOption::toJson() const
{
    return {{QStringLiteral("code"), code},
            {QStringLiteral("zh-Hans"), zhHans},
            {QStringLiteral("en"), en},
            {QStringLiteral("group"), group}};
}

QString HolidayRegionOption::name(const QLocale &locale) const
{
    return CatalogLocale::isChinese(locale) ? zhHans : en;
}

QString HolidayRegionOption::alternateName(const QLocale &locale) const
{
    return CatalogLocale::isChinese(locale) ? en : zhHans;
}

size_t qHash(const HolidayRegionOption &option, size_t seed)
{
    return qHashMulti(seed, option.code, option.zhHans, option.en, option.group);
}

HolidayRegionGroup HolidayRegionGroup::fromJson(const JsonReader &r)
{
    return {r.string(QStringLiteral("id")), r.string(QStringLiteral("zhHans")), r.string(QStringLiteral("en"))};
}

QJsonObject HolidayRegionGroup::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("zhHans"), zhHans}, {QStringLiteral("en"), en}};
}

QString HolidayRegionGroup::name(const QLocale &locale) const { return CatalogLocale::isChinese(locale) ? zhHans : en; }
