/*
 * Checks how JSON text turns into typed values and which path a failure reports. The tests parse
 * text into a reader and ask it for fields by name; a field that cannot be read as asked must
 * throw JsonDecodeError, whose path() names it. The integer cases come from a table, and one body
 * judges good and bad rows alike.
 */
#include "QuorlinMacCore/common/JsonReader.h"

#include <QtTest>

class TestJsonReader : public QObject
{
    Q_OBJECT
private slots:
    void integers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("whole") << QByteArray(R"({"n": 42})") << true << qint64(42);
        QTest::newRow("whole as fraction text") << QByteArray(R"({"n": 3.0})") << true << qint64(3);
        // 2^63 - 1 has no exact double: it would round to 2^63, outside qint64. The number has to
        // stay an integer all the way from text to result.
        QTest::newRow("64-bit max") << QByteArray(R"({"n": 9223372036854775807})") << true
                                    << std::numeric_limits<qint64>::max();
        QTest::newRow("fraction") << QByteArray(R"({"n": 1.5})") << false << qint64(0);
        QTest::newRow("too big") << QByteArray(R"({"n": 1e300})") << false << qint64(0);
        QTest::newRow("string") << QByteArray(R"({"n": "4"})") << false << qint64(0);
        QTest::newRow("bool") << QByteArray(R"({"n": true})") << false << qint64(0);
        QTest::newRow("missing") << QByteArray(R"({})") << false << qint64(0);
    }
    void integers()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        try {
            const qint64 n = JsonReader::parse(json).integer(QStringLiteral("n"));
            QVERIFY(ok);
            QCOMPARE(n, value);
        } catch (const JsonDecodeError &e) {
            // A good row that throws fails here with the decoder's own message; a bad row that
            // does not throw fails at QVERIFY(ok).
            QVERIFY2(!ok, e.what());
            QCOMPARE(e.path(), QStringLiteral("n"));
        }
    }

    void optionalsTreatNullAsAbsent()
    {
        const JsonReader r = JsonReader::parse(R"({"a": null, "b": "x"})");
        QVERIFY(!r.optionalString(QStringLiteral("a")));
        QVERIFY(!r.optionalString(QStringLiteral("c")));
        QCOMPARE(*r.optionalString(QStringLiteral("b")), QStringLiteral("x"));
        // Optional excuses absence and null, not a wrong type: a string read as an integer still
        // throws.
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, r.optionalInteger(QStringLiteral("b")));
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, r.string(QStringLiteral("a")));
    }

    void nestedPathsNameTheField()
    {
        // The second argument is the root of reported paths. Without it a path starts at the field
        // itself, as with "n" in integers().
        const JsonReader r = JsonReader::parse(R"({"outer": {"inner": 1}})", QStringLiteral("file"));
        try {
            r.child(QStringLiteral("outer")).string(QStringLiteral("inner"));
            QFAIL("a number read as a string");
        } catch (const JsonDecodeError &e) {
            QCOMPARE(e.path(), QStringLiteral("file.outer.inner"));
        }
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, JsonReader::parse("[1]"));
        QVERIFY_THROWS_EXCEPTION(JsonDecodeError, JsonReader::parse("{bad"));
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_jsonreader.moc"
