#pragma once

#include "QuorlinMacCore/catalogs/CatalogErrors.h"
#include "QuorlinMacCore/catalogs/HolidayCatalogFormats.h"
#include "QuorlinMacCore/catalogs/HolidayTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CuratedDataTransport;

// The offline table of public holidays, days off, make-up working days and observances of many countries,
// with their titles, the selectable regions and their groups, and theme overrides. An immutable value,
// cheap to copy; every query is a pure function of it and may run on any thread.
//
// Where a computation takes a time zone, it works in a Gregorian calendar in that zone: dates are the
// starts of civil days there. Day numbers and the weekend test of breaks use UTC.
class HolidayCatalog
{
public:
    using Payload = HolidayPayload;
    using Row = HolidayRow;
    using Flag = HolidayFlag;
    using Labels = HolidayLabels;
    using RegionsPayload = HolidayRegionsPayload;
    using ThemesPayload = HolidayThemesPayload;
    using CatalogError = HolidayCatalogError;

    // One holiday run of one country: the day it is shown on, its break and its make-up working days.
    struct MergedRegionItem {
        QString key;
        QDateTime date;
        qint64 dateDN = 0;
        std::optional<QDateTime> offStart;
        std::optional<qint64> offStartDN;
        std::optional<QDateTime> offEnd;
        HolidayType type = HolidayType::observance;
        bool isEstimated = false;
        QList<QDateTime> workdays;
        friend bool operator==(const MergedRegionItem &, const MergedRegionItem &) = default;
    };

    struct WorkRules {
        QSet<QDateTime> holidays;
        QSet<QDateTime> workingDays;
    };

    // A catalogue without rows or regions: what the screens show when no file could be loaded.
    HolidayCatalog();

    // From the library's resources: "holidays" and "names" are required; "regions", "themes" and
    // "themes-studio" are optional. Throws HolidayCatalogError (missingResource, unsupportedSchema),
    // CatalogReadError or JsonDecodeError.
    static HolidayCatalog loadBundled();
    // From file bytes; throws JsonDecodeError or HolidayCatalogError::unsupportedSchema, the first failing
    // file deciding.
    explicit HolidayCatalog(const QByteArray &data, const std::optional<QByteArray> &namesData = std::nullopt,
                            const std::optional<QByteArray> &regionsData = std::nullopt,
                            const std::optional<QByteArray> &themesData = std::nullopt);
    HolidayCatalog(Payload payload, QHash<QString, QStringList> names,
                   const std::optional<RegionsPayload> &regionsPayload, std::optional<ThemesPayload> themes);

    // A direct fetch of a newer holidays.json from the service of the system locale's region, without
    // the cache: this catalogue with the downloaded rows when their "rev" is higher, else this catalogue.
    // Throws CuratedTransportError, HolidayCatalogError::invalidResponse (no address, not HTTP, a status
    // outside 200-299, a body over the transport's cap), JsonDecodeError or unsupportedSchema.
    QCoro::Task<HolidayCatalog> refreshed(std::shared_ptr<CuratedDataTransport> session) const;

    static Payload decodeAndValidateHolidays(const QByteArray &data);
    static RegionsPayload decodeAndValidateRegions(const QByteArray &data);
    // names.json with its schema rule (absent or 1).
    static Labels decodeAndValidateNames(const QByteArray &data);
    static ThemesPayload decodeAndValidateThemes(const QByteArray &data);
    // The theme file to use: the second unless the first carries a strictly higher "rev"; an undecodable
    // buffer counts as revision -1.
    static std::optional<QByteArray> pickNewerThemesData(const std::optional<QByteArray> &first,
                                                         const std::optional<QByteArray> &second);

    const Payload &payload() const;
    const QHash<QString, QStringList> &names() const;
    const std::optional<ThemesPayload> &themes() const;
    qint64 revision() const;
    qint64 regionsRevision() const;
    qint64 themesRevision() const;
    qsizetype namedHolidayCount() const;
    qsizetype holidayKeyCount() const;
    qsizetype publicHolidayCount() const;

    // Regions, groups and names.
    static const QStringList &preferredGroupOrder();
    QStringList countryCodes() const; // the countries holidays.json holds, sorted
    const QList<HolidayRegionOption> &orderedRegionList() const;
    const QList<HolidayRegionOption> &orderedRegions() const { return orderedRegionList(); }
    const QList<HolidayRegionGroup> &groupList() const;
    const QList<HolidayRegionGroup> &regionGroups() const { return groupList(); }
    std::optional<HolidayRegionOption> regionOption(const QString &code) const;
    QString countryName(const QString &code, const QLocale &locale) const;
    QString defaultCountry(const QLocale &locale) const;
    // The same for a locale identifier as chosen ("en", "zh-Hans", "de_DE.UTF-8"), where a missing
    // region stays missing.
    QString defaultCountry(const QString &localeIdentifier) const;
    // Upper-cased, held by holidays.json, each once, in catalogue order.
    QStringList orderedCountries(const QStringList &codes) const;
    QString title(const QString &key, const QLocale &locale) const;

    // Occurrences: the holidays of these countries from the start of `from`'s day to 365 days later.
    QList<HolidayOccurrence> upcoming(const QStringList &countries, const QDateTime &from, const QLocale &locale,
                                      const QTimeZone &zone) const;
    QList<HolidayOccurrence> upcoming(const QString &country, const QDateTime &from, const QLocale &locale,
                                      const QTimeZone &zone) const;
    QList<HolidayOccurrence> upcomingEverywhere(const QDateTime &from, const QLocale &locale,
                                                const QTimeZone &zone) const;
    // Title, every name of the key and the countries' codes and names are searched; not the key.
    // No country list searches every region.
    QList<HolidayOccurrence> search(const QString &query, const std::optional<QStringList> &countries,
                                    const QDateTime &from, const QLocale &locale, const QTimeZone &zone) const;
    // Days off and make-up working days of one country in one calendar year.
    WorkRules workRules(const QString &country, qint64 year, const QTimeZone &zone) const;

    // Building blocks of the occurrences, public so that they can be checked on their own.
    // Whole days since 1970-01-01 (UTC) of a row in a year; nothing for a day that does not exist.
    static std::optional<qint64> civilDayNumber(const Row &row, qint64 year);
    // A country's holiday runs for the years around `around` (code used exactly as given).
    QList<MergedRegionItem> mergeRegion(const QString &country, const QDateTime &around, const QTimeZone &zone) const;
    QString resolveTheme(const QString &key, const QString &regionalKey) const;
    std::optional<HolidayStudioVisual> resolveStudioVisual(const QString &key, const QString &regionalKey) const;
    QList<HolidayOccurrence> mergeRegions(const QList<HolidayOccurrence> &sorted) const;

private:
    struct Data;
    std::shared_ptr<const Data> d;
};
