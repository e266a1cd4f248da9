#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"

#include <QDateTime>
#include <QList>

#include <optional>

// When a moment next happens and how many days are left or have passed. Pure functions: `from` and
// the viewer's calendar (only its zone and locale count) are always passed in.
namespace MomentEngine {

// Results are capped at this many instants per call.
inline constexpr qint64 maxOccurrences = 1000;

// The occurrences of a countdown at or after `from` (all-day moments: at or after the start of
// `from`'s day), ascending, at most min(limit, 1000), none after `through`. Count-ups have none.
QList<QDateTime> occurrences(const Moment &moment, const QDateTime &from, qint64 limit,
                             const std::optional<QDateTime> &through, const CivilCalendar &calendar,
                             LeapDayRule leapDayRule = LeapDayRule::feb28);

std::optional<QDateTime> nextOccurrence(const Moment &moment, const QDateTime &from, const CivilCalendar &calendar,
                                        LeapDayRule leapDayRule = LeapDayRule::feb28);

// The day count of cards, badges, the menu bar and widgets: days until the next occurrence of a
// countdown (0 when there is none), days since the date of a count-up (never negative).
qint64 days(const Moment &moment, const QDateTime &from, const CivilCalendar &calendar);

// The same as nextOccurrence, in milliseconds since 1970, for callers that sort many moments.
std::optional<qint64> nextOccurrenceMSecs(const Moment &moment, qint64 fromMSecs, const CivilCalendar &calendar,
                                          LeapDayRule leapDayRule = LeapDayRule::feb28);

}
