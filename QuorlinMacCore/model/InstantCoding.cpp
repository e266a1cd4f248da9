#include "QuorlinMacCore/model/InstantCoding.h"

#include "QuorlinMacCore/common/JsonReader.h"

#include <cmath>

namespace {
constexpr qint64 referenceDateMSecs = 978307200000; // 2001-01-01T00:00:00Z
// Beyond this Qt cannot represent the instant; such a value is corrupt data.
constexpr double maxAbsMSecs = 8.64e15 * 10;
}

QDateTime Instants::fromMSecs(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC);
}

QJsonValue Instants::encode(const QDateTime &instant, InstantCoding coding)
{
    const qint64 ms = instant.toMSecsSinceEpoch();
    switch (coding) {
    case InstantCoding::secondsSinceReferenceDate: return double(ms - referenceDateMSecs) / 1000.0;
    case InstantCoding::secondsSince1970: return double(ms) / 1000.0;
    case InstantCoding::millisecondsSince1970: return double(ms);
    case InstantCoding::iso8601: return instant.toUTC().toString(ms % 1000 == 0 ? Qt::ISODate : Qt::ISODateWithMs);
    }
    return {};
}

QDateTime Instants::decode(const QJsonValue &value, InstantCoding coding, const QString &path)
{
    if (coding == InstantCoding::iso8601) {
        const QString text = JsonValues::toString(value, path);
        QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!parsed.isValid() || parsed.timeSpec() == Qt::LocalTime)
            throw JsonDecodeError(path, QStringLiteral("not an ISO 8601 instant with a zone"));
        return parsed.toUTC();
    }
    const double number = JsonValues::toNumber(value, path);
    double ms = 0;
    switch (coding) {
    case InstantCoding::secondsSinceReferenceDate: ms = number * 1000.0 + double(referenceDateMSecs); break;
    case InstantCoding::secondsSince1970: ms = number * 1000.0; break;
    case InstantCoding::millisecondsSince1970: ms = number; break;
    case InstantCoding::iso8601: break;
    }
    if (!std::isfinite(ms) || std::fabs(ms) > maxAbsMSecs)
        throw JsonDecodeError(path, QStringLiteral("instant out of range"));
    return fromMSecs(qint64(std::llround(ms)));
}
