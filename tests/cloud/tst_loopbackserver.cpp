#include "tests/support/LoopbackHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

// The test server itself: every cloud test depends on it behaving like a plain HTTP/1.1 host.
class TestLoopbackServer : public QObject
{
    Q_OBJECT

    struct Result {
        int status = 0;
        QByteArray body;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray contentType;
    };

    Result run(QNetworkReply *reply, int timeoutMs = 5000)
    {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(timeoutMs);
        Result r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->isOpen() ? reply->readAll() : QByteArray();
        r.error = reply->error();
        r.contentType = reply->rawHeader("Content-Type");
        reply->deleteLater();
        return r;
    }

private slots:
    void listensOnLoopback()
    {
        LoopbackHttpServer server;
        QVERIFY(server.isListening());
        QVERIFY(server.port() > 0);
        QCOMPARE(server.baseUrl(QStringLiteral("/eu/")), QStringLiteral("http://127.0.0.1:%1/eu").arg(server.port()));
    }

    void scriptedRepliesAndLog()
    {
        LoopbackHttpServer server;
        server.setReply("POST", "/v1/echo", LoopbackHttpServer::Reply::json(201, R"({"ok":true})"));
        QNetworkAccessManager nam;
        QNetworkRequest request(server.url(QStringLiteral("/v1/echo")));
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("X-Probe", "1");
        const Result posted = run(nam.post(request, QByteArray(R"({"a":1})")));
        QCOMPARE(posted.status, 201);
        QCOMPARE(posted.body, QByteArray(R"({"ok":true})"));
        QCOMPARE(posted.contentType, QByteArray("application/json"));

        const Result missing = run(nam.get(QNetworkRequest(server.url(QStringLiteral("/nowhere")))));
        QCOMPARE(missing.status, 404);

        QCOMPARE(server.requestCount(), 2);
        const LoopbackHttpServer::Request first = server.requests().first();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.body, QByteArray(R"({"a":1})"));
        QCOMPARE(first.header("x-probe"), QByteArray("1"));
        QVERIFY(!first.hasHeader("Authorization"));
    }

    void keepAliveReusesConnection()
    {
        LoopbackHttpServer server;
        server.setReply("GET", "/a", LoopbackHttpServer::Reply::json(200, "{}"));
        QNetworkAccessManager nam;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run(nam.get(QNetworkRequest(server.url(QStringLiteral("/a"))))).status, 200);
        QCOMPARE(server.connectionCount(), 1);
    }

    void queuedRepliesComeFirstThenRouteThenFixed()
    {
        LoopbackHttpServer server;
        server.setReply("GET", "/r", LoopbackHttpServer::Reply::json(200, "fixed"));
        server.enqueueReply("GET", "/r", LoopbackHttpServer::Reply::json(500, "once"));
        QNetworkAccessManager nam;
        QCOMPARE(run(nam.get(QNetworkRequest(server.url(QStringLiteral("/r"))))).status, 500);
        QCOMPARE(run(nam.get(QNetworkRequest(server.url(QStringLiteral("/r?x=1"))))).body, QByteArray("fixed"));
        server.setRoute("GET", "/r", [](const LoopbackHttpServer::Request &r) {
            return LoopbackHttpServer::Reply::json(200, r.query);
        });
        QCOMPARE(run(nam.get(QNetworkRequest(server.url(QStringLiteral("/r?view=1"))))).body, QByteArray("view=1"));
    }

    void delayedAndDroppedReplies()
    {
        LoopbackHttpServer server;
        server.setReply("GET", "/slow", LoopbackHttpServer::Reply::json(200, "late").after(150));
        server.setReply("GET", "/drop", LoopbackHttpServer::Reply::dropped());
        QNetworkAccessManager nam;
        QElapsedTimer clock;
        clock.start();
        const Result slow = run(nam.get(QNetworkRequest(server.url(QStringLiteral("/slow")))));
        QCOMPARE(slow.body, QByteArray("late"));
        QVERIFY(clock.elapsed() >= 140);
        const Result dropped = run(nam.get(QNetworkRequest(server.url(QStringLiteral("/drop")))));
        QVERIFY(dropped.error != QNetworkReply::NoError);
        QCOMPARE(dropped.status, 0);
    }

    void heldReplyIsAbandonedByClientTimeout()
    {
        LoopbackHttpServer server;
        LoopbackHttpServer::Reply hold;
        hold.delayMs = -1;
        server.setReply("GET", "/hold", hold);
        QNetworkAccessManager nam;
        QNetworkRequest request(server.url(QStringLiteral("/hold")));
        request.setTransferTimeout(200);
        const Result r = run(nam.get(request));
        QCOMPARE(r.error, QNetworkReply::OperationCanceledError);
        QTRY_COMPARE(server.abandonedCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLoopbackServer)
#include "tst_loopbackserver.moc"
