#pragma once

#include "QuorlinMacCore/catalogs/CatalogErrors.h"
#include "QuorlinMacCore/catalogs/FeaturedTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <memory>
#include <optional>

// Curated, dated public events of seven regions. An immutable value built from the seven region files
// (featured/<region>.json); every query is a pure function of it and may run on any thread.
class FeaturedCatalog
{
public:
    using CatalogError = FeaturedCatalogError;

    struct RawEvent {
        QString id;
        QString date;
        FeaturedCategory category = FeaturedCategory::culture;
        LocalizedLabel title;
        QString source;
        std::optional<bool> approx;
        std::optional<QString> themeId;
    };

    // One region file as read.
    struct RegionPayload {
        qint64 schema = 0;
        qint64 rev = 0;
        FeaturedRegion region = FeaturedRegion::global;
        QList<RawEvent> events;

        // Strict: a missing or mistyped key, or a region or category outside the lists, fails with
        // JsonDecodeError.
        static RegionPayload decode(const QByteArray &json);
        QJsonObject toJson() const;
    };

    // A catalogue without events.
    FeaturedCatalog();
    // Throws JsonDecodeError or FeaturedCatalogError (unsupportedSchema, regionMismatch, invalidDate).
    FeaturedCatalog(const QMap<FeaturedRegion, QByteArray> &regionPayloads, const QTimeZone &zone);
    // The seven files from the library's resources (folder "featured", else the top); throws
    // FeaturedCatalogError::missingResource with the region's raw value, CatalogReadError, or what the
    // constructor throws.
    static FeaturedCatalog loadBundled(const QTimeZone &zone);
    // Schema and region only; dates are checked when a catalogue is built.
    static RegionPayload decodeAndValidate(const QByteArray &data, FeaturedRegion expectedRegion);

    const QMap<FeaturedRegion, RegionPayload> &regionPayloads() const;
    const QMap<FeaturedRegion, QList<FeaturedEvent>> &eventsByRegion() const;
    const QHash<QString, FeaturedEvent> &byID() const;
    QMap<FeaturedRegion, qint64> revisions() const;
    qsizetype totalEventCount() const;

    // Events of these regions from the start of `from`'s day, each id once, by date then id.
    QList<FeaturedEvent> upcoming(const QList<FeaturedRegion> &regions, std::optional<FeaturedCategory> category,
                                  const QDateTime &from, const QTimeZone &zone) const;
    QList<FeaturedEvent> allUpcoming(std::optional<FeaturedCategory> category, const QDateTime &from,
                                     const QTimeZone &zone) const;
    // Titles in both languages and the region's name are searched.
    QList<FeaturedEvent> search(const QString &query, std::optional<FeaturedCategory> category, const QDateTime &from,
                                const QLocale &locale, const QTimeZone &zone) const;
    // Always global, then the locale's region and the given codes' regions, in catalogue order.
    static QList<FeaturedRegion> preferredRegions(const QStringList &codes, const QLocale &locale);
    // The same for a locale identifier as chosen ("en" has no region, so it adds none).
    static QList<FeaturedRegion> preferredRegions(const QStringList &codes, const QString &localeIdentifier);
    std::optional<FeaturedEvent> event(const std::optional<QString> &holidayKey) const;

    // Featured holiday key → art theme id of every event shipped in the resources (never a download),
    // built once per process in the system time zone; empty when the resources do not load.
    static const QHash<QString, QString> &bundledArtByKey();
    static std::optional<QString> bundledVisualThemeID(const std::optional<QString> &holidayKey);

private:
    struct Data;
    std::shared_ptr<const Data> d;
};
