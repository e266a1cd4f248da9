#include "QuorlinMacCore/datetools/WorkingCalendar.h"

#include "QuorlinMacCore/model/WallTime.h"

#include <cstdlib>

namespace DateTools::Working {
namespace {

// Day numbers this far out still fit the millisecond arithmetic of instants with a wide margin.
constexpr qint64 maxDayNumber = qint64(1) << 36;

// The instant that shows the wall time of `ms` on day `day`. The start of a day gives the start of
// the target day: where a zone skips midnight the first instant's clock (01:00 in Cairo on
// 1995-04-28) is no time of day of its own, and carrying it over would put the result past the
// target day's start.
std::optional<QDateTime> onDay(qint64 day, qint64 ms, const CivilCalendar &calendar)
{
    if (std::llabs(day) > maxDayNumber)
        return std::nullopt;
    if (ms == calendar.startOfDayMSecs(calendar.dayNumber(ms)))
        return QDateTime::fromMSecsSinceEpoch(calendar.startOfDayMSecs(day), Qt::UTC);
    const qint64 msOfDay = calendar.msecsOfDay(ms);
    const int seconds = int(msOfDay / 1000);
    const qint64 extra = msOfDay % 1000;
    if (std::optional<qint64> utc = wallTimeMSecs(day, seconds, calendar))
        return QDateTime::fromMSecsSinceEpoch(*utc + extra, Qt::UTC);
    // The time falls into a gap that runs into the next day: the first instant after the gap.
    const qint64 local = day * GregorianMath::msPerDay + msOfDay;
    return QDateTime::fromMSecsSinceEpoch(calendar.offsets().firstInstantAtOrAfter(local), Qt::UTC);
}

} // namespace

std::optional<QDateTime> addDays(const QDateTime &instant, qint64 days, const CivilCalendar &calendar)
{
    if (!instant.isValid() || std::llabs(days) > maxDayNumber)
        return std::nullopt;
    const qint64 ms = instant.toMSecsSinceEpoch();
    return onDay(calendar.dayNumber(ms) + days, ms, calendar);
}

std::optional<QDateTime> addMonths(const QDateTime &instant, qint64 months, const CivilCalendar &calendar)
{
    if (!instant.isValid() || std::llabs(months) > maxDayNumber / 31)
        return std::nullopt;
    const qint64 ms = instant.toMSecsSinceEpoch();
    const GregorianMath::Ymd d = GregorianMath::civilFromDays(calendar.dayNumber(ms));
    const qint64 monthIndex = qint64(d.year) * 12 + (d.month - 1) + months;
    const qint64 year = GregorianMath::floorDiv(monthIndex, 12);
    const int month = int(monthIndex - year * 12) + 1;
    if (year > std::numeric_limits<int>::max() / 2 || year < std::numeric_limits<int>::min() / 2)
        return std::nullopt;
    const int day = std::min(d.day, GregorianMath::daysInMonth(int(year), month));
    return onDay(GregorianMath::daysFromCivil(int(year), month, day), ms, calendar);
}

std::optional<QDateTime> addMonths(const QDateTime &base, qint64 months, LeapDayRule rule,
                                   const CivilCalendar &calendar)
{
    std::optional<QDateTime> result = addMonths(base, months, calendar);
    if (!result || rule != LeapDayRule::mar1)
        return result;
    const GregorianMath::Ymd b = calendar.ymd(base);
    if (b.month == 2 && b.day == 29 && calendar.ymd(*result).day == 28)
        return addDays(*result, 1, calendar);
    return result;
}

}
