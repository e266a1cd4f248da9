#include "tests/support/FakeSyncStore.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include "QuorlinMacCore/cloud/sync/CloudJSON.h"
#include "QuorlinMacCore/cloud/sync/SyncClock.h"
#include "tests/support/FakeCloud.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
LoopbackHttpServer::Reply json(int status, const QJsonObject &o)
{
    return LoopbackHttpServer::Reply::json(status, QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Stamps order by wall, counter, then node; fixed-width walls and counters make that text order.
bool later(const QString &a, const QString &b) { return a > b; }
}

void FakeSyncStore::attach(FakeCloud &cloud)
{
    cloud.syncHandler = [this](CloudRegion, const QString &accountId, const LoopbackHttpServer::Request &request) {
        return handle(accountId, request);
    };
}

void FakeSyncStore::write(const QString &accountId, const QString &id, const QJsonObject &fields, const QString &stamp,
                          const QString &table)
{
    Account &a = accounts[accountId];
    Record &r = a.records[table + u'/' + id];
    r.t = table;
    r.id = id;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.fields.insert(it.key(), {it.value(), stamp});
    r.seq = ++a.seq;
}

QJsonObject FakeSyncStore::data(const QString &accountId, const QString &id, const QString &table) const
{
    QJsonObject o;
    const auto account = accounts.constFind(accountId);
    if (account == accounts.constEnd())
        return o;
    const auto r = account->records.constFind(table + u'/' + id);
    if (r == account->records.constEnd())
        return o;
    for (auto it = r->fields.begin(); it != r->fields.end(); ++it)
        o.insert(it.key(), it->v);
    return o;
}

LoopbackHttpServer::Reply FakeSyncStore::handle(const QString &accountId, const LoopbackHttpServer::Request &request)
{
    QElapsedTimer timer;
    timer.start();
    const auto counted = qScopeGuard([&] { handlingNanoseconds += timer.nsecsElapsed(); });
    ++requestsHandled;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    Account &account = accounts[accountId];

    qint64 from = 0;
    const QJsonValue cursor = body.value(QStringLiteral("cursor"));
    if (!cursor.isNull()) {
        bool ok = false;
        const QString text = cursor.toString();
        from = text.startsWith(u'c') ? text.mid(1).toLongLong(&ok) : 0;
        if (!ok || from < 0 || from > account.seq)
            return json(400, {{QStringLiteral("error"), QStringLiteral("bad_cursor")}});
    }
    const std::optional<SyncClock> clientClock = SyncClock::parse(body.value(QStringLiteral("clock")).toString());
    if (!clientClock)
        return json(400, {{QStringLiteral("error"), QStringLiteral("bad_clock")}});

    QJsonArray rejected;
    for (const QJsonValue &value : body.value(QStringLiteral("changes")).toArray()) {
        const QJsonObject change = value.toObject();
        ++changesReceived;
        const QString t = change.value(QStringLiteral("t")).toString();
        const QString id = change.value(QStringLiteral("id")).toString();
        if (rejectReason)
            if (const std::optional<QString> reason = rejectReason(accountId, change)) {
                rejected.append(QJsonObject{
                    {QStringLiteral("t"), t}, {QStringLiteral("id"), id}, {QStringLiteral("reason"), *reason}});
                continue;
            }
        Record &r = account.records[t + u'/' + id];
        r.t = t;
        r.id = id;
        bool changed = false;
        const QJsonObject fields = change.value(QStringLiteral("f")).toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const QJsonObject field = it.value().toObject();
            const QString stamp = field.value(QStringLiteral("c")).toString();
            const auto stored = r.fields.constFind(it.key());
            if (stored == r.fields.constEnd() || later(stamp, stored->c)) {
                r.fields.insert(it.key(), {field.value(QStringLiteral("v")), stamp});
                changed = true;
            }
        }
        if (changed || r.seq == 0)
            r.seq = ++account.seq;
    }

    // The server clock follows the clients' as a hybrid clock does.
    const qint64 wall = wallOverride ? wallOverride : QDateTime::currentMSecsSinceEpoch();
    const std::optional<SyncClock> own = SyncClock::parse(m_clock);
    if (const std::optional<SyncClock> next = own->advanced(wall, clientClock))
        m_clock = next->stamp();

    QList<const Record *> page;
    for (const Record &r : std::as_const(account.records))
        if (r.seq > from)
            page.append(&r);
    std::sort(page.begin(), page.end(), [](const Record *a, const Record *b) { return a->seq < b->seq; });
    const bool more = page.size() > pageSize;
    if (more)
        page = page.mid(0, pageSize);
    // The reply is written by hand: the fake must not be the slow part of a sync benchmark.
    QByteArray out;
    out.reserve(256 + page.size() * 1024);
    out += "{\"cursor\":" + CloudJSONText::quoted(QStringLiteral("c%1").arg(page.isEmpty() ? from : page.last()->seq))
        + ",\"more\":" + (more ? "true" : "false") + ",\"clock\":" + CloudJSONText::quoted(m_clock)
        + ",\"rejected\":" + QJsonDocument(rejected).toJson(QJsonDocument::Compact) + ",\"changes\":[";
    for (qsizetype i = 0; i < page.size(); ++i) {
        const Record *r = page.at(i);
        if (i)
            out += ',';
        out += "{\"t\":" + CloudJSONText::quoted(r->t) + ",\"id\":" + CloudJSONText::quoted(r->id) + ",\"data\":{";
        bool first = true;
        for (auto it = r->fields.begin(); it != r->fields.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            out += CloudJSONText::quoted(it.key());
            out += ':';
            out += CloudJSONText::encode(it->v);
        }
        out += "}}";
    }
    out += ']';
    if (resetNext) {
        resetNext = false;
        out += ",\"reset\":true";
    }
    out += '}';
    return LoopbackHttpServer::Reply::json(200, out);
}
