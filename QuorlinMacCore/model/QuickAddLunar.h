#pragma once

#include <QDateTime>

#include <optional>

class CivilCalendar;

namespace QuickAddLunar {

// The first day not before `today` that is day `day` of lunar month `month` (the leap month of that
// number when `leap`), as midnight of that civil day in the user's calendar; months are counted in
// China's time. Looks at most 360 lunar months ahead.
std::optional<QDateTime> nextLunarDate(int month, int day, bool leap, const QDateTime &today,
                                       const CivilCalendar &calendar);

} // namespace QuickAddLunar
