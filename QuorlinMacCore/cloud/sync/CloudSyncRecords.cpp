#include "QuorlinMacCore/cloud/sync/CloudSyncRecords.h"

#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonArray>

QString CloudSyncTables::rawValue(CloudSyncTable table)
{
    switch (table) {
    case CloudSyncTable::events: return QStringLiteral("events");
    case CloudSyncTable::settings: return QStringLiteral("settings");
    case CloudSyncTable::followedCountries: return QStringLiteral("followed_countries");
    case CloudSyncTable::followedHolidays: return QStringLiteral("followed_holidays");
    case CloudSyncTable::sharedPreferences: return QStringLiteral("shared_prefs");
    }
    return QStringLiteral("events");
}

std::optional<CloudSyncTable> CloudSyncTables::fromRawValue(const QString &raw)
{
    for (const CloudSyncTable t : {CloudSyncTable::events, CloudSyncTable::settings, CloudSyncTable::followedCountries,
                                   CloudSyncTable::followedHolidays, CloudSyncTable::sharedPreferences})
        if (rawValue(t) == raw)
            return t;
    return std::nullopt;
}

SyncClock CloudSyncWire::clock(const JsonReader &reader, const QString &key)
{
    if (std::optional<SyncClock> c = SyncClock::parse(reader.string(key)))
        return *c;
    throw JsonDecodeError(reader.childPath(key), QStringLiteral("Invalid hybrid logical clock"));
}

QMap<QString, CloudSyncChange::Field> CloudSyncWire::fields(const JsonReader &reader, const QString &key)
{
    QMap<QString, CloudSyncChange::Field> out;
    const JsonReader f = reader.child(key);
    for (auto it = f.object().begin(); it != f.object().end(); ++it) {
        const JsonReader field = JsonReader::fromValue(it.value(), f.childPath(it.key()));
        // "v" must be present; a JSON null there is the value null.
        if (!field.object().contains(QStringLiteral("v")))
            field.fail(QStringLiteral("v"), QStringLiteral("missing"));
        out.insert(it.key(), {CloudJSON(field.object().value(QStringLiteral("v"))), clock(field, QStringLiteral("c"))});
    }
    return out;
}

QByteArray CloudSyncChange::encoded() const
{
    QByteArray out;
    out.reserve(64 + id.size() + f.size() * 96);
    out += "{\"t\":";
    CloudJSONText::appendQuoted(out, CloudSyncTables::rawValue(t));
    out += ",\"id\":";
    CloudJSONText::appendQuoted(out, id);
    out += ",\"f\":{";
    bool first = true;
    for (auto it = f.begin(); it != f.end(); ++it) {
        it->v.checkEncodable();
        if (!first)
            out += ',';
        first = false;
        CloudJSONText::appendQuoted(out, it.key());
        out += ":{\"v\":";
        CloudJSONText::append(out, it->v.value());
        out += ",\"c\":\"";
        out += it->c.stamp().toLatin1();
        out += "\"}";
    }
    out += "}}";
    return out;
}

CloudSyncChange CloudSyncChange::fromJson(const JsonReader &r)
{
    CloudSyncChange c;
    c.t = r.enumeration<CloudSyncTable>(QStringLiteral("t"), CloudSyncTables::fromRawValue);
    c.id = r.string(QStringLiteral("id"));
    c.f = CloudSyncWire::fields(r, QStringLiteral("f"));
    return c;
}

QByteArray CloudSyncRequest::encode(const std::optional<QString> &cursor, const QList<QByteArray> &encodedChanges,
                                    const SyncClock &clock)
{
    qsizetype size = 64;
    for (const QByteArray &c : encodedChanges)
        size += c.size() + 1;
    QByteArray out;
    out.reserve(size);
    out += "{\"cursor\":";
    out += cursor ? CloudJSONText::quoted(*cursor) : QByteArray("null");
    out += ",\"changes\":[";
    for (qsizetype i = 0; i < encodedChanges.size(); ++i) {
        if (i)
            out += ',';
        out += encodedChanges.at(i);
    }
    out += "],\"clock\":\"" + clock.stamp().toLatin1() + "\"}";
    return out;
}

QByteArray CloudSyncRequest::encoded() const
{
    QList<QByteArray> parts;
    parts.reserve(changes.size());
    for (const CloudSyncChange &c : changes)
        parts.append(c.encoded());
    return encode(cursor, parts, clock);
}

CloudSyncResponse CloudSyncResponse::fromJson(const JsonReader &r)
{
    CloudSyncResponse out{QString(), {}, false, CloudSyncWire::clock(r, QStringLiteral("clock")), {}, std::nullopt};
    out.cursor = r.string(QStringLiteral("cursor"));
    const QJsonArray changes = r.array(QStringLiteral("changes"));
    out.changes.reserve(changes.size());
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const JsonReader rec = JsonReader::fromValue(changes.at(i), r.childPath(QStringLiteral("changes[%1]").arg(i)));
        Record record;
        record.t = rec.enumeration<CloudSyncTable>(QStringLiteral("t"), CloudSyncTables::fromRawValue);
        record.id = rec.string(QStringLiteral("id"));
        const JsonReader data = rec.child(QStringLiteral("data"));
        for (auto it = data.object().begin(); it != data.object().end(); ++it)
            record.data.insert(it.key(), CloudJSON(it.value()));
        out.changes.append(record);
    }
    out.more = r.boolean(QStringLiteral("more"));
    const QJsonArray rejected = r.array(QStringLiteral("rejected"));
    for (qsizetype i = 0; i < rejected.size(); ++i) {
        const JsonReader rej =
            JsonReader::fromValue(rejected.at(i), r.childPath(QStringLiteral("rejected[%1]").arg(i)));
        out.rejected.append(
            {rej.string(QStringLiteral("t")), rej.string(QStringLiteral("id")), rej.string(QStringLiteral("reason"))});
    }
    out.reset = r.optionalBoolean(QStringLiteral("reset"));
    return out;
}
