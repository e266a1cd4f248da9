#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

class CivilCalendar;

// The instant at which the wall clock in the calendar's zone shows `clock` (hour, minute, second)
// on the day of `on`. A clock time that the zone skips (a spring-forward gap) moves to the next
// hour in which it exists, keeping minutes and seconds; a clock time that happens twice (clocks set
// back) gives the earlier instant. A clock of 00:00:00 is the start of the day, the day's first
// instant even where the zone skips midnight. Nothing when the result would not lie on that day.
std::optional<QDateTime> wallTime(const QDateTime &on, QTime clock, const CivilCalendar &calendar);
std::optional<QDateTime> wallTime(QDate day, QTime clock, const CivilCalendar &calendar);

// The same on a day number (0 = 1970-01-01) and seconds after midnight; milliseconds since 1970.
std::optional<qint64> wallTimeMSecs(qint64 dayNumber, int secondsOfDay, const CivilCalendar &calendar);
