#include "QuorlinMac/datetools/ToolTexts.h"

#include "QuorlinMac/moments/DateText.h"
#include "QuorlinMacCore/text/Localization.h"

#include <cstdlib>

namespace ToolTexts {

QString plural(qint64 n, const QString &one, const QString &other) { return std::llabs(n) == 1 ? one : other; }

QString days(qint64 n) { return plural(n, Text::format(u"%lld day", n), Text::format(u"%lld days", n)); }
QString weeks(qint64 n) { return plural(n, Text::format(u"%lld week", n), Text::format(u"%lld weeks", n)); }
QString months(qint64 n) { return plural(n, Text::format(u"%lld month", n), Text::format(u"%lld months", n)); }
QString years(qint64 n) { return plural(n, Text::format(u"%lld year", n), Text::format(u"%lld years", n)); }
QString hours(qint64 n) { return plural(n, Text::format(u"%lld hour", n), Text::format(u"%lld hours", n)); }
QString minutes(qint64 n) { return plural(n, Text::format(u"%lld minute", n), Text::format(u"%lld minutes", n)); }
QString totalDays(qint64 n)
{
    return plural(n, Text::format(u"%lld total day", n), Text::format(u"%lld total days", n));
}
QString totalMinutes(qint64 n)
{
    return plural(n, Text::format(u"%lld total minute", n), Text::format(u"%lld total minutes", n));
}
QString workdays(qint64 n) { return plural(n, Text::format(u"%lld workday", n), Text::format(u"%lld workdays", n)); }
QString weekendDays(qint64 n)
{
    return plural(n, Text::format(u"%lld weekend day", n), Text::format(u"%lld weekend days", n));
}

QString yearsMonthsDays(qint64 y, qint64 m, qint64 d)
{
    return Text::format(u"%@, %@, %@", years(y), months(m), days(d));
}

QString unitName(DateTools::Unit unit)
{
    switch (unit) {
    case DateTools::Unit::days: return Text::key(u"unit.days");
    case DateTools::Unit::weeks: return Text::key(u"unit.weeks");
    case DateTools::Unit::months: return Text::key(u"unit.months");
    case DateTools::Unit::years: return Text::key(u"unit.years");
    }
    return {};
}

QString milestoneName(const DateTools::Milestone &milestone)
{
    using Kind = DateTools::Milestone::Kind;
    switch (milestone.kind) {
    case Kind::day: return days(milestone.n);
    case Kind::month: return months(milestone.n);
    case Kind::fullMonth: return Text::key(u"First Month");
    case Kind::hundredDays: return Text::key(u"100 Days");
    case Kind::halfBirthday: return Text::key(u"Half Birthday");
    case Kind::birthday:
        return milestone.n == 1 ? Text::key(u"First Birthday") : Text::format(u"Birthday %lld", milestone.n);
    case Kind::year: return years(milestone.n);
    }
    return {};
}

QString formattedZoneOffset(qint64 minutes)
{
    if (minutes == 0)
        return Text::key(u"Same time");
    const qint64 magnitude = std::llabs(minutes);
    QString text = QString(minutes > 0 ? u'+' : u'-') + QString::number(magnitude / 60) + u'h';
    if (magnitude % 60 != 0)
        text += u' ' + QString::number(magnitude % 60) + u'm';
    return text;
}

QString place(const QString &zoneIdentifier)
{
    const QStringList parts = zoneIdentifier.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return zoneIdentifier;
    return QString(parts.last()).replace(u'_', u' ');
}

QString zoneLabel(const QString &zoneIdentifier) { return QString(zoneIdentifier).replace(u'_', u' '); }

QString resultDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale)
{
    return DateText::weekdayLong(calendar.date(instant), locale);
}

QString longDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale)
{
    return DateText::monthDayYear(calendar.date(instant), locale);
}

QString mediumDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale)
{
    return DateText::abbreviated(calendar.date(instant), locale);
}

QString shortDate(const QDateTime &instant, const CivilCalendar &calendar, const QLocale &locale)
{
    return DateText::monthDay(calendar.date(instant), locale);
}

QString zoneTime(const QDateTime &instant, const QTimeZone &zone, const QLocale &locale)
{
    return locale.toString(instant.toTimeZone(zone).time(), QLocale::ShortFormat);
}

QString invalid() { return Text::key(u"Choose a valid date to continue."); }

}
