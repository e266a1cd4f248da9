#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class CivilCalendar;

namespace DateTools {

// Days off and make-up working days of one region and year, as instants (any time on the day).
// A day listed in both counts as a day off.
struct WorkRules {
    QList<QDateTime> holidays;
    QList<QDateTime> workingDays;
};

// Where regional work rules come from (the holiday catalogue), so the day-span calculator needs no
// catalogue of its own. A region or year the source does not know gives two empty lists.
class WorkRulesSource
{
public:
    virtual ~WorkRulesSource() = default;
    virtual WorkRules workRules(const QString &countryCode, int year, const CivilCalendar &calendar) const = 0;
};

// The rules of every year that the span between two instants touches, merged.
WorkRules workRulesBetween(const WorkRulesSource &source, const QString &countryCode, const QDateTime &first,
                           const QDateTime &second, const CivilCalendar &calendar);

}
