#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>

// How an instant is written into JSON. Records such as `Moment` take the coding from their caller,
// so one record can be stored in one form and sent over the wire in another.
enum class InstantCoding {
    secondsSinceReferenceDate, // number: seconds (with fraction) since 2001-01-01 00:00:00 UTC
    secondsSince1970,          // number: seconds (with fraction) since 1970-01-01 00:00:00 UTC
    millisecondsSince1970,     // number: milliseconds since 1970-01-01 00:00:00 UTC
    iso8601,                   // string: "2025-02-14T08:30:00Z"
};

namespace Instants {
// Instants are kept to the millisecond, as UTC QDateTime values.
QDateTime fromMSecs(qint64 msecsSinceEpoch);
QJsonValue encode(const QDateTime &instant, InstantCoding coding);
// Throws JsonDecodeError (naming `path`) for a value of the wrong type or out of range.
QDateTime decode(const QJsonValue &value, InstantCoding coding, const QString &path);
}
