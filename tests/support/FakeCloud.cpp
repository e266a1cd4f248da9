#include "tests/support/FakeCloud.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
QJsonObject bodyOf(const LoopbackHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

LoopbackHttpServer::Reply json(int status, const QJsonObject &object)
{
    return LoopbackHttpServer::Reply::json(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

LoopbackHttpServer::Reply error(int status, const char *code)
{
    return json(status, {{QStringLiteral("code"), QString::fromLatin1(code)}});
}
}

FakeCloud::FakeCloud(QObject *parent) : QObject(parent)
{
    m_http.setCatchAll([this](const Request &r) { return handle(r); });
    CloudRegion::setApiBase(CloudRegion::eu, m_http.baseUrl(QStringLiteral("/eu")));
    CloudRegion::setApiBase(CloudRegion::us, m_http.baseUrl(QStringLiteral("/us")));
}

FakeCloud::~FakeCloud() { CloudRegion::resetApiBases(); }

QByteArray FakeCloud::prefix(CloudRegion region) { return region == CloudRegion::eu ? "/eu" : "/us"; }

void FakeCloud::script(CloudRegion region, const QByteArray &method, const QByteArray &path, const Reply &reply)
{
    m_http.setReply(method, prefix(region) + path, reply);
}

void FakeCloud::enqueue(CloudRegion region, const QByteArray &method, const QByteArray &path, const Reply &reply)
{
    m_http.enqueueReply(method, prefix(region) + path, reply);
}

QList<FakeCloud::Request> FakeCloud::requests(CloudRegion region, const QByteArray &method,
                                              const QByteArray &path) const
{
    return m_http.requests(method, prefix(region) + path);
}

QList<FakeCloud::Request> FakeCloud::requests(CloudRegion region) const
{
    QList<Request> out;
    for (const Request &r : m_http.requests())
        if (r.path.startsWith(prefix(region) + '/'))
            out.append(r);
    return out;
}

void FakeCloud::addAccount(const Account &account) { m_accounts.insert(account.accountId, account); }

void FakeCloud::linkIdentityToken(const QString &idToken, const QString &accountId)
{
    m_identityTokens.insert(idToken, accountId);
}

QString FakeCloud::issueToken(const QString &accountId)
{
    const QString token = QStringLiteral("bearer-%1-%2").arg(accountId).arg(++m_serial);
    m_tokens.insert(token, accountId);
    return token;
}

CloudSession FakeCloud::sessionFor(const QString &accountId)
{
    const Account a = m_accounts.value(accountId);
    return CloudSession{issueToken(accountId), accountId, a.email, a.name, a.region, QStringLiteral("email")};
}

std::optional<FakeCloud::Account> FakeCloud::account(const QString &accountId) const
{
    const auto it = m_accounts.constFind(accountId);
    if (it == m_accounts.constEnd())
        return std::nullopt;
    return *it;
}

void FakeCloud::addFamily(const Family &family) { m_families.insert(family.id, family); }

std::optional<FakeCloud::Family> FakeCloud::family(const QString &id) const
{
    const auto it = m_families.constFind(id);
    if (it == m_families.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<LoopbackHttpServer::Reply> FakeCloud::handle(const Request &request)
{
    for (const CloudRegion region : {CloudRegion(CloudRegion::eu), CloudRegion(CloudRegion::us)}) {
        const QByteArray p = prefix(region);
        if (request.path.startsWith(p + '/'))
            return route(region, request.path.mid(p.size()), request);
    }
    return std::nullopt;
}

std::optional<QString> FakeCloud::bearerAccount(const Request &request) const
{
    const QByteArray value = request.header("Authorization");
    if (!value.startsWith("Bearer "))
        return std::nullopt;
    const auto it = m_tokens.constFind(QString::fromUtf8(value.mid(7)));
    if (it == m_tokens.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QString> FakeCloud::ticketAccount(const Request &request) const
{
    const QByteArray value = request.header("Authorization");
    if (!value.startsWith("Ticket "))
        return std::nullopt;
    const auto it = m_tickets.constFind(QString::fromUtf8(value.mid(7)));
    if (it == m_tickets.constEnd())
        return std::nullopt;
    return *it;
}

QString FakeCloud::newAccountIn(CloudRegion region, std::optional<QString> email)
{
    const QString id = QStringLiteral("acc-%1-%2").arg(region.rawValue()).arg(++m_serial);
    addAccount({id, region, std::move(email), std::nullopt});
    return id;
}

QJsonObject FakeCloud::familyJson(const Family &family) const
{
    QJsonArray members;
    for (const Member &m : family.members)
        members.append(QJsonObject{{QStringLiteral("accountId"), m.accountId},
                                   {QStringLiteral("displayName"), m.displayName},
                                   {QStringLiteral("homeRegion"), m.homeRegion.rawValue()},
                                   {QStringLiteral("joinedAt"), 1767000000000.0}});
    QJsonObject o{{QStringLiteral("id"), family.id},
                  {QStringLiteral("ownerId"), family.ownerId},
                  {QStringLiteral("cap"), family.cap},
                  {QStringLiteral("members"), members}};
    if (family.inviteCode)
        o.insert(
            QStringLiteral("invite"),
            QJsonObject{{QStringLiteral("code"), *family.inviteCode}, {QStringLiteral("expiresAt"), 1767600000000.0}});
    return o;
}

LoopbackHttpServer::Reply FakeCloud::route(CloudRegion region, const QByteArray &path, const Request &request)
{
    const QByteArray method = request.method;
    if (method == "POST" && path == "/v1/sync") {
        const std::optional<QString> accountId = bearerAccount(request);
        if (!accountId)
            return error(401, "unauthorized");
        if (syncHandler)
            return syncHandler(region, *accountId, request);
        return error(404, "not_found");
    }
    const QJsonObject body = bodyOf(request);

    if (method == "POST" && path == "/v1/auth/locate") {
        const QString kind = body.value(QStringLiteral("kind")).toString();
        bool found = false;
        if (kind == u"email") {
            const QString email = body.value(QStringLiteral("email")).toString();
            for (const Account &a : std::as_const(m_accounts))
                found = found || (a.region == region && a.email == email);
        } else {
            const QString accountId = m_identityTokens.value(body.value(QStringLiteral("idToken")).toString());
            found = m_accounts.contains(accountId) && m_accounts.value(accountId).region == region;
        }
        return json(200, {{QStringLiteral("found"), found}});
    }
    if (method == "POST" && path == "/api/auth/sign-in/social") {
        const QString idToken =
            body.value(QStringLiteral("idToken")).toObject().value(QStringLiteral("token")).toString();
        QString accountId = m_identityTokens.value(idToken);
        if (!m_accounts.contains(accountId) || m_accounts.value(accountId).region != region) {
            accountId = newAccountIn(region, std::nullopt);
            linkIdentityToken(idToken, accountId);
        }
        return json(200, {{QStringLiteral("token"), issueToken(accountId)}});
    }
    if (method == "POST" && path == "/api/auth/email-otp/send-verification-otp") {
        sentCodes.insert(body.value(QStringLiteral("email")).toString(), otpCode);
        return json(200, {{QStringLiteral("success"), true}});
    }
    if (method == "POST" && path == "/api/auth/sign-in/email-otp") {
        const QString email = body.value(QStringLiteral("email")).toString();
        if (!sentCodes.contains(email) || sentCodes.value(email) != body.value(QStringLiteral("otp")).toString())
            return error(400, "INVALID_OTP");
        sentCodes.remove(email);
        QString accountId;
        for (const Account &a : std::as_const(m_accounts))
            if (a.region == region && a.email == email)
                accountId = a.accountId;
        if (accountId.isEmpty())
            accountId = newAccountIn(region, email);
        return json(200, {{QStringLiteral("token"), issueToken(accountId)}});
    }

    // Everything below needs a credential.
    if (method == "GET" && path == "/v1/family") {
        const std::optional<QString> accountId = ticketAccount(request);
        if (!accountId)
            return error(401, "unauthorized");
        for (const Family &f : std::as_const(m_families))
            if (f.region == region)
                for (const Member &m : f.members)
                    if (m.accountId == *accountId)
                        return json(200, {{QStringLiteral("family"), familyJson(f)}});
        return json(200, {{QStringLiteral("family"), QJsonValue::Null}});
    }
    if (method == "POST" && path == "/v1/family/join") {
        const std::optional<QString> accountId = ticketAccount(request);
        if (!accountId)
            return error(401, "unauthorized");
        const QString code = body.value(QStringLiteral("code")).toString();
        for (Family &f : m_families) {
            if (f.region != region || f.inviteCode != code)
                continue;
            if (f.inviteExpired)
                return error(410, "invite_expired");
            if (f.members.size() >= f.cap)
                return error(403, "family_full");
            const Account a = m_accounts.value(*accountId);
            f.members.append({*accountId, body.value(QStringLiteral("displayName")).toString(), a.region});
            return json(200, {{QStringLiteral("family"), familyJson(f)}});
        }
        return error(404, "invite_not_found");
    }
    if (method == "GET" && path.startsWith("/v1/links/")) {
        const QString id = QString::fromUtf8(path.mid(10));
        if (request.query != "view=1" || !links.contains(id))
            return error(404, "not_found");
        return json(200, links.value(id));
    }

    const std::optional<QString> accountId = bearerAccount(request);
    if (!accountId)
        return error(401, "unauthorized");
    if (method == "GET" && path == "/v1/me") {
        const Account a = m_accounts.value(*accountId);
        QJsonObject o{{QStringLiteral("accountId"), a.accountId}, {QStringLiteral("region"), a.region.rawValue()}};
        if (a.email)
            o.insert(QStringLiteral("email"), *a.email);
        if (a.name)
            o.insert(QStringLiteral("name"), *a.name);
        return json(200, o);
    }
    if (method == "POST" && path == "/v1/auth/apple-code")
        return json(200, {});
    if (method == "POST" && path == "/api/auth/sign-out") {
        m_tokens.remove(QString::fromUtf8(request.header("Authorization").mid(7)));
        return json(200, {{QStringLiteral("success"), true}});
    }
    if (method == "POST" && path == "/v1/ticket") {
        const QString ticket = QStringLiteral("ticket-%1").arg(++m_serial);
        m_tickets.insert(ticket, *accountId);
        return json(200, {{QStringLiteral("ticket"), ticket}});
    }
    if (method == "POST" && path == "/v1/links") {
        const QString id = (region == CloudRegion::eu ? QStringLiteral("e") : QStringLiteral("u")) + nextLinkSuffix;
        links.insert(id,
                     QJsonObject{{QStringLiteral("kind"), QStringLiteral("event")},
                                 {QStringLiteral("payload"), body.value(QStringLiteral("payload"))}});
        return json(200, {{QStringLiteral("id"), id}});
    }
    return error(404, "not_found");
}
