/*
 * Checks how a moment is turned into a share link and read back. Token links carry the whole
 * moment in the URL and must decode without a request, while short links hold an id that is stored
 * and fetched through a regional server, played here by FakeCloud. Table-driven slots pair a _data
 * method with a test of the same name, and the fixture trip() with its encoded form token()
 * supplies both the input and the expected text. Refusals are checked by the exact error and, for
 * malformed links, by a request count of zero.
 */
#include "QuorlinBuildSettings.h"
#include "QuorlinMacCore/cloud/CloudSyncClient.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/model/Moment.h"
#include "QuorlinMacCore/model/MomentShareCodec.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/FakeCloud.h"

#include <QJsonDocument>
#include <QTimeZone>
#include <QtTest>

using Reply = LoopbackHttpServer::Reply;
using TestSupport::await;
using TestSupport::failureOf;

namespace {
// Notes and pinned are filled in on purpose: verifyIsTrip expects both to be gone after an import,
// which would prove nothing if the fixture left them at their defaults.
Moment trip()
{
    Moment m;
    m.id = QStringLiteral("m-1");
    m.title = QStringLiteral("Lisbon trip");
    m.type = EventType::travel;
    m.allDay = true;
    m.civilDate = QStringLiteral("2027-05-01");
    // Must stay local midnight of the day in civilDate, in the same zone that token() hands to the
    // codec, or the two date fields would describe different days.
    m.date = QDateTime(QDate(2027, 5, 1), QTime(0, 0), QTimeZone::systemTimeZone());
    m.notes = QStringLiteral("not shared");
    m.pinned = true;
    return m;
}

// Taken from the build settings so that the expected links follow whatever domain the build is
// configured with.
QString domain() { return QString::fromUtf8(BuildSettings::shareDomain); }
// Encodes the fixture anew on each call. Tests compare this text with the client's own output, so
// they rely on equal moments in the same zone encoding to equal text.
QString token() { return MomentShareCodec::encode(trip(), QTimeZone::systemTimeZone()); }
}

// Offline, short and application links: making them and reading them back.
class TestCloudShareLinks : public QObject
{
    Q_OBJECT

    QNetworkAccessManager nam;
    // The returned client is a temporary that lives until the end of the full expression. The
    // tests therefore await the task in the same expression; keeping the task and awaiting it in a
    // later statement would outlive the client.
    CloudSyncClient client() { return CloudSyncClient(&nam); }

    // The moment a link gives, compared without its fresh id.
    static void verifyIsTrip(const Moment &m)
    {
        // A failing check returns from this helper only. The test is marked as failed, but the
        // calling slot carries on with its next line.
        QCOMPARE(m.title, trip().title);
        QCOMPARE(m.civilDate, trip().civilDate);
        QCOMPARE(m.type, trip().type);
        QVERIFY(m.id != trip().id);
        QVERIFY(!m.pinned);
        QVERIFY(m.notes.isEmpty());
    }

private slots:
    // The style is matched with its exact case. "island" adds a suffix, while "Island" gets the
    // same bare link as "clay".
    void offlineLinks_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("clay") << "clay"
                              << "";
        QTest::newRow("island") << "island"
                                << "&st=island";
        QTest::newRow("Island is not island") << "Island"
                                              << "";
    }
    // Compares the complete link text, then imports that same link. In the island row the token is
    // followed by "&st=island", so the import has to cut the fragment at the "&" before decoding.
    void offlineLinks()
    {
        QFETCH(QString, style);
        QFETCH(QString, suffix);
        const QUrl link = CloudSyncClient::offlineLink(trip(), style);
        QCOMPARE(link.toString(), QStringLiteral("https://") + domain() + QStringLiteral("/c#") + token() + suffix);
        verifyIsTrip(await(client().importMoment(link, QStringLiteral("en"))));
    }

    // Token links may use either scheme, a slash after "c" is optional, and the token may sit in
    // the fragment or in the query item p.
    void acceptedTokenLinks_data()
    {
        QTest::addColumn<QString>("link");
        const QString t = token();
        QTest::newRow("web") << "https://" + domain() + "/c#" + t;
        QTest::newRow("web, trailing slash") << "https://" + domain() + "/c/#" + t;
        QTest::newRow("upper-case scheme and host") << "HTTPS://" + domain().toUpper() + "/c#" + t;
        QTest::newRow("query item p") << "https://" + domain() + "/c?p=" + t;
        // Holds a bad token in p and a good one in the fragment. The import only succeeds if the
        // fragment is preferred and its "&st=island" tail is left out of the token.
        QTest::newRow("fragment wins over p") << "https://" + domain() + "/c?p=junk#" + t + "&st=island";
        // In this form "c" is the host of the URL and the path is empty, unlike the web form where
        // "/c" is the path.
        QTest::newRow("app link, fragment") << "quorlin://c#" + t;
        QTest::newRow("app link, slash") << "quorlin://c/#" + t;
        QTest::newRow("app link, p") << "QUORLIN://C?p=" + t;
    }
    void acceptedTokenLinks()
    {
        QFETCH(QString, link);
        FakeCloud cloud;
        verifyIsTrip(await(client().importMoment(QUrl(link), QStringLiteral("en"))));
        // Zero requests show that the moment was decoded from the link itself.
        QCOMPARE(cloud.http().requestCount(), 0);
    }

    // Rows spoil one part of a link that would otherwise be accepted, so a refusal points at the
    // rule for that part.
    void refusedLinks_data()
    {
        QTest::addColumn<QString>("link");
        const QString t = token();
        QTest::newRow("app link with a path") << "quorlin://c/x#" + t;
        QTest::newRow("http") << "http://" + domain() + "/c#" + t;
        QTest::newRow("port") << "https://" + domain() + ":8443/c#" + t;
        QTest::newRow("user") << "https://ann@" + domain() + "/c#" + t;
        // The user name is empty here, so testing for a non-empty user name would let this link
        // through.
        QTest::newRow("empty user") << "https://@" + domain() + "/c#" + t;
        QTest::newRow("other host") << "https://evil.example/c#" + t;
        QTest::newRow("sub-domain") << "https://www." + domain() + "/c#" + t;
        QTest::newRow("empty fragment, no p") << "https://" + domain() + "/c#";
        // Cutting at the first "&" leaves an empty token, and there is no p to fall back on.
        QTest::newRow("fragment starting with &") << "https://" + domain() + "/c#&st=island";
        QTest::newRow("other path") << "https://" + domain() + "/x#" + t;
        // Keeps the length, host and path intact and replaces the last three characters, so the
        // refusal has to come from decoding the token.
        QTest::newRow("corrupt token") << "https://" + domain() + "/c#" + t.left(t.size() - 3) + "***";
        // A usable id has 11 characters: "u" or "e" for the region, then ten letters or digits.
        // This one has 10; the next two have the right length but a wrong first letter and a
        // hyphen.
        QTest::newRow("short id of 10") << "https://" + domain() + "/s/e012345678";
        QTest::newRow("short id with x") << "https://" + domain() + "/s/x0123456789";
        QTest::newRow("short id with -") << "https://" + domain() + "/s/e0123-56789";
        QTest::newRow("relative") << "/c#" + t;
    }
    void refusedLinks()
    {
        QFETCH(QString, link);
        FakeCloud cloud;
        auto e = failureOf<CloudSyncError>(client().importMoment(QUrl(link), QStringLiteral("en")));
        QVERIFY(e);
        // The earlier check that e holds a value must stay in front, because this line
        // dereferences it. It also separates "did not fail" from "failed with another error".
        QVERIFY(*e == CloudSyncError::invalidShare());
        QCOMPARE(cloud.http().requestCount(), 0);
    }

    // No reply is scripted, so the id in the expected link is the one FakeCloud hands out by
    // itself for the us region.
    void shortLinkRoundTrip()
    {
        FakeCloud cloud;
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::us, {}, {}});
        const CloudSession session = cloud.sessionFor(QStringLiteral("acc"));
        const QUrl link =
            await(client().createShortLink(trip(), QStringLiteral("island"), QStringLiteral("zh-Hans-CN"), session));
        QCOMPARE(link.toString(), QStringLiteral("https://") + domain() + QStringLiteral("/s/uAbc123Xyz0"));
        const auto created = cloud.requests(CloudRegion::us, "POST", "/v1/links");
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().header("Authorization"), ("Bearer " + session.token).toUtf8());
        const QJsonObject body = QJsonDocument::fromJson(created.first().body).object();
        // The local id travels next to the payload, yet whoever imports the link gets a different
        // id, as verifyIsTrip checks below.
        QCOMPARE(body.value("eventId").toString(), QStringLiteral("m-1"));
        QCOMPARE(body.value("payload").toString(), token());
        // The full tag "zh-Hans-CN" is reduced to the language the server is sent, here "zh-Hans".
        QCOMPARE(body.value("lang").toString(), QStringLiteral("zh-Hans"));
        QCOMPARE(body.value("look").toObject().value("st").toString(), QStringLiteral("island"));
        // Only presence is checked, so the value of art can change without touching this test.
        QVERIFY(!body.value("look").toObject().value("art").toString().isEmpty());

        // Reading it back: "/s/<id>/" is that id, and the read needs no session.
        const QUrl withSlash(link.toString() + QStringLiteral("/"));
        verifyIsTrip(await(client().importMoment(withSlash, QStringLiteral("en"))));
        // The import was given no session and no region, yet the request reached us: the leading
        // "u" of the id selects the server.
        const auto read = cloud.requests(CloudRegion::us, "GET", "/v1/links/uAbc123Xyz0?view=1");
        QCOMPARE(read.size(), 1);
        QVERIFY(!read.first().hasHeader("Authorization"));
    }

    // An unknown style is sent as an explicit "clay", whereas an offline link just omits the
    // suffix. The underscore form "en_GB" is reduced to "en".
    void shortLinkLanguageAndStyle()
    {
        FakeCloud cloud;
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::eu, {}, {}});
        await(client().createShortLink(trip(), QStringLiteral("Island"), QStringLiteral("en_GB"),
                                       cloud.sessionFor(QStringLiteral("acc"))));
        const QJsonObject body =
            QJsonDocument::fromJson(cloud.requests(CloudRegion::eu, "POST", "/v1/links").first().body).object();
        QCOMPARE(body.value("lang").toString(), QStringLiteral("en"));
        QCOMPARE(body.value("look").toObject().value("st").toString(), QStringLiteral("clay"));
    }

    // The region letter of a returned id has to match the session's region. A "u" id from the eu
    // server would make a link that is later looked up in us, where it was not stored.
    void shortLinkOfAnotherRegionIsRefused()
    {
        FakeCloud cloud;
        cloud.addAccount({QStringLiteral("acc"), CloudRegion::eu, {}, {}});
        cloud.script(CloudRegion::eu, "POST", "/v1/links", Reply::json(200, R"({"id":"u0123456789"})"));
        auto e = failureOf<CloudSyncError>(client().createShortLink(
            trip(), QStringLiteral("clay"), QStringLiteral("en"), cloud.sessionFor(QStringLiteral("acc"))));
        QVERIFY(e && *e == CloudSyncError::invalidResponse());
        // This id has the right region letter but only three characters, so the length is checked
        // on server replies too.
        cloud.script(CloudRegion::eu, "POST", "/v1/links", Reply::json(200, R"({"id":"e01"})"));
        e = failureOf<CloudSyncError>(client().createShortLink(trip(), QStringLiteral("clay"), QStringLiteral("en"),
                                                               cloud.sessionFor(QStringLiteral("acc"))));
        QVERIFY(e && *e == CloudSyncError::invalidResponse());
    }

    // Chinese locales take the "zh-Hans" name and the English one takes "en". Refused rows carry
    // an empty title, which holidayLinks uses as its switch.
    void holidayLinks_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title"); // empty: invalidShare
        const QByteArray both =
            R"({"kind":"holiday","holiday":{"key":"cn:spring-festival","date":"2027-02-06","names":{"en":"Spring Festival","zh-Hans":"春节"}}})";
        QTest::newRow("Chinese locale") << both << "zh-Hans" << QString::fromUtf8("春节");
        QTest::newRow("Chinese locale with region") << both << "zh_CN.UTF-8" << QString::fromUtf8("春节");
        QTest::newRow("English locale") << both << "en-US"
                                        << "Spring Festival";
        // Refused although the locale asks for exactly the name that is present: a holiday without
        // an "en" name is not accepted.
        QTest::newRow("only zh-Hans") << QByteArray(
            R"({"kind":"holiday","holiday":{"key":"k","date":"2027-02-06","names":{"zh-Hans":"春节"}}})")
                                      << "zh-Hans"
                                      << "";
        // February 2027 has 28 days, so the 30th must be refused and not rolled over into March.
        QTest::newRow("bad date") << QByteArray(
            R"({"kind":"holiday","holiday":{"key":"k","date":"2027-02-30","names":{"en":"X"}}})")
                                  << "en"
                                  << "";
        QTest::newRow("holiday missing") << QByteArray(R"({"kind":"holiday"})") << "en"
                                         << "";
        QTest::newRow("event without payload") << QByteArray(R"({"kind":"event"})") << "en"
                                               << "";
        QTest::newRow("unknown kind") << QByteArray(R"({"kind":"poll","payload":"x"})") << "en"
                                      << "";
    }
    // The id starts with "e", so the reply has to be scripted for the eu region, or the import
    // would never see it.
    void holidayLinks()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, locale);
        QFETCH(QString, title);
        FakeCloud cloud;
        cloud.script(CloudRegion::eu, "GET", "/v1/links/eHoliday001", Reply::json(200, reply));
        const QUrl link(QStringLiteral("https://") + domain() + QStringLiteral("/s/eHoliday001"));
        if (title.isEmpty()) {
            auto e = failureOf<CloudSyncError>(client().importMoment(link, locale));
            QVERIFY(e && *e == CloudSyncError::invalidShare());
            return;
        }
        const Moment m = await(client().importMoment(link, locale));
        QCOMPARE(m.title, title);
        QCOMPARE(m.type, EventType::holiday);
        QCOMPARE(m.holidayKey, std::optional<QString>(QStringLiteral("cn:spring-festival")));
        QCOMPARE(m.civilDate, std::optional<QString>(QStringLiteral("2027-02-06")));
        QVERIFY(m.allDay);
        QVERIFY(!m.recurrence);
        QVERIFY(!m.themeId);
        // The reply carries a bare day. It is kept as text in civilDate and also becomes midnight
        // of that day in the system zone, not in UTC.
        QCOMPARE(m.date, QDateTime(QDate(2027, 2, 6), QTime(0, 0), QTimeZone::systemTimeZone()));
        QVERIFY(!m.id.isEmpty());
    }

    // The id is well formed and so passes the local check. The server's 404 must then surface with
    // its own code and not be folded into invalidShare.
    void shortLinkServerErrors()
    {
        FakeCloud cloud;
        const QUrl link(QStringLiteral("https://") + domain() + QStringLiteral("/s/uMissing001"));
        auto e = failureOf<CloudSyncError>(client().importMoment(link, QStringLiteral("en")));
        QVERIFY(e && *e == CloudSyncError::http(404, QStringLiteral("not_found")));
    }
};

// Runs on QCoreApplication, whose event loop is enough for the network calls. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCloudShareLinks)
#include "tst_cloudsharelinks.moc"
