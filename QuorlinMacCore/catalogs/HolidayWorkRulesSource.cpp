#include "QuorlinMacCore/catalogs/HolidayWorkRulesSource.h"

#include "QuorlinMacCore/model/CivilCalendar.h"

#include <algorithm>

namespace {
QList<QDateTime> sorted(const QSet<QDateTime> &days)
{
    QList<QDateTime> list(days.cbegin(), days.cend());
    std::sort(list.begin(), list.end());
    return list;
}
}

HolidayWorkRulesSource::HolidayWorkRulesSource(HolidayCatalog catalog) : m_catalog(std::move(catalog)) {}

DateTools::WorkRules HolidayWorkRulesSource::workRules(const QString &countryCode, int year,
                                                       const CivilCalendar &calendar) const
{
    const HolidayCatalog::WorkRules rules = m_catalog.workRules(countryCode, year, calendar.timeZone());
    return {sorted(rules.holidays), sorted(rules.workingDays)};
}
