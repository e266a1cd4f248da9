#include "QuorlinMacCore/datetools/FamilyTools.h"

#include "QuorlinMacCore/datetools/DateTools.h"
#include "QuorlinMacCore/datetools/WorkingCalendar.h"
#include "QuorlinMacCore/model/CivilDay.h"

#include <algorithm>

namespace DateTools {

using namespace Working;

namespace {

// The milestones on or after `from`, by date; milestones of one day keep their given order.
QList<Milestone> upcoming(QList<Milestone> candidates, const QDateTime &from)
{
    candidates.removeIf([&](const Milestone &m) { return m.date < from; });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Milestone &a, const Milestone &b) { return a.date < b.date; });
    return candidates;
}

void addIfFormed(QList<Milestone> &list, Milestone::Kind kind, qint64 n, const std::optional<QDateTime> &date)
{
    if (date)
        list.append({kind, n, *date});
}

// Offset in days of the day-N milestone from its start day.
qint64 dayOffset(qint64 n, DayCount count) { return count == DayCount::from1 ? n - 1 : n; }

} // namespace

PregnancyMethod PregnancyMethod::fromCode(qint64 code, qint64 cycleDays)
{
    switch (code) {
    case 1: return conception();
    case 2: return ivfDay3();
    case 3: return ivfDay5();
    default: return lmp(cycleDays);
    }
}

DayCount dayCountForLanguage(QStringView languageCode)
{
    return languageCode.startsWith(u"zh", Qt::CaseInsensitive) ? DayCount::from1 : DayCount::after;
}

QString rawValue(Milestone::Kind kind)
{
    switch (kind) {
    case Milestone::Kind::day: return QStringLiteral("day");
    case Milestone::Kind::month: return QStringLiteral("month");
    case Milestone::Kind::fullMonth: return QStringLiteral("fullMonth");
    case Milestone::Kind::hundredDays: return QStringLiteral("hundredDays");
    case Milestone::Kind::halfBirthday: return QStringLiteral("halfBirthday");
    case Milestone::Kind::birthday: return QStringLiteral("birthday");
    case Milestone::Kind::year: return QStringLiteral("year");
    }
    return {};
}

QString Milestone::id() const { return rawValue(kind) + QLatin1Char('-') + QString::number(n); }

std::optional<Pregnancy> pregnancy(const PregnancyMethod &method, const QDateTime &date, const QDateTime &today,
                                   const CivilCalendar &calendar)
{
    if (!date.isValid() || !today.isValid())
        return std::nullopt;
    const QDateTime r = calendar.startOfDay(date);
    const QDateTime t = calendar.startOfDay(today);
    if (r > t)
        return std::nullopt;
    qint64 length = 0;
    switch (method.kind) {
    case PregnancyMethod::Kind::lmp: length = std::clamp(method.cycleDays, minCycleDays, maxCycleDays) + 252; break;
    case PregnancyMethod::Kind::conception: length = 266; break;
    case PregnancyMethod::Kind::ivfDay3: length = 263; break;
    case PregnancyMethod::Kind::ivfDay5: length = 261; break;
    }
    const std::optional<QDateTime> due = addDays(r, length, calendar);
    if (!due)
        return std::nullopt;
    Pregnancy result;
    result.dueDate = *due;
    result.daysLeft = dayDistance(t, *due, calendar);
    // Days along, counted as from the last period of a 28-day cycle whatever the method.
    const qint64 elapsed = 280 - result.daysLeft;
    if (elapsed >= 0 && elapsed <= 300) {
        result.weeks = elapsed / 7;
        result.days = elapsed % 7;
        result.trimester = elapsed < 98 ? 1 : elapsed < 196 ? 2 : 3;
    }
    return result;
}

std::optional<BabyAge> babyAge(const QDateTime &birth, const QDateTime &asOf, DayCount dayCount,
                               LeapDayRule leapDayRule, const CivilCalendar &calendar)
{
    if (!birth.isValid() || !asOf.isValid())
        return std::nullopt;
    const QDateTime b = calendar.startOfDay(birth);
    const QDateTime t = calendar.startOfDay(asOf);
    if (b > t)
        return std::nullopt;
    BabyAge age;
    age.days = dayDistance(b, t, calendar);
    age.weeks = age.days / 7;
    age.weekDays = age.days % 7;
    const MonthSpan span = monthSpan(b, t, calendar);
    age.months = span.months;
    age.monthDays = span.days;

    QList<Milestone> candidates;
    for (qint64 k = 1; k <= 11; ++k) {
        const Milestone::Kind kind = k == 1 ? Milestone::Kind::fullMonth
            : k == 6                        ? Milestone::Kind::halfBirthday
                                            : Milestone::Kind::month;
        addIfFormed(candidates, kind, k == 6 ? 0 : k, addMonths(b, k, calendar));
    }
    for (qint64 i = 1; i <= 3; ++i)
        addIfFormed(candidates, Milestone::Kind::birthday, i, addMonths(b, 12 * i, leapDayRule, calendar));
    addIfFormed(candidates, Milestone::Kind::hundredDays, 100, addDays(b, dayOffset(100, dayCount), calendar));
    age.milestones = upcoming(candidates, t);
    return age;
}

QList<Milestone> anniversaryMilestones(const QDateTime &start, const QDateTime &today, DayCount dayCount,
                                       LeapDayRule leapDayRule, const CivilCalendar &calendar)
{
    if (!start.isValid() || !today.isValid())
        return {};
    const QDateTime s = calendar.startOfDay(start);
    QList<Milestone> candidates;
    for (const qint64 n : {100, 365, 500, 1000, 2000, 3000, 5000, 10000})
        addIfFormed(candidates, Milestone::Kind::day, n, addDays(s, dayOffset(n, dayCount), calendar));
    for (qint64 k = 1; k <= 60; ++k)
        addIfFormed(candidates, Milestone::Kind::year, k, addMonths(s, 12 * k, leapDayRule, calendar));
    return upcoming(candidates, calendar.startOfDay(today));
}

}
