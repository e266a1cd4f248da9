#pragma once

#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentEnums.h"

#include <QDateTime>
#include <QString>

#include <optional>

class CivilCalendar;

// Turns one line of free text, English or Simplified Chinese, into a new countdown moment: a clock
// time, then a date (lunar, absolute, month name, numeric, Chinese month-day, relative day, N days /
// weeks / months ahead, weekday) are recognised and cut out, the rest becomes the title and its
// keywords give the event type. Pure: the current instant and the user's calendar are given.
namespace QuickAdd {

// Nothing when the line holds no recognisable date or its title comes out empty.
std::optional<Moment> parse(const QString &text, const QDateTime &now, const CivilCalendar &calendar);

// The event type the keywords of a title suggest; custom when none matches.
EventType inferType(const QString &title);

// A decimal integer, a named lunar month (正 冬 腊) or a Chinese numeral up to 九十九
// ("十五", "廿一", "初五"); nothing otherwise.
std::optional<qint64> chineseNumber(const QString &text);

} // namespace QuickAdd
