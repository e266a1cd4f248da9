#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class JsonReader;

// The type of an upcoming holiday, stored as "publicHoliday" or "observance".
enum class HolidayType { publicHoliday, observance };

namespace HolidayTypes {
QString rawValue(HolidayType type);
std::optional<HolidayType> fromRaw(const QString &raw);
}

// A holiday's studio look, carried from the theme file to the screens unchanged.
struct HolidayStudioVisual {
    QString name;
    QString fallbackThemeId;
    QString mode;
    QString bg;
    QString accent;
    QStringList gradient;

    static HolidayStudioVisual fromJson(const JsonReader &reader);
    QJsonObject toJson() const;
    friend bool operator==(const HolidayStudioVisual &, const HolidayStudioVisual &) = default;
};

// One selectable region. `code` is its identity.
struct HolidayRegionOption {
    QString code;
    QString zhHans;
    QString en;
    QString group;

    // JSON keys "code", "zh-Hans", "en", "group".
    static HolidayRegionOption fromJson(const JsonReader &reader);
    QJsonObject toJson() const;
    QString name(const QLocale &locale) const;
    QString alternateName(const QLocale &locale) const;
    friend bool operator==(const HolidayRegionOption &, const HolidayRegionOption &) = default;
};
size_t qHash(const HolidayRegionOption &option, size_t seed = 0);

// One group of regions. `id` is its identity.
struct HolidayRegionGroup {
    QString id;
    QString zhHans;
    QString en;

    // Its own JSON form has the keys "id", "zhHans", "en" (regions.json stores groups differently).
    static HolidayRegionGroup fromJson(const JsonReader &reader);
    QJsonObject toJson() const;
    QString name(const QLocale &locale) const;
    friend bool operator==(const HolidayRegionGroup &, const HolidayRegionGroup &) = default;
};

// One upcoming holiday, observed on one day by one or more regions, with its break and make-up days.
struct HolidayOccurrence {
    QString key;
    QStringList keys;      // regional keys "CC:key" of every observing country
    QString country;       // first country, upper case
    QStringList countries; // every country, catalogue order
    QString title;
    QDateTime date; // start of the civil day in the caller's time zone
    HolidayType type = HolidayType::observance;
    bool isEstimated = false;
    QString themeId;
    std::optional<QDateTime> offStart;
    std::optional<QDateTime> offEnd;
    QList<QDateTime> workdays;
    bool isSolemn = false;
    std::optional<HolidayStudioVisual> studioVisual;

    // "CC|key": followed holiday moments are stored as "holiday:" + id.
    QString id() const { return country + QLatin1Char('|') + key; }
    // "CC:key": the holiday key of a moment made from the occurrence.
    QString primaryRegionalKey() const { return country + QLatin1Char(':') + key; }

    friend bool operator==(const HolidayOccurrence &, const HolidayOccurrence &) = default;
};
