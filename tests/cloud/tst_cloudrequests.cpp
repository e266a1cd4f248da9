#include "QuorlinMacCore/cloud/CloudHttp.h"
#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/CloudTestClient.h"
#include "tests/support/FakeCloud.h"

#include <QJsonDocument>
#include <QtTest>

using Reply = LoopbackHttpServer::Reply;
Q_DECLARE_METATYPE(LoopbackHttpServer::Reply)
Q_DECLARE_METATYPE(CloudTransportError::Reason)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<CloudRegion>)
using TestSupport::await;
using TestSupport::failureOf;

// The request core and the two-region lookup, over real HTTP against the loopback fake.
class TestCloudRequests : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;

    CloudSyncClient client() const
    {
        return TestSupport::accountClient(const_cast<QNetworkAccessManager *>(&nam), 3000);
    }

    static QCoro::Task<CloudApi::LocateReply> typed(CloudSyncClient c, CloudRegion region, QByteArray method,
                                                    std::optional<QString> auth, std::optional<QJsonObject> body)
    {
        co_return co_await c.request<CloudApi::LocateReply>(region, method, QStringLiteral("/v1/probe"), auth, body,
                                                            3000);
    }

private slots:
    void headers_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("withBody");
        QTest::addColumn<bool>("withAuth");
        QTest::newRow("GET, no body, no auth") << QByteArray("GET") << false << false;
        QTest::newRow("POST, no body, bearer") << QByteArray("POST") << false << true;
        QTest::newRow("POST, body, no auth") << QByteArray("POST") << true << false;
        QTest::newRow("POST, body, bearer") << QByteArray("POST") << true << true;
    }
    void headers()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, withBody);
        QFETCH(bool, withAuth);
        FakeCloud cloud;
        cloud.script(CloudRegion::us, method, "/v1/probe", Reply::json(200, R"({"found":true})"));
        const std::optional<QString> auth =
            withAuth ? std::optional<QString>(QStringLiteral("Bearer t0k")) : std::nullopt;
        const std::optional<QJsonObject> body = withBody
            ? std::optional<QJsonObject>(QJsonObject{{QStringLiteral("kind"), QStringLiteral("email")}})
            : std::nullopt;
        QVERIFY(await(typed(client(), CloudRegion::us, method, auth, body)).found);

        const auto sent = cloud.requests(CloudRegion::us, method, "/v1/probe");
        QCOMPARE(sent.size(), 1);
        const LoopbackHttpServer::Request &r = sent.first();
        QCOMPARE(r.header("Accept"), QByteArray("application/json"));
        QCOMPARE(r.hasHeader("Content-Type"), withBody);
        if (withBody) {
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
            QCOMPARE(QJsonDocument::fromJson(r.body).object(), *body);
        }
        QCOMPARE(r.hasHeader("Authorization"), withAuth);
        if (withAuth)
            QCOMPARE(r.header("Authorization"), QByteArray("Bearer t0k"));
        QVERIFY(!r.hasHeader("Cookie"));
        QVERIFY(cloud.requests(CloudRegion::eu).isEmpty());
    }

    void extraHeadersOnlyInReplylessForm()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "POST", "/v1/probe", Reply::json(200, "not json at all"));
        await(client().send(CloudRegion::eu, "POST", QStringLiteral("/v1/probe"), std::nullopt, QJsonObject(),
                            {{"X-Quorlin-Lang", "en"}}, 3000));
        const auto r = cloud.requests(CloudRegion::eu, "POST", "/v1/probe").first();
        QCOMPARE(r.header("X-Quorlin-Lang"), QByteArray("en"));
        QCOMPARE(r.body, QByteArray("{}"));
    }

    void statusMapping_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("success");
        QTest::addColumn<std::optional<QString>>("message");
        const std::optional<QString> none;
        const auto msg = [](const char *s) { return std::optional<QString>(QString::fromLatin1(s)); };
        const QByteArray ok = R"({"found":true})";
        QTest::newRow("199") << 199 << ok << QByteArray("application/json") << false << none;
        QTest::newRow("200") << 200 << ok << QByteArray("application/json") << true << none;
        QTest::newRow("299") << 299 << ok << QByteArray("application/json") << true << none;
        QTest::newRow("300") << 300 << ok << QByteArray("application/json") << false << none;
        QTest::newRow("error wins over code")
            << 400 << QByteArray(R"({"error":"x","code":"y"})") << QByteArray("application/json") << false << msg("x");
        QTest::newRow("code alone") << 429 << QByteArray(R"({"code":"rate_limited"})") << QByteArray("application/json")
                                    << false << msg("rate_limited");
        QTest::newRow("error null, code") << 403 << QByteArray(R"({"error":null,"code":"family_full"})")
                                          << QByteArray("application/json") << false << msg("family_full");
        QTest::newRow("HTML body") << 502 << QByteArray("<html><body>Bad gateway</body></html>")
                                   << QByteArray("text/html") << false << none;
        QTest::newRow("empty body") << 401 << QByteArray() << QByteArray("application/json") << false << none;
        QTest::newRow("error of wrong type")
            << 500 << QByteArray(R"({"error":5,"code":"x"})") << QByteArray("application/json") << false << none;
    }
    void statusMapping()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, success);
        QFETCH(std::optional<QString>, message);
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "GET", "/v1/probe", Reply::text(status, body, contentType));
        if (success) {
            QVERIFY(await(typed(client(), CloudRegion::eu, "GET", std::nullopt, std::nullopt)).found);
            return;
        }
        const auto e = failureOf<CloudSyncError>(typed(client(), CloudRegion::eu, "GET", std::nullopt, std::nullopt));
        QVERIFY(e);
        QVERIFY(*e == CloudSyncError::http(status, message));
    }

    void redirectIsNotFollowed()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "GET", "/v1/probe",
                     Reply::json(302, "{}").withHeader("Location", cloud.http().url("/us/v1/other").toEncoded()));
        const auto e = failureOf<CloudSyncError>(
            typed(client(), CloudRegion::eu, "GET", QStringLiteral("Bearer secret"), std::nullopt));
        QVERIFY(e && *e == CloudSyncError::http(302));
        QCOMPARE(cloud.http().requestCount(), 1); // the token went nowhere else
    }

    void successBodies()
    {
        FakeCloud cloud;
        // A typed call with an empty body fails with the decoder; the reply-less form succeeds.
        cloud.script(CloudRegion::eu, "GET", "/v1/probe", Reply::empty(200));
        QVERIFY(failureOf<JsonDecodeError>(typed(client(), CloudRegion::eu, "GET", std::nullopt, std::nullopt)));
        await(client().send(CloudRegion::eu, "GET", QStringLiteral("/v1/probe"), std::nullopt, std::nullopt, {}, 3000));
        // A body of the wrong shape is the decoder's failure, not invalidResponse.
        cloud.script(CloudRegion::eu, "GET", "/v1/probe", Reply::json(200, R"({"found":"yes"})"));
        QVERIFY(failureOf<JsonDecodeError>(typed(client(), CloudRegion::eu, "GET", std::nullopt, std::nullopt)));
    }

    void baseWithoutHostIsInvalidResponse()
    {
        CloudRegion::setApiBase(CloudRegion::eu, QStringLiteral("not a url"));
        const auto e = failureOf<CloudSyncError>(typed(client(), CloudRegion::eu, "GET", std::nullopt, std::nullopt));
        CloudRegion::resetApiBases();
        QVERIFY(e && *e == CloudSyncError::invalidResponse());
    }

    void transportFailures()
    {
        FakeCloud cloud;
        // No connection at all.
        CloudRegion::setApiBase(CloudRegion::us, QStringLiteral("http://127.0.0.1:1"));
        auto refused =
            failureOf<CloudTransportError>(typed(client(), CloudRegion::us, "GET", std::nullopt, std::nullopt));
        QVERIFY(refused && refused->reason() == CloudTransportError::Reason::network);

        // The server closes the connection without replying.
        cloud.script(CloudRegion::eu, "GET", "/v1/probe", Reply::dropped());
        auto dropped =
            failureOf<CloudTransportError>(typed(client(), CloudRegion::eu, "GET", std::nullopt, std::nullopt));
        QVERIFY(dropped && dropped->reason() == CloudTransportError::Reason::network);

        // No reply within the call's time-out: a time-out, not a cancellation.
        Reply hold;
        hold.delayMs = -1;
        cloud.script(CloudRegion::eu, "GET", "/v1/probe", hold);
        CloudSyncClient c = client();
        QElapsedTimer clock;
        clock.start();
        auto timedOut = failureOf<CloudTransportError>(c.request<CloudApi::LocateReply>(
            CloudRegion::eu, "GET", QStringLiteral("/v1/probe"), std::nullopt, std::nullopt, 200));
        QVERIFY(timedOut && timedOut->isTimeout());
        QVERIFY(clock.elapsed() < 2500);

        // The caller cancels: a cancellation, not a time-out.
        CloudCancellation cancel;
        const QMetaObject::Connection onArrival =
            connect(&cloud.http(), &LoopbackHttpServer::requestReceived, this, [cancel] { cancel.cancel(); });
        auto cancelled = failureOf<CloudTransportError>(
            typed(client().withCancellation(cancel), CloudRegion::eu, "GET", std::nullopt, std::nullopt));
        disconnect(onArrival);
        QVERIFY(cancelled && cancelled->isCancellation());
        // A cancelled client sends nothing more.
        const int before = cloud.http().requestCount();
        auto again = failureOf<CloudTransportError>(
            typed(client().withCancellation(cancel), CloudRegion::eu, "GET", std::nullopt, std::nullopt));
        QVERIFY(again && again->isCancellation());
        QCOMPARE(cloud.http().requestCount(), before);
    }

    void hostileReplies_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<CloudTransportError::Reason>("reason");
        // Each byte comes well within the idle time-out, the whole reply far past it.
        QTest::newRow("drips for longer than the deadline")
            << Reply::json(200, R"({"found":true})" + QByteArray(300, ' ')).dripping(50)
            << CloudTransportError::Reason::timedOut;
        QTest::newRow("more than the reply cap")
            << Reply::json(200, R"({"found":true})" + QByteArray(CloudHttp::maxReplyBytes, ' '))
            << CloudTransportError::Reason::tooLarge;
        QTest::newRow("declares more than the reply cap")
            << Reply::json(200, R"({"found":true})").withHeader("Content-Length", QByteArray::number(300 << 20))
            << CloudTransportError::Reason::tooLarge;
    }

    void hostileReplies()
    {
        QFETCH(Reply, reply);
        QFETCH(CloudTransportError::Reason, reason);
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "GET", "/v1/probe", reply);
        auto failure = failureOf<CloudTransportError>(client().request<CloudApi::LocateReply>(
            CloudRegion::eu, "GET", QStringLiteral("/v1/probe"), std::nullopt, std::nullopt, 400));
        QVERIFY(failure);
        QCOMPARE(failure->reason(), reason);
        QVERIFY(!failure->errorDescription().isEmpty());
    }

    void locate_data()
    {
        QTest::addColumn<bool>("euFound");
        QTest::addColumn<bool>("usFound");
        QTest::addColumn<std::optional<CloudRegion>>("expected");
        QTest::newRow("both") << true << true << std::optional<CloudRegion>(CloudRegion::eu);
        QTest::newRow("only us") << false << true << std::optional<CloudRegion>(CloudRegion::us);
        QTest::newRow("only eu") << true << false << std::optional<CloudRegion>(CloudRegion::eu);
        QTest::newRow("neither") << false << false << std::optional<CloudRegion>();
    }
    void locate()
    {
        QFETCH(bool, euFound);
        QFETCH(bool, usFound);
        QFETCH(std::optional<CloudRegion>, expected);
        FakeCloud cloud;
        const auto found = [](bool f) { return Reply::json(200, f ? R"({"found":true})" : R"({"found":false})"); };
        // The eu answer comes last: the lookup still waits for both.
        cloud.script(CloudRegion::eu, "POST", "/v1/auth/locate", found(euFound).after(80));
        cloud.script(CloudRegion::us, "POST", "/v1/auth/locate", found(usFound));
        const CloudApi::LocateRequest request{QStringLiteral("email"), std::nullopt, QStringLiteral("a@b.co")};
        QCOMPARE(await(client().locate(request)), expected);
        const auto eu = cloud.requests(CloudRegion::eu, "POST", "/v1/auth/locate");
        const auto us = cloud.requests(CloudRegion::us, "POST", "/v1/auth/locate");
        QCOMPARE(eu.size(), 1);
        QCOMPARE(us.size(), 1);
        QCOMPARE(eu.first().body, us.first().body);
        QCOMPARE(QJsonDocument::fromJson(eu.first().body).object(), request.toJson());
        QVERIFY(!eu.first().hasHeader("Authorization"));
    }

    void locateSendsBothAtOnce()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "POST", "/v1/auth/locate", Reply::json(200, R"({"found":false})").after(600));
        cloud.script(CloudRegion::us, "POST", "/v1/auth/locate", Reply::json(200, R"({"found":true})").after(600));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(await(client().locate({QStringLiteral("google"), QStringLiteral("id"), std::nullopt})),
                 std::optional<CloudRegion>(CloudRegion::us));
        QVERIFY2(clock.elapsed() < 1150, "the two regional requests ran one after the other");
    }

    void locateUsTimeoutFailsEvenWhenEuFound()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "POST", "/v1/auth/locate", Reply::json(200, R"({"found":true})"));
        Reply hold;
        hold.delayMs = -1;
        cloud.script(CloudRegion::us, "POST", "/v1/auth/locate", hold);
        CloudSyncClient c = client();
        CloudTimeouts t = c.timeouts();
        t.account = 200;
        c.setTimeouts(t);
        auto e = failureOf<CloudTransportError>(c.locate({QStringLiteral("apple"), QStringLiteral("t"), std::nullopt}));
        QVERIFY(e && e->isTimeout());
    }

    void locateEuFailureCancelsUs()
    {
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "POST", "/v1/auth/locate", Reply::json(503, R"({"error":"down"})").after(50));
        Reply hold;
        hold.delayMs = -1;
        cloud.script(CloudRegion::us, "POST", "/v1/auth/locate", hold);
        QElapsedTimer clock;
        clock.start();
        auto e =
            failureOf<CloudSyncError>(client().locate({QStringLiteral("apple"), QStringLiteral("t"), std::nullopt}));
        QVERIFY(e && *e == CloudSyncError::http(503, QStringLiteral("down")));
        QVERIFY(clock.elapsed() < 2000); // did not wait for the us time-out
        QTRY_COMPARE(cloud.http().abandonedCount(), 1);
    }

    void locateCallerCancelsBoth()
    {
        FakeCloud cloud;
        Reply hold;
        hold.delayMs = -1;
        cloud.script(CloudRegion::eu, "POST", "/v1/auth/locate", hold);
        cloud.script(CloudRegion::us, "POST", "/v1/auth/locate", hold);
        CloudCancellation cancel;
        QObject::connect(&cloud.http(), &LoopbackHttpServer::requestReceived, &cloud, [&] {
            if (cloud.http().requestCount() == 2)
                cancel.cancel();
        });
        auto e = failureOf<CloudTransportError>(
            client().withCancellation(cancel).locate({QStringLiteral("apple"), QStringLiteral("t"), std::nullopt}));
        QVERIFY(e && e->isCancellation());
        QTRY_COMPARE(cloud.http().abandonedCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCloudRequests)
#include "tst_cloudrequests.moc"
