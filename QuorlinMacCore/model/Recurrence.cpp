#include "QuorlinMacCore/model/Recurrence.h"

#include "QuorlinMacCore/common/JsonReader.h"

QJsonObject Recurrence::toJson() const
{
    return QJsonObject{{QStringLiteral("freq"), rawValue(freq)}, {QStringLiteral("interval"), interval}};
}

Recurrence Recurrence::fromJson(const JsonReader &reader)
{
    Recurrence r;
    r.freq = reader.enumeration<RecurrenceFrequency>(QStringLiteral("freq"), fromRawValue<RecurrenceFrequency>);
    r.interval = reader.integer(QStringLiteral("interval"));
    return r;
}

size_t qHash(const Recurrence &recurrence, size_t seed) noexcept
{
    return qHashMulti(seed, rawValue(recurrence.freq), recurrence.interval);
}

std::optional<Recurrence> defaultRecurrence(EventType type)
{
    switch (type) {
    case EventType::birthday:
    case EventType::anniversary:
    case EventType::holiday:
    case EventType::pet: return Recurrence{RecurrenceFrequency::yearly, 1};
    case EventType::payday: return Recurrence{RecurrenceFrequency::monthly, 1};
    default: return std::nullopt;
    }
}
