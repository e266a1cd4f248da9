#pragma once

#include "QuorlinMacCore/model/LunarCalendar.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The choices of the lunar date picker and the day a choice stands for.
namespace LunarPicking {

struct MonthChoice {
    int month = 1;
    bool leap = false;
    int length = 29;
    friend bool operator==(const MonthChoice &, const MonthChoice &) = default;
};

// The months of a lunar year in order, the leap month after the ordinary one of its number.
QList<MonthChoice> months(int year, const LunarCalendar &calendar);
// The years offered: those of the shipped table, and `shown` too when it lies outside it.
QList<int> years(const LunarCalendar &calendar, std::optional<int> shown);

// The Gregorian day of a choice. A leap month the year lacks becomes the ordinary month of its
// number, and a day past the month's end the month's last day, so changing the year or month
// always lands on a real day. Nothing when the year has no such month at all.
std::optional<QDate> resolve(LunarDate wanted, const LunarCalendar &calendar);

// Texts of the picker in the interface language: "Month 4" / "四月", "Leap Month 4" / "闰四月",
// "12" / "十二", "2026" / "2026年".
QString monthLabel(int month, bool leap);
QString dayLabel(int day);
QString yearLabel(int year);

} // namespace LunarPicking
