#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// The civil-day text "YYYY-MM-DD" (with an optional wall clock "HH:mm") of every wire format that
// carries moments. Stateless: each call works in the zone it is given.
namespace MomentWireDate {

// The Gregorian day of `instant` in `zone`; "" when the instant has no day there.
QString string(const QDateTime &instant, const QTimeZone &zone);

// Strict: the whole day text must be four, two and two ASCII digits joined by hyphens and name a
// day that exists; `time`, when given, must be "HH:mm" with hour 00-23 and minute 00-59.
// Without a time the result is the start of that day in `zone`.
std::optional<QDateTime> parse(const QString &day, const std::optional<QString> &time, const QTimeZone &zone);

} // namespace MomentWireDate
