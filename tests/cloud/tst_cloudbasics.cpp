/*
 * Checks the plain values that cloud code passes around: the text and equality of CloudSyncError,
 * the rules that turn a locale, short link or invite code into a CloudRegion, and the JSON form of
 * CloudSession. Nothing here sends a request. Table tests come in pairs: Qt Test runs the _data
 * slot first, then calls the slot of the same name once per row, where QFETCH reads the columns by
 * name. Two tests change state shared by the whole process, the locale variables and the API base
 * addresses, so they end by undoing the change for the slots that follow.
 */
#include "QuorlinMacCore/cloud/CloudRegion.h"
#include "QuorlinMacCore/cloud/CloudSession.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonDocument>
#include <QtTest>

using Kind = CloudSyncError::Kind;
// Test columns are stored as QVariant values, which need a registered type. Without these two
// lines an optional could not be used as a column.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<CloudRegion>)

// Errors, region rules and the session's JSON form: the values every cloud caller compares.
class TestCloudBasics : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix the order in which a text is chosen: status 429 first, then a known server
    // code, then a general sentence that carries the status number.
    void httpDescriptions_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<QString>("text");
        const QString rate = QStringLiteral("Too many attempts. Please wait a moment and try again.");
        // Wraps a literal as a present message. Qt Test compares the type of each streamed value
        // with its column, so a bare string would not fit the optional column.
        const auto msg = [](const char *s) { return std::optional<QString>(QString::fromUtf8(s)); };
        // The status outranks the code here: family_full has its own text, yet 429 gives the rate
        // text.
        QTest::newRow("429 wins over family_full") << 429 << msg("family_full") << rate;
        QTest::newRow("429 without message") << 429 << std::optional<QString>() << rate;
        // The code alone is enough for the rate text, so a 400 with rate_limited reads just like a
        // 429.
        QTest::newRow("rate_limited at 400") << 400 << msg("rate_limited") << rate;
        QTest::newRow("family_full") << 403 << msg("family_full") << QStringLiteral("This Family Space is full.");
        // Codes are matched with their case. The upper-case form is unknown and falls through to
        // the general text with 403 in it.
        QTest::newRow("FAMILY_FULL not folded")
            << 403 << msg("FAMILY_FULL") << QStringLiteral("Quorlin could not complete the request (403).");
        QTest::newRow("invite_expired") << 410 << msg("invite_expired")
                                        << QStringLiteral("This Family Space code has expired.");
        QTest::newRow("invite_not_found")
            << 404 << msg("invite_not_found") << QStringLiteral("This Family Space code could not be found.");
        QTest::newRow("INVALID_EMAIL") << 400 << msg("INVALID_EMAIL") << QStringLiteral("Enter a valid email address.");
        QTest::newRow("INVALID_OTP") << 400 << msg("INVALID_OTP")
                                     << QStringLiteral("That verification code is invalid or expired.");
        QTest::newRow("OTP_EXPIRED") << 400 << msg("OTP_EXPIRED")
                                     << QStringLiteral("That verification code is invalid or expired.");
        QTest::newRow("TOO_MANY_ATTEMPTS")
            << 403 << msg("TOO_MANY_ATTEMPTS") << QStringLiteral("Too many incorrect codes. Request a new code.");
        QTest::newRow("mail_failed") << 502 << msg("mail_failed")
                                     << QStringLiteral(
                                            "Could not send verification email right now. Please try again.");
        QTest::newRow("500 no message") << 500 << std::optional<QString>()
                                        << QStringLiteral("Quorlin could not complete the request (500).");
        QTest::newRow("500 unknown code")
            << 500 << msg("boom") << QStringLiteral("Quorlin could not complete the request (500).");
        // A present but empty message counts as an unknown code, so the reader still gets a full
        // sentence with the status and not a blank one.
        QTest::newRow("empty message") << 401 << msg("")
                                       << QStringLiteral("Quorlin could not complete the request (401).");
    }
    void httpDescriptions()
    {
        QFETCH(int, status);
        QFETCH(std::optional<QString>, message);
        QFETCH(QString, text);
        QCOMPARE(CloudSyncError::http(status, message).errorDescription(), text);
    }

    // These errors have one fixed text each. The loop also checks what(), so code that catches a
    // plain std::exception reads the same sentence, encoded as UTF-8.
    void fixedDescriptions()
    {
        // The keychain status is kept out of the text: -25300 does not appear in the expected
        // sentence.
        const QList<QPair<CloudSyncError, QString>> cases = {
            {CloudSyncError::keychain(-25300), QStringLiteral("Quorlin could not access the saved sign-in.")},
            {CloudSyncError::invalidResponse(), QStringLiteral("Quorlin received an unexpected response.")},
            {CloudSyncError::invalidShare(), QStringLiteral("This Quorlin share link is invalid.")},
            {CloudSyncError::invalidInvite(), QStringLiteral("Enter a valid six-digit Family Space code.")},
            {CloudSyncError::invalidEmail(), QStringLiteral("Enter a valid email address.")},
            {CloudSyncError::invalidOTP(), QStringLiteral("Enter the 6-digit verification code.")},
            {CloudSyncError::invalidAppleCredential(), QStringLiteral("Apple did not return a sign-in credential.")},
            {CloudSyncError::invalidGoogleCredential(),
             QStringLiteral("Google sign-in did not return an identity token.")},
            {CloudSyncError::googleCancelled(), QStringLiteral("Google sign-in was cancelled.")},
            {CloudSyncError::alreadyInFamily(), QStringLiteral("You already belong to a Family Space.")},
        };
        for (const auto &[error, text] : cases) {
            QCOMPARE(error.errorDescription(), text);
            QCOMPARE(QString::fromUtf8(error.what()), text);
        }
    }

    // Equality looks at the kind of error and the values it carries, not at the text shown to the
    // user. Callers can therefore tell apart errors that read the same.
    void equality()
    {
        QVERIFY(CloudSyncError::keychain(1) == CloudSyncError::keychain(1));
        QVERIFY(!(CloudSyncError::keychain(1) == CloudSyncError::keychain(5)));
        // Both codes give the same sentence although the line above finds the two errors unequal.
        QCOMPARE(CloudSyncError::keychain(1).errorDescription(), CloudSyncError::keychain(5).errorDescription());
        // No message and a present but null message are different values. A test that expects
        // http(400) will not match an error built with an empty message.
        QVERIFY(!(CloudSyncError::http(400) == CloudSyncError::http(400, QString())));
        QVERIFY(CloudSyncError::http(400, QStringLiteral("x")) == CloudSyncError::http(400, QStringLiteral("x")));
        QVERIFY(!(CloudSyncError::http(400, QStringLiteral("x")) == CloudSyncError::http(401, QStringLiteral("x"))));
        QVERIFY(CloudSyncError::http(500) == CloudSyncError::http(500));
        // The server's refusal of an address and the local check share one text, but the first is
        // an http error with status 400 and the second has its own kind, so they stay unequal.
        const CloudSyncError byServer = CloudSyncError::http(400, QStringLiteral("INVALID_EMAIL"));
        QCOMPARE(byServer.errorDescription(), CloudSyncError::invalidEmail().errorDescription());
        QVERIFY(!(byServer == CloudSyncError::invalidEmail()));
        QVERIFY(CloudSyncError::googleCancelled() == CloudSyncError::googleCancelled());
        QVERIFY(!(CloudSyncError::googleCancelled() == CloudSyncError::invalidGoogleCredential()));
    }

    // A locale with a country maps by that country, and one without falls back to eu. The region
    // travels as int, so both sides of the comparison are plain numbers.
    void recommended_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("region");
        QTest::newRow("de-DE") << "de-DE" << int(CloudRegion::eu);
        // The eu region reaches beyond the member states of the European Union: GB here, and CH
        // and NO in the next two rows, map to it as well.
        QTest::newRow("en-GB") << "en-GB" << int(CloudRegion::eu);
        QTest::newRow("de-CH") << "de-CH" << int(CloudRegion::eu);
        // POSIX names use an underscore and may end in an encoding. The .UTF-8 part must not hide
        // the country NO.
        QTest::newRow("nb_NO posix") << "nb_NO.UTF-8" << int(CloudRegion::eu);
        QTest::newRow("en-US") << "en-US" << int(CloudRegion::us);
        QTest::newRow("tr-TR") << "tr-TR" << int(CloudRegion::us);
        QTest::newRow("ru_RU posix") << "ru_RU.UTF-8" << int(CloudRegion::us);
        // 419 is a numeric area code for Latin America, not a country. It still counts as a region
        // given, so the result is us and not the fallback for a missing region.
        QTest::newRow("es-419 area") << "es-419" << int(CloudRegion::us);
        QTest::newRow("en no region") << "en" << int(CloudRegion::eu);
        // Hans is a script, not a region, so this row takes the fallback eu. The next row adds CN
        // after the script and becomes us.
        QTest::newRow("zh-Hans no region") << "zh-Hans" << int(CloudRegion::eu);
        QTest::newRow("zh-Hans-CN") << "zh-Hans-CN" << int(CloudRegion::us);
        QTest::newRow("lower-case region is read by ICU") << "de_de" << int(CloudRegion::eu);
        QTest::newRow("empty") << "" << int(CloudRegion::eu);
    }
    void recommended()
    {
        QFETCH(QString, locale);
        QFETCH(int, region);
        QCOMPARE(int(CloudRegion::recommended(locale)), region);
    }

    // Sets up the variables by hand to show which one wins: LANG alone gives us, and adding a
    // French LC_MESSAGES turns the answer to eu while LANG stays American.
    void recommendedForSystem()
    {
        const QByteArray saved[3] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
        // LC_ALL overrides the other locale variables under POSIX, so a value left over from the
        // machine running the test could mask both settings below.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "en_US.UTF-8");
        QCOMPARE(CloudRegion::recommendedForSystem(), CloudRegion::us);
        qputenv("LC_MESSAGES", "fr_FR.UTF-8");
        QCOMPARE(CloudRegion::recommendedForSystem(), CloudRegion::eu);
        const char *names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (int i = 0; i < 3; ++i)
            saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    }

    // A valid id is exactly 11 characters: a lower-case e or u that names the region, then ten
    // ASCII letters or digits. Anything else gives no region instead of a guess.
    void shortLinks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<CloudRegion>>("region");
        const std::optional<CloudRegion> none;
        QTest::newRow("e + 10") << "eAbc123XYZ0" << std::optional<CloudRegion>(CloudRegion::eu);
        QTest::newRow("u + 10") << "u0123456789" << std::optional<CloudRegion>(CloudRegion::us);
        QTest::newRow("other first") << "x0123456789" << none;
        QTest::newRow("capital E") << "E0123456789" << none;
        // The name counts the whole id: e plus nine digits makes ten, one short.
        QTest::newRow("ten chars") << "e012345678" << none;
        QTest::newRow("twelve chars") << "e01234567890" << none;
        // The length is right at 11, so the hyphen alone causes the refusal. The next two rows do
        // the same with a letter and a digit outside ASCII, which a Unicode-aware character test
        // would accept.
        QTest::newRow("hyphen") << "e01234-6789" << none;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("e01234é6789") << none;
        QTest::newRow("full-width digit") << QString::fromUtf8("e01234５6789") << none;
        // Blanks are not trimmed. An id pasted with a space must be cleaned by the caller first.
        QTest::newRow("leading blank") << " e0123456789" << none;
        QTest::newRow("trailing blank") << "e0123456789 " << none;
        QTest::newRow("empty") << "" << none;
    }
    void shortLinks()
    {
        QFETCH(QString, id);
        QFETCH(std::optional<CloudRegion>, region);
        QCOMPARE(CloudRegion::forShortLink(id), region);
    }

    // An invite is exactly six ASCII digits and its first digit picks the region: 0 to 4 is eu, 5
    // to 9 is us. The rows 499999 and 500000 sit on either side of that border.
    void invites_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<CloudRegion>>("region");
        const std::optional<CloudRegion> none;
        // The code is handled as text, so the leading zero counts as one of the six digits.
        QTest::newRow("012345") << "012345" << std::optional<CloudRegion>(CloudRegion::eu);
        QTest::newRow("499999") << "499999" << std::optional<CloudRegion>(CloudRegion::eu);
        QTest::newRow("500000") << "500000" << std::optional<CloudRegion>(CloudRegion::us);
        QTest::newRow("999999") << "999999" << std::optional<CloudRegion>(CloudRegion::us);
        QTest::newRow("five digits") << "12345" << none;
        QTest::newRow("seven digits") << "1234567" << none;
        QTest::newRow("letter") << "12a456" << none;
        QTest::newRow("blank before") << " 123456" << none;
        QTest::newRow("blank after") << "123456 " << none;
        // These six characters are digits in Unicode, so the row fails if the check ever moves
        // from 0 to 9 to a general digit test.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢٣٤٥٦") << none;
    }
    void invites()
    {
        QFETCH(QString, code);
        QFETCH(std::optional<CloudRegion>, region);
        QCOMPARE(CloudRegion::forInvite(code), region);
    }

    // The raw values are the strings used in JSON, so they must stay stable. Reading them is
    // case-sensitive: EU gives no region, where eu gives one.
    void regionRawValues()
    {
        QCOMPARE(CloudRegion::allCases.size(), size_t(2));
        QCOMPARE(CloudRegion(CloudRegion::allCases[0]), CloudRegion::eu);
        QCOMPARE(CloudRegion(CloudRegion::us).rawValue(), QStringLiteral("us"));
        QCOMPARE(CloudRegion::fromRawValue(QStringLiteral("eu")), std::optional<CloudRegion>(CloudRegion::eu));
        QCOMPARE(CloudRegion::fromRawValue(QStringLiteral("EU")), std::optional<CloudRegion>());
    }

    void apiBaseOverride()
    {
        CloudRegion::setApiBase(CloudRegion::eu, QStringLiteral("http://127.0.0.1:9/eu/"));
        // The slash at the end of the override is dropped, so a path such as /v1/ticket can be
        // appended without doubling it.
        QCOMPARE(CloudRegion(CloudRegion::eu).apiBase(), QStringLiteral("http://127.0.0.1:9/eu"));
        // The override is static and would otherwise still apply in later slots. After the reset
        // the address is an https one again.
        CloudRegion::resetApiBases();
        QVERIFY(CloudRegion(CloudRegion::eu).apiBase().startsWith(QLatin1String("https://")));
    }

    // Writes sessions to JSON and reads them back, once with the optional fields empty and once
    // with them filled.
    void sessionJson()
    {
        CloudSession minimal{QStringLiteral("tok"), QStringLiteral("acc"), {}, {}, CloudRegion::us, {}};
        const QJsonObject o = minimal.toJson();
        // Fields without a value get no key at all, not a null. QJsonObject returns its keys
        // sorted, which is why the list is alphabetical.
        QCOMPARE(o.keys(), (QStringList{"accountId", "region", "token"}));
        QCOMPARE(CloudSession::fromJsonBytes(minimal.toJsonBytes()), minimal);

        CloudSession full{QStringLiteral("t"),   QStringLiteral("a"), QStringLiteral("a@b.co"),
                          QStringLiteral("Ann"), CloudRegion::eu,     QStringLiteral("email")};
        QCOMPARE(CloudSession::fromJsonBytes(full.toJsonBytes()), full);
        QVERIFY(!(full == minimal));
        CloudSession other = full;
        // Clearing one optional field is enough to make two sessions unequal, so equality covers
        // more than the token and account.
        other.displayName.reset();
        QVERIFY(!(other == full));
    }

    // The rows set the tolerance of the reader: a null optional and an unknown key pass, while a
    // missing required key, an unknown region or a value of the wrong type is refused.
    void sessionJsonReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("null email reads absent")
            << QByteArray(R"({"token":"t","accountId":"a","region":"eu","email":null})") << true;
        QTest::newRow("unknown key ignored")
            << QByteArray(R"({"token":"t","accountId":"a","region":"us","extra":1})") << true;
        QTest::newRow("unknown region") << QByteArray(R"({"token":"t","accountId":"a","region":"ap"})") << false;
        QTest::newRow("missing token") << QByteArray(R"({"accountId":"a","region":"eu"})") << false;
        // A wrong type is an error even for an optional field. Unlike null, the number 5 is not
        // read as an absent e-mail.
        QTest::newRow("email of wrong type")
            << QByteArray(R"({"token":"t","accountId":"a","region":"eu","email":5})") << false;
        QTest::newRow("not JSON") << QByteArray("tok") << false;
    }
    // A refused input has to arrive as JsonDecodeError. If reading succeeds, the row must be
    // marked ok, and in both such rows the e-mail comes out absent.
    void sessionJsonReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        try {
            const CloudSession s = CloudSession::fromJsonBytes(json);
            QVERIFY(ok);
            QVERIFY(!s.email);
        } catch (const JsonDecodeError &e) {
            // On an unexpected refusal the decoder's own message is printed as the reason for the
            // failure.
            QVERIFY2(!ok, e.what());
            // A failure names the field, never the secret value.
            QVERIFY(!QString::fromUtf8(e.what()).contains(QLatin1String("\"t\"")));
        }
    }
};

QTEST_GUILESS_MAIN(TestCloudBasics)
#include "tst_cloudbasics.moc"
