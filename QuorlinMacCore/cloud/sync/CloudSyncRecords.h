#pragma once

#include "QuorlinMacCore/cloud/sync/CloudJSON.h"
#include "QuorlinMacCore/cloud/sync/SyncClock.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class JsonReader;

enum class CloudSyncTable { events, settings, followedCountries, followedHolidays, sharedPreferences };

namespace CloudSyncTables {
QString rawValue(CloudSyncTable table); // "events", "settings", "followed_countries", …
std::optional<CloudSyncTable> fromRawValue(const QString &raw);
}

// One record's pending field changes: the outbox entry and the upload unit.
struct CloudSyncChange {
    struct Field {
        CloudJSON v;
        SyncClock c;
        friend bool operator==(const Field &, const Field &) = default;
    };

    CloudSyncTable t = CloudSyncTable::events;
    QString id;
    QMap<QString, Field> f;

    friend bool operator==(const CloudSyncChange &a, const CloudSyncChange &b)
    {
        return a.t == b.t && a.id == b.id && a.f == b.f;
    }

    // Compact JSON {"t":…,"id":…,"f":{key:{"v":…,"c":stamp}}}. Throws CloudEncodingError.
    QByteArray encoded() const;
    // All keys required; a clock that is not a stamp fails with "Invalid hybrid logical clock".
    static CloudSyncChange fromJson(const JsonReader &reader);
};

struct CloudSyncRequest {
    std::optional<QString> cursor; // written as null when absent
    QList<CloudSyncChange> changes;
    SyncClock clock;
    // Throws CloudEncodingError.
    QByteArray encoded() const;
    // The same from already encoded changes (the engine caches them).
    static QByteArray encode(const std::optional<QString> &cursor, const QList<QByteArray> &encodedChanges,
                             const SyncClock &clock);
};

struct CloudSyncResponse {
    struct Record {
        CloudSyncTable t = CloudSyncTable::events;
        QString id;
        CloudRecordData data;
        friend bool operator==(const Record &, const Record &) = default;
    };
    struct Rejection {
        QString t; // any table name as sent
        QString id;
        QString reason;
        friend bool operator==(const Rejection &, const Rejection &) = default;
    };

    QString cursor;
    QList<Record> changes;
    bool more = false;
    SyncClock clock;
    QList<Rejection> rejected;
    std::optional<bool> reset;

    // All or nothing: any bad part fails the whole response with JsonDecodeError.
    static CloudSyncResponse fromJson(const JsonReader &reader);
    friend bool operator==(const CloudSyncResponse &, const CloudSyncResponse &) = default;
};

namespace CloudSyncWire {
// Reads a clock stamp; JsonDecodeError "Invalid hybrid logical clock" when it is not one.
SyncClock clock(const JsonReader &reader, const QString &key);
// A field map {key: {"v": value, "c": stamp}}.
QMap<QString, CloudSyncChange::Field> fields(const JsonReader &reader, const QString &key);
}
