#include "datetools/TimeZoneTools.h"

#include "datetools/WorkingCalendar.h"

#include <cmath>

namespace DateTools {

std::optional<QTimeZone> knownZone(const QString &identifier)
{
    const QByteArray id = identifier.toUtf8();
    if (id.isEmpty() || !QTimeZone::isTimeZoneIdAvailable(id))
        return std::nullopt;
    QTimeZone zone(id);
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}

std::optional<DateComponents> convertTime(const QDateTime &instant, const QString &zoneIdentifier)
{
    const std::optional<QTimeZone> zone = knownZone(zoneIdentifier);
    if (!zone || !instant.isValid())
        return std::nullopt;
    const QDateTime local = instant.toTimeZone(*zone);
    const QDate date = local.date();
    const QTime time = local.time();
    DateComponents c;
    c.era = date.year() > 0 ? 1 : 0;
    c.year = date.year() > 0 ? date.year() : 1 - date.year(); // years of the era, as eras count them
    c.month = date.month();
    c.day = date.day();
    c.hour = time.hour();
    c.minute = time.minute();
    c.second = time.second();
    c.nanosecond = qint64(time.msec()) * 1'000'000;
    c.weekday = Working::weekday(date);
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
    const std::optional<QDateTime> day = Working::validCivilDate(*c.year, *c.month, *c.day, *zone);
    if (!day)
        return std::nullopt;
    return Working::wallTime(Working::dayOf(*day, *zone), QTime(int(*c.hour), int(*c.minute), int(second)),
                             *zone);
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
