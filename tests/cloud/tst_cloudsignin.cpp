/*
 * Checks sign-in by e-mail code, Apple and Google, as well as sign-out, against FakeCloud, which
 * plays both regional servers. A sign-in first finds the region that knows the person, falling
 * back to the preferred one, then posts the credentials there and uses the returned token to read
 * "/v1/me". The tests script or queue replies for single routes and afterwards inspect the
 * recorded requests, so they cover what was sent, where, and what was held back. Input that can be
 * judged locally must fail before a request leaves the client.
 */
#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/CloudTestClient.h"
#include "tests/support/FakeCloud.h"

#include <QJsonDocument>
#include <QtTest>

using Reply = LoopbackHttpServer::Reply;
// Lets the optional types be used as test data columns. The declarations have to stand at global
// scope and ahead of the first addColumn or QFETCH that uses them.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)
using TestSupport::await;
using TestSupport::failureOf;

namespace {
// An identity token shaped like a JWT whose middle piece carries `claims`.
QString identityToken(const QByteArray &claims)
{
    // JWT pieces use the URL-safe base64 alphabet without padding, so "{}" becomes "e30". The
    // header and signature are fixed text and nothing is really signed.
    const auto piece = [](const QByteArray &b) {
        return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return piece(R"({"alg":"RS256"})") + u'.' + piece(claims) + u'.' + piece("signature");
}

// Parsing makes comparisons independent of key order and spacing. A body that is not a JSON object
// comes back as an empty object and so fails against a filled expectation.
QJsonObject bodyOf(const LoopbackHttpServer::Request &r) { return QJsonDocument::fromJson(r.body).object(); }
}

// Sign-in and account calls against the loopback fake of both regions.
class TestCloudSignIn : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;

    // Gives a new client on each call, bound to the shared network manager. As a temporary it ends
    // with the full expression, so its task must be awaited there.
    CloudSyncClient client(int timeoutMs = 3000) { return TestSupport::accountClient(&nam, timeoutMs); }

private slots:
    // Normalizing trims the ends and lowers the case but leaves the inside alone. Validity is
    // judged on the normalized text, which is why the first row is valid despite its spaces and
    // line break.
    void emails_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("valid");
        QTest::newRow("spaces, capitals, line break") << "  Ann.Lee@Example.COM\n"
                                                      << "ann.lee@example.com" << true;
        QTest::newRow("plain") << "a@b.co"
                               << "a@b.co" << true;
        // Several points after the at sign are fine; here the last part, "org", is the one that
        // has to be long enough.
        QTest::newRow("point before the matched one") << "a@mail.example.org"
                                                      << "a@mail.example.org" << true;
        QTest::newRow("inner space") << "ann lee@example.com"
                                     << "ann lee@example.com" << false;
        QTest::newRow("two at signs") << "a@b@example.com"
                                      << "a@b@example.com" << false;
        // The part before the at sign may have up to 64 characters: 64 passes and 65 in the next
        // row fails.
        QTest::newRow("64 before at") << QString(64, u'a') + "@example.com" << QString(64, u'a') + "@example.com"
                                      << true;
        QTest::newRow("65 before at") << QString(65, u'a') + "@example.com" << QString(65, u'a') + "@example.com"
                                      << false;
        // The last part needs at least two characters, so "example.c" fails where "b.co" above
        // passes.
        QTest::newRow("one char after point") << "a@example.c"
                                              << "a@example.c" << false;
        QTest::newRow("no point") << "a@localhost"
                                  << "a@localhost" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        // U+00A0 lies outside ASCII, so looking for plain spaces and tabs would miss it.
        QTest::newRow("non-breaking space inside")
            << QString::fromUtf8("a\u00a0b@example.com") << QString::fromUtf8("a\u00a0b@example.com") << false;
    }
    void emails()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normalized);
        QFETCH(bool, valid);
        QCOMPARE(CloudSyncClient::normalizedEmail(typed), normalized);
        QCOMPARE(CloudSyncClient::isValidEmail(typed), valid);
    }

    // An address counts only if email_verified is the JSON value true or exactly the string
    // "true". Other spellings, numbers or a missing flag give no address, and neither does a token
    // of the wrong shape.
    void verifiedEmailClaims_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<std::optional<QString>>("email");
        const std::optional<QString> none;
        const std::optional<QString> ann(QStringLiteral("ann@example.com"));
        QTest::newRow("verified true") << identityToken(R"({"email":"ann@example.com","email_verified":true})") << ann;
        QTest::newRow("verified \"true\"")
            << identityToken(R"({"email":"ann@example.com","email_verified":"true"})") << ann;
        QTest::newRow("\"True\"") << identityToken(R"({"email":"ann@example.com","email_verified":"True"})") << none;
        QTest::newRow("\"yes\"") << identityToken(R"({"email":"ann@example.com","email_verified":"yes"})") << none;
        QTest::newRow("number 1") << identityToken(R"({"email":"ann@example.com","email_verified":1})") << none;
        QTest::newRow("no flag") << identityToken(R"({"email":"ann@example.com"})") << none;
        QTest::newRow("false") << identityToken(R"({"email":"ann@example.com","email_verified":false})") << none;
        QTest::newRow("verified, no email") << identityToken(R"({"email_verified":true})") << none;
        QTest::newRow("email not a string") << identityToken(R"({"email":5,"email_verified":true})") << none;
        QTest::newRow("two pieces") << "a.b" << none;
        // The first three pieces alone would give an address, so this fails purely because there
        // must be exactly three.
        QTest::newRow("four pieces") << identityToken(R"({"email":"a@b.co","email_verified":true})") + ".x" << none;
        // "+" belongs to standard base64, not to the URL-safe alphabet. The next row does the same
        // with "=", since JWT pieces carry no padding.
        QTest::newRow("plus in middle") << "aaa.eyJ+.ccc" << none;
        QTest::newRow("padding in middle") << "aaa.eyJ9=.ccc" << none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("claims not JSON") << "aaa.bm90IGpzb24.ccc" << none;
    }
    void verifiedEmailClaims()
    {
        QFETCH(QString, token);
        QFETCH(std::optional<QString>, email);
        QCOMPARE(CloudApi::IdentityClaims::verifiedEmail(token), email);
    }

    // The account lives in us while eu is preferred. The region that sendEmailOTP returns must be
    // handed on to verifyEmailOTP, because only that server has sent a code.
    void emailOtpSignIn()
    {
        FakeCloud cloud;
        cloud.addAccount(
            {QStringLiteral("acc-us"), CloudRegion::us, QStringLiteral("ann@example.com"), QStringLiteral("Ann")});
        const CloudRegion region = await(
            client().sendEmailOTP(QStringLiteral(" Ann@Example.com "), CloudRegion::eu, QStringLiteral("zh-Hant")));
        QCOMPARE(region, CloudRegion::us);
        const auto sent = cloud.requests(CloudRegion::us, "POST", "/api/auth/email-otp/send-verification-otp");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(bodyOf(sent.first()), (QJsonObject{{"email", "ann@example.com"}, {"type", "sign-in"}}));
        // Traditional Chinese also maps to "zh-Hans", and both language headers carry the same
        // value.
        QCOMPARE(sent.first().header("X-Quorlin-Lang"), QByteArray("zh-Hans"));
        QCOMPARE(sent.first().header("Accept-Language"), QByteArray("zh-Hans"));
        QVERIFY(cloud.requests(CloudRegion::eu, "POST", "/api/auth/email-otp/send-verification-otp").isEmpty());

        // The line break and space around the code are trimmed before it is checked and sent, as
        // the request body below shows.
        const CloudSession session =
            await(client().verifyEmailOTP(QStringLiteral("ann@example.com"), QStringLiteral(" 246810\n"), region));
        QCOMPARE(session.accountId, QStringLiteral("acc-us"));
        QCOMPARE(session.region, CloudRegion::us);
        QCOMPARE(session.provider, std::optional<QString>(QStringLiteral("email")));
        QCOMPARE(session.displayName, std::optional<QString>(QStringLiteral("Ann")));
        QVERIFY(cloud.isTokenLive(session.token));
        const auto verify = cloud.requests(CloudRegion::us, "POST", "/api/auth/sign-in/email-otp").first();
        QCOMPARE(bodyOf(verify), (QJsonObject{{"email", "ann@example.com"}, {"otp", "246810"}}));
        // The session is built in two steps: the sign-in reply supplies the token, then this
        // request uses it to fetch the account data such as the display name.
        const auto me = cloud.requests(CloudRegion::us, "GET", "/v1/me").first();
        QCOMPARE(me.header("Authorization"), ("Bearer " + session.token).toUtf8());
    }

    // Tags for Chinese give "zh-Hans"; the rest, including an unsupported language and no language
    // at all, give "en".
    void otpLanguage_data()
    {
        QTest::addColumn<std::optional<QString>>("language");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("zh-Hans") << std::optional<QString>(QStringLiteral("zh-Hans")) << QByteArray("zh-Hans");
        QTest::newRow("zh") << std::optional<QString>(QStringLiteral("zh")) << QByteArray("zh-Hans");
        QTest::newRow("en-GB") << std::optional<QString>(QStringLiteral("en-GB")) << QByteArray("en");
        QTest::newRow("fr") << std::optional<QString>(QStringLiteral("fr")) << QByteArray("en");
        QTest::newRow("none") << std::optional<QString>() << QByteArray("en");
    }
    void otpLanguage()
    {
        QFETCH(std::optional<QString>, language);
        QFETCH(QByteArray, sent);
        FakeCloud cloud; // nobody knows the address: the preferred region sends the code
        QCOMPARE(await(client().sendEmailOTP(QStringLiteral("new@example.com"), CloudRegion::eu, language)),
                 CloudRegion::eu);
        const auto r = cloud.requests(CloudRegion::eu, "POST", "/api/auth/email-otp/send-verification-otp");
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().header("X-Quorlin-Lang"), sent);
        QCOMPARE(r.first().header("Accept-Language"), sent);
    }

    // A code must be exactly six digits. The error kind is stored as an int so that the column
    // needs no metatype of its own.
    void inputChecksSendNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("otp");
        QTest::addColumn<int>("kind");
        QTest::newRow("five digits") << "a@b.co"
                                     << "12345" << int(CloudSyncError::Kind::invalidOTP);
        QTest::newRow("seven digits") << "a@b.co"
                                      << "1234567" << int(CloudSyncError::Kind::invalidOTP);
        QTest::newRow("letter") << "a@b.co"
                                << "12a456" << int(CloudSyncError::Kind::invalidOTP);
        QTest::newRow("inner space") << "a@b.co"
                                     << "123 456" << int(CloudSyncError::Kind::invalidOTP);
        // The code is valid here, so the failure can only come from the address, which has no
        // point after the at sign.
        QTest::newRow("bad address") << "a@b"
                                     << "123456" << int(CloudSyncError::Kind::invalidEmail);
    }
    void inputChecksSendNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, otp);
        QFETCH(int, kind);
        FakeCloud cloud;
        auto e = failureOf<CloudSyncError>(client().verifyEmailOTP(email, otp, CloudRegion::eu));
        QVERIFY(e);
        QCOMPARE(int(e->kind()), kind);
        auto send =
            failureOf<CloudSyncError>(client().sendEmailOTP(QStringLiteral("not an address"), CloudRegion::eu, {}));
        QVERIFY(send && *send == CloudSyncError::invalidEmail());
        // Counted last so that it covers both the verify call and the send call above.
        QCOMPARE(cloud.http().requestCount(), 0);
    }

    void otpSignInWithoutAccountEmailKeepsTypedAddress()
    {
        FakeCloud cloud;
        // Plants the code directly instead of requesting it. The key is lower-case because the
        // client sends the normalized address.
        cloud.sentCodes.insert(QStringLiteral("bo@example.com"), cloud.otpCode);
        cloud.enqueue(CloudRegion::eu, "GET", "/v1/me", Reply::json(200, R"({"accountId":"acc-9","region":"eu"})"));
        const CloudSession s =
            await(client().verifyEmailOTP(QStringLiteral("BO@example.com"), cloud.otpCode, CloudRegion::eu));
        QCOMPARE(s.email, std::optional<QString>(QStringLiteral("bo@example.com")));
        QCOMPARE(s.displayName, std::optional<QString>());
    }

    // Six digits pass the local check, so the request does reach the server. Its own code is kept
    // in the error and selects the readable text.
    void wrongOtpIsTheServerCode()
    {
        FakeCloud cloud;
        cloud.sentCodes.insert(QStringLiteral("bo@example.com"), cloud.otpCode);
        auto e = failureOf<CloudSyncError>(
            client().verifyEmailOTP(QStringLiteral("bo@example.com"), QStringLiteral("000000"), CloudRegion::eu));
        QVERIFY(e && *e == CloudSyncError::http(400, QStringLiteral("INVALID_OTP")));
        QCOMPARE(e->errorDescription(), QStringLiteral("That verification code is invalid or expired."));
    }

    // The lookup goes in rounds: first by identity token, then by verified address, and finally
    // the preferred region, eu, is used. A lookups value of 1 means that the second round was not
    // needed or not allowed.
    void appleRegionChoice_data()
    {
        QTest::addColumn<QByteArray>("claims");
        QTest::addColumn<bool>("tokenKnownInEu");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("lookups"); // locate requests per region
        // The address belongs to an account in us, but the token match in eu wins and the address
        // is not looked up.
        QTest::newRow("token known in eu")
            << QByteArray(R"({"email":"cy@example.com","email_verified":true})") << true << int(CloudRegion::eu) << 1;
        QTest::newRow("verified address known in us")
            << QByteArray(R"({"email":"cy@example.com","email_verified":true})") << false << int(CloudRegion::us) << 2;
        // The address does exist in us, but since it is unverified it must not steer the sign-in
        // there.
        QTest::newRow("unverified address: preferred, one lookup")
            << QByteArray(R"({"email":"cy@example.com","email_verified":false})") << false << int(CloudRegion::eu) << 1;
        // Both rounds run and find nothing, so eu is chosen as the preferred region. The string
        // "true" is enough to allow the second round.
        QTest::newRow("verified address unknown: preferred")
            << QByteArray(R"({"email":"nobody@example.com","email_verified":"true"})") << false << int(CloudRegion::eu)
            << 2;
    }
    void appleRegionChoice()
    {
        QFETCH(QByteArray, claims);
        QFETCH(bool, tokenKnownInEu);
        QFETCH(int, expected);
        QFETCH(int, lookups);
        FakeCloud cloud;
        // Present in every row, so the rows differ only in the claims and in whether the token is
        // linked to the eu account.
        cloud.addAccount({QStringLiteral("acc-cy"), CloudRegion::us, QStringLiteral("cy@example.com"), {}});
        const QString token = identityToken(claims);
        if (tokenKnownInEu) {
            cloud.addAccount({QStringLiteral("acc-eu"), CloudRegion::eu, {}, {}});
            cloud.linkIdentityToken(token, QStringLiteral("acc-eu"));
        }
        const CloudSession s =
            await(client().exchangeAppleIdentity(token, std::nullopt, CloudRegion::eu, QStringLiteral("raw-nonce")));
        QCOMPARE(int(s.region), expected);
        QCOMPARE(s.provider, std::optional<QString>(QStringLiteral("apple")));
        QCOMPARE(cloud.requests(CloudRegion::eu, "POST", "/v1/auth/locate").size(), lookups);
        // Each round asks both regions, which is why the two counts are always equal.
        QCOMPARE(cloud.requests(CloudRegion::us, "POST", "/v1/auth/locate").size(), lookups);
        const CloudRegion region(static_cast<CloudRegion::Value>(expected));
        const auto social = cloud.requests(region, "POST", "/api/auth/sign-in/social");
        // The sign-in itself goes to the chosen region once; the nonce is passed on exactly as the
        // caller gave it.
        QCOMPARE(social.size(), 1);
        QCOMPARE(
            bodyOf(social.first()),
            (QJsonObject{{"provider", "apple"}, {"idToken", QJsonObject{{"token", token}, {"nonce", "raw-nonce"}}}}));
        // Requests are recorded in order, so index 1 is the second round. Taking value() is fine
        // here because the rows with two lookups have a verified address.
        if (lookups == 2) {
            const auto second = cloud.requests(CloudRegion::eu, "POST", "/v1/auth/locate").at(1);
            QCOMPARE(
                bodyOf(second),
                (QJsonObject{{"kind", "email"}, {"email", CloudApi::IdentityClaims::verifiedEmail(token).value()}}));
        }
    }

    // Nobody knows the token, so the preferred region us is used and sign-in succeeds there. The
    // account then claims to be in eu, and that contradiction must fail the whole call instead of
    // giving a session for the wrong server.
    void accountInAnotherRegionIsInvalid()
    {
        FakeCloud cloud;
        cloud.enqueue(CloudRegion::us, "GET", "/v1/me", Reply::json(200, R"({"accountId":"a","region":"eu"})"));
        auto e = failureOf<CloudSyncError>(
            client().exchangeAppleIdentity(identityToken("{}"), std::nullopt, CloudRegion::us, std::nullopt));
        QVERIFY(e && *e == CloudSyncError::invalidResponse());
    }

    // A 200 reply with an empty token is no sign-in. It has to be caught before "/v1/me" is asked,
    // which would otherwise be sent without a usable bearer token.
    void emptySignInTokenIsInvalid()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "POST", "/api/auth/sign-in/social", Reply::json(200, R"({"token":""})"));
        auto e = failureOf<CloudSyncError>(
            client().exchangeGoogleIdentity(identityToken("{}"), std::nullopt, CloudRegion::eu));
        QVERIFY(e && *e == CloudSyncError::invalidResponse());
        QVERIFY(cloud.requests(CloudRegion::eu, "GET", "/v1/me").isEmpty());
    }

    // The failing region is not the preferred one, yet sign-in must stop. An account could exist
    // in the region that gave no answer, so falling back to eu would be a guess.
    void lookupFailureFailsSignIn()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::us, "POST", "/v1/auth/locate", Reply::json(500, R"({"error":"boom"})"));
        auto e = failureOf<CloudSyncError>(
            client().exchangeGoogleIdentity(identityToken("{}"), QStringLiteral("n"), CloudRegion::eu));
        QVERIFY(e && *e == CloudSyncError::http(500, QStringLiteral("boom")));
        QVERIFY(cloud.requests(CloudRegion::eu, "POST", "/api/auth/sign-in/social").isEmpty());
    }

    // The limit is 511 bytes of UTF-8, not 511 characters. U+00E9 takes two bytes, so 255 of them
    // plus "c" make 511 and pass, while 256 make 512 and fail.
    void appleCodeUpload_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("uploaded");
        QTest::newRow("511 bytes") << QString(511, u'c') << true;
        QTest::newRow("512 bytes") << QString(512, u'c') << false;
        QTest::newRow("510 bytes of two-byte letters + 1") << QString(255, QChar(0xe9)) + u'c' << true;
        QTest::newRow("512 bytes of two-byte letters") << QString(256, QChar(0xe9)) << false;
        QTest::newRow("empty") << QString() << false;
    }
    // A code that is empty or too long is left out without an error: the sign-in is awaited and
    // succeeds in each row. When there is an upload it carries the new session's token, so it has
    // to come after the sign-in.
    void appleCodeUpload()
    {
        QFETCH(QString, code);
        QFETCH(bool, uploaded);
        FakeCloud cloud;
        const CloudSession s =
            await(client().exchangeAppleIdentity(identityToken("{}"), code, CloudRegion::us, std::nullopt));
        const auto uploads = cloud.requests(CloudRegion::us, "POST", "/v1/auth/apple-code");
        QCOMPARE(uploads.size(), uploaded ? 1 : 0);
        if (uploaded) {
            QCOMPARE(bodyOf(uploads.first()), (QJsonObject{{"code", code}}));
            QCOMPARE(uploads.first().header("Authorization"), ("Bearer " + s.token).toUtf8());
        }
    }

    // The upload is an extra step after a finished sign-in. Neither an error status nor a missing
    // answer may cost the user the session.
    void appleCodeUploadFailuresAreIgnored()
    {
        FakeCloud cloud;
        cloud.enqueue(CloudRegion::eu, "POST", "/v1/auth/apple-code", Reply::json(500, R"({"error":"x"})"));
        QVERIFY(!await(client().exchangeAppleIdentity(identityToken("{}"), QStringLiteral("code"), CloudRegion::eu,
                                                      std::nullopt))
                     .token.isEmpty());
        // This reply is held back past the client's time-out, so the second failure arises in the
        // client and not from a status code.
        Reply hold;
        hold.delayMs = -1;
        cloud.enqueue(CloudRegion::eu, "POST", "/v1/auth/apple-code", hold);
        // Only the upload is slow; the earlier calls answer at once, so a short time-out is safe.
        const CloudSession s = await(client(500).exchangeAppleIdentity(identityToken("{}"), QStringLiteral("code"),
                                                                       CloudRegion::eu, std::nullopt));
        QCOMPARE(s.region, CloudRegion::eu);
    }

    // The token has to be present, non-empty and decodable as UTF-8. The byte 0xff never occurs in
    // UTF-8, so the third row cannot be read as text.
    void appleCredential_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("token");
        QTest::addColumn<bool>("valid");
        QTest::newRow("missing") << std::optional<QByteArray>() << false;
        QTest::newRow("empty") << std::optional<QByteArray>(QByteArray()) << false;
        QTest::newRow("not UTF-8") << std::optional<QByteArray>(QByteArray("\xff\xfe\x80", 3)) << false;
        QTest::newRow("token") << std::optional<QByteArray>(identityToken("{}").toUtf8()) << true;
    }
    // An unreadable token is fatal, while an unreadable code only means that the upload is
    // skipped. The same bad code is used in each row to keep the two rules apart.
    void appleCredential()
    {
        QFETCH(std::optional<QByteArray>, token);
        QFETCH(bool, valid);
        FakeCloud cloud;
        AppleIdCredential credential{token, QByteArray("\xff", 1)}; // an unreadable code is just skipped
        if (valid) {
            QVERIFY(!await(client().signIn(credential, CloudRegion::eu, std::nullopt)).token.isEmpty());
            QVERIFY(cloud.requests(CloudRegion::eu, "POST", "/v1/auth/apple-code").isEmpty());
            return;
        }
        auto e = failureOf<CloudSyncError>(client().signIn(credential, CloudRegion::eu, std::nullopt));
        QVERIFY(e && *e == CloudSyncError::invalidAppleCredential());
        // The credential is refused before the region lookup, which would have been the first
        // request.
        QCOMPARE(cloud.http().requestCount(), 0);
    }

    // An empty token is refused locally, with an error of its own kind separate from the Apple
    // one.
    void googleEmptyToken()
    {
        FakeCloud cloud;
        auto e = failureOf<CloudSyncError>(client().exchangeGoogleIdentity(QString(), std::nullopt, CloudRegion::us));
        QVERIFY(e && *e == CloudSyncError::invalidGoogleCredential());
        QCOMPARE(cloud.http().requestCount(), 0);
    }

    // Without a nonce the key is absent from the body and not sent as null or empty. The address
    // is verified but unknown to both regions, so the preferred us is used.
    void googleSignIn()
    {
        FakeCloud cloud;
        const QString token = identityToken(R"({"email":"dee@example.com","email_verified":true})");
        const CloudSession s = await(client().exchangeGoogleIdentity(token, std::nullopt, CloudRegion::us));
        QCOMPARE(s.provider, std::optional<QString>(QStringLiteral("google")));
        QCOMPARE(s.region, CloudRegion::us);
        const auto social = cloud.requests(CloudRegion::us, "POST", "/api/auth/sign-in/social").first();
        QCOMPARE(bodyOf(social), (QJsonObject{{"provider", "google"}, {"idToken", QJsonObject{{"token", token}}}}));
        QVERIFY(cloud.requests(CloudRegion::us, "POST", "/v1/auth/apple-code").isEmpty());
    }

    // The steps build on each other: the first call ends the token, and the later calls reuse the
    // same session to show how the client treats different answers to a dead token.
    void signOut()
    {
        FakeCloud cloud;
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::us, {}, {}});
        const CloudSession session = cloud.sessionFor(QStringLiteral("acc"));
        await(client().signOut(session));
        QVERIFY(!cloud.isTokenLive(session.token));
        const auto r = cloud.requests(CloudRegion::us, "POST", "/api/auth/sign-out").first();
        // Compared as raw bytes: the request has nothing to say but still sends an empty JSON
        // object with a matching content type.
        QCOMPARE(r.body, QByteArray("{}"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(r.header("Authorization"), ("Bearer " + session.token).toUtf8());

        // The token is already gone: 401 counts as signed out.
        await(client().signOut(session));
        // Only the 401 is forgiven. The queued 500 takes the place of that answer, and the
        // server's code must reach the caller.
        cloud.enqueue(CloudRegion::us, "POST", "/api/auth/sign-out", Reply::json(500, R"({"code":"oops"})"));
        auto e = failureOf<CloudSyncError>(client().signOut(session));
        QVERIFY(e && *e == CloudSyncError::http(500, QStringLiteral("oops")));
        // Every attempt dropped (Qt's network layer resends once on a reused connection).
        cloud.script(CloudRegion::us, "POST", "/api/auth/sign-out", Reply::dropped());
        // A dropped connection brings no HTTP status, so it is reported as a CloudTransportError
        // and not as a CloudSyncError.
        QVERIFY(failureOf<CloudTransportError>(client().signOut(session)));
    }
};

// No GUI is needed; replies and time-outs are delivered by the event loop of QCoreApplication.
QTEST_GUILESS_MAIN(TestCloudSignIn)
#include "tst_cloudsignin.moc"
