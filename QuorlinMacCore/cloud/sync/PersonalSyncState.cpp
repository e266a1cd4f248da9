#include "cloud/sync/PersonalSyncState.h"

#include "common/JsonReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

SyncStateFileError::SyncStateFileError(QString path, QString problem)
    : m_path(std::move(path)), m_problem(std::move(problem)), m_what(errorDescription().toUtf8())
{
}

QString SyncStateFileError::errorDescription() const
{
    return QStringLiteral("Quorlin could not use its sync state file (%1).").arg(m_problem);
}

namespace {
QByteArray encodeData(const CloudRecordData &data)
{
    QByteArray out;
    out.reserve(2 + data.size() * 48);
    out += '{';
    bool first = true;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (!first)
            out += ',';
        first = false;
        out += CloudJSONText::quoted(it.key());
        out += ':';
        out += it->encoded();
    }
    out += '}';
    return out;
}
}

PersonalSyncState::Metadata PersonalSyncState::Metadata::make(qint64 createdAt, std::optional<CloudRecordData> projection,
                                                              bool synced)
{
    Metadata m{createdAt, std::move(projection), synced, {}, {}};
    if (m.projection)
        m.projectionJson = encodeData(*m.projection);
    m.json = "{\"createdAt\":" + QByteArray::number(createdAt);
    if (m.projection)
        m.json += ",\"projection\":" + m.projectionJson;
    m.json += synced ? ",\"synced\":true}" : ",\"synced\":false}";
    return m;
}

PersonalSyncState::Metadata PersonalSyncState::Metadata::markedSynced() const
{
    Metadata m = *this;
    m.synced = true;
    m.json = "{\"createdAt\":" + QByteArray::number(createdAt);
    if (m.projection)
        m.json += ",\"projection\":" + m.projectionJson;
    m.json += ",\"synced\":true}";
    return m;
}

PersonalSyncState::OutboxEntry PersonalSyncState::OutboxEntry::make(CloudSyncChange change)
{
    QByteArray json = change.encoded();
    return {std::move(change), std::move(json)};
}

QByteArray PersonalSyncState::encoded() const
{
    qsizetype size = 256;
    for (const Metadata &m : metadata)
        size += m.json.size() + 80;
    for (const OutboxEntry &e : outbox)
        size += e.json.size() + 80;
    QByteArray out;
    out.reserve(size);
    out += "{\"clock\":\"" + clock.stamp().toLatin1() + '"';
    if (account)
        out += ",\"account\":" + CloudJSONText::quoted(*account);
    if (cursor)
        out += ",\"cursor\":" + CloudJSONText::quoted(*cursor);
    out += resetPending ? ",\"resetPending\":true" : ",\"resetPending\":false";
    out += ",\"metadata\":{";
    for (auto it = metadata.begin(); it != metadata.end(); ++it) {
        if (it != metadata.begin())
            out += ',';
        out += CloudJSONText::quoted(it.key());
        out += ':';
        out += it->json;
    }
    out += "},\"outbox\":{";
    for (auto it = outbox.begin(); it != outbox.end(); ++it) {
        if (it != outbox.begin())
            out += ',';
        out += CloudJSONText::quoted(it.key());
        out += ':';
        out += it->json;
    }
    out += "}}";
    return out;
}

PersonalSyncState PersonalSyncState::decode(const QByteArray &json)
{
    const JsonReader r = JsonReader::parse(json, QStringLiteral("state"));
    PersonalSyncState s{CloudSyncWire::clock(r, QStringLiteral("clock")), {}, {}, false, {}, {}};
    s.account = r.optionalString(QStringLiteral("account"));
    s.cursor = r.optionalString(QStringLiteral("cursor"));
    s.resetPending = r.boolean(QStringLiteral("resetPending"));
    const JsonReader metadata = r.child(QStringLiteral("metadata"));
    for (auto it = metadata.object().begin(); it != metadata.object().end(); ++it) {
        const JsonReader m = JsonReader::fromValue(it.value(), metadata.childPath(it.key()));
        std::optional<CloudRecordData> projection;
        if (std::optional<JsonReader> p = m.optionalChild(QStringLiteral("projection"))) {
            CloudRecordData data;
            for (auto f = p->object().begin(); f != p->object().end(); ++f)
                data.insert(f.key(), CloudJSON(f.value()));
            projection = data;
        }
        s.metadata.insert(it.key(), Metadata::make(m.integer(QStringLiteral("createdAt")), projection,
                                                   m.boolean(QStringLiteral("synced"))));
    }
    const JsonReader outbox = r.child(QStringLiteral("outbox"));
    for (auto it = outbox.object().begin(); it != outbox.object().end(); ++it) {
        const JsonReader c = JsonReader::fromValue(it.value(), outbox.childPath(it.key()));
        s.outbox.insert(it.key(), OutboxEntry::make(CloudSyncChange::fromJson(c)));
    }
    return s;
}

std::optional<QByteArray> PersonalSyncState::readFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw SyncStateFileError(path, file.errorString());
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SyncStateFileError(path, file.errorString());
    return data;
}

void PersonalSyncState::writeFile(const QString &path, const QByteArray &data)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw SyncStateFileError(path, QStringLiteral("the folder cannot be created"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SyncStateFileError(path, file.errorString());
    if (file.write(data) != data.size()) {
        const QString problem = file.errorString();
        file.cancelWriting();
        throw SyncStateFileError(path, problem);
    }
    if (!file.commit())
        throw SyncStateFileError(path, file.errorString());
}
