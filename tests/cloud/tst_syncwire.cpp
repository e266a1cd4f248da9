#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/cloud/CloudTransportError.h"
#include "QuorlinMacCore/cloud/sync/CloudSyncRecords.h"
#include "QuorlinMacCore/common/JsonReader.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/FakeCloud.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using Reply = LoopbackHttpServer::Reply;
using TestSupport::await;
using TestSupport::failureOf;

namespace {
SyncClock clock(qint64 wall, qint64 counter, const char *node)
{
    return SyncClock::make(wall, counter, QString::fromLatin1(node)).value();
}

std::optional<CloudSyncResponse> readResponse(const QByteArray &json)
{
    try {
        return CloudSyncResponse::fromJson(JsonReader::parse(json));
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}

const QByteArray okStamp = "0000000000001:0000:s";
}

Q_DECLARE_METATYPE(std::optional<SyncClock>)

// The hybrid logical clock, the sync records and the one sync call.
class TestSyncWire : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;

private slots:
    void clockRanges_data()
    {
        QTest::addColumn<qint64>("wall");
        QTest::addColumn<qint64>("counter");
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("valid");
        QTest::newRow("largest") << qint64(9999999999999) << qint64(1679615) << "a" << true;
        QTest::newRow("wall too big") << qint64(10000000000000) << qint64(0) << "a" << false;
        QTest::newRow("counter too big") << qint64(0) << qint64(1679616) << "a" << false;
        QTest::newRow("negative wall") << qint64(-1) << qint64(0) << "a" << false;
        QTest::newRow("negative counter") << qint64(0) << qint64(-1) << "a" << false;
        QTest::newRow("empty node") << qint64(0) << qint64(0) << "" << false;
        QTest::newRow("upper-case node") << qint64(0) << qint64(0) << "A" << false;
        QTest::newRow("16-character node") << qint64(0) << qint64(0) << "abcdefghij012345" << true;
        QTest::newRow("17-character node") << qint64(0) << qint64(0) << "abcdefghij0123456" << false;
    }
    void clockRanges()
    {
        QFETCH(qint64, wall);
        QFETCH(qint64, counter);
        QFETCH(QString, node);
        QFETCH(bool, valid);
        QCOMPARE(SyncClock::make(wall, counter, node).has_value(), valid);
    }

    void stamps()
    {
        QCOMPARE(clock(42, 35, "a1").stamp(), QStringLiteral("0000000000042:000z:a1"));
        QCOMPARE(clock(0, 0, "x").stamp(), QStringLiteral("0000000000000:0000:x"));
        QCOMPARE(clock(42, 1679615, "n0").stamp(), QStringLiteral("0000000000042:zzzz:n0"));
        QCOMPARE(SyncClock::parse(QStringLiteral("0000000000042:zzzz:n0")),
                 std::optional<SyncClock>(clock(42, 1679615, "n0")));
        QCOMPARE(SyncClock::parse(clock(1767225600123, 36, "node").stamp()),
                 std::optional<SyncClock>(clock(1767225600123, 36, "node")));
    }

    void parseFailures_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::newRow("upper-case digit") << "0000000000001:000Z:a";
        QTest::newRow("12 digits") << "000000000001:0000:a";
        QTest::newRow("empty node") << "0000000000001:0000:";
        QTest::newRow("fourth part") << "0000000000001:0000:a:b";
        QTest::newRow("node too long") << "0000000000001:0000:abcdefghij0123456";
        QTest::newRow("upper-case node") << "0000000000001:0000:A";
        QTest::newRow("blank") << " 0000000000001:0000:a";
        QTest::newRow("empty") << "";
    }
    void parseFailures()
    {
        QFETCH(QString, stamp);
        QCOMPARE(SyncClock::parse(stamp), std::optional<SyncClock>());
    }

    void advance_data()
    {
        QTest::addColumn<SyncClock>("own");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<std::optional<SyncClock>>("remote");
        QTest::addColumn<std::optional<SyncClock>>("expected");
        const std::optional<SyncClock> none;
        const auto some = [](SyncClock c) { return std::optional<SyncClock>(c); };
        QTest::newRow("no remote, now behind") << clock(100, 5, "n") << qint64(90) << none << some(clock(100, 6, "n"));
        QTest::newRow("no remote, now ahead") << clock(100, 5, "n") << qint64(101) << none << some(clock(101, 0, "n"));
        QTest::newRow("counter overflow")
            << clock(100, 1679615, "n") << qint64(100) << none << some(clock(101, 0, "n"));
        QTest::newRow("same wall as remote")
            << clock(100, 5, "n") << qint64(50) << some(clock(100, 9, "m")) << some(clock(100, 10, "n"));
        QTest::newRow("remote ahead") << clock(100, 5, "n") << qint64(50) << some(clock(200, 3, "m"))
                                      << some(clock(200, 4, "n"));
        QTest::newRow("remote behind") << clock(100, 5, "n") << qint64(50) << some(clock(80, 9, "m"))
                                       << some(clock(100, 6, "n"));
        QTest::newRow("now ahead of both")
            << clock(100, 5, "n") << qint64(300) << some(clock(200, 3, "m")) << some(clock(300, 0, "n"));
        QTest::newRow("now equals remote")
            << clock(100, 5, "n") << qint64(200) << some(clock(200, 7, "m")) << some(clock(200, 8, "n"));
        QTest::newRow("remote overflow") << clock(100, 5, "n") << qint64(0) << some(clock(200, 1679615, "m"))
                                         << some(clock(201, 0, "n"));
        QTest::newRow("end of range") << clock(9999999999999, 1679615, "n") << qint64(0) << none << none;
        QTest::newRow("negative now") << clock(0, 0, "n") << qint64(-5) << none << some(clock(0, 1, "n"));
    }
    void advance()
    {
        QFETCH(SyncClock, own);
        QFETCH(qint64, now);
        QFETCH(std::optional<SyncClock>, remote);
        QFETCH(std::optional<SyncClock>, expected);
        QCOMPARE(own.advanced(now, remote), expected);
    }

    void cloudJson()
    {
        const auto value = [](const char *json) {
            return CloudJSON(QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0));
        };
        QCOMPARE(value("1").kind(), CloudJSON::Kind::number);
        QVERIFY(value("1") == value("1.0"));
        QCOMPARE(value("\"1\"").kind(), CloudJSON::Kind::string);
        QVERIFY(!(value("1") == value("\"1\"")));
        QCOMPARE(value("[]").kind(), CloudJSON::Kind::array);
        QCOMPARE(value("{}").kind(), CloudJSON::Kind::object);
        QCOMPARE(value("null").kind(), CloudJSON::Kind::null);
        QCOMPARE(value("true").kind(), CloudJSON::Kind::boolean);
        QVERIFY(value(R"({"a":[1,{"b":null}]})") == value(R"({"a":[1.0,{"b":null}]})"));
        QVERIFY(!(value(R"({"a":1})") == value(R"({"a":1,"b":2})")));
        QVERIFY(!(value("[1,2]") == value("[2,1]")));
        QVERIFY(!(value("null") == value("false")));
        QCOMPARE(value("1767225600123").encoded(), QByteArray("1767225600123"));
        QCOMPARE(CloudJSON::string(QStringLiteral("a\"\n\u0001")).encoded(), QByteArray("\"a\\\"\\n\\u0001\""));
    }

    void changeFields()
    {
        CloudSyncChange c;
        c.id = QStringLiteral("m1");
        c.f.insert(QStringLiteral("notes"), {CloudJSON::null(), clock(5, 1, "a")});
        c.f.insert(QStringLiteral("title"), {CloudJSON::string(QStringLiteral("T")), clock(5, 1, "a")});
        const QByteArray json = c.encoded();
        QCOMPARE(CloudSyncChange::fromJson(JsonReader::parse(json)), c);
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        QVERIFY(o.value("f").toObject().value("notes").toObject().contains("v"));
        QVERIFY(o.value("f").toObject().value("notes").toObject().value("v").isNull());
        // A field without "v" fails; a bad clock fails with the clock's own message.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError,
                                 CloudSyncChange::fromJson(JsonReader::parse(
                                     R"({"t":"events","id":"a","f":{"x":{"c":"0000000000001:0000:a"}}})")));
        try {
            CloudSyncChange::fromJson(JsonReader::parse(R"({"t":"events","id":"a","f":{"x":{"v":1,"c":"nope"}}})"));
            QFAIL("a bad clock was read");
        } catch (const JsonDecodeError &e) {
            QCOMPARE(e.problem(), QStringLiteral("Invalid hybrid logical clock"));
        }
        CloudSyncChange infinite = c;
        infinite.f.insert(QStringLiteral("n"), {CloudJSON::number(qInf()), clock(1, 0, "a")});
        QVERIFY_THROWS_EXCEPTION(CloudEncodingError, infinite.encoded());
    }

    void requestForm()
    {
        const CloudSyncRequest empty{std::nullopt, {}, clock(1, 0, "a")};
        const QJsonObject o = QJsonDocument::fromJson(empty.encoded()).object();
        QVERIFY(o.contains("cursor") && o.value("cursor").isNull());
        QCOMPARE(o.value("changes").toArray().size(), 0);
        QCOMPARE(o.value("clock").toString(), QStringLiteral("0000000000001:0000:a"));
        const CloudSyncRequest withCursor{QStringLiteral("c9"), {}, clock(1, 0, "a")};
        QCOMPARE(QJsonDocument::fromJson(withCursor.encoded()).object().value("cursor").toString(),
                 QStringLiteral("c9"));
    }

    void responses_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        const auto with = [](const QByteArray &rest) {
            return "{\"cursor\":\"c1\",\"more\":false,\"clock\":\"" + okStamp + "\"" + rest + "}";
        };
        QTest::newRow("no reset") << with(R"(,"changes":[],"rejected":[])") << true;
        QTest::newRow("reset null") << with(R"(,"changes":[],"rejected":[],"reset":null)") << true;
        QTest::newRow("no rejected") << with(R"(,"changes":[])") << false;
        QTest::newRow("unknown table in record")
            << with(R"(,"changes":[{"t":"notes","id":"a","data":{}}],"rejected":[])") << false;
        QTest::newRow("other known table")
            << with(R"(,"changes":[{"t":"followed_countries","id":"a","data":{"x":1}}],"rejected":[])") << true;
        QTest::newRow("rejection of unknown table")
            << with(R"(,"changes":[],"rejected":[{"t":"notes","id":"a","reason":"r"}])") << true;
        QTest::newRow("bad clock") << QByteArray(
            R"({"cursor":"c1","more":false,"clock":"x","changes":[],"rejected":[]})")
                                   << false;
        QTest::newRow("record without data") << with(R"(,"changes":[{"t":"events","id":"a"}],"rejected":[])") << false;
    }
    void responses()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const std::optional<CloudSyncResponse> r = readResponse(json);
        QCOMPARE(r.has_value(), ok);
        if (r)
            QVERIFY(!r->reset);
    }

    void syncCall()
    {
        FakeCloud cloud;
        cloud.script(
            CloudRegion::us, "POST", "/v1/sync",
            Reply::json(
                200,
                "{\"cursor\":\"c1\",\"more\":false,\"clock\":\"" + okStamp
                    + "\",\"changes\":[{\"t\":\"events\",\"id\":\"m\",\"data\":{\"title\":\"T\"}}],\"rejected\":[]}"));
        const CloudSession session{QStringLiteral("tok"), QStringLiteral("a"), {}, {}, CloudRegion::us, {}};
        CloudSyncClient client(&nam);
        const CloudSyncResponse r = await(client.sync(CloudSyncRequest{std::nullopt, {}, clock(2, 0, "a")}, session));
        QCOMPARE(r.cursor, QStringLiteral("c1"));
        QCOMPARE(r.changes.first().data.value("title"), CloudJSON::string(QStringLiteral("T")));
        const auto sent = cloud.requests(CloudRegion::us, "POST", "/v1/sync").first();
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.header("Accept"), QByteArray("application/json"));

        cloud.script(CloudRegion::us, "POST", "/v1/sync", Reply::json(400, R"({"code":"bad_cursor"})"));
        auto e = failureOf<CloudSyncError>(
            client.sync(CloudSyncRequest{QStringLiteral("c5"), {}, clock(2, 0, "a")}, session));
        QVERIFY(e && *e == CloudSyncError::http(400, QStringLiteral("bad_cursor")));

        // Nothing is sent for a body that cannot be encoded.
        const int before = cloud.http().requestCount();
        CloudSyncChange bad;
        bad.id = QStringLiteral("m");
        bad.f.insert(QStringLiteral("n"), {CloudJSON::number(qQNaN()), clock(1, 0, "a")});
        QVERIFY(failureOf<CloudEncodingError>(
            client.sync(CloudSyncRequest{std::nullopt, {bad}, clock(2, 0, "a")}, session)));
        QCOMPARE(cloud.http().requestCount(), before);
    }
};

QTEST_GUILESS_MAIN(TestSyncWire)
#include "tst_syncwire.moc"
