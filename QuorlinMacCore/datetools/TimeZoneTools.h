#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace DateTools {

// The converter's target zone when the user has chosen none.
inline constexpr char defaultTargetZone[] = "Europe/Paris";

// A wall-clock reading: each field optional, as date components are. Only the fields a converter
// needs are kept.
struct DateComponents {
    std::optional<qint64> era;
    std::optional<qint64> year;
    std::optional<qint64> month;
    std::optional<qint64> day;
    std::optional<qint64> hour;
    std::optional<qint64> minute;
    std::optional<qint64> second;
    std::optional<qint64> nanosecond;
    std::optional<qint64> weekday; // 1 = Sunday ... 7 = Saturday
    std::optional<QTimeZone> timeZone;
    bool operator==(const DateComponents &) const = default;
};

struct TimeDifference {
    qint64 totalMinutes = 0; // negative when the end is before the start
    qint64 hours = 0;        // of |totalMinutes|
    qint64 minutes = 0;      // 0 to 59
    bool operator==(const TimeDifference &) const = default;
};

// The zone of an identifier that passes ZoneNames (a zone file of the system's tz database), else
// none; Qt's synthetic offset names such as "UTC+05:00" are refused.
std::optional<QTimeZone> knownZone(const QString &identifier);

// The Gregorian components of an instant in the named zone; none for an unknown zone.
std::optional<DateComponents> convertTime(const QDateTime &instant, const QString &zoneIdentifier);
// Reads year, month, day, hour, minute (and optional second) as local time in the named zone.
std::optional<QDateTime> wallInstant(const DateComponents &components, const QString &zoneIdentifier);
// Minutes from start to end, rounded to the nearest minute, halves away from zero.
TimeDifference timeDifference(const QDateTime &start, const QDateTime &end);

}
