#include "QuorlinMacCore/catalogs/FeaturedCatalog.h"

#include "QuorlinMacCore/catalogs/CatalogLocale.h"
#include "QuorlinMacCore/catalogs/CatalogResources.h"
#include "QuorlinMacCore/common/JsonPullDecode.h"
#include "QuorlinMacCore/model/MomentWireDate.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

struct FeaturedCatalog::Data {
    QMap<FeaturedRegion, RegionPayload> regionPayloads;
    QMap<FeaturedRegion, QList<FeaturedEvent>> eventsByRegion;
    QHash<QString, FeaturedEvent> byID;
};

using JsonPull::Token;

namespace {
LocalizedLabel readLabel(JsonPullReader &r, Token first)
{
    static const std::array<QByteArrayView, 2> names{"en", "zh-Hans"};
    LocalizedLabel label;
    JsonPull::fields(r, first, names, 0b01, [&](std::size_t field, Token token) {
        if (field == 0)
            label.en = JsonPull::string(r, token);
        else
            label.zhHans = JsonPull::optionalString(r, token);
    });
    return label;
}

FeaturedCatalog::RawEvent readEvent(JsonPullReader &r, Token first)
{
    static const std::array<QByteArrayView, 7> names{"id", "date", "category", "title", "source", "approx", "themeId"};
    FeaturedCatalog::RawEvent e;
    JsonPull::fields(r, first, names, 0b11111, [&](std::size_t field, Token token) {
        switch (field) {
        case 0: e.id = JsonPull::string(r, token); break;
        case 1: e.date = JsonPull::string(r, token); break;
        case 2: e.category = JsonPull::enumeration<FeaturedCategory>(r, token, FeaturedCategories::fromRaw); break;
        case 3: e.title = readLabel(r, token); break;
        case 4: e.source = JsonPull::string(r, token); break;
        case 5: e.approx = JsonPull::optionalBoolean(r, token); break;
        default: e.themeId = JsonPull::optionalString(r, token); break;
        }
    });
    return e;
}
}

FeaturedCatalog::RegionPayload FeaturedCatalog::RegionPayload::decode(const QByteArray &json)
{
    static const std::array<QByteArrayView, 4> names{"schema", "rev", "region", "events"};
    return JsonPull::document(json, QStringLiteral("featured"), [](JsonPullReader &r, Token first) {
        RegionPayload p;
        JsonPull::fields(r, first, names, 0b1111, [&](std::size_t field, Token token) {
            switch (field) {
            case 0: p.schema = JsonPull::integer(r, token); break;
            case 1: p.rev = JsonPull::integer(r, token); break;
            case 2: p.region = JsonPull::enumeration<FeaturedRegion>(r, token, FeaturedRegions::fromRaw); break;
            default: p.events = JsonPull::listOf(r, token, readEvent); break;
            }
        });
        return p;
    });
}

QJsonObject FeaturedCatalog::RegionPayload::toJson() const
{
    QJsonArray list;
    for (const RawEvent &e : events) {
        QJsonObject object{{QStringLiteral("id"), e.id},
                           {QStringLiteral("date"), e.date},
                           {QStringLiteral("category"), FeaturedCategories::rawValue(e.category)},
                           {QStringLiteral("title"), e.title.toJson()},
                           {QStringLiteral("source"), e.source}};
        if (e.approx)
            object.insert(QStringLiteral("approx"), *e.approx);
        if (e.themeId)
            object.insert(QStringLiteral("themeId"), *e.themeId);
        list.append(object);
    }
    return {{QStringLiteral("schema"), schema},
            {QStringLiteral("rev"), rev},
            {QStringLiteral("region"), FeaturedRegions::rawValue(region)},
            {QStringLiteral("events"), list}};
}

FeaturedCatalog::FeaturedCatalog() : d(std::make_shared<Data>()) {}

FeaturedCatalog::RegionPayload FeaturedCatalog::decodeAndValidate(const QByteArray &data, FeaturedRegion expectedRegion)
{
    RegionPayload payload = RegionPayload::decode(data);
    if (payload.schema != 1)
        throw CatalogError(CatalogError::Code::unsupportedSchema, FeaturedRegions::rawValue(expectedRegion));
    if (payload.region != expectedRegion)
        throw CatalogError(CatalogError::Code::regionMismatch, FeaturedRegions::rawValue(expectedRegion));
    return payload;
}

FeaturedCatalog::FeaturedCatalog(const QMap<FeaturedRegion, QByteArray> &regionPayloads, const QTimeZone &zone)
{
    auto data = std::make_shared<Data>();
    for (FeaturedRegion region : FeaturedRegions::all) {
        const auto bytes = regionPayloads.constFind(region);
        if (bytes == regionPayloads.constEnd())
            continue;
        RegionPayload payload = decodeAndValidate(*bytes, region);
        QList<FeaturedEvent> events;
        events.reserve(payload.events.size());
        for (const RawEvent &raw : std::as_const(payload.events)) {
            const std::optional<QDateTime> date = MomentWireDate::parse(raw.date, std::nullopt, zone);
            if (!date)
                throw CatalogError(CatalogError::Code::invalidDate, raw.date);
            FeaturedEvent event{raw.id,       region,    raw.date,   *date,
                                raw.category, raw.title, raw.source, raw.approx.value_or(false),
                                raw.themeId};
            if (!data->byID.contains(event.id))
                data->byID.insert(event.id, event);
            events.append(std::move(event));
        }
        data->eventsByRegion.insert(region, std::move(events));
        data->regionPayloads.insert(region, std::move(payload));
    }
    d = std::move(data);
}

FeaturedCatalog FeaturedCatalog::loadBundled(const QTimeZone &zone)
{
    QMap<FeaturedRegion, QByteArray> files;
    for (FeaturedRegion region : FeaturedRegions::all) {
        const QString name = FeaturedRegions::rawValue(region);
        std::optional<QString> path = CatalogResources::find(name, QStringLiteral("json"), QStringLiteral("featured"));
        if (!path)
            path = CatalogResources::find(name, QStringLiteral("json"));
        if (!path)
            throw CatalogError(CatalogError::Code::missingResource, name);
        files.insert(region, CatalogResources::read(*path));
    }
    return FeaturedCatalog(files, zone);
}

const QMap<FeaturedRegion, FeaturedCatalog::RegionPayload> &FeaturedCatalog::regionPayloads() const
{
    return d->regionPayloads;
}

const QMap<FeaturedRegion, QList<FeaturedEvent>> &FeaturedCatalog::eventsByRegion() const { return d->eventsByRegion; }

const QHash<QString, FeaturedEvent> &FeaturedCatalog::byID() const { return d->byID; }

QMap<FeaturedRegion, qint64> FeaturedCatalog::revisions() const
{
    QMap<FeaturedRegion, qint64> result;
    for (auto it = d->regionPayloads.constBegin(); it != d->regionPayloads.constEnd(); ++it)
        result.insert(it.key(), it->rev);
    return result;
}

qsizetype FeaturedCatalog::totalEventCount() const { return d->byID.size(); }

QList<FeaturedEvent> FeaturedCatalog::upcoming(const QList<FeaturedRegion> &regions,
                                               std::optional<FeaturedCategory> category, const QDateTime &from,
                                               const QTimeZone &zone) const
{
    const QDateTime start = from.toTimeZone(zone).date().startOfDay(zone);
    QList<FeaturedEvent> taken;
    QSet<QString> seen;
    for (FeaturedRegion region : regions) {
        const auto events = d->eventsByRegion.constFind(region);
        if (events == d->eventsByRegion.constEnd())
            continue;
        for (const FeaturedEvent &event : *events) {
            if (seen.contains(event.id) || event.date < start || (category && event.category != *category))
                continue;
            seen.insert(event.id);
            taken.append(event);
        }
    }
    std::stable_sort(taken.begin(), taken.end(), [](const FeaturedEvent &a, const FeaturedEvent &b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.id < b.id;
    });
    return taken;
}

QList<FeaturedEvent> FeaturedCatalog::allUpcoming(std::optional<FeaturedCategory> category, const QDateTime &from,
                                                  const QTimeZone &zone) const
{
    return upcoming(QList<FeaturedRegion>(FeaturedRegions::all.begin(), FeaturedRegions::all.end()), category, from,
                    zone);
}

QList<FeaturedEvent> FeaturedCatalog::search(const QString &query, std::optional<FeaturedCategory> category,
                                             const QDateTime &from, const QLocale &locale, const QTimeZone &zone) const
{
    const QString trimmed = query.trimmed();
    const QList<FeaturedEvent> all = allUpcoming(category, from, zone);
    if (trimmed.isEmpty())
        return all;
    QList<FeaturedEvent> hits;
    for (const FeaturedEvent &event : all) {
        if (CatalogLocale::containsIgnoringCase(event.title.en, trimmed)
            || (event.title.zhHans && CatalogLocale::containsIgnoringCase(*event.title.zhHans, trimmed))
            || CatalogLocale::containsIgnoringCase(FeaturedRegions::displayName(event.region, locale), trimmed))
            hits.append(event);
    }
    return hits;
}

namespace {
QList<FeaturedRegion> preferredRegionsOf(const QStringList &codes, const QString &localeRegion)
{
    QSet<QString> wanted{QStringLiteral("global")};
    if (!localeRegion.isEmpty())
        wanted.insert(localeRegion.toUpper());
    for (const QString &code : codes) {
        const QStringList pieces = code.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        wanted.insert((pieces.isEmpty() ? code : pieces.first()).toUpper());
    }
    QList<FeaturedRegion> result;
    for (FeaturedRegion region : FeaturedRegions::all)
        if (wanted.contains(FeaturedRegions::rawValue(region)))
            result.append(region);
    return result;
}
}

QList<FeaturedRegion> FeaturedCatalog::preferredRegions(const QStringList &codes, const QLocale &locale)
{
    return preferredRegionsOf(codes, CatalogLocale::regionCode(locale));
}

QList<FeaturedRegion> FeaturedCatalog::preferredRegions(const QStringList &codes, const QString &localeIdentifier)
{
    return preferredRegionsOf(codes, CatalogLocale::parts(localeIdentifier).region);
}

std::optional<FeaturedEvent> FeaturedCatalog::event(const std::optional<QString> &holidayKey) const
{
    static const QString prefix = QStringLiteral("featured:");
    if (!holidayKey || !holidayKey->startsWith(prefix))
        return std::nullopt;
    const auto it = d->byID.constFind(holidayKey->mid(prefix.size()));
    if (it == d->byID.constEnd())
        return std::nullopt;
    return *it;
}

const QHash<QString, QString> &FeaturedCatalog::bundledArtByKey()
{
    static const QHash<QString, QString> art = [] {
        QHash<QString, QString> map;
        try {
            const FeaturedCatalog catalog = loadBundled(QTimeZone::systemTimeZone());
            for (const FeaturedEvent &event : catalog.byID())
                map.insert(event.holidayKey(), event.artThemeId());
        } catch (const std::exception &) {
            // A resource set that does not load has no art to offer.
        }
        return map;
    }();
    return art;
}

std::optional<QString> FeaturedCatalog::bundledVisualThemeID(const std::optional<QString> &holidayKey)
{
    if (!holidayKey || !holidayKey->startsWith(QLatin1String("featured:")))
        return std::nullopt;
    const auto &map = bundledArtByKey();
    const auto it = map.constFind(*holidayKey);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}
