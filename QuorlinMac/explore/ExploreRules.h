#pragma once

#include "QuorlinMacCore/catalogs/CuratedCatalogBundle.h"
#include "QuorlinMacCore/model/Moment.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class DesktopModel;

// The kind of day the holidays section lists, stored by its case name.
enum class HolidayKindFilter { all, publicHolidays, observances };
// Which regions the public-events section draws from, stored by its case name.
enum class EventScope { allRegions, followedOnly };

namespace HolidayKindFilters {
inline constexpr std::array<HolidayKindFilter, 3> all{HolidayKindFilter::all, HolidayKindFilter::publicHolidays,
                                                      HolidayKindFilter::observances};
QString rawValue(HolidayKindFilter filter);
std::optional<HolidayKindFilter> fromRaw(const QString &raw);
QString labelKey(HolidayKindFilter filter); // "All", "Public Holidays", "Observances"
bool keeps(HolidayKindFilter filter, HolidayType type);
}

namespace EventScopes {
inline constexpr std::array<EventScope, 2> all{EventScope::allRegions, EventScope::followedOnly};
QString rawValue(EventScope scope);
std::optional<EventScope> fromRaw(const QString &raw);
QString labelKey(EventScope scope); // "All 7 Regions", "My Regions"
}

// What the Explore page derives from the catalogues and its view state at each rendering: pure
// functions, so every filter rule can be checked without a window.
namespace ExploreRules {

constexpr int staticEventCap = 3;
constexpr int staticHolidayCap = 6;
constexpr int searchHolidayCap = 60;

// "en", "zh-Hans" or the system's locale, by the language setting.
QLocale pageLocale(const DesktopModel &model);

// The header's region button: "US" with nothing followed, a name, or a name and a count.
QString regionButtonText(const QStringList &followed, const HolidayCatalog &catalog, const QLocale &locale,
                         bool chinese);
// The header's subtitle counts: every featured event (past ones too) and every region of the catalogue.
QString headerSubtitle(const CuratedCatalogBundle &bundle, bool chinese);

struct EventSection {
    QList<FeaturedRegion> regions;
    QList<FeaturedEvent> total;    // of the scope, every category
    QList<FeaturedEvent> matching; // of the scope and the chosen category
    QList<FeaturedEvent> shown;    // matching, capped in a still image
    int categoryCount(FeaturedCategory category) const;
};
// `localeIdentifier` is the chosen one ("en" names no region, so it adds no featured region).
EventSection eventSection(const FeaturedCatalog &catalog, EventScope scope, std::optional<FeaturedCategory> category,
                          const QStringList &followed, const QString &localeIdentifier, const QDateTime &now,
                          const QTimeZone &zone, bool still);

struct HolidaySection {
    QStringList followed;
    QStringList countries;             // the one chosen region, or every followed one
    QList<HolidayOccurrence> filtered; // of the countries and the kind
    QList<HolidayOccurrence> shown;    // filtered, capped in a still image
    bool showRegions() const { return countries.size() > 1; }
    bool allSelected(const std::optional<QString> &active) const { return !active; }
    bool chipSelected(const QString &code, const std::optional<QString> &active) const;
    // The filter after a tap on a region chip.
    std::optional<QString> afterTap(const QString &code, const std::optional<QString> &active) const;
};
HolidaySection holidaySection(const HolidayCatalog &catalog, const QStringList &followed,
                              const std::optional<QString> &activeCountry, HolidayKindFilter kind,
                              const QLocale &locale, const QDateTime &now, const QTimeZone &zone, bool still);

struct SearchResults {
    QList<FeaturedEvent> events;
    QList<HolidayOccurrence> holidays; // at most searchHolidayCap
    bool isEmpty() const { return events.isEmpty() && holidays.isEmpty(); }
};
// The query is trimmed; results come from every region whatever the section filters say.
SearchResults search(const CuratedCatalogBundle &bundle, const QString &query, const QLocale &locale,
                     const QDateTime &now, const QTimeZone &zone);

// The region picker: options of one group that the query (trimmed) finds by code or either name.
QList<HolidayRegionOption> regionOptions(const HolidayCatalog &catalog, const QString &groupId, const QString &query);

// The moment following makes, and how a card finds the moment it follows.
Moment holidayMoment(const HolidayOccurrence &holiday);
Moment eventMoment(const FeaturedEvent &event, const QLocale &locale);
QString holidayMomentId(const HolidayOccurrence &holiday);
std::optional<Moment> followedMoment(const QList<Moment> &moments, const QString &momentId, const QString &holidayKey);
// A holiday that several followed regions share is one card; the moment may have been made under
// any of those regions (before the first of them was followed), so the card answers to all their
// ids and keys, its own first.
QStringList holidayMomentIds(const HolidayOccurrence &holiday);
QStringList holidayKeys(const HolidayOccurrence &holiday);
bool follows(const Moment &moment, const QStringList &momentIds, const QStringList &holidayKeys);
std::optional<Moment> followedMoment(const QList<Moment> &moments, const QStringList &momentIds,
                                     const QStringList &holidayKeys);

// The texts of a holiday card.
QString regionSummary(const QStringList &countries, const HolidayCatalog &catalog, const QLocale &locale, bool chinese);
QString breakRangeText(const QDate &start, const QDate &end, const QLocale &locale, bool chinese);
QString workdaysText(const QList<QDate> &days, const QLocale &locale, bool chinese);

} // namespace ExploreRules
