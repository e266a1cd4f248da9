#include "QuorlinMacCore/model/MomentWireDate.h"

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/WallTime.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitsValue(QStringView text)
{
    int value = 0;
    for (QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// Only a valid zone can place a day; an invalid one falls back to zero offset.
QTimeZone usableZone(const QTimeZone &zone) { return zone.isValid() ? zone : QTimeZone::utc(); }

bool isDayText(const QString &day)
{
    if (day.size() != 10 || day[4] != u'-' || day[7] != u'-')
        return false;
    for (qsizetype i = 0; i < day.size(); ++i) {
        if (i != 4 && i != 7 && !isAsciiDigit(day[i]))
            return false;
    }
    return true;
}

bool isClockText(const QString &time)
{
    if (time.size() != 5 || time[2] != u':')
        return false;
    for (qsizetype i : {0, 1, 3, 4}) {
        if (!isAsciiDigit(time[i]))
            return false;
    }
    return digitsValue(QStringView(time).left(2)) <= 23 && digitsValue(QStringView(time).mid(3, 2)) <= 59;
}

} // namespace

QString MomentWireDate::string(const QDateTime &instant, const QTimeZone &zone)
{
    if (!instant.isValid())
        return QString();
    const QDate day = instant.toTimeZone(usableZone(zone)).date();
    if (!day.isValid())
        return QString();
    // QDate has no year 0 (-1 is 1 BC); written as a plain era year like the calendar's year field.
    const int year = day.year() < 0 ? -day.year() : day.year();
    return QString::asprintf("%04d-%02d-%02d", year, day.month(), day.day());
}

std::optional<QDateTime> MomentWireDate::parse(const QString &day, const std::optional<QString> &time,
                                               const QTimeZone &zone)
{
    if (!isDayText(day))
        return std::nullopt;
    const int year = digitsValue(QStringView(day).left(4));
    const int month = digitsValue(QStringView(day).mid(5, 2));
    const int dayOfMonth = digitsValue(QStringView(day).mid(8, 2));
    if (year <= 0)
        return std::nullopt;
    const QDate date(year, month, dayOfMonth);
    if (!date.isValid())
        return std::nullopt;
    const QTimeZone placed = usableZone(zone);
    const CivilCalendar calendar(placed);
    QDateTime instant;
    if (time) {
        if (!isClockText(*time))
            return std::nullopt;
        // The model's wall-time rule: a skipped clock moves past the gap, a repeated one is the earlier.
        const QTime clock(digitsValue(QStringView(*time).left(2)), digitsValue(QStringView(*time).mid(3, 2)));
        instant = wallTime(date, clock, calendar).value_or(QDateTime());
    } else {
        instant = calendar.startOfDay(date);
    }
    if (!instant.isValid())
        return std::nullopt;
    // Whatever the zone does to the clock (a daylight-saving gap), the day itself must survive.
    if (string(instant, placed) != day)
        return std::nullopt;
    return instant;
}
