#include "datetools/DateTools.h"

#include "datetools/WorkingCalendar.h"

namespace DateTools {

using namespace Working;

namespace {
// QDate has no year 0 (1 BC is year -1): year arithmetic needs the astronomical numbering.
qint64 astronomicalYear(const QDate &day)
{
    return day.year() < 0 ? day.year() + 1 : day.year();
}
}

QString unitName(Unit unit)
{
    switch (unit) {
    case Unit::days: return QStringLiteral("days");
    case Unit::weeks: return QStringLiteral("weeks");
    case Unit::months: return QStringLiteral("months");
    case Unit::years: return QStringLiteral("years");
    }
    return {};
}

std::optional<Unit> unitFromName(QStringView name)
{
    for (const Unit unit : allUnits) {
        if (name == unitName(unit))
            return unit;
    }
    return std::nullopt;
}

MonthSpan monthSpan(const QDateTime &from, const QDateTime &to, const QTimeZone &calendar)
{
    const QDate a = dayOf(from, calendar);
    const QDate b = dayOf(to, calendar);
    qint64 m = 0;
    if (a.isValid() && b.isValid())
        m = 12 * (astronomicalYear(b) - astronomicalYear(a)) + (b.month() - a.month());
    QDateTime anchor = addMonths(from, m, calendar).value_or(from);
    if (anchor > to) {
        --m;
        anchor = addMonths(from, m, calendar).value_or(from);
    }
    return {m, dayDistance(anchor, to, calendar)};
}

DaySpan daysBetween(const QDateTime &first, const QDateTime &second, bool inclusive,
                    const QSet<int> &weekend, const QList<QDateTime> &holidays,
                    const QList<QDateTime> &workingDays, const QTimeZone &calendar)
{
    const QDate firstDay = dayOf(first, calendar);
    const QDate secondDay = dayOf(second, calendar);
    if (!firstDay.isValid() || !secondDay.isValid())
        return {};
    const qint64 sign = firstDay <= secondDay ? 1 : -1;
    const QDate loDay = std::min(firstDay, secondDay);
    const QDate hiDay = std::max(firstDay, secondDay);
    const QDateTime lo = startOfDay(loDay, calendar);
    const QDateTime hi = startOfDay(hiDay, calendar);

    const qint64 total = loDay.daysTo(hiDay) + (inclusive ? 1 : 0);
    const MonthSpan span = monthSpan(lo, hi, calendar);

    bool isWeekend[8] = {};
    qint64 weekendPerWeek = 0;
    for (const int day : weekend) {
        if (day >= 1 && day <= 7 && !isWeekend[day]) {
            isWeekend[day] = true;
            ++weekendPerWeek;
        }
    }

    // Whole weeks contribute the weekend size each; only the remainder days are looked at.
    const int firstWeekday = weekday(loDay);
    qint64 weekendCount = (total / 7) * weekendPerWeek;
    for (qint64 k = 0; k < total % 7; ++k) {
        if (isWeekend[(firstWeekday - 1 + k) % 7 + 1])
            ++weekendCount;
    }

    const auto inSpan = [&](const QDate &day) {
        return loDay <= day && (day < hiDay || (inclusive && day == hiDay));
    };
    QSet<QDate> holidayDays;
    for (const QDateTime &holiday : holidays) {
        const QDate day = dayOf(holiday, calendar);
        if (day.isValid())
            holidayDays.insert(day);
    }
    QSet<QDate> makeUpDays;
    for (const QDateTime &working : workingDays) {
        const QDate day = dayOf(working, calendar);
        if (day.isValid() && !holidayDays.contains(day))
            makeUpDays.insert(day);
    }
    qint64 holidayCount = 0;
    for (const QDate &day : std::as_const(holidayDays)) {
        if (inSpan(day) && !isWeekend[weekday(day)])
            ++holidayCount;
    }
    qint64 makeUpCount = 0;
    for (const QDate &day : std::as_const(makeUpDays)) {
        if (inSpan(day) && isWeekend[weekday(day)])
            ++makeUpCount;
    }

    DaySpan result;
    result.years = span.months / 12;
    result.months = span.months % 12;
    result.days = span.days + (inclusive ? 1 : 0);
    result.totalDays = sign * total;
    result.workdays = sign * (total - weekendCount - holidayCount + makeUpCount);
    result.weekendDays = sign * weekendCount;
    return result;
}

DaySpan daysBetween(const QDateTime &first, const QDateTime &second, bool inclusive,
                    const QSet<int> &weekend, const WorkRules &rules, const QTimeZone &calendar)
{
    return daysBetween(first, second, inclusive, weekend, rules.holidays, rules.workingDays, calendar);
}

std::optional<QDateTime> add(const QDateTime &date, qint64 amount, Unit unit, const QTimeZone &calendar)
{
    if (amount < -addAmountLimit || amount > addAmountLimit || !date.isValid())
        return std::nullopt;
    switch (unit) {
    case Unit::days: return addDays(date, amount, calendar);
    case Unit::weeks: return addDays(date, 7 * amount, calendar);
    case Unit::months: return addMonths(date, amount, calendar);
    case Unit::years: return addMonths(date, 12 * amount, calendar);
    }
    return std::nullopt;
}

std::optional<Age> exactAge(const QDateTime &birth, const QDateTime &asOf, LeapDayRule leapDayRule,
                            const QTimeZone &calendar)
{
    if (!birth.isValid() || !asOf.isValid())
        return std::nullopt;
    const QDateTime b = startOfDay(birth, calendar);
    const QDateTime t = startOfDay(asOf, calendar);
    if (b > t)
        return std::nullopt;
    const MonthSpan span = monthSpan(b, t, calendar);
    const qint64 years = span.months / 12;
    // Whole calendar years between the two year numbers; the day decides which candidate is next.
    const qint64 y = astronomicalYear(dayOf(t, calendar)) - astronomicalYear(dayOf(b, calendar));
    std::optional<QDateTime> next = addMonths(b, 12 * y, leapDayRule, calendar);
    if (next && *next < t)
        next = addMonths(b, 12 * (y + 1), leapDayRule, calendar);
    if (!next)
        return std::nullopt;
    return Age{years, span.months % 12, span.days, *next};
}

bool isStorableYear(const QDateTime &instant, const QTimeZone &calendar)
{
    const QDate day = dayOf(instant, calendar);
    return day.isValid() && day.year() >= 1 && day.year() <= 9999;
}

WorkRules workRulesBetween(const WorkRulesSource &source, const QString &countryCode,
                           const QDateTime &first, const QDateTime &second, const QTimeZone &calendar)
{
    const QDate a = dayOf(first, calendar);
    const QDate b = dayOf(second, calendar);
    WorkRules merged;
    if (!a.isValid() || !b.isValid())
        return merged;
    // Rules exist only for storable years.
    const int fromYear = std::max(std::min(a.year(), b.year()), 1);
    const int toYear = std::min(std::max(a.year(), b.year()), 9999);
    for (int year = fromYear; year <= toYear; ++year) {
        WorkRules rules = source.workRules(countryCode, year, calendar);
        merged.holidays += rules.holidays;
        merged.workingDays += rules.workingDays;
    }
    return merged;
}

}
