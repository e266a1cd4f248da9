#pragma once

#include "QuorlinMacCore/cloud/CloudApiRecords.h"
#include "QuorlinMacCore/cloud/CloudCancellation.h"
#include "QuorlinMacCore/cloud/CloudRegion.h"
#include "QuorlinMacCore/cloud/CloudSession.h"
#include "QuorlinMacCore/cloud/FamilySpace.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

struct Moment;
struct CloudSyncRequest;
struct CloudSyncResponse;

// What a Sign in with Apple authorisation hands over: raw bytes of the identity token and of the
// authorization code, each possibly missing.
struct AppleIdCredential {
    std::optional<QByteArray> identityToken;
    std::optional<QByteArray> authorizationCode;
};

// Time-outs of the calls, in milliseconds: a call fails with a time-out when no data moves for
// that long. Tests shorten them.
struct CloudTimeouts {
    int account = 15000; // region lookup, sign-in, account, sign-out, family
    int shortLinkCreate = 4000;
    int shortLinkRead = 8000;
    int sync = 30000;
};

// The client of the cloud service's JSON API. A value: copies share the network access manager
// (which must outlive the calls) and the cancellation. It keeps no session, no cache and no
// retry queue; each call sends its requests once.
//
// Failures, thrown: CloudSyncError (its own), CloudTransportError (no HTTP reply: network,
// time-out or cancellation), JsonDecodeError (a reply body that does not read), CloudEncodingError.
// Redirects are never followed: a 3xx status is an HTTP error, so a token never reaches another URL.
// Nothing secret (tokens, tickets, codes, one-time codes, sessions) is ever logged.
class CloudSyncClient
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    explicit CloudSyncClient(QNetworkAccessManager *urlSession);

    QNetworkAccessManager *urlSession() const { return m_urlSession; }
    const CloudTimeouts &timeouts() const { return m_timeouts; }
    void setTimeouts(const CloudTimeouts &timeouts) { m_timeouts = timeouts; }

    // A copy whose requests are aborted (as cancellations) when `cancellation` is cancelled.
    CloudSyncClient withCancellation(const CloudCancellation &cancellation) const;
    const CloudCancellation &cancellation() const { return m_cancellation; }

    // The request core. `path` begins with "/" and may carry a query; `authorization` is the
    // whole "Authorization" value. Statuses outside 200-299 throw CloudSyncError::http.
    QCoro::Task<QByteArray> requestBody(CloudRegion region, QByteArray method, QString path,
                                        std::optional<QString> authorization, std::optional<QJsonObject> body,
                                        int timeoutMs) const;
    template<typename Reply>
    QCoro::Task<Reply> request(CloudRegion region, QByteArray method, QString path,
                               std::optional<QString> authorization, std::optional<QJsonObject> body,
                               int timeoutMs) const
    {
        return requestTyped<Reply>(*this, region, std::move(method), std::move(path), std::move(authorization),
                                   std::move(body), timeoutMs);
    }
    // The reply-less form: a successful body is ignored.
    QCoro::Task<void> send(CloudRegion region, QByteArray method, QString path, std::optional<QString> authorization,
                           std::optional<QJsonObject> body, Headers headers, int timeoutMs) const;

    // Sign-in and account calls.
    static QString normalizedEmail(const QString &email);
    static bool isValidEmail(const QString &email);
    QCoro::Task<CloudSession> signIn(AppleIdCredential credential, CloudRegion preferredRegion,
                                     std::optional<QString> nonce) const;
    QCoro::Task<CloudSession> exchangeAppleIdentity(QString token, std::optional<QString> authorizationCode,
                                                    CloudRegion preferredRegion, std::optional<QString> nonce) const;
    QCoro::Task<CloudSession> exchangeGoogleIdentity(QString idToken, std::optional<QString> nonce,
                                                     CloudRegion preferredRegion) const;
    QCoro::Task<CloudRegion> sendEmailOTP(QString email, CloudRegion preferredRegion,
                                          std::optional<QString> language) const;
    QCoro::Task<CloudSession> verifyEmailOTP(QString email, QString otp, CloudRegion region) const;
    // A 401 counts as success: the session is over either way.
    QCoro::Task<void> signOut(CloudSession session) const;

    // Share links. A locale is an identifier ("zh-Hans", "en_GB"); only its language is read.
    // The offline link carries the whole moment: "https://<share domain>/c#<token>", plus
    // "&st=island" for the island style. Throws CloudSyncError::invalidShare.
    static QUrl offlineLink(const Moment &moment, const QString &bgStyle);
    QCoro::Task<QUrl> createShortLink(Moment moment, QString bgStyle, QString locale, CloudSession session) const;
    // A new moment from an offline, short or application link; invalidShare for any other link.
    QCoro::Task<Moment> importMoment(QUrl url, QString locale) const;

    // Family space calls.
    QCoro::Task<std::optional<FamilySpace>> familyStatus(CloudSession session) const;
    QCoro::Task<FamilySpace> joinFamily(QString code, std::optional<QString> displayName, CloudSession session) const;
    // The name a join sends: without control characters, trimmed, at most 24 UTF-16 units,
    // never empty.
    static QString joinDisplayName(const std::optional<QString> &displayName, const CloudSession &session);

    // One sync exchange: POST "/v1/sync" on the session's region with the bearer token.
    QCoro::Task<CloudSyncResponse> sync(CloudSyncRequest request, CloudSession session) const;
    // The same with a request body that is already encoded.
    QCoro::Task<CloudSyncResponse> syncEncoded(QByteArray body, CloudSession session) const;

    // The region lookup: both regions are asked at once; eu wins when both know the identity.
    QCoro::Task<std::optional<CloudRegion>> locate(CloudApi::LocateRequest request) const;

private:
    template<typename Reply>
    static QCoro::Task<Reply> requestTyped(CloudSyncClient self, CloudRegion region, QByteArray method, QString path,
                                           std::optional<QString> authorization, std::optional<QJsonObject> body,
                                           int timeoutMs)
    {
        const QByteArray bytes = co_await self.requestBody(region, std::move(method), std::move(path),
                                                           std::move(authorization), std::move(body), timeoutMs);
        co_return Reply::fromJson(JsonReader::parse(bytes, QStringLiteral("reply")));
    }

    QPointer<QNetworkAccessManager> m_urlSession;
    CloudTimeouts m_timeouts;
    CloudCancellation m_cancellation;
};
