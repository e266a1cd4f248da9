#pragma once

#include "QuorlinMacCore/model/MomentEnums.h"

#include <QHashFunctions>
#include <QJsonObject>

#include <optional>

class JsonReader;

// A repeat: every `interval` units of `freq`. The interval is kept as stored, even when it is out of
// the range the engine repeats (such a moment then counts as a one-off).
struct Recurrence {
    RecurrenceFrequency freq = RecurrenceFrequency::yearly;
    qint64 interval = 1;

    friend bool operator==(const Recurrence &, const Recurrence &) = default;

    QJsonObject toJson() const;
    // {"freq": string, "interval": integer}, both required; throws JsonDecodeError.
    static Recurrence fromJson(const JsonReader &reader);
};

size_t qHash(const Recurrence &recurrence, size_t seed = 0) noexcept;

// The repeat a new moment of this type starts with: yearly for birthdays, anniversaries, holidays and
// pets, monthly for paydays, none otherwise.
std::optional<Recurrence> defaultRecurrence(EventType type);
