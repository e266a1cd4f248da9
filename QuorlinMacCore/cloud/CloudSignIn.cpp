#include "QuorlinMacCore/cloud/CloudSyncClient.h"

#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "QuorlinMacCore/model/IcuRegex.h"

#include <QStringDecoder>

namespace {
using namespace CloudApi;

constexpr qsizetype maxAppleCodeBytes = 511;

QString bearer(const QString &token) { return QStringLiteral("Bearer ") + token; }

std::optional<QString> utf8Text(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Where the identity already has an account; the preferred region only when no region knows it.
QCoro::Task<CloudRegion> regionForIdentity(CloudSyncClient self, QString kind, QString token, CloudRegion preferred)
{
    // Aggregates are built outside co_await expressions: g++ 12 destroys such temporaries twice.
    const LocateRequest byToken{kind, token, std::nullopt};
    if (const std::optional<CloudRegion> found = co_await self.locate(byToken))
        co_return *found;
    const std::optional<QString> email = IdentityClaims::verifiedEmail(token);
    if (!email)
        co_return preferred;
    const LocateRequest emailLookup{QStringLiteral("email"), std::nullopt, *email};
    const std::optional<CloudRegion> byEmail = co_await self.locate(emailLookup);
    co_return byEmail.value_or(preferred);
}

// The account fetch that ends every sign-in.
QCoro::Task<CloudSession> fetchAccount(CloudSyncClient self, CloudRegion region, AuthReply auth, QString provider,
                                       std::optional<QString> typedEmail)
{
    if (auth.token.isEmpty())
        throw CloudSyncError::invalidResponse();
    const AccountReply account = co_await self.request<AccountReply>(
        region, "GET", QStringLiteral("/v1/me"), bearer(auth.token), std::nullopt, self.timeouts().account);
    if (account.region != region)
        throw CloudSyncError::invalidResponse();
    CloudSession session;
    session.token = auth.token;
    session.accountId = account.accountId;
    session.email = account.email ? account.email : typedEmail;
    session.displayName = account.name;
    session.region = region;
    session.provider = provider;
    co_return session;
}

QCoro::Task<CloudSession> providerSignIn(CloudSyncClient self, QString provider, QString token,
                                         std::optional<QString> nonce, CloudRegion preferred)
{
    const CloudRegion region = co_await regionForIdentity(self, provider, token, preferred);
    const SocialLogin login{provider, {token, nonce}};
    const QJsonObject body = login.toJson();
    const AuthReply auth = co_await self.request<AuthReply>(region, "POST", QStringLiteral("/api/auth/sign-in/social"),
                                                            std::nullopt, body, self.timeouts().account);
    co_return co_await fetchAccount(self, region, auth, provider, std::nullopt);
}

QCoro::Task<CloudSession> appleImpl(CloudSyncClient self, QString token, std::optional<QString> code,
                                    CloudRegion preferred, std::optional<QString> nonce)
{
    const CloudSession session = co_await providerSignIn(self, QStringLiteral("apple"), token, nonce, preferred);
    if (code && !code->isEmpty() && code->toUtf8().size() <= maxAppleCodeBytes) {
        try {
            const AppleCode upload{*code};
            const QJsonObject body = upload.toJson();
            co_await self.send(session.region, "POST", QStringLiteral("/v1/auth/apple-code"), bearer(session.token),
                               body, CloudSyncClient::Headers(), self.timeouts().account);
        } catch (...) {
            // The upload only helps the service revoke later; a sign-in never fails for it.
        }
        if (self.cancellation().isCancelled())
            throw CloudTransportError::cancelled();
    }
    co_return session;
}

QCoro::Task<CloudSession> appleCredentialImpl(CloudSyncClient self, AppleIdCredential credential, CloudRegion preferred,
                                              std::optional<QString> nonce)
{
    const std::optional<QString> token = utf8Text(credential.identityToken);
    if (!token || token->isEmpty())
        throw CloudSyncError::invalidAppleCredential();
    co_return co_await appleImpl(self, *token, utf8Text(credential.authorizationCode), preferred, nonce);
}

QCoro::Task<CloudSession> googleImpl(CloudSyncClient self, QString idToken, std::optional<QString> nonce,
                                     CloudRegion preferred)
{
    if (idToken.isEmpty())
        throw CloudSyncError::invalidGoogleCredential();
    co_return co_await providerSignIn(self, QStringLiteral("google"), idToken, nonce, preferred);
}

QCoro::Task<CloudRegion> sendOtpImpl(CloudSyncClient self, QString email, CloudRegion preferred,
                                     std::optional<QString> language)
{
    const QString address = CloudSyncClient::normalizedEmail(email);
    if (!CloudSyncClient::isValidEmail(address))
        throw CloudSyncError::invalidEmail();
    const LocateRequest lookup{QStringLiteral("email"), std::nullopt, address};
    const std::optional<CloudRegion> found = co_await self.locate(lookup);
    const CloudRegion region = found.value_or(preferred);
    const QByteArray lang = language && language->startsWith(QLatin1String("zh")) ? "zh-Hans" : "en";
    const CloudSyncClient::Headers headers = {{QByteArray("X-Quorlin-Lang"), lang},
                                              {QByteArray("Accept-Language"), lang}};
    const SendOTPRequest request{address, QStringLiteral("sign-in")};
    const QJsonObject body = request.toJson();
    co_await self.send(region, "POST", QStringLiteral("/api/auth/email-otp/send-verification-otp"), std::nullopt, body,
                       headers, self.timeouts().account);
    co_return region;
}

QCoro::Task<CloudSession> verifyOtpImpl(CloudSyncClient self, QString email, QString otp, CloudRegion region)
{
    const QString address = CloudSyncClient::normalizedEmail(email);
    if (!CloudSyncClient::isValidEmail(address))
        throw CloudSyncError::invalidEmail();
    static const IcuRegex sixDigits(QStringLiteral("\\d{6}"));
    const QString code = otp.trimmed();
    if (!sixDigits.matchesWhole(code))
        throw CloudSyncError::invalidOTP();
    const VerifyOTPRequest request{address, code};
    const QJsonObject body = request.toJson();
    const AuthReply auth = co_await self.request<AuthReply>(
        region, "POST", QStringLiteral("/api/auth/sign-in/email-otp"), std::nullopt, body, self.timeouts().account);
    co_return co_await fetchAccount(self, region, auth, QStringLiteral("email"), address);
}

QCoro::Task<void> signOutImpl(CloudSyncClient self, CloudSession session)
{
    try {
        const QJsonObject empty;
        co_await self.send(session.region, "POST", QStringLiteral("/api/auth/sign-out"), bearer(session.token), empty,
                           CloudSyncClient::Headers(), self.timeouts().account);
    } catch (const CloudSyncError &e) {
        if (!(e.kind() == CloudSyncError::Kind::http && e.status() == 401))
            throw;
    }
}
}

QString CloudSyncClient::normalizedEmail(const QString &email) { return email.trimmed().toLower(); }

bool CloudSyncClient::isValidEmail(const QString &email)
{
    static const IcuRegex pattern(QStringLiteral("[^\\s@]{1,64}@[^\\s@]{1,190}\\.[^\\s@]{2,}"));
    return pattern.matchesWhole(normalizedEmail(email));
}

QCoro::Task<CloudSession> CloudSyncClient::signIn(AppleIdCredential credential, CloudRegion preferredRegion,
                                                  std::optional<QString> nonce) const
{
    return appleCredentialImpl(*this, std::move(credential), preferredRegion, std::move(nonce));
}

QCoro::Task<CloudSession> CloudSyncClient::exchangeAppleIdentity(QString token,
                                                                 std::optional<QString> authorizationCode,
                                                                 CloudRegion preferredRegion,
                                                                 std::optional<QString> nonce) const
{
    return appleImpl(*this, std::move(token), std::move(authorizationCode), preferredRegion, std::move(nonce));
}

QCoro::Task<CloudSession> CloudSyncClient::exchangeGoogleIdentity(QString idToken, std::optional<QString> nonce,
                                                                  CloudRegion preferredRegion) const
{
    return googleImpl(*this, std::move(idToken), std::move(nonce), preferredRegion);
}

QCoro::Task<CloudRegion> CloudSyncClient::sendEmailOTP(QString email, CloudRegion preferredRegion,
                                                       std::optional<QString> language) const
{
    return sendOtpImpl(*this, std::move(email), preferredRegion, std::move(language));
}

QCoro::Task<CloudSession> CloudSyncClient::verifyEmailOTP(QString email, QString otp, CloudRegion region) const
{
    return verifyOtpImpl(*this, std::move(email), std::move(otp), region);
}

QCoro::Task<void> CloudSyncClient::signOut(CloudSession session) const
{
    return signOutImpl(*this, std::move(session));
}
