#include "model/QuickAddLunar.h"

#include "model/CivilCalendar.h"

std::optional<QDateTime> QuickAddLunar::nextLunarDate(int month, int day, bool leap, const QDateTime &today,
                                                      const CivilCalendar &calendar)
{
    Q_UNUSED(month);
    Q_UNUSED(day);
    Q_UNUSED(leap);
    Q_UNUSED(today);
    Q_UNUSED(calendar);
    return std::nullopt;
}
