#pragma once

#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentEnums.h"
#include "QuorlinMacCore/model/Recurrence.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>

#include <optional>

// The offline share token of one moment: the compact JSON of a Payload in unpadded URL-safe
// base64. It carries everything needed to recreate the moment elsewhere, never the sender's id.
// Every failure throws ShareCodecError; nothing partial is returned.
namespace MomentShareCodec {

struct Payload {
    qint64 v = 1;
    QString t;                // title, 1 ... 80 UTF-16 units
    std::optional<QString> n; // never written; at most 80 units when present
    EventType ty = EventType::custom;
    Direction dir = Direction::countdown;
    QString d;                   // "YYYY-MM-DD"
    std::optional<QString> tm;   // "HH:mm" of a timed moment
    std::optional<QString> tz;   // present exactly when tm is
    std::optional<Recurrence> r; // interval 1 ... 999
    std::optional<QString> th;   // theme id
    std::optional<QString> cs;   // "lunar" for lunar moments
    std::optional<QString> holidayPreset;

    friend bool operator==(const Payload &, const Payload &) = default;

    QJsonObject toJson() const;
    // Strict shape: wrong types and unknown enumeration values throw JsonDecodeError; unknown keys
    // are ignored, null reads as absent.
    static Payload fromJson(const QJsonObject &object);
};

// `timeZone` places all-day moments and timed ones whose own zone is unknown.
QString encode(const Moment &moment, const QTimeZone &timeZone);
// A new moment (fresh id); `timeZone` is used when the token carries none.
Moment decode(const QString &token, const QTimeZone &timeZone);

// The bytes of an unpadded URL-safe base64 text; nothing for an empty text, any character outside
// A-Z a-z 0-9 - _ (padding included) or a length that leaves a remainder of 1.
std::optional<QByteArray> base64URLData(const QString &token);
// Throws ShareCodecError unless the payload may travel.
void validate(const Payload &payload);
// "custom:pack-…" keys exactly; otherwise lowercased namespaced keys such as "cn:spring-festival".
bool validHolidayPreset(const QString &key);

} // namespace MomentShareCodec
