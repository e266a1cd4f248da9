// Upcoming holidays of a set of countries, holidays shared by several of them folded into one; the
// search over them and a country's work rules of a year.
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

#include "QuorlinMacCore/catalogs/CatalogLocale.h"
#include "QuorlinMacCore/catalogs/HolidayCatalogData.h"
#include "QuorlinMacCore/themes/ThemeRegistry.h"

#include <algorithm>
#include <limits>

QString HolidayCatalog::resolveTheme(const QString &key, const QString &regionalKey) const
{
    const QString lowerRegional = regionalKey.toLower();
    const QString lowerKey = key.toLower();
    if (d->themes && !d->themes->overrides.isEmpty()) {
        auto it = d->themes->overrides.constFind(lowerRegional);
        if (it == d->themes->overrides.constEnd())
            it = d->themes->overrides.constFind(lowerKey);
        if (it != d->themes->overrides.constEnd() && ThemeRegistry::ids().contains(*it))
            return *it;
    }
    return ThemeRegistry::resolve(EventType::holiday, lowerRegional);
}

std::optional<HolidayStudioVisual> HolidayCatalog::resolveStudioVisual(const QString &key,
                                                                       const QString &regionalKey) const
{
    if (!d->themes || !d->themes->studio)
        return std::nullopt;
    const ThemesPayload::StudioExtension &studio = *d->themes->studio;
    auto it = studio.bindings.constFind(regionalKey.toLower());
    if (it == studio.bindings.constEnd())
        it = studio.bindings.constFind(key.toLower());
    if (it == studio.bindings.constEnd())
        return std::nullopt;
    const auto visual = studio.visuals.constFind(*it);
    if (visual == studio.visuals.constEnd())
        return std::nullopt;
    return *visual;
}

QList<HolidayOccurrence> HolidayCatalog::upcoming(const QStringList &countries, const QDateTime &from,
                                                  const QLocale &locale, const QTimeZone &zone) const
{
    const QDate startDay = from.toTimeZone(zone).date();
    const qint64 startDn = HolidayDays::dayNumber(startDay);
    const qint64 endDn = startDn + 365;
    const QDateTime windowStart = startDay.startOfDay(zone);

    const QStringList ordered = orderedCountries(countries);
    if (ordered.isEmpty())
        return {};

    QList<HolidayOccurrence> occurrences;
    for (const QString &country : ordered) {
        QSet<QString> seen;
        for (const MergedRegionItem &item : mergeRegion(country, windowStart, zone)) {
            if (item.dateDN < startDn || item.dateDN >= endDn || seen.contains(item.key))
                continue;
            seen.insert(item.key);
            const QString regionalKey = country + QLatin1Char(':') + item.key;
            HolidayOccurrence o;
            o.key = item.key;
            o.keys = {regionalKey};
            o.country = country;
            o.countries = {country};
            o.title = title(item.key, locale);
            o.date = item.date;
            o.type = item.type;
            o.isEstimated = item.isEstimated;
            o.themeId = resolveTheme(item.key, regionalKey);
            o.offStart = item.offStart;
            o.offEnd = item.offEnd;
            o.workdays = item.workdays;
            o.isSolemn = ThemeRegistry::isSolemn(regionalKey);
            o.studioVisual = resolveStudioVisual(item.key, regionalKey);
            occurrences.append(std::move(o));
        }
    }

    const auto position = [this](const QString &code) {
        return d->regionOrderMap.value(code, std::numeric_limits<qint64>::max());
    };
    std::stable_sort(occurrences.begin(), occurrences.end(),
                     [&](const HolidayOccurrence &a, const HolidayOccurrence &b) {
                         if (a.date != b.date)
                             return a.date < b.date;
                         const qint64 pa = position(a.country);
                         const qint64 pb = position(b.country);
                         if (pa != pb)
                             return pa < pb;
                         return a.key < b.key;
                     });
    return mergeRegions(occurrences);
}

QList<HolidayOccurrence> HolidayCatalog::upcoming(const QString &country, const QDateTime &from, const QLocale &locale,
                                                  const QTimeZone &zone) const
{
    return upcoming(QStringList{country}, from, locale, zone);
}

QList<HolidayOccurrence> HolidayCatalog::mergeRegions(const QList<HolidayOccurrence> &sorted) const
{
    QList<HolidayOccurrence> result;
    QHash<QString, qsizetype> positions;
    for (const HolidayOccurrence &o : sorted) {
        const auto names = d->names.constFind(o.key);
        const QString mergeKey = QString::number(o.date.toSecsSinceEpoch()) + QLatin1Char('|')
            + (names != d->names.constEnd() ? names->join(QLatin1Char('|')) : o.key);
        const auto known = positions.constFind(mergeKey);
        if (known == positions.constEnd()) {
            positions.insert(mergeKey, result.size());
            result.append(o);
            continue;
        }
        HolidayOccurrence &element = result[*known];
        for (const QString &k : o.keys)
            if (!element.keys.contains(k))
                element.keys.append(k);
        for (const QString &c : o.countries)
            if (!element.countries.contains(c))
                element.countries.append(c);
        if (o.type == HolidayType::publicHoliday)
            element.type = HolidayType::publicHoliday;
        element.isEstimated = element.isEstimated || o.isEstimated;
        element.isSolemn = element.isSolemn || o.isSolemn;
        if (element.offStart != o.offStart || element.offEnd != o.offEnd || element.workdays != o.workdays) {
            element.offStart.reset();
            element.offEnd.reset();
            element.workdays.clear();
        }
        if (!element.studioVisual)
            element.studioVisual = o.studioVisual;
    }
    return result;
}

QList<HolidayOccurrence> HolidayCatalog::upcomingEverywhere(const QDateTime &from, const QLocale &locale,
                                                            const QTimeZone &zone) const
{
    QStringList codes;
    codes.reserve(d->orderedRegionList.size());
    for (const HolidayRegionOption &option : d->orderedRegionList)
        codes.append(option.code);
    return upcoming(codes, from, locale, zone);
}

QList<HolidayOccurrence> HolidayCatalog::search(const QString &query, const std::optional<QStringList> &countries,
                                                const QDateTime &from, const QLocale &locale,
                                                const QTimeZone &zone) const
{
    const QString trimmed = query.trimmed();
    const QList<HolidayOccurrence> candidates =
        countries ? upcoming(*countries, from, locale, zone) : upcomingEverywhere(from, locale, zone);
    if (trimmed.isEmpty())
        return candidates;
    const auto contains = [&](const QString &text) { return CatalogLocale::containsIgnoringCase(text, trimmed); };
    QList<HolidayOccurrence> hits;
    for (const HolidayOccurrence &o : candidates) {
        bool match = contains(o.title);
        if (!match) {
            const auto names = d->names.constFind(o.key);
            if (names != d->names.constEnd())
                match = std::any_of(names->cbegin(), names->cend(), contains);
        }
        for (qsizetype i = 0; !match && i < o.countries.size(); ++i) {
            const QString &code = o.countries.at(i);
            const auto region = d->regionByCode.constFind(code);
            if (region != d->regionByCode.constEnd())
                match = contains(region->code) || contains(region->zhHans) || contains(region->en);
            else
                match = contains(code);
        }
        if (match)
            hits.append(o);
    }
    return hits;
}

HolidayCatalog::WorkRules HolidayCatalog::workRules(const QString &country, qint64 year, const QTimeZone &zone) const
{
    WorkRules rules;
    const auto countryIt = d->payload.regions.constFind(country.toUpper());
    if (countryIt == d->payload.regions.constEnd())
        return rules;
    const auto rowsIt = countryIt->constFind(QString::number(year));
    if (rowsIt == countryIt->constEnd())
        return rules;
    for (const Row &row : *rowsIt) {
        const std::optional<QDate> date = HolidayDays::rowDate(row, year);
        if (!date)
            continue;
        const QDateTime instant = date->startOfDay(zone);
        if (row.flag == Flag::publicHoliday || row.flag == Flag::dayOff)
            rules.holidays.insert(instant);
        else if (row.flag == Flag::workingDay)
            rules.workingDays.insert(instant);
    }
    rules.workingDays.subtract(rules.holidays);
    return rules;
}
