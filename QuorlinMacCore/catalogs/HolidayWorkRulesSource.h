#pragma once

#include "QuorlinMacCore/catalogs/HolidayCatalog.h"
#include "QuorlinMacCore/datetools/WorkRules.h"

// The holiday catalogue's days off and make-up working days, for the day-span calculator.
class HolidayWorkRulesSource : public DateTools::WorkRulesSource
{
public:
    explicit HolidayWorkRulesSource(HolidayCatalog catalog);
    DateTools::WorkRules workRules(const QString &countryCode, int year, const CivilCalendar &calendar) const override;

private:
    HolidayCatalog m_catalog;
};
