#pragma once

#include "QuorlinMacCore/cloud/CloudRegion.h"
#include "QuorlinMacCore/cloud/CloudSession.h"
#include "tests/support/LoopbackHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

// A stand-in for the vendor's cloud on one loopback server: the eu host lives under "/eu", the
// us host under "/us". Constructing it points both regions' API bases at it; destroying it
// restores the build settings. State (accounts, tokens, families, links) is kept per region as
// the real service would; a test scripts faults on top with `enqueue`/`script`, which win over
// the fake's own behaviour.
class FakeCloud : public QObject
{
    Q_OBJECT
public:
    using Request = LoopbackHttpServer::Request;
    using Reply = LoopbackHttpServer::Reply;

    struct Account {
        QString accountId;
        CloudRegion region;
        std::optional<QString> email;
        std::optional<QString> name;
    };

    struct Member {
        QString accountId;
        QString displayName;
        CloudRegion homeRegion;
    };

    struct Family {
        QString id;
        QString ownerId;
        CloudRegion region;
        int cap = 6;
        QList<Member> members;
        std::optional<QString> inviteCode;
        bool inviteExpired = false;
    };

    explicit FakeCloud(QObject *parent = nullptr);
    ~FakeCloud() override;

    LoopbackHttpServer &http() { return m_http; }
    static QByteArray prefix(CloudRegion region);

    // A scripted reply for one region and path (without the region prefix).
    void script(CloudRegion region, const QByteArray &method, const QByteArray &path, const Reply &reply);
    void enqueue(CloudRegion region, const QByteArray &method, const QByteArray &path, const Reply &reply);
    // Requests that reached one region, path without prefix (a path with "?" matches exactly).
    QList<Request> requests(CloudRegion region, const QByteArray &method, const QByteArray &path) const;
    QList<Request> requests(CloudRegion region) const;

    // Accounts and identities.
    void addAccount(const Account &account);
    // An Apple or Google identity token that belongs to an account.
    void linkIdentityToken(const QString &idToken, const QString &accountId);
    // A bearer token for the account, as a sign-in would issue it.
    QString issueToken(const QString &accountId);
    CloudSession sessionFor(const QString &accountId);
    bool isTokenLive(const QString &token) const { return m_tokens.contains(token); }
    std::optional<Account> account(const QString &accountId) const;
    // The one-time code the fake "mails" (the same for every address).
    QString otpCode = QStringLiteral("246810");
    QHash<QString, QString> sentCodes; // address -> code

    // Families.
    void addFamily(const Family &family);
    std::optional<Family> family(const QString &id) const;

    // Short links.
    QHash<QString, QJsonObject> links; // id -> stored reply of GET /v1/links/<id>
    QString nextLinkSuffix = QStringLiteral("Abc123Xyz0");

    // Hook for /v1/sync, called with the account of the bearer token (FakeSyncStore::handle).
    std::function<Reply(CloudRegion, const QString &accountId, const Request &)> syncHandler;

private:
    std::optional<Reply> handle(const Request &request);
    Reply route(CloudRegion region, const QByteArray &path, const Request &request);
    std::optional<QString> bearerAccount(const Request &request) const;
    std::optional<QString> ticketAccount(const Request &request) const;
    QJsonObject familyJson(const Family &family) const;
    QString newAccountIn(CloudRegion region, std::optional<QString> email);

    LoopbackHttpServer m_http;
    QHash<QString, Account> m_accounts;
    QHash<QString, QString> m_identityTokens; // id token -> account id
    QHash<QString, QString> m_tokens;         // bearer token -> account id
    QHash<QString, QString> m_tickets;        // ticket -> account id
    QMap<QString, Family> m_families;
    int m_serial = 0;
};
