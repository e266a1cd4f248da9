#include "QuorlinMacCore/model/WallTime.h"

#include "QuorlinMacCore/model/CivilCalendar.h"

namespace {
constexpr qint64 msPerHour = 3600000;
}

std::optional<qint64> wallTimeMSecs(qint64 dayNumber, int secondsOfDay, const CivilCalendar &calendar)
{
    if (secondsOfDay == 0) {
        // Midnight is the day's first instant, also where the zone skips it (Kathmandu 1986-01-01
        // starts at 00:15): moving it by whole hours would land past the start.
        const qint64 start = calendar.startOfDayMSecs(dayNumber);
        if (calendar.dayNumber(start) != dayNumber)
            return std::nullopt;
        return start;
    }
    const ZoneOffsets &zone = calendar.offsets();
    const qint64 dayStart = dayNumber * GregorianMath::msPerDay;
    const qint64 nextDay = dayStart + GregorianMath::msPerDay;
    for (qint64 local = dayStart + qint64(secondsOfDay) * 1000; local < nextDay; local += msPerHour) {
        if (std::optional<qint64> utc = zone.firstInstantAt(local)) {
            if (calendar.dayNumber(*utc) != dayNumber)
                return std::nullopt;
            return utc;
        }
    }
    return std::nullopt;
}

std::optional<QDateTime> wallTime(QDate day, QTime clock, const CivilCalendar &calendar)
{
    if (!day.isValid() || !clock.isValid())
        return std::nullopt;
    const qint64 n = GregorianMath::daysFromCivil(day.year(), day.month(), day.day());
    const int seconds = clock.hour() * 3600 + clock.minute() * 60 + clock.second();
    if (std::optional<qint64> ms = wallTimeMSecs(n, seconds, calendar))
        return QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC);
    return std::nullopt;
}

std::optional<QDateTime> wallTime(const QDateTime &on, QTime clock, const CivilCalendar &calendar)
{
    if (!on.isValid())
        return std::nullopt;
    return wallTime(calendar.date(on), clock, calendar);
}
