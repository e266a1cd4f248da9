/*
 * Loads and checks the holiday JSON, builds lookup tables from it and answers questions about
 * countries, region names and holiday titles. loadBundled reads the resources and passes bytes to
 * one constructor, which decodes and validates them and delegates to the constructor taking
 * decoded values. That one fills a Data object completely before storing it in d, which the const
 * queries then read. Region order and names come from the regions payload when there is one, else
 * they are derived from the country codes in the holiday data.
 */
#include "QuorlinMacCore/catalogs/HolidayCatalog.h"

#include "QuorlinMacCore/catalogs/CatalogLocale.h"
#include "QuorlinMacCore/catalogs/CatalogResources.h"
#include "QuorlinMacCore/catalogs/HolidayCatalogData.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <algorithm>
#include <limits>

namespace {
// The text must not be empty, as its first character is read unchecked; parseMonthDay ensures two.
// "07" gives 7, "-5" gives -5 and "1a" gives nullopt.
std::optional<int> parseField(QStringView text)
{
    // Exactly two characters: two digits, or a sign and a digit.
    int sign = 1;
    qsizetype i = 0;
    if (text.at(0) == QLatin1Char('+') || text.at(0) == QLatin1Char('-')) {
        sign = text.at(0) == QLatin1Char('-') ? -1 : 1;
        i = 1;
    }
    int value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Accepts ASCII digits only; digits of other scripts make the field invalid.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return sign * value;
}
}

// Splits the text without checking ranges: "1399" succeeds with 13 and 99, and rowDate rejects it
// later. On failure month and day are left untouched.
bool HolidayDays::parseMonthDay(const QString &monthDay, int &month, int &day)
{
    if (monthDay.size() != 4)
        return false;
    const std::optional<int> m = parseField(QStringView(monthDay).first(2));
    const std::optional<int> d = parseField(QStringView(monthDay).last(2));
    if (!m || !d)
        return false;
    month = *m;
    day = *d;
    return true;
}

std::optional<QDate> HolidayDays::rowDate(const HolidayRow &row, qint64 year)
{
    int month = 0;
    int day = 0;
    if (!parseMonthDay(row.monthDay, month, day))
        return std::nullopt;
    // The year is checked while still 64 bits wide, so a huge value cannot wrap into a valid one
    // in the int casts below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Catches days that a month lacks, such as "0230", or "0229" in 2025.
    if (!QDate::isValid(int(year), month, day))
        return std::nullopt;
    return QDate(int(year), month, day);
}

// Goes straight to the constructor for decoded values, so the check for two years is not applied
// to its empty list.
HolidayCatalog::HolidayCatalog() : HolidayCatalog(Payload{1, 0, {}, {}, {}, {}, {}, {}}, {}, std::nullopt, std::nullopt)
{}

// The holidays and names files are required and both are located before anything is read. The
// other files are optional: without regions the region list is derived, and without themes
// themes() stays empty.
HolidayCatalog HolidayCatalog::loadBundled()
{
    const std::optional<QString> holidaysPath =
        CatalogResources::find(QStringLiteral("holidays"), QStringLiteral("json"));
    if (!holidaysPath)
        throw CatalogError(CatalogError::Code::missingResource, QStringLiteral("holidays"));
    const std::optional<QString> namesPath = CatalogResources::find(QStringLiteral("names"), QStringLiteral("json"));
    if (!namesPath)
        throw CatalogError(CatalogError::Code::missingResource, QStringLiteral("names"));
    const std::optional<QByteArray> regions =
        CatalogResources::readIfPresent(QStringLiteral("regions"), QStringLiteral("json"));
    const std::optional<QByteArray> themes =
        CatalogResources::readIfPresent(QStringLiteral("themes"), QStringLiteral("json"));
    const std::optional<QByteArray> studio =
        CatalogResources::readIfPresent(QStringLiteral("themes-studio"), QStringLiteral("json"));
    // Two files can supply themes, but one result goes on to the constructor; they are not merged.
    const std::optional<QByteArray> themesData = pickNewerThemesData(themes, studio);
    const QByteArray holidays = CatalogResources::read(*holidaysPath);
    const QByteArray names = CatalogResources::read(*namesPath);
    return HolidayCatalog(holidays, names, regions, themesData);
}

HolidayCatalog::Payload HolidayCatalog::decodeAndValidateHolidays(const QByteArray &data)
{
    Payload payload = Payload::decode(data);
    // Two entries are required because mergeRegion takes the first and last as the range of years
    // covered.
    if (payload.schema != 1 || payload.years.size() != 2)
        throw CatalogError(CatalogError::Code::unsupportedSchema, QStringLiteral("holidays"));
    return payload;
}

HolidayCatalog::RegionsPayload HolidayCatalog::decodeAndValidateRegions(const QByteArray &data)
{
    RegionsPayload payload = RegionsPayload::decode(data);
    // An empty list is refused; accepted, it would suppress the list derived from the holiday data
    // and leave no regions to show.
    if (payload.schema != 1 || payload.regions.isEmpty())
        throw CatalogError(CatalogError::Code::unsupportedSchema, QStringLiteral("regions"));
    return payload;
}

HolidayCatalog::Labels HolidayCatalog::decodeAndValidateNames(const QByteArray &data)
{
    Labels labels = Labels::decode(data);
    // Here the schema may be absent; it fails only when present and not 1.
    if (labels.schema && *labels.schema != 1)
        throw CatalogError(CatalogError::Code::unsupportedSchema, QStringLiteral("names"));
    return labels;
}

HolidayCatalog::ThemesPayload HolidayCatalog::decodeAndValidateThemes(const QByteArray &data)
{
    ThemesPayload themes = ThemesPayload::decode(data);
    if (themes.schema != 1)
        throw CatalogError(CatalogError::Code::unsupportedSchema, QStringLiteral("themes"));
    return themes;
}

std::optional<QByteArray> HolidayCatalog::pickNewerThemesData(const std::optional<QByteArray> &first,
                                                              const std::optional<QByteArray> &second)
{
    // When both are absent this returns the second, which is nullopt too.
    if (!first)
        return second;
    if (!second)
        return first;
    const auto revisionOf = [](const QByteArray &bytes) -> qint64 {
        try {
            return ThemesPayload::decode(bytes).rev;
        } catch (const JsonDecodeError &) {
            // Undecodable bytes rank below any revision from 0 up, so a readable file is
            // preferred. If neither decodes, the second is returned and the failure surfaces when
            // the constructor decodes it.
            return -1;
        }
    };
    // Revisions 6 and 5 pick the first; 5 and 5 pick the second, as a tie goes to it. The schema
    // is not looked at here.
    return revisionOf(*first) > revisionOf(*second) ? first : second;
}

HolidayCatalog::HolidayCatalog(const QByteArray &data, const std::optional<QByteArray> &namesData,
                               const std::optional<QByteArray> &regionsData,
                               const std::optional<QByteArray> &themesData)
{
    // Decoding and validation finish before the assignment at the end, so bad input throws before
    // any table is built.
    Payload payload = decodeAndValidateHolidays(data);
    QHash<QString, QStringList> names;
    // Without names the catalogue still builds, but title() falls back to the key's text and
    // mergeRegion yields no items.
    if (namesData)
        names = decodeAndValidateNames(*namesData).names;
    std::optional<RegionsPayload> regions;
    if (regionsData)
        regions = decodeAndValidateRegions(*regionsData);
    std::optional<ThemesPayload> themes;
    if (themesData)
        themes = decodeAndValidateThemes(*themesData);
    *this = HolidayCatalog(std::move(payload), std::move(names), regions, std::move(themes));
}

HolidayCatalog::HolidayCatalog(Payload payload, QHash<QString, QStringList> names,
                               const std::optional<RegionsPayload> &regionsPayload, std::optional<ThemesPayload> themes)
{
    // Filled through a local pointer and stored in d as the last step, once the lists and maps
    // agree with each other.
    auto data = std::make_shared<Data>();
    data->payload = std::move(payload);
    data->names = std::move(names);
    data->themes = std::move(themes);
    // 0 stands for an absent payload as well as for a payload whose revision is 0.
    data->regionsRev = regionsPayload ? regionsPayload->rev : 0;
    data->themesRev = data->themes ? data->themes->rev : 0;

    if (regionsPayload) {
        data->orderedRegionList = regionsPayload->regions;
        for (qsizetype i = 0; i < data->orderedRegionList.size(); ++i) {
            const HolidayRegionOption &option = data->orderedRegionList.at(i);
            // Codes are stored as written, while regionOption and countryName look up the
            // upper-case form, so the payload's codes must be upper case to be found. For a
            // repeated code the later entry wins in both maps, though the list keeps both.
            data->regionByCode.insert(option.code, option);
            data->regionOrderMap.insert(option.code, i);
        }
        const QStringList &preferred = preferredGroupOrder();
        for (const QString &id : preferred) {
            const auto it = regionsPayload->groups.constFind(id);
            // A preferred group that the payload lacks is skipped, leaving no empty entry.
            if (it != regionsPayload->groups.constEnd())
                data->groupList.append({id, it->zhHans, it->en});
        }
        QStringList others;
        for (auto it = regionsPayload->groups.constBegin(); it != regionsPayload->groups.constEnd(); ++it) {
            if (!preferred.contains(it.key()))
                others.append(it.key());
        }
        // The remaining groups follow in order of id, which makes the result independent of the
        // container's iteration order.
        std::sort(others.begin(), others.end());
        for (const QString &id : std::as_const(others)) {
            const RegionsPayload::GroupEntry &entry = regionsPayload->groups.value(id);
            data->groupList.append({id, entry.zhHans, entry.en});
        }
    } else {
        // Without a regions payload, the countries in the holiday data become the region list in
        // alphabetical order, and groupList stays empty.
        QStringList codes = data->payload.regions.keys();
        std::sort(codes.begin(), codes.end());
        const QLocale english(QStringLiteral("en"));
        const QLocale chinese(QStringLiteral("zh-Hans"));
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const QString &code = codes.at(i);
            QString en = CatalogLocale::regionName(code, english);
            QString zh = CatalogLocale::regionName(code, chinese);
            // The Chinese name goes before the English one, and each falls back to the code when
            // the locale data has no name.
            const HolidayRegionOption option{code, zh.isEmpty() ? code : zh, en.isEmpty() ? code : en,
                                             QStringLiteral("other")};
            data->orderedRegionList.append(option);
            data->regionByCode.insert(code, option);
            data->regionOrderMap.insert(code, i);
        }
    }
    d = std::move(data);
}

const HolidayCatalog::Payload &HolidayCatalog::payload() const { return d->payload; }
const QHash<QString, QStringList> &HolidayCatalog::names() const { return d->names; }
const std::optional<HolidayCatalog::ThemesPayload> &HolidayCatalog::themes() const { return d->themes; }
qint64 HolidayCatalog::revision() const { return d->payload.rev; }
qint64 HolidayCatalog::regionsRevision() const { return d->regionsRev; }
qint64 HolidayCatalog::themesRevision() const { return d->themesRev; }
// Counts entries in the names file, whether or not a row uses them.
qsizetype HolidayCatalog::namedHolidayCount() const { return d->names.size(); }

qsizetype HolidayCatalog::holidayKeyCount() const
{
    // A key recurs across countries and years, so a set counts it once. Rows of each flag take
    // part, as do "rest" rows.
    QSet<QString> keys;
    for (const auto &years : d->payload.regions)
        for (const auto &rows : years)
            for (const Row &row : rows)
                keys.insert(row.key);
    return keys.size();
}

qsizetype HolidayCatalog::publicHolidayCount() const
{
    QSet<QString> keys;
    for (const auto &years : d->payload.regions)
        for (const auto &rows : years)
            for (const Row &row : rows)
                if (row.flag == Flag::publicHoliday)
                    keys.insert(row.key);
    return keys.size();
}

// Follows rowDate, so a row whose date does not exist in that year gives nullopt.
std::optional<qint64> HolidayCatalog::civilDayNumber(const Row &row, qint64 year)
{
    const std::optional<QDate> date = HolidayDays::rowDate(row, year);
    if (!date)
        return std::nullopt;
    return HolidayDays::dayNumber(*date);
}

const QStringList &HolidayCatalog::preferredGroupOrder()
{
    // Built once on first use, so the returned reference stays valid for later callers.
    static const QStringList order{QStringLiteral("china"), QStringLiteral("north-america"),
                                   QStringLiteral("asia-pacific"), QStringLiteral("europe"),
                                   QStringLiteral("south-america")};
    return order;
}

QStringList HolidayCatalog::countryCodes() const
{
    QStringList codes = d->payload.regions.keys();
    // The hash gives its keys in no fixed order; sorting makes the result repeatable.
    std::sort(codes.begin(), codes.end());
    return codes;
}

const QList<HolidayRegionOption> &HolidayCatalog::orderedRegionList() const { return d->orderedRegionList; }
const QList<HolidayRegionGroup> &HolidayCatalog::groupList() const { return d->groupList; }

std::optional<HolidayRegionOption> HolidayCatalog::regionOption(const QString &code) const
{
    // Upper-casing makes the lookup accept "de" for "DE".
    const auto it = d->regionByCode.constFind(code.toUpper());
    if (it == d->regionByCode.constEnd())
        return std::nullopt;
    return *it;
}

QString HolidayCatalog::countryName(const QString &code, const QLocale &locale) const
{
    // Tries the region list first, then the locale's own name for the code, and last the
    // upper-cased code, so a non-empty code never gives an empty name.
    const QString upper = code.toUpper();
    const auto it = d->regionByCode.constFind(upper);
    if (it != d->regionByCode.constEnd())
        return it->name(locale);
    const QString name = CatalogLocale::regionName(upper, locale);
    return name.isEmpty() ? upper : name;
}

namespace {
// A region with holiday data wins, except CN, which is passed over even when it has data.
// Otherwise language and script decide: Chinese with region CN gives "SG", or "TW" in traditional
// script, and French without a usable region gives "US". These fallbacks are not looked up in the
// regions, so the result may have no rows.
QString defaultCountryOf(const QHash<QString, QHash<QString, QList<HolidayRow>>> &regions, const QString &region,
                         bool chinese, bool traditional)
{
    if (!region.isEmpty() && region != QLatin1String("CN") && regions.contains(region))
        return region;
    if (!chinese)
        return QStringLiteral("US");
    return traditional ? QStringLiteral("TW") : QStringLiteral("SG");
}
}

QString HolidayCatalog::defaultCountry(const QLocale &locale) const
{
    return defaultCountryOf(d->payload.regions, CatalogLocale::regionCode(locale), CatalogLocale::isChinese(locale),
                            locale.script() == QLocale::TraditionalHanScript);
}

QString HolidayCatalog::defaultCountry(const QString &localeIdentifier) const
{
    // Works on the identifier's own parts because QLocale fills in a likely script and territory
    // that the text may not contain.
    const CatalogLocale::Parts parts = CatalogLocale::parts(localeIdentifier);
    return defaultCountryOf(d->payload.regions, parts.region, parts.language == QLatin1String("zh"),
                            parts.script == QLatin1String("Hant"));
}

QStringList HolidayCatalog::orderedCountries(const QStringList &codes) const
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &code : codes) {
        const QString upper = code.toUpper();
        // Countries without holiday data and repeats are dropped after upper-casing: "us", "DE",
        // "US" keeps US and DE, if both have data.
        if (!d->payload.regions.contains(upper) || seen.contains(upper))
            continue;
        seen.insert(upper);
        kept.append(upper);
    }
    const auto position = [this](const QString &code) {
        // A code missing from the region list gets the largest position, so it sorts after the
        // listed ones, alphabetically among its kind.
        return d->regionOrderMap.value(code, std::numeric_limits<qint64>::max());
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const QString &a, const QString &b) {
        const qint64 pa = position(a);
        const qint64 pb = position(b);
        if (pa != pb)
            return pa < pb;
        return a < b;
    });
    return kept;
}

QString HolidayCatalog::title(const QString &key, const QLocale &locale) const
{
    const auto it = d->names.constFind(key);
    if (it != d->names.constEnd()) {
        // Names are stored with Chinese at index 0 and English at index 1.
        const qsizetype index = CatalogLocale::isChinese(locale) ? 0 : 1;
        // An entry that is too short falls through to the text made from the key instead of
        // showing the other language.
        if (index < it->size())
            return it->at(index);
    }
    const QStringList pieces = key.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Uses the part after the last colon: "featured:new-year" becomes "new year" before
    // capitalizing. A key that is empty or made of colons has no pieces and is used whole.
    QString last = pieces.isEmpty() ? key : pieces.last();
    last.replace(QLatin1Char('-'), QLatin1Char(' '));
    return CatalogLocale::capitalized(last, locale);
}
