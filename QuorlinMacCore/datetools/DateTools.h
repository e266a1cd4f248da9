#pragma once

#include "QuorlinMacCore/datetools/WorkRules.h"
#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentEnums.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

// The date calculators: pure functions of their arguments. Every calculator works in a Gregorian
// calendar with the zone of the caller's calendar (see WorkingCalendar.h).
// Nothing here reads a clock: callers pass "today".
namespace DateTools {

// Unit of the add calculator, stored as its case name ("days", "weeks", "months", "years"); read
// with fromRawValue<DateTools::Unit>, listed in form order by allCases<DateTools::Unit>().
enum class Unit { days, weeks, months, years };
QString rawValue(Unit unit);

struct DaySpan {
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    qint64 totalDays = 0;   // negative when the first date is after the second
    qint64 workdays = 0;    // same sign as totalDays
    qint64 weekendDays = 0; // same sign as totalDays
    bool operator==(const DaySpan &) const = default;
};

struct Age {
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    QDateTime nextBirthday; // start of the day of the next birthday; may be the as-of day
    bool operator==(const Age &) const = default;
};

// Weekday numbers: 1 = Sunday ... 7 = Saturday.
inline const QSet<int> &defaultWeekend()
{
    static const QSet<int> weekend{1, 7};
    return weekend;
}

// Span between the days of two instants (either order; the sign carries the order). Holidays and
// make-up working days are normalised to their days; only those sets are walked, never the span.
DaySpan daysBetween(const QDateTime &first, const QDateTime &second, bool inclusive, const QSet<int> &weekend,
                    const QList<QDateTime> &holidays, const QList<QDateTime> &workingDays,
                    const CivilCalendar &calendar);
DaySpan daysBetween(const QDateTime &first, const QDateTime &second, bool inclusive, const QSet<int> &weekend,
                    const WorkRules &rules, const CivilCalendar &calendar);

struct MonthSpan {
    qint64 months = 0;
    qint64 days = 0;
    bool operator==(const MonthSpan &) const = default;
};
// Whole months and remaining days from `from` to `to` (start-of-day instants, from not after to).
MonthSpan monthSpan(const QDateTime &from, const QDateTime &to, const CivilCalendar &calendar);

// Amounts beyond this bound (either sign) give none.
inline constexpr qint64 addAmountLimit = 4'000'000;
// `date` plus amount units, keeping its time of day; none beyond the bound or when the date cannot
// be formed. The result may lie outside years 1-9999 (see isStorableYear).
std::optional<QDateTime> add(const QDateTime &date, qint64 amount, Unit unit, const CivilCalendar &calendar);

// Age from the day of birth to the as-of day, with the next birthday (today's when it is today);
// none when birth is after the as-of day.
std::optional<Age> exactAge(const QDateTime &birth, const QDateTime &asOf, LeapDayRule leapDayRule,
                            const CivilCalendar &calendar);

// Whether an instant's civil year in `calendar` lies in 1-9999, the range moments can be stored in.
bool isStorableYear(const QDateTime &instant, const CivilCalendar &calendar);

}

template<> std::optional<DateTools::Unit> fromRawValue<DateTools::Unit>(QStringView raw);
template<> const QList<DateTools::Unit> &allCases<DateTools::Unit>();
