#include "QuorlinMac/explore/ExploreRules.h"

#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"

#include <algorithm>

QString HolidayKindFilters::rawValue(HolidayKindFilter filter)
{
    switch (filter) {
    case HolidayKindFilter::all: return QStringLiteral("all");
    case HolidayKindFilter::publicHolidays: return QStringLiteral("publicHolidays");
    case HolidayKindFilter::observances: return QStringLiteral("observances");
    }
    return {};
}

std::optional<HolidayKindFilter> HolidayKindFilters::fromRaw(const QString &raw)
{
    for (HolidayKindFilter filter : all)
        if (rawValue(filter) == raw)
            return filter;
    return std::nullopt;
}

QString HolidayKindFilters::labelKey(HolidayKindFilter filter)
{
    switch (filter) {
    case HolidayKindFilter::all: return QStringLiteral("All");
    case HolidayKindFilter::publicHolidays: return QStringLiteral("Public Holidays");
    case HolidayKindFilter::observances: return QStringLiteral("Observances");
    }
    return {};
}

bool HolidayKindFilters::keeps(HolidayKindFilter filter, HolidayType type)
{
    switch (filter) {
    case HolidayKindFilter::all: return true;
    case HolidayKindFilter::publicHolidays: return type == HolidayType::publicHoliday;
    case HolidayKindFilter::observances: return type == HolidayType::observance;
    }
    return false;
}

QString EventScopes::rawValue(EventScope scope)
{
    return scope == EventScope::allRegions ? QStringLiteral("allRegions") : QStringLiteral("followedOnly");
}

std::optional<EventScope> EventScopes::fromRaw(const QString &raw)
{
    for (EventScope scope : all)
        if (rawValue(scope) == raw)
            return scope;
    return std::nullopt;
}

QString EventScopes::labelKey(EventScope scope)
{
    return scope == EventScope::allRegions ? QStringLiteral("All 7 Regions") : QStringLiteral("My Regions");
}

namespace ExploreRules {

QLocale pageLocale(const DesktopModel &model) { return model.chosenLocale(); }

QString regionButtonText(const QStringList &followed, const HolidayCatalog &catalog, const QLocale &locale,
                         bool chinese)
{
    if (followed.isEmpty())
        return QStringLiteral("US");
    const QString name = catalog.countryName(followed.first(), locale);
    const qsizetype n = followed.size();
    if (n == 1)
        return name;
    if (chinese)
        return name + QStringLiteral(" 等 ") + QString::number(n) + QStringLiteral(" 个");
    return name + QStringLiteral(" +") + QString::number(n - 1);
}

QString headerSubtitle(const CuratedCatalogBundle &bundle, bool chinese)
{
    const QString events = QString::number(bundle.featured.byID().size());
    const QString regions = QString::number(bundle.holidays.countryCodes().size());
    return chinese ? Text::format(u"%lld 项精选公共事件与全球 %lld 个地区节假日", events, regions)
                   : Text::format(u"%lld curated public events & holidays across %lld regions", events, regions);
}

int EventSection::categoryCount(FeaturedCategory category) const
{
    return int(std::count_if(total.cbegin(), total.cend(),
                             [category](const FeaturedEvent &event) { return event.category == category; }));
}

EventSection eventSection(const FeaturedCatalog &catalog, EventScope scope, std::optional<FeaturedCategory> category,
                          const QStringList &followed, const QString &localeIdentifier, const QDateTime &now,
                          const QTimeZone &zone, bool still)
{
    EventSection section;
    if (scope == EventScope::allRegions)
        section.regions = QList<FeaturedRegion>(FeaturedRegions::all.cbegin(), FeaturedRegions::all.cend());
    else
        section.regions = FeaturedCatalog::preferredRegions(followed, localeIdentifier);
    section.total = catalog.upcoming(section.regions, std::nullopt, now, zone);
    if (category) {
        for (const FeaturedEvent &event : std::as_const(section.total))
            if (event.category == *category)
                section.matching.append(event);
    } else {
        section.matching = section.total;
    }
    section.shown = still ? section.matching.mid(0, staticEventCap) : section.matching;
    return section;
}

bool HolidaySection::chipSelected(const QString &code, const std::optional<QString> &active) const
{
    return followed.size() == 1 || active == code;
}

std::optional<QString> HolidaySection::afterTap(const QString &code, const std::optional<QString> &active) const
{
    if (followed.size() >= 2 && active == code)
        return std::nullopt;
    return code;
}

HolidaySection holidaySection(const HolidayCatalog &catalog, const QStringList &followed,
                              const std::optional<QString> &activeCountry, HolidayKindFilter kind,
                              const QLocale &locale, const QDateTime &now, const QTimeZone &zone, bool still)
{
    HolidaySection section;
    section.followed = followed;
    section.countries = activeCountry && followed.contains(*activeCountry) ? QStringList{*activeCountry} : followed;
    const QList<HolidayOccurrence> occurrences = catalog.upcoming(section.countries, now, locale, zone);
    for (const HolidayOccurrence &occurrence : occurrences)
        if (HolidayKindFilters::keeps(kind, occurrence.type))
            section.filtered.append(occurrence);
    section.shown = still ? section.filtered.mid(0, staticHolidayCap) : section.filtered;
    return section;
}

SearchResults search(const CuratedCatalogBundle &bundle, const QString &query, const QLocale &locale,
                     const QDateTime &now, const QTimeZone &zone)
{
    SearchResults results;
    const QString trimmed = query.trimmed();
    if (trimmed.isEmpty())
        return results;
    results.events = bundle.featured.search(trimmed, std::nullopt, now, locale, zone);
    results.holidays = bundle.holidays.search(trimmed, std::nullopt, now, locale, zone).mid(0, searchHolidayCap);
    return results;
}

QList<HolidayRegionOption> regionOptions(const HolidayCatalog &catalog, const QString &groupId, const QString &query)
{
    const QString trimmed = query.trimmed();
    QList<HolidayRegionOption> options;
    for (const HolidayRegionOption &option : catalog.orderedRegionList()) {
        if (option.group != groupId)
            continue;
        if (!trimmed.isEmpty() && !option.code.contains(trimmed, Qt::CaseInsensitive)
            && !option.zhHans.contains(trimmed, Qt::CaseInsensitive)
            && !option.en.contains(trimmed, Qt::CaseInsensitive))
            continue;
        options.append(option);
    }
    return options;
}

QString holidayMomentId(const HolidayOccurrence &holiday) { return QStringLiteral("holiday:") + holiday.id(); }

Moment holidayMoment(const HolidayOccurrence &holiday)
{
    Moment moment;
    moment.id = holidayMomentId(holiday);
    moment.title = holiday.title;
    moment.date = holiday.date;
    moment.type = EventType::holiday;
    moment.themeId = holiday.themeId;
    moment.direction = Direction::countdown;
    moment.calendarSystem = CalendarSystem::gregorian;
    moment.allDay = true;
    moment.holidayKey = holiday.primaryRegionalKey();
    return moment;
}

Moment eventMoment(const FeaturedEvent &event, const QLocale &locale)
{
    Moment moment;
    moment.id = event.momentID();
    moment.title = event.title.value(locale);
    moment.date = event.date;
    moment.type = event.momentType();
    moment.themeId = event.wireThemeId();
    moment.direction = Direction::countdown;
    moment.calendarSystem = CalendarSystem::gregorian;
    moment.allDay = true;
    moment.holidayKey = event.holidayKey();
    return moment;
}

std::optional<Moment> followedMoment(const QList<Moment> &moments, const QString &momentId, const QString &holidayKey)
{
    return followedMoment(moments, QStringList{momentId}, QStringList{holidayKey});
}

QStringList holidayKeys(const HolidayOccurrence &holiday)
{
    QStringList keys{holiday.primaryRegionalKey()};
    for (const QString &key : holiday.keys)
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

QStringList holidayMomentIds(const HolidayOccurrence &holiday)
{
    // A regional key is "CC:key"; the moment id of that region's occurrence is "holiday:CC|key".
    QStringList ids;
    for (const QString &key : holidayKeys(holiday)) {
        const qsizetype colon = key.indexOf(QLatin1Char(':'));
        if (colon > 0)
            ids.append(QStringLiteral("holiday:") + key.left(colon) + QLatin1Char('|') + key.mid(colon + 1));
    }
    return ids;
}

bool follows(const Moment &moment, const QStringList &momentIds, const QStringList &holidayKeys)
{
    return momentIds.contains(moment.id) || (moment.holidayKey && holidayKeys.contains(*moment.holidayKey));
}

std::optional<Moment> followedMoment(const QList<Moment> &moments, const QStringList &momentIds,
                                     const QStringList &holidayKeys)
{
    for (const Moment &moment : moments)
        if (follows(moment, momentIds, holidayKeys))
            return moment;
    return std::nullopt;
}

QString regionSummary(const QStringList &countries, const HolidayCatalog &catalog, const QLocale &locale, bool chinese)
{
    switch (countries.size()) {
    case 0: return {};
    case 1: return catalog.countryName(countries.first(), locale);
    case 2: return countries.join(QStringLiteral(" · "));
    default: break;
    }
    if (chinese)
        return countries.first() + QStringLiteral(" 等 ") + QString::number(countries.size()) + QStringLiteral(" 地");
    return countries.first() + QStringLiteral(" +") + QString::number(countries.size() - 1);
}

QString breakRangeText(const QDate &start, const QDate &end, const QLocale &locale, bool chinese)
{
    return (chinese ? QStringLiteral("连休：") : QStringLiteral("Break: ")) + DateText::monthDay(start, locale)
        + QStringLiteral(" – ") + DateText::monthDay(end, locale);
}

QString workdaysText(const QList<QDate> &days, const QLocale &locale, bool chinese)
{
    QStringList parts;
    for (const QDate &day : days)
        parts.append(DateText::monthDay(day, locale));
    return (chinese ? QStringLiteral("调休上班：") : QStringLiteral("Make-up: "))
        + parts.join(chinese ? QStringLiteral("、") : QStringLiteral(", "));
}

} // namespace ExploreRules
