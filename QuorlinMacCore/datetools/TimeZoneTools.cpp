#include "QuorlinMacCore/datetools/TimeZoneTools.h"

#include "QuorlinMacCore/datetools/WorkingCalendar.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/CivilDay.h"
#include "QuorlinMacCore/model/WallTime.h"
#include "QuorlinMacCore/model/ZoneNames.h"

#include <cmath>

namespace DateTools {

std::optional<QTimeZone> knownZone(const QString &identifier) { return ZoneNames::zone(identifier); }

std::optional<DateComponents> convertTime(const QDateTime &instant, const QString &zoneIdentifier)
{
    const std::optional<QTimeZone> zone = knownZone(zoneIdentifier);
    if (!zone || !instant.isValid())
        return std::nullopt;
    const CivilCalendar calendar(*zone);
    const qint64 ms = instant.toMSecsSinceEpoch();
    const qint64 day = calendar.dayNumber(ms);
    const GregorianMath::Ymd date = GregorianMath::civilFromDays(day);
    const qint64 msOfDay = calendar.msecsOfDay(ms);
    DateComponents c;
    // Years of the era, as eras count them: 1 BC follows AD 1.
    c.era = date.year > 0 ? 1 : 0;
    c.year = date.year > 0 ? date.year : 1 - date.year;
    c.month = date.month;
    c.day = date.day;
    c.hour = msOfDay / 3'600'000;
    c.minute = msOfDay / 60'000 % 60;
    c.second = msOfDay / 1000 % 60;
    c.nanosecond = msOfDay % 1000 * 1'000'000;
    c.weekday = Working::weekday(day);
    c.timeZone = *zone;
    return c;
}

std::optional<QDateTime> wallInstant(const DateComponents &components, const QString &zoneIdentifier)
{
    const std::optional<QTimeZone> zone = knownZone(zoneIdentifier);
    if (!zone)
        return std::nullopt;
    const DateComponents &c = components;
    if (!c.year || !c.month || !c.day || !c.hour || !c.minute)
        return std::nullopt;
    const qint64 second = c.second.value_or(0);
    if (*c.hour < 0 || *c.hour > 23 || *c.minute < 0 || *c.minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const CivilCalendar calendar(*zone);
    const std::optional<QDateTime> day = validCivilDate(*c.year, *c.month, *c.day, calendar);
    if (!day)
        return std::nullopt;
    return wallTime(*day, QTime(int(*c.hour), int(*c.minute), int(second)), calendar);
}

TimeDifference timeDifference(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    // In doubles, so instants far apart cannot overflow the subtraction.
    const double seconds = (double(end.toMSecsSinceEpoch()) - double(start.toMSecsSinceEpoch())) / 1000.0;
    const double rounded = std::round(seconds / 60.0); // halves away from zero
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(rounded) || rounded < -limit || rounded >= limit)
        return {};
    const qint64 total = qint64(rounded);
    const quint64 magnitude = total < 0 ? quint64(0) - quint64(total) : quint64(total);
    return {total, qint64(magnitude / 60), qint64(magnitude % 60)};
}

}
