#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/MomentEnums.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The family calculators of the date tools: pregnancy, baby age and anniversary milestones.
namespace DateTools {

struct PregnancyMethod {
    enum class Kind { lmp, conception, ivfDay3, ivfDay5 };
    Kind kind = Kind::lmp;
    qint64 cycleDays = 28; // only meaningful for lmp

    static PregnancyMethod lmp(qint64 cycleDays) { return {Kind::lmp, cycleDays}; }
    static PregnancyMethod conception() { return {Kind::conception, 0}; }
    static PregnancyMethod ivfDay3() { return {Kind::ivfDay3, 0}; }
    static PregnancyMethod ivfDay5() { return {Kind::ivfDay5, 0}; }
    // The stored method code: 1 conception, 2 day-3 transfer, 3 day-5 transfer, any other value lmp.
    static PregnancyMethod fromCode(qint64 code, qint64 cycleDays);

    friend bool operator==(const PregnancyMethod &a, const PregnancyMethod &b)
    {
        return a.kind == b.kind && (a.kind != Kind::lmp || a.cycleDays == b.cycleDays);
    }
};

struct Pregnancy {
    QDateTime dueDate;           // start of the due day
    qint64 daysLeft = 0;         // negative once the due date has passed
    std::optional<qint64> weeks; // weeks, days and trimester: all present or all absent
    std::optional<qint64> days;
    std::optional<qint64> trimester;
    bool operator==(const Pregnancy &) const = default;
};

// How day milestones count: after (the start is day 0) or from1 (the start is day 1).
enum class DayCount { after, from1 };
// from1 for a language code beginning with "zh" in any case, after otherwise.
DayCount dayCountForLanguage(QStringView languageCode);

struct Milestone {
    enum class Kind { day, month, fullMonth, hundredDays, halfBirthday, birthday, year };
    Kind kind = Kind::day;
    qint64 n = 0;
    QDateTime date; // start of the milestone's day

    QString id() const; // "<kind>-<n>", e.g. "fullMonth-1"
    bool operator==(const Milestone &) const = default;
};
QString rawValue(Milestone::Kind kind);

struct BabyAge {
    qint64 months = 0;    // whole months since birth, not reduced modulo 12
    qint64 monthDays = 0; // days after the last whole month
    qint64 weeks = 0;
    qint64 weekDays = 0;
    qint64 days = 0;             // total days since birth
    QList<Milestone> milestones; // upcoming only, by date
    bool operator==(const BabyAge &) const = default;
};

// Lowest and highest cycle length the last-period method takes; others are clamped.
inline constexpr qint64 minCycleDays = 20;
inline constexpr qint64 maxCycleDays = 45;

// None when the reference day is after today or the due date cannot be formed.
std::optional<Pregnancy> pregnancy(const PregnancyMethod &method, const QDateTime &date, const QDateTime &today,
                                   const CivilCalendar &calendar);
// None when birth is after the as-of day.
std::optional<BabyAge> babyAge(const QDateTime &birth, const QDateTime &asOf, DayCount dayCount,
                               LeapDayRule leapDayRule, const CivilCalendar &calendar);
// Day and year milestones of an anniversary from today's day on; empty once all have passed.
QList<Milestone> anniversaryMilestones(const QDateTime &start, const QDateTime &today, DayCount dayCount,
                                       LeapDayRule leapDayRule, const CivilCalendar &calendar);

}
