#include "QuorlinMacCore/model/MomentEngine.h"

#include "QuorlinMacCore/model/CivilDay.h"
#include "QuorlinMacCore/model/GregorianMath.h"
#include "QuorlinMacCore/model/LunarCalendar.h"
#include "QuorlinMacCore/model/WallTime.h"

#include <cmath>

namespace {
using GregorianMath::msPerDay;

constexpr qint64 minInterval = 1;
constexpr qint64 maxInterval = 10000;
// Beyond this the calendars have nothing sensible to say; such a shift ends the search.
constexpr qint64 maxYearShift = 1000000;
constexpr double meanLunarMonthDays = 29.530588853;

struct Setup {
    const Moment &moment;
    const CivilCalendar &event; // E: the viewer's calendar, or the moment's own zone
    qint64 base = 0;            // msecs
    qint64 from0 = 0;           // msecs
    qint64 baseDay = 0;         // day number of base in E
    int baseClock = 0;          // seconds after midnight of base in E
    RecurrenceFrequency freq = RecurrenceFrequency::yearly;
    qint64 interval = 1;
    bool lunar = false;
    std::optional<LunarMonth> baseMonth = std::nullopt; // lunar month of the base's day, in lunar mode
    LeapDayRule rule = LeapDayRule::feb28;
};

// Adds months to a civil day, clamping the day to the target month's length.
std::optional<qint64> addMonths(qint64 day, qint64 months, LeapDayRule rule, bool yearly)
{
    const GregorianMath::Ymd d = GregorianMath::civilFromDays(day);
    const qint64 total = qint64(d.year) * 12 + (d.month - 1) + months;
    const qint64 year = GregorianMath::floorDiv(total, 12);
    if (std::abs(year) > maxYearShift)
        return std::nullopt;
    const int month = int(total - year * 12) + 1;
    const int length = GregorianMath::daysInMonth(int(year), month);
    const int dayOfMonth = std::min(d.day, length);
    qint64 result = GregorianMath::daysFromCivil(int(year), month, dayOfMonth);
    if (yearly && rule == LeapDayRule::mar1 && d.month == 2 && d.day == 29 && dayOfMonth == 28)
        ++result; // 1 March in common years
    return result;
}

// The civil day of the base moved by `n` repeat units, before its clock is put back on.
std::optional<qint64> shiftedDay(const Setup &s, qint64 n)
{
    if (s.lunar) {
        const LunarCalendar &lunar = LunarCalendar::shared();
        const std::optional<LunarMonth> &start = s.baseMonth;
        if (!start)
            return std::nullopt;
        const qint64 d0 = s.baseDay - start->firstDay + 1;
        std::optional<LunarMonth> target;
        if (s.freq == RecurrenceFrequency::yearly) {
            if (std::abs(n) > maxYearShift)
                return std::nullopt;
            const int year = start->year + int(n);
            target = lunar.month(year, start->month, start->leap);
            // A base in a leap month falls on the ordinary month of that number in other years.
            if (!target && start->leap)
                target = lunar.month(year, start->month, false);
        } else {
            target = lunar.monthsAfter(*start, n);
        }
        if (!target)
            return std::nullopt;
        return target->firstDay + std::min<qint64>(target->length, d0) - 1;
    }
    switch (s.freq) {
    case RecurrenceFrequency::yearly: {
        qint64 months = 0;
        if (__builtin_mul_overflow(n, qint64(12), &months))
            return std::nullopt;
        return addMonths(s.baseDay, months, s.rule, true);
    }
    case RecurrenceFrequency::monthly: return addMonths(s.baseDay, n, s.rule, false);
    case RecurrenceFrequency::weekly: {
        qint64 days = 0;
        if (__builtin_mul_overflow(n, qint64(7), &days) || std::abs(days) > maxYearShift * 366)
            return std::nullopt;
        return s.baseDay + days;
    }
    case RecurrenceFrequency::daily:
        if (std::abs(n) > maxYearShift * 366)
            return std::nullopt;
        return s.baseDay + n;
    }
    return std::nullopt;
}

std::optional<qint64> occurrence(const Setup &s, qint64 n)
{
    if (n == 0)
        return s.base;
    const std::optional<qint64> day = shiftedDay(s, n);
    if (!day)
        return std::nullopt;
    return wallTimeMSecs(*day, s.baseClock, s.event);
}

// Whole repeat units from the base to the window start; may fall one short, never one long of
// what a full calendar computation gives, which the loop's early start absorbs.
qint64 unitsBetween(const Setup &s)
{
    if (s.from0 <= s.base)
        return 0;
    const CivilCalendar &e = s.event;
    const qint64 fromDay = e.dayNumber(s.from0);
    if (s.lunar) {
        const std::optional<LunarMonth> &b = s.baseMonth;
        const std::optional<LunarMonth> f = LunarCalendar::shared().monthContaining(fromDay);
        if (!b || !f)
            return 0;
        const qint64 bDay = s.baseDay - b->firstDay;
        const qint64 fDay = fromDay - f->firstDay;
        if (s.freq == RecurrenceFrequency::yearly) {
            qint64 years = f->year - b->year;
            const int bPos = b->month * 2 + (b->leap ? 1 : 0);
            const int fPos = f->month * 2 + (f->leap ? 1 : 0);
            if (fPos < bPos || (fPos == bPos && fDay < bDay))
                --years;
            return std::max<qint64>(0, years);
        }
        qint64 months = std::llround(double(f->firstDay - b->firstDay) / meanLunarMonthDays);
        if (fDay < bDay)
            --months;
        return std::max<qint64>(0, months);
    }
    const qint64 localBase = e.offsets().toLocal(s.base);
    const qint64 localFrom = e.offsets().toLocal(s.from0);
    switch (s.freq) {
    case RecurrenceFrequency::yearly:
    case RecurrenceFrequency::monthly: {
        const GregorianMath::Ymd b = GregorianMath::civilFromDays(GregorianMath::floorDiv(localBase, msPerDay));
        const GregorianMath::Ymd f = GregorianMath::civilFromDays(GregorianMath::floorDiv(localFrom, msPerDay));
        const qint64 bTime = localBase - GregorianMath::floorDiv(localBase, msPerDay) * msPerDay;
        const qint64 fTime = localFrom - GregorianMath::floorDiv(localFrom, msPerDay) * msPerDay;
        qint64 months = (qint64(f.year) - b.year) * 12 + (f.month - b.month);
        if (f.day < b.day || (f.day == b.day && fTime < bTime))
            --months;
        if (s.freq == RecurrenceFrequency::monthly)
            return std::max<qint64>(0, months);
        return std::max<qint64>(0, months / 12);
    }
    case RecurrenceFrequency::weekly: return (localFrom - localBase) / (7 * msPerDay);
    case RecurrenceFrequency::daily: return (localFrom - localBase) / msPerDay;
    }
    return 0;
}

// Walks the occurrences of a countdown; `accept` returns false to stop.
template<typename Accept>
void walk(const Moment &moment, qint64 fromMSecs, const std::optional<qint64> &through, const CivilCalendar &calendar,
          LeapDayRule rule, Accept &&accept)
{
    if (moment.direction == Direction::countup || !moment.date.isValid())
        return;
    std::optional<CivilCalendar> ownZone;
    if (!moment.allDay && moment.timeZone)
        ownZone = calendar.withZone(*moment.timeZone); // an unknown zone is ignored
    const CivilCalendar *event = ownZone ? &*ownZone : &calendar;
    Setup s{moment, *event};
    s.rule = rule;
    if (moment.allDay) {
        s.from0 = calendar.startOfDayMSecs(calendar.dayNumber(fromMSecs));
        s.base = calendar.startOfDayMSecs(calendar.dayNumber(moment.dateIn(calendar).toMSecsSinceEpoch()));
    } else {
        s.from0 = fromMSecs;
        s.base = moment.date.toMSecsSinceEpoch();
    }

    const std::optional<Recurrence> &r = moment.recurrence;
    if (!r || r->interval < minInterval || r->interval > maxInterval) {
        if (s.base >= s.from0 && (!through || s.base <= *through))
            accept(s.base);
        return;
    }
    s.freq = r->freq;
    s.interval = r->interval;
    s.lunar = moment.calendarSystem == CalendarSystem::lunar
        && (s.freq == RecurrenceFrequency::yearly || s.freq == RecurrenceFrequency::monthly);
    s.baseDay = s.event.dayNumber(s.base);
    // An all-day occurrence is the start of its day; the clock of the base's start is not carried
    // over (it reads 01:00 where the zone skipped midnight on the base day).
    s.baseClock = moment.allDay ? 0 : int(s.event.msecsOfDay(s.base) / 1000);
    if (s.lunar)
        s.baseMonth = LunarCalendar::shared().monthContaining(s.baseDay);

    const qint64 diff = unitsBetween(s);
    for (qint64 i = std::max<qint64>(0, diff / s.interval - 1);; ++i) {
        qint64 n = 0;
        if (__builtin_mul_overflow(i, s.interval, &n))
            return;
        const std::optional<qint64> occ = occurrence(s, n);
        if (!occ || (through && *occ > *through))
            return;
        if (*occ >= s.from0 && !accept(*occ))
            return;
    }
}
}

QList<QDateTime> MomentEngine::occurrences(const Moment &moment, const QDateTime &from, qint64 limit,
                                           const std::optional<QDateTime> &through, const CivilCalendar &calendar,
                                           LeapDayRule leapDayRule)
{
    QList<QDateTime> result;
    if (limit < 1 || !from.isValid())
        return result;
    const qint64 cap = std::min(limit, maxOccurrences);
    std::optional<qint64> until;
    if (through)
        until = through->toMSecsSinceEpoch();
    walk(moment, from.toMSecsSinceEpoch(), until, calendar, leapDayRule, [&](qint64 ms) {
        result.append(Instants::fromMSecs(ms));
        return result.size() < cap;
    });
    return result;
}

std::optional<qint64> MomentEngine::nextOccurrenceMSecs(const Moment &moment, qint64 fromMSecs,
                                                        const CivilCalendar &calendar, LeapDayRule leapDayRule)
{
    std::optional<qint64> first;
    walk(moment, fromMSecs, std::nullopt, calendar, leapDayRule, [&](qint64 ms) {
        first = ms;
        return false;
    });
    return first;
}

std::optional<QDateTime> MomentEngine::nextOccurrence(const Moment &moment, const QDateTime &from,
                                                      const CivilCalendar &calendar, LeapDayRule leapDayRule)
{
    if (!from.isValid())
        return std::nullopt;
    if (std::optional<qint64> ms = nextOccurrenceMSecs(moment, from.toMSecsSinceEpoch(), calendar, leapDayRule))
        return Instants::fromMSecs(*ms);
    return std::nullopt;
}

qint64 MomentEngine::days(const Moment &moment, const QDateTime &from, const CivilCalendar &calendar)
{
    if (!from.isValid())
        return 0;
    const qint64 today = calendar.dayNumber(from.toMSecsSinceEpoch());
    if (moment.direction == Direction::countup) {
        const QDateTime date = moment.dateIn(calendar);
        if (!date.isValid())
            return 0;
        return std::max<qint64>(0, today - calendar.dayNumber(date.toMSecsSinceEpoch()));
    }
    const std::optional<qint64> next =
        nextOccurrenceMSecs(moment, from.toMSecsSinceEpoch(), calendar, LeapDayRule::feb28);
    return next ? calendar.dayNumber(*next) - today : 0;
}
