#include "QuorlinMac/editor/LunarPicking.h"

#include "QuorlinMacCore/text/Localization.h"

namespace LunarPicking {

QList<MonthChoice> months(int year, const LunarCalendar &calendar)
{
    QList<MonthChoice> out;
    for (int month = 1; month <= 12; ++month) {
        for (const bool leap : {false, true}) {
            if (const auto found = calendar.month(year, month, leap))
                out.append({month, leap, found->length});
        }
    }
    return out;
}

QList<int> years(const LunarCalendar &calendar, std::optional<int> shown)
{
    QList<int> out;
    for (int year = calendar.firstTableYear(); year <= calendar.lastTableYear(); ++year)
        out.append(year);
    if (shown && !out.contains(*shown)) {
        const auto at = std::lower_bound(out.begin(), out.end(), *shown);
        out.insert(at, *shown);
    }
    return out;
}

std::optional<QDate> resolve(LunarDate wanted, const LunarCalendar &calendar)
{
    std::optional<LunarMonth> month = calendar.month(wanted.year, wanted.month, wanted.leap);
    if (!month && wanted.leap)
        month = calendar.month(wanted.year, wanted.month, false);
    if (!month)
        return std::nullopt;
    const int day = std::clamp(wanted.day, 1, month->length);
    return calendar.gregorianDate(LunarDate{month->year, month->month, month->leap, day});
}

QString monthLabel(int month, bool leap)
{
    return Localization::instance().text((leap ? QStringLiteral("lunar.leap.") : QStringLiteral("lunar.month."))
                                         + QString::number(month));
}

QString dayLabel(int day) { return Localization::instance().text(QStringLiteral("lunar.day.") + QString::number(day)); }

QString yearLabel(int year) { return Text::format(u"lunar.year", year); }

} // namespace LunarPicking
