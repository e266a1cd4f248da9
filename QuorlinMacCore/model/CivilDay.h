#pragma once

#include <QDateTime>

#include <optional>

class CivilCalendar;

// The first instant of the Gregorian day year-month-day in the calendar's zone, or nothing when
// the day does not exist (30 February, 29 February of a common year, a day the zone skipped) or lies
// outside years 1...9999.
std::optional<QDateTime> validCivilDate(qint64 year, qint64 month, qint64 day, const CivilCalendar &calendar);

// Whole days from the day of `from` to the day of `to` in the calendar (negative when `to` is on an
// earlier day). Clock times do not matter.
qint64 dayDistance(const QDateTime &from, const QDateTime &to, const CivilCalendar &calendar);
