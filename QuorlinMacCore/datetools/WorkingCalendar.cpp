#include "datetools/WorkingCalendar.h"

#include <limits>

namespace DateTools::Working {
namespace {

constexpr qint64 msPerDay = 86'400'000;

QTimeZone effective(const QTimeZone &zone)
{
    return zone.isValid() ? zone : QTimeZone::utc();
}

// The instant that shows `clock` on `day` in `zone`. A time inside a daylight-saving gap moves
// forward by the gap's length (02:30 becomes 03:30 when 02:00 jumps to 03:00); a repeated time takes
// the earlier of its two instants.
std::optional<QDateTime> resolveWallTime(const QDate &day, const QTime &clock, const QTimeZone &zone)
{
    if (!day.isValid() || !clock.isValid())
        return std::nullopt;
    const QDateTime asUtc(day, clock, QTimeZone::utc());
    if (!asUtc.isValid())
        return std::nullopt;
    const qint64 wall = asUtc.toMSecsSinceEpoch();
    const auto offsetAt = [&](qint64 ms) {
        return qint64(zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()))) * 1000;
    };
    const qint64 before = offsetAt(wall - msPerDay);
    const qint64 after = offsetAt(wall + msPerDay);
    std::optional<qint64> best;
    for (const qint64 offset : {before, after}) {
        const qint64 candidate = wall - offset;
        if (offsetAt(candidate) == offset && (!best || candidate < *best))
            best = candidate;
    }
    if (!best)
        best = wall - before; // in a gap: read the wall time with the offset in force before it
    return QDateTime::fromMSecsSinceEpoch(*best, QTimeZone::utc());
}

} // namespace

std::optional<QDateTime> addMonths(const QDateTime &base, qint64 months, LeapDayRule rule, const QTimeZone &zone)
{
    std::optional<QDateTime> result = addMonths(base, months, zone);
    if (!result || rule != LeapDayRule::mar1)
        return result;
    const QDate baseDay = dayOf(base, zone);
    if (baseDay.month() == 2 && baseDay.day() == 29 && dayOf(*result, zone).day() == 28)
        return addDays(*result, 1, zone);
    return result;
}

std::optional<QDateTime> validCivilDate(qint64 year, qint64 month, qint64 day, const QTimeZone &zone)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const QDate date{int(year), int(month), int(day)};
    if (!date.isValid())
        return std::nullopt;
    return startOfDay(date, zone);
}

std::optional<QDateTime> wallTime(const QDate &day, const QTime &clock, const QTimeZone &zone)
{
    const QTimeZone z = effective(zone);
    std::optional<QDateTime> found = resolveWallTime(day, clock, z);
    if (!found || dayOf(*found, z) != day)
        return std::nullopt;
    return found;
}

QDate dayOf(const QDateTime &instant, const QTimeZone &zone)
{
    return instant.toTimeZone(effective(zone)).date();
}

QDateTime startOfDay(const QDate &day, const QTimeZone &zone)
{
    return day.startOfDay(effective(zone)).toUTC();
}

QDateTime startOfDay(const QDateTime &instant, const QTimeZone &zone)
{
    return startOfDay(dayOf(instant, zone), zone);
}

qint64 dayDistance(const QDateTime &from, const QDateTime &to, const QTimeZone &zone)
{
    const QDate a = dayOf(from, zone);
    const QDate b = dayOf(to, zone);
    if (!a.isValid() || !b.isValid())
        return 0;
    return a.daysTo(b);
}

int weekday(const QDate &day)
{
    return day.dayOfWeek() % 7 + 1;
}

std::optional<QDateTime> addDays(const QDateTime &instant, qint64 days, const QTimeZone &zone)
{
    const QTimeZone z = effective(zone);
    const QDateTime local = instant.toTimeZone(z);
    if (!local.isValid())
        return std::nullopt;
    const QDate target = local.date().addDays(days);
    return resolveWallTime(target, local.time(), z);
}

std::optional<QDateTime> addMonths(const QDateTime &instant, qint64 months, const QTimeZone &zone)
{
    if (months > std::numeric_limits<int>::max() || months < std::numeric_limits<int>::min())
        return std::nullopt;
    const QTimeZone z = effective(zone);
    const QDateTime local = instant.toTimeZone(z);
    if (!local.isValid())
        return std::nullopt;
    const QDate target = local.date().addMonths(int(months));
    return resolveWallTime(target, local.time(), z);
}

}
