#include "QuorlinMacCore/model/QuickAddLunar.h"

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/LunarCalendar.h"

namespace {
const QDate epoch(1970, 1, 1);
constexpr int monthsSearched = 360;
}

std::optional<QDateTime> QuickAddLunar::nextLunarDate(int month, int day, bool leap, const QDateTime &today,
                                                      const CivilCalendar &calendar)
{
    const LunarCalendar &lunar = LunarCalendar::shared();
    // Lunar months are counted on China's civil days; the user's civil day of today is looked up there.
    const QDate todayDay = calendar.date(today);
    if (!todayDay.isValid())
        return std::nullopt;
    std::optional<LunarMonth> cursor = lunar.monthContaining(epoch.daysTo(todayDay));
    for (int searched = 0; cursor && searched < monthsSearched; ++searched) {
        if (cursor->month == month && cursor->leap == leap && day <= cursor->length) {
            const QDate candidateDay = epoch.addDays(cursor->firstDay + day - 1);
            const QDateTime candidate = calendar.startOfDay(candidateDay);
            if (candidate.isValid() && candidate >= today)
                return candidate;
        }
        const std::optional<LunarMonth> next = lunar.monthsAfter(*cursor, 1);
        if (!next || next->firstDay <= cursor->firstDay)
            return std::nullopt;
        cursor = next;
    }
    return std::nullopt;
}
