#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include "model/MomentEnums.h"

#include <optional>

// Gregorian day arithmetic in one time zone: the working calendar of every date tool. Only the zone
// of the caller's calendar matters; locale never changes a computation here, and weekday numbers are
// fixed (1 = Sunday ... 7 = Saturday) whatever the locale's first weekday.
namespace DateTools::Working {

// The civil day on which an instant falls in `zone`.
QDate dayOf(const QDateTime &instant, const QTimeZone &zone);
// First instant of a civil day in `zone` (past a gap when midnight does not exist).
QDateTime startOfDay(const QDate &day, const QTimeZone &zone);
QDateTime startOfDay(const QDateTime &instant, const QTimeZone &zone);
// Whole days between the starts of day of two instants; negative when `to` is earlier.
qint64 dayDistance(const QDateTime &from, const QDateTime &to, const QTimeZone &zone);
// 1 = Sunday ... 7 = Saturday.
int weekday(const QDate &day);

// Calendar additions that keep the instant's wall-clock time; a month step clamps to the last day of
// the target month (31 January + 1 month = 28/29 February). None when the date cannot be formed.
std::optional<QDateTime> addDays(const QDateTime &instant, qint64 days, const QTimeZone &zone);
std::optional<QDateTime> addMonths(const QDateTime &instant, qint64 months, const QTimeZone &zone);

// `base` plus `months`, moved from 28 February to 1 March under the mar1 rule when `base` falls on
// 29 February (a yearly date of a leap-day base in a common year).
std::optional<QDateTime> addMonths(const QDateTime &base, qint64 months, LeapDayRule rule, const QTimeZone &zone);

// Start of the civil day y-m-d, or none unless 1 <= year <= 9999 and the day exists.
std::optional<QDateTime> validCivilDate(qint64 year, qint64 month, qint64 day, const QTimeZone &zone);
// The instant showing `clock` on `day`: a time in a gap moves forward past it keeping its minutes, a
// repeated time takes its first instant; none when the result is not on `day`.
std::optional<QDateTime> wallTime(const QDate &day, const QTime &clock, const QTimeZone &zone);

}
