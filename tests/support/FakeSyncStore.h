#pragma once

#include "tests/support/LoopbackHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class FakeCloud;

// The server side of "/v1/sync" for tests: per account, records of field values with the clock
// stamp that wrote each field (the later stamp wins), a change sequence as the cursor ("c<n>"),
// paging by `pageSize`, and scripted rejections and resets.
class FakeSyncStore
{
public:
    struct Field {
        QJsonValue v;
        QString c;
    };
    struct Record {
        QString t;
        QString id;
        QMap<QString, Field> fields;
        qint64 seq = 0;
    };
    struct Account {
        QMap<QString, Record> records; // "t/id" -> record
        qint64 seq = 0;
    };

    // Installs itself as the fake cloud's sync handler.
    void attach(FakeCloud &cloud);
    LoopbackHttpServer::Reply handle(const QString &accountId, const LoopbackHttpServer::Request &request);

    int pageSize = 200;
    // A reason to refuse a change (the whole change), or nothing to take it.
    std::function<std::optional<QString>(const QString &accountId, const QJsonObject &change)> rejectReason;
    // The next reply orders a full re-download.
    bool resetNext = false;
    // Server wall clock in milliseconds; 0 = the real time.
    qint64 wallOverride = 0;

    QHash<QString, Account> accounts;
    int requestsHandled = 0;
    // Time spent answering, so a benchmark can tell the client's share from the server's.
    qint64 handlingNanoseconds = 0;
    int changesReceived = 0;

    // The current field values of one record, as a client would read them.
    QJsonObject data(const QString &accountId, const QString &id,
                     const QString &table = QStringLiteral("events")) const;
    // Server-side edit, as another device would make it.
    void write(const QString &accountId, const QString &id, const QJsonObject &fields, const QString &stamp,
               const QString &table = QStringLiteral("events"));

private:
    QString m_clock = QStringLiteral("0000000000000:0000:server");
};
