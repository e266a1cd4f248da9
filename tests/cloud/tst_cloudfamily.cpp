/*
 * Drives the family calls of CloudSyncClient against FakeCloud, a loopback server that plays both
 * regions. A call first trades the session token for a ticket in the session's own region, then
 * uses that ticket to look for a family in eu and us. A join adds local checks before this and one
 * request after it, sent to the region named by the invite code. Tests either script single
 * replies or fill the fake with accounts and families, then compare the result and the requests it
 * recorded. A FakeCloud is created inside each test that needs one, so records do not carry over.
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
// Replies and optional strings are used as test columns, which Qt Test stores as QVariant, so both
// types have to be registered.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(LoopbackHttpServer::Reply)
using TestSupport::await;
using TestSupport::failureOf;

namespace {
// An explicit null: the region answered and has no family for this account. That differs from a
// failed lookup, which leaves the question open.
const QByteArray noFamily = R"({"family":null})";
const QByteArray aFamily =
    R"({"family":{"id":"fam-1","ownerId":"o","cap":6,"members":[{"accountId":"o","displayName":"Olu","homeRegion":"us","joinedAt":1.5}]}})";
}

// Family space calls: the ticket, the two-region lookup and the join.
class TestCloudFamily : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;

    // Builds a new client over the shared network manager. Calls such as
    // await(client().familyStatus(...)) use a temporary, which C++ keeps until the end of the full
    // expression, so it outlives the awaited task.
    CloudSyncClient client(int timeoutMs = 3000) { return TestSupport::accountClient(&nam, timeoutMs); }

    // The region given here is the one that must issue the ticket. The display name is left out,
    // so a test that needs one sets it itself.
    static CloudSession session(CloudRegion region = CloudRegion::eu)
    {
        return {QStringLiteral("tok"), QStringLiteral("me"), QStringLiteral("ann.lee@example.com"), {}, region, {}};
    }

    // Scripts a fixed ticket, so a test can get past the first step without registering an account
    // in the fake. The value tkt is what the lookups must then send.
    static void scriptTicket(FakeCloud &cloud, CloudRegion region)
    {
        cloud.script(region, "POST", "/v1/ticket", Reply::json(200, R"({"ticket":"tkt"})"));
    }

private slots:
    // The rows set how two answers are merged: a family from either region wins even if the other
    // fails, none needs both regions to say so, and otherwise a failure is thrown.
    void statusAcrossRegions_data()
    {
        QTest::addColumn<Reply>("eu");
        QTest::addColumn<Reply>("us");
        QTest::addColumn<QString>("outcome"); // "family", "none", or the expected HTTP status
        QTest::newRow("us family, eu fails")
            << Reply::json(500, R"({"error":"down"})") << Reply::json(200, aFamily) << "family";
        // The us reply takes 5000 ms, longer than the client's limit of 3000 ms, so the row passes
        // only if the eu answer ends the call by itself.
        QTest::newRow("eu family, us slow")
            << Reply::json(200, aFamily) << Reply::json(200, noFamily).after(5000) << "family";
        // An object without the family key reads the same as a null family.
        QTest::newRow("both without") << Reply::json(200, noFamily) << Reply::json(200, R"({})") << "none";
        // One region without a family is not enough for none. The other could not answer, so its
        // 503 is reported.
        QTest::newRow("none and a failure") << Reply::json(200, noFamily) << Reply::json(503, "{}") << "503";
        // With two failures the one that arrives last is thrown. The delay of 150 ms fixes that
        // order, and the next row delays the other region to show that arrival decides and not the
        // region.
        QTest::newRow("both fail: the later one")
            << Reply::json(500, "{}") << Reply::json(502, "{}").after(150) << "502";
        QTest::newRow("both fail: eu later") << Reply::json(500, "{}").after(150) << Reply::json(502, "{}") << "500";
    }
    void statusAcrossRegions()
    {
        QFETCH(Reply, eu);
        QFETCH(Reply, us);
        QFETCH(QString, outcome);
        FakeCloud cloud;
        scriptTicket(cloud, CloudRegion::eu);
        cloud.script(CloudRegion::eu, "GET", "/v1/family", eu);
        cloud.script(CloudRegion::us, "GET", "/v1/family", us);
        QElapsedTimer clock;
        clock.start();
        if (outcome == u"family") {
            const std::optional<FamilySpace> f = await(client().familyStatus(session()));
            QVERIFY(f);
            QCOMPARE(f->id, QStringLiteral("fam-1"));
            QCOMPARE(f->members.size(), 1);
            QCOMPARE(f->members.first().homeRegion, CloudRegion::us);
            QVERIFY(clock.elapsed() < 3000); // did not wait for the slow region
        } else if (outcome == u"none") {
            QCOMPARE(await(client().familyStatus(session())), std::optional<FamilySpace>());
        } else {
            auto e = failureOf<CloudSyncError>(client().familyStatus(session()));
            QVERIFY(e);
            // The outcome column holds the status as text, so 503 is turned into a number before
            // the comparison.
            QCOMPARE(e->status(), outcome.toLongLong());
        }
        // These checks run for every row: a single ticket request, sent with the bearer token,
        // without a body or a content type.
        const auto ticket = cloud.requests(CloudRegion::eu, "POST", "/v1/ticket");
        QCOMPARE(ticket.size(), 1);
        QCOMPARE(ticket.first().header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(!ticket.first().hasHeader("Content-Type"));
        QVERIFY(ticket.first().body.isEmpty());
        for (const CloudRegion r : {CloudRegion(CloudRegion::eu), CloudRegion(CloudRegion::us)}) {
            const auto lookups = cloud.requests(r, "GET", "/v1/family");
            // One lookup per region, also in the rows where it fails, so a failed lookup is not
            // repeated. The header now carries the ticket and no longer the session token.
            QCOMPARE(lookups.size(), 1);
            QCOMPARE(lookups.first().header("Authorization"), QByteArray("Ticket tkt"));
        }
    }

    // Once us reports a family, the request still open in eu has to be dropped.
    void familyFoundCancelsTheOther()
    {
        FakeCloud cloud;
        scriptTicket(cloud, CloudRegion::us);
        Reply hold;
        hold.delayMs = -1;
        cloud.script(CloudRegion::eu, "GET", "/v1/family", hold);
        cloud.script(CloudRegion::us, "GET", "/v1/family", Reply::json(200, aFamily));
        QVERIFY(await(client().familyStatus(session(CloudRegion::us))));
        // The server learns of the closed connection a little later than the caller gets its
        // result, so QTRY_COMPARE keeps the event loop running and checks again until the count is
        // 1.
        QTRY_COMPARE(cloud.http().abandonedCount(), 1);
    }

    // The ticket comes first, so its failure ends the call. The 401 reaches the caller with the
    // server's message, and no lookup is made in the session's region.
    void ticketFailureIsThrown()
    {
        FakeCloud cloud; // the fake does not know the token
        auto e = failureOf<CloudSyncError>(client().familyStatus(session()));
        QVERIFY(e && *e == CloudSyncError::http(401, QStringLiteral("unauthorized")));
        QVERIFY(cloud.requests(CloudRegion::eu, "GET", "/v1/family").isEmpty());
    }

    void badInviteSendsNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("five digits") << "12345";
        QTest::newRow("seven digits") << "1234567";
        QTest::newRow("letter") << "12a456";
        QTest::newRow("blank") << " 123456";
    }
    // The code is checked before any traffic. A malformed one fails as invalidInvite and not even
    // a ticket is requested.
    void badInviteSendsNothing()
    {
        QFETCH(QString, code);
        FakeCloud cloud;
        auto e = failureOf<CloudSyncError>(client().joinFamily(code, QStringLiteral("Ann"), session()));
        QVERIFY(e && *e == CloudSyncError::invalidInvite());
        QCOMPARE(cloud.http().requestCount(), 0);
    }

    // The account lives in eu while the code 512345 belongs to us, as it is not below 500000. The
    // test follows which region receives each step.
    void joinGoesToTheCodesRegion()
    {
        FakeCloud cloud;
        cloud.addAccount({QStringLiteral("me"), CloudRegion::eu, QStringLiteral("ann.lee@example.com"), {}});
        cloud.addAccount({QStringLiteral("owner"), CloudRegion::us, {}, {}});
        cloud.addFamily({QStringLiteral("fam-us"),
                         QStringLiteral("owner"),
                         CloudRegion::us,
                         6,
                         {{QStringLiteral("owner"), QStringLiteral("Olu"), CloudRegion::us}},
                         QStringLiteral("512345")});
        CloudSession me = cloud.sessionFor(QStringLiteral("me"));
        // With no name given and none in the session, the client has to fall back to the e-mail
        // address, which the body check below relies on.
        me.displayName.reset();
        const FamilySpace joined = await(client().joinFamily(QStringLiteral("512345"), std::nullopt, me));
        QCOMPARE(joined.id, QStringLiteral("fam-us"));
        // The owner was already a member, so the new one brings the count to two.
        QCOMPARE(joined.members.size(), 2);
        QCOMPARE(joined.invite->code, QStringLiteral("512345"));

        // The ticket comes from the account's home region even though the join goes to the other
        // one.
        QCOMPARE(cloud.requests(CloudRegion::eu, "POST", "/v1/ticket").size(), 1);
        QVERIFY(cloud.requests(CloudRegion::us, "POST", "/v1/ticket").isEmpty());
        QVERIFY(cloud.requests(CloudRegion::eu, "POST", "/v1/family/join").isEmpty());
        const auto join = cloud.requests(CloudRegion::us, "POST", "/v1/family/join");
        QCOMPARE(join.size(), 1);
        QVERIFY(join.first().header("Authorization").startsWith("Ticket "));
        // No display name anywhere: the local part of the e-mail address.
        QCOMPARE(QJsonDocument::fromJson(join.first().body).object(),
                 (QJsonObject{{"code", "512345"}, {"displayName", "ann.lee"}}));
        // The lookup before the join asked both regions.
        QCOMPARE(cloud.requests(CloudRegion::eu, "GET", "/v1/family").size(), 1);
        QCOMPARE(cloud.requests(CloudRegion::us, "GET", "/v1/family").size(), 1);
    }

    // An existing family stops the join after the lookup. The code 654321 would lead to us, so
    // that is where the test makes sure no join arrived.
    void alreadyInFamilyJoinsNothing()
    {
        FakeCloud cloud;
        cloud.addAccount({QStringLiteral("me"), CloudRegion::eu, {}, {}});
        cloud.addFamily({QStringLiteral("fam-eu"),
                         QStringLiteral("me"),
                         CloudRegion::eu,
                         6,
                         {{QStringLiteral("me"), QStringLiteral("Me"), CloudRegion::eu}},
                         QStringLiteral("123456")});
        auto e = failureOf<CloudSyncError>(client().joinFamily(QStringLiteral("654321"), QStringLiteral("Me"),
                                                               cloud.sessionFor(QStringLiteral("me"))));
        QVERIFY(e && *e == CloudSyncError::alreadyInFamily());
        QVERIFY(cloud.requests(CloudRegion::us, "POST", "/v1/family/join").isEmpty());
    }

    // Each row is a reply to the join itself. The error name may stand under code or error in the
    // body, and both lead to the matching text.
    void joinFailures_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("full") << Reply::json(403, R"({"code":"family_full"})")
                              << QStringLiteral("This Family Space is full.");
        QTest::newRow("expired") << Reply::json(410, R"({"error":"invite_expired"})")
                                 << QStringLiteral("This Family Space code has expired.");
        QTest::newRow("unknown") << Reply::json(404, R"({"code":"invite_not_found"})")
                                 << QStringLiteral("This Family Space code could not be found.");
        // A success status does not count as a join unless the body holds a family. This one ends
        // as an invalid response.
        QTest::newRow("200 without family")
            << Reply::json(200, noFamily) << QStringLiteral("Quorlin received an unexpected response.");
    }
    void joinFailures()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, text);
        FakeCloud cloud;
        scriptTicket(cloud, CloudRegion::eu);
        // Both regions must answer without a family, or the call would stop before the join. The
        // code 012345 is below 500000, so the join reply is scripted for eu.
        cloud.script(CloudRegion::eu, "GET", "/v1/family", Reply::json(200, noFamily));
        cloud.script(CloudRegion::us, "GET", "/v1/family", Reply::json(200, noFamily));
        cloud.script(CloudRegion::eu, "POST", "/v1/family/join", reply);
        auto e =
            failureOf<CloudSyncError>(client().joinFamily(QStringLiteral("012345"), QStringLiteral("A"), session()));
        QVERIFY(e);
        QCOMPARE(e->errorDescription(), text);
    }

    // When us cannot answer, the client does not know whether the account already has a family
    // there, so it throws and leaves the join unsent.
    void joinLookupFailureIsThrown()
    {
        FakeCloud cloud;
        scriptTicket(cloud, CloudRegion::eu);
        cloud.script(CloudRegion::eu, "GET", "/v1/family", Reply::json(200, noFamily));
        cloud.script(CloudRegion::us, "GET", "/v1/family", Reply::json(500, "{}"));
        auto e =
            failureOf<CloudSyncError>(client().joinFamily(QStringLiteral("012345"), QStringLiteral("A"), session()));
        // The body {} has no message, so the error equals http(500) without one. An empty message
        // would make the two unequal.
        QVERIFY(e && *e == CloudSyncError::http(500));
        QVERIFY(cloud.requests(CloudRegion::eu, "POST", "/v1/family/join").isEmpty());
    }

    // The name is taken from the first source that is present: the argument, the session name, the
    // part of the e-mail before the @, and last the word Quorlin. It is then cleaned and cut.
    void displayNames_data()
    {
        QTest::addColumn<std::optional<QString>>("given");
        QTest::addColumn<std::optional<QString>>("sessionName");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<QString>("sent");
        const std::optional<QString> none;
        const auto s = [](const QString &v) { return std::optional<QString>(v); };
        QTest::newRow("trimmed") << s(QStringLiteral("  Ann \n")) << none << none << "Ann";
        // Dropping the control characters leaves nothing, and an empty name is replaced by
        // Quorlin.
        QTest::newRow("only controls") << s(QStringLiteral("\u0001\u0002\t\n")) << none << none << "Quorlin";
        // U+200B is an invisible zero-width space, not a control code such as U+0007, yet both are
        // removed from the middle of the name.
        QTest::newRow("controls dropped inside") << s(QStringLiteral("A\u0007n\u200Bn")) << none << none << "Ann";
        QTest::newRow("30 letters cut to 24") << s(QString(30, u'x')) << none << none << QString(24, u'x');
        // The limit counts 24 UTF-16 units, not visible characters. The emoji takes two, so 23 + 2
        // = 25 and the cut falls inside it. The half left over becomes U+FFFD, which keeps the
        // string valid.
        QTest::newRow("split surrogate pair")
            << s(QString(23, u'x') + QString::fromUtf8("😀")) << none << none << QString(23, u'x') + QChar(0xFFFD);
        QTest::newRow("session name") << none << s(QStringLiteral("Bea")) << s(QStringLiteral("x@y.zz")) << "Bea";
        QTest::newRow("local part") << none << none << s(QStringLiteral("cy@example.com")) << "cy";
        // Leading @ signs are skipped, so the local part is dee and not the empty text before the
        // first one.
        QTest::newRow("leading at") << none << none << s(QStringLiteral("@@dee@example.com")) << "dee";
        QTest::newRow("nothing") << none << none << none << "Quorlin";
        // A present but empty argument still counts as the chosen source. It does not fall back to
        // Bea in the session, and the empty result becomes Quorlin.
        QTest::newRow("given but empty") << s(QString()) << s(QStringLiteral("Bea")) << none << "Quorlin";
    }
    // joinDisplayName is static and works only from its two arguments, so this test needs neither
    // a fake cloud nor a client.
    void displayNames()
    {
        QFETCH(std::optional<QString>, given);
        QFETCH(std::optional<QString>, sessionName);
        QFETCH(std::optional<QString>, email);
        QFETCH(QString, sent);
        CloudSession s = session();
        s.displayName = sessionName;
        s.email = email;
        QCOMPARE(CloudSyncClient::joinDisplayName(given, s), sent);
    }
};

QTEST_GUILESS_MAIN(TestCloudFamily)
#include "tst_cloudfamily.moc"
