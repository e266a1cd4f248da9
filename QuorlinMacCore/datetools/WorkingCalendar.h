#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentEnums.h"

#include <QDateTime>

#include <optional>

// Calendar steps of the date tools on top of the model's Gregorian calendar. Only the zone of the
// caller's calendar matters here; weekday numbers are fixed (1 = Sunday ... 7 = Saturday) whatever the
// locale's first weekday.
namespace DateTools::Working {

// Day number (0 = 1970-01-01) of the day that holds an instant.
inline qint64 dayNumber(const QDateTime &instant, const CivilCalendar &calendar)
{
    return calendar.dayNumber(instant.toMSecsSinceEpoch());
}
// 1 = Sunday ... 7 = Saturday.
inline int weekday(qint64 dayNumber) { return GregorianMath::weekday(dayNumber) + 1; }

// Calendar additions that keep the instant's wall-clock time; a month step clamps to the last day of
// the target month (31 January + 1 month = 28/29 February). A time the target day skips moves past
// the gap; the start of a day gives the start of the target day, so spans, ages and milestones count
// calendar days even where a zone skips midnight. None when the date cannot be formed.
std::optional<QDateTime> addDays(const QDateTime &instant, qint64 days, const CivilCalendar &calendar);
std::optional<QDateTime> addMonths(const QDateTime &instant, qint64 months, const CivilCalendar &calendar);
// The same, moved from 28 February to 1 March under the mar1 rule when `base` falls on 29 February
// (a yearly date of a leap-day base in a common year).
std::optional<QDateTime> addMonths(const QDateTime &base, qint64 months, LeapDayRule rule,
                                   const CivilCalendar &calendar);

}
