#include "QuorlinMacCore/datetools/DateTools.h"

#include "QuorlinMacCore/datetools/WorkingCalendar.h"
#include "QuorlinMacCore/model/CivilDay.h"

#include <QSet>

namespace DateTools {

using namespace Working;

QString rawValue(Unit unit)
{
    switch (unit) {
    case Unit::days: return QStringLiteral("days");
    case Unit::weeks: return QStringLiteral("weeks");
    case Unit::months: return QStringLiteral("months");
    case Unit::years: return QStringLiteral("years");
    }
    return {};
}

MonthSpan monthSpan(const QDateTime &from, const QDateTime &to, const CivilCalendar &calendar)
{
    qint64 m = 0;
    if (from.isValid() && to.isValid()) {
        const GregorianMath::Ymd a = calendar.ymd(from);
        const GregorianMath::Ymd b = calendar.ymd(to);
        m = 12 * qint64(b.year - a.year) + (b.month - a.month);
    }
    QDateTime anchor = addMonths(from, m, calendar).value_or(from);
    if (anchor > to) {
        --m;
        anchor = addMonths(from, m, calendar).value_or(from);
    }
    return {m, dayDistance(anchor, to, calendar)};
}

DaySpan daysBetween(const QDateTime &first, const QDateTime &second, bool inclusive, const QSet<int> &weekend,
                    const QList<QDateTime> &holidays, const QList<QDateTime> &workingDays,
                    const CivilCalendar &calendar)
{
    if (!first.isValid() || !second.isValid())
        return {};
    const qint64 firstDay = dayNumber(first, calendar);
    const qint64 secondDay = dayNumber(second, calendar);
    const qint64 sign = firstDay <= secondDay ? 1 : -1;
    const qint64 loDay = std::min(firstDay, secondDay);
    const qint64 hiDay = std::max(firstDay, secondDay);

    const qint64 total = hiDay - loDay + (inclusive ? 1 : 0);
    const MonthSpan span =
        monthSpan(QDateTime::fromMSecsSinceEpoch(calendar.startOfDayMSecs(loDay), Qt::UTC),
                  QDateTime::fromMSecsSinceEpoch(calendar.startOfDayMSecs(hiDay), Qt::UTC), calendar);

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

    const auto inSpan = [&](qint64 day) { return loDay <= day && (day < hiDay || (inclusive && day == hiDay)); };
    QSet<qint64> holidayDays;
    for (const QDateTime &holiday : holidays) {
        if (holiday.isValid())
            holidayDays.insert(dayNumber(holiday, calendar));
    }
    QSet<qint64> makeUpDays;
    for (const QDateTime &working : workingDays) {
        if (working.isValid() && !holidayDays.contains(dayNumber(working, calendar)))
            makeUpDays.insert(dayNumber(working, calendar));
    }
    qint64 holidayCount = 0;
    for (const qint64 day : std::as_const(holidayDays)) {
        if (inSpan(day) && !isWeekend[weekday(day)])
            ++holidayCount;
    }
    qint64 makeUpCount = 0;
    for (const qint64 day : std::as_const(makeUpDays)) {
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

DaySpan daysBetween(const QDateTime &first, const QDateTime &second, bool inclusive, const QSet<int> &weekend,
                    const WorkRules &rules, const CivilCalendar &calendar)
{
    return daysBetween(first, second, inclusive, weekend, rules.holidays, rules.workingDays, calendar);
}

std::optional<QDateTime> add(const QDateTime &date, qint64 amount, Unit unit, const CivilCalendar &calendar)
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
                            const CivilCalendar &calendar)
{
    if (!birth.isValid() || !asOf.isValid())
        return std::nullopt;
    const QDateTime b = calendar.startOfDay(birth);
    const QDateTime t = calendar.startOfDay(asOf);
    if (b > t)
        return std::nullopt;
    const MonthSpan span = monthSpan(b, t, calendar);
    // Whole calendar years between the two year numbers; the day decides which candidate is next.
    const qint64 y = calendar.ymd(t).year - calendar.ymd(b).year;
    std::optional<QDateTime> next = addMonths(b, 12 * y, leapDayRule, calendar);
    if (next && *next < t)
        next = addMonths(b, 12 * (y + 1), leapDayRule, calendar);
    if (!next)
        return std::nullopt;
    return Age{span.months / 12, span.months % 12, span.days, *next};
}

bool isStorableYear(const QDateTime &instant, const CivilCalendar &calendar)
{
    if (!instant.isValid())
        return false;
    const int year = calendar.ymd(instant).year;
    return year >= 1 && year <= 9999;
}

WorkRules workRulesBetween(const WorkRulesSource &source, const QString &countryCode, const QDateTime &first,
                           const QDateTime &second, const CivilCalendar &calendar)
{
    WorkRules merged;
    if (!first.isValid() || !second.isValid())
        return merged;
    const int a = calendar.ymd(first).year;
    const int b = calendar.ymd(second).year;
    // Rules exist only for storable years.
    const int fromYear = std::max(std::min(a, b), 1);
    const int toYear = std::min(std::max(a, b), 9999);
    for (int year = fromYear; year <= toYear; ++year) {
        WorkRules rules = source.workRules(countryCode, year, calendar);
        merged.holidays += rules.holidays;
        merged.workingDays += rules.workingDays;
    }
    return merged;
}

}

template<> std::optional<DateTools::Unit> fromRawValue<DateTools::Unit>(QStringView raw)
{
    for (const DateTools::Unit unit : allCases<DateTools::Unit>()) {
        if (raw == rawValue(unit))
            return unit;
    }
    return std::nullopt;
}

template<> const QList<DateTools::Unit> &allCases<DateTools::Unit>()
{
    using DateTools::Unit;
    static const QList<Unit> cases{Unit::days, Unit::weeks, Unit::months, Unit::years};
    return cases;
}
