/*
 * Tests JsonPullReader, which hands out a JSON text one token at a time, and JsonTextPool, which
 * shares equal strings read from it. Valid input is checked by stepping with next() and reading
 * the current token's text or number before moving on. Invalid input goes through faultOf, which
 * turns the thrown JsonSyntaxError into one string, so that a row pins both the message and its
 * place. Offsets count bytes from 0, a byte order mark included, so editing a row's JSON can shift
 * the expected number.
 */
#include "QuorlinMacCore/common/JsonPullReader.h"
#include "QuorlinMacCore/common/JsonTextPool.h"

#include <QtTest>

#include <limits>

using Token = JsonPullReader::Token;

namespace {
// Reads every token; the fault, when there is one, as "problem at offset".
QString faultOf(const QByteArray &json, int depthLimit = JsonPullReader::defaultDepthLimit)
{
    // The result is ok only when the whole text was read without a throw. Fault strings contain "
    // at " and a number, so the two outcomes cannot be confused.
    JsonPullReader reader(json, depthLimit);
    try {
        reader.skipToEnd();
    } catch (const JsonSyntaxError &fault) {
        return fault.problem() + QStringLiteral(" at ") + QString::number(fault.offset());
    }
    return QStringLiteral("ok");
}

QByteArray nested(int depth, char open, char close) { return QByteArray(depth, open) + QByteArray(depth, close); }
}

class TestJsonPullReader : public QObject
{
    Q_OBJECT
private slots:
    void strings_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray(R"("")") << QString();
        QTest::newRow("plain") << QByteArray(R"("new-years-day")") << QStringLiteral("new-years-day");
        QTest::newRow("every short escape")
            << QByteArray("\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"") << QStringLiteral("\"\\/\b\f\n\r\t");
        QTest::newRow("escaped letter") << QByteArray(R"("\u00e9t\u00C9")") << QStringLiteral("étÉ");
        // The length 3 is given because a view measured up to the terminator would end at the nul
        // and hold only the a.
        QTest::newRow("escaped nul") << QByteArray(R"("a\u0000b")") << QStringView(u"a\0b", 3).toString();
        QTest::newRow("surrogate pair") << QByteArray(R"("\ud83d\ude00")") << QStringLiteral("😀");
        QTest::newRow("upper-case pair") << QByteArray(R"("x\uD834\uDD1Ey")") << QStringLiteral("x𝄞y");
        QTest::newRow("two, three and four bytes")
            << QByteArray("\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"") << QStringLiteral("é中😀");
        QTest::newRow("highest code point") << QByteArray("\"\xF4\x8F\xBF\xBF\"") << QString::fromUcs4(U"\U0010FFFF");
        QTest::newRow("escapes between encoded text")
            << QByteArray("\"\xE4\xB8\xAD\\n\xE5\x9B\xBD\\u0021\"") << QStringLiteral("中\n国!");
        QTest::newRow("DEL is not a control character") << QByteArray("\"\x7F\"") << QString(QChar(0x7F));
    }
    void strings()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        JsonPullReader reader(json);
        QCOMPARE(reader.next(), Token::string);
        QCOMPARE(reader.text(), text);
        QCOMPARE(reader.next(), Token::end);
    }

    void hugeString()
    {
        // 4 << 20 is 4194304 characters. The first string mixes an escape and encoded text with
        // the long run, the second is plain, so both kinds are covered at this size.
        const QByteArray body(4 << 20, 'x');
        const QByteArray json = "[\"\\t" + body + "\xE4\xB8\xAD\", \"" + body + "\"]";
        JsonPullReader reader(json);
        QCOMPARE(reader.next(), Token::arrayBegin);
        QCOMPARE(reader.next(), Token::string);
        const QString escaped = reader.text();
        // The escape \t becomes one tab and the three bytes of 中 one character, so the text is two
        // longer than the body.
        QCOMPARE(escaped.size(), body.size() + 2);
        QVERIFY(escaped.startsWith(u'\t') && escaped.endsWith(QStringLiteral("x中")));
        QCOMPARE(reader.next(), Token::string);
        QCOMPARE(reader.text(), QString::fromLatin1(body));
        QCOMPARE(reader.next(), Token::arrayEnd);
        QCOMPARE(reader.next(), Token::end);
    }

    // Being whole depends on the value, not the spelling: 3.0 and 1e2 qualify, 1.5 does not, and
    // 1e300 is whole but does not fit 64 bits. Where whole is false, the integer column is an
    // unused 0.
    void numbers_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("whole"); // read as a 64-bit whole number
        QTest::addColumn<qint64>("integer");
        QTest::addColumn<double>("number");
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("zero") << QByteArray("0") << true << qint64(0) << 0.0;
        QTest::newRow("negative zero") << QByteArray("-0") << true << qint64(0) << 0.0;
        QTest::newRow("negative") << QByteArray("-42") << true << qint64(-42) << -42.0;
        QTest::newRow("18 digits") << QByteArray("999999999999999999") << true << qint64(999999999999999999) << 1e18;
        // This is 2^53 + 1, which a double rounds to 9007199254740992, so the integer has to come
        // from the digits and not from number().
        QTest::newRow("beyond a double's precision")
            << QByteArray("9007199254740993") << true << qint64(9007199254740993) << 9007199254740992.0;
        QTest::newRow("64-bit max") << QByteArray("9223372036854775807") << true << max << 9223372036854775807.0;
        // The magnitude is one more than the largest qint64, so reading it as a positive qint64
        // and then negating would overflow.
        QTest::newRow("64-bit min") << QByteArray("-9223372036854775808") << true << min << -9223372036854775808.0;
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << false << qint64(0) << 9223372036854775808.0;
        QTest::newRow("20 digits") << QByteArray("12345678901234567890") << false << qint64(0)
                                   << 12345678901234567890.0;
        QTest::newRow("whole fraction") << QByteArray("3.0") << true << qint64(3) << 3.0;
        QTest::newRow("fraction") << QByteArray("1.5") << false << qint64(0) << 1.5;
        QTest::newRow("exponent") << QByteArray("1e2") << true << qint64(100) << 100.0;
        QTest::newRow("signed exponent") << QByteArray("25E+1") << true << qint64(250) << 250.0;
        QTest::newRow("negative exponent") << QByteArray("-1.25e-3") << false << qint64(0) << -0.00125;
        QTest::newRow("large exponent") << QByteArray("1e300") << false << qint64(0) << 1e300;
        // A zero stays zero whatever its exponent, so this is no range fault, unlike 1e400 in the
        // fault rows.
        QTest::newRow("zero with a huge exponent") << QByteArray("0e999") << true << qint64(0) << 0.0;
    }
    void numbers()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, whole);
        QFETCH(qint64, integer);
        QFETCH(double, number);
        JsonPullReader reader(json);
        QCOMPARE(reader.next(), Token::number);
        QCOMPARE(reader.integer().has_value(), whole);
        if (whole)
            QCOMPARE(*reader.integer(), integer);
        // QCOMPARE allows doubles a small relative difference; exact digits are checked through
        // integer() above.
        QCOMPARE(reader.number(), number);
        QCOMPARE(reader.next(), Token::end);
    }

    void faults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fault");
        QTest::newRow("empty") << QByteArray() << "unexpected end of text at 0";
        QTest::newRow("only white space") << QByteArray(" \n\t\r") << "unexpected end of text at 4";
        QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF") << "unexpected end of text at 3";
        // Bytes 0 to 2 are the mark, [ is at 3, 1 at 4, the comma at 5, and the ] at 6 stands
        // where a value is due.
        QTest::newRow("byte order mark counts in offsets") << QByteArray("\xEF\xBB\xBF[1,]") << "expected a value at 6";
        QTest::newRow("second byte order mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF{}") << "expected a value at 3";
        QTest::newRow("text after the value") << QByteArray(R"({"a": 1} x)") << "text after the value at 9";
        QTest::newRow("second value") << QByteArray("{}{}") << "text after the value at 2";
        // The length 3 keeps the nul in the array. Without it the constructor would stop there and
        // the text would be a valid {}.
        QTest::newRow("nul after the value") << QByteArray("{}\0", 3) << "text after the value at 2";
        QTest::newRow("trailing comma in an array") << QByteArray("[1,]") << "expected a value at 3";
        QTest::newRow("trailing comma in an object") << QByteArray(R"({"a": 1,})") << "expected a string key at 8";
        QTest::newRow("missing comma") << QByteArray("[1 2]") << "expected ',' or ']' at 3";
        QTest::newRow("missing colon") << QByteArray(R"({"a" 1})") << "expected ':' at 5";
        QTest::newRow("unquoted key") << QByteArray("{a: 1}") << "expected a string key at 1";
        QTest::newRow("single quotes") << QByteArray("['a']") << "expected a value at 1";
        QTest::newRow("comment") << QByteArray("[1 /* x */]") << "expected ',' or ']' at 3";
        QTest::newRow("wrong closer") << QByteArray(R"({"a": [1}})") << "expected ',' or ']' at 8";
        QTest::newRow("misspelt literal") << QByteArray("[trve]") << "expected a value at 1";
        QTest::newRow("capital literal") << QByteArray("[Null]") << "expected a value at 1";
        // A misspelt literal is reported at its start, but here null is complete, so the x at 5
        // fails as a missing separator.
        QTest::newRow("literal run on") << QByteArray("[nullx]") << "expected ',' or ']' at 5";

        QTest::newRow("control character") << QByteArray("[\"a\x01\"]") << "control character in a string at 3";
        QTest::newRow("raw tab") << QByteArray("[\"a\tb\"]") << "control character in a string at 3";
        QTest::newRow("raw line feed") << QByteArray("[\"a\nb\"]") << "control character in a string at 3";
        QTest::newRow("raw nul") << QByteArray("[\"a\0b\"]", 7) << "control character in a string at 3";
        QTest::newRow("unknown escape") << QByteArray(R"(["\x"])") << "unknown escape at 2";
        QTest::newRow("escaped single quote") << QByteArray("[\"\\'\"]") << "unknown escape at 2";
        // The offset is that of the first character that is no hex digit, here the closing quote
        // at 6, not that of the backslash at 2.
        QTest::newRow("short \\u") << QByteArray(R"(["\u12"])") << "expected four hex digits at 6";
        QTest::newRow("bad hex digit") << QByteArray(R"(["\u12G4"])") << "expected four hex digits at 6";
        QTest::newRow("lone high surrogate") << QByteArray(R"(["a\ud800"])") << "lone surrogate at 3";
        QTest::newRow("lone low surrogate") << QByteArray(R"(["\udc00x"])") << "lone surrogate at 2";
        QTest::newRow("pair reversed") << QByteArray(R"(["\ude00\ud83d"])") << "lone surrogate at 2";
        // Whatever follows an unpaired high half, the fault points back to the backslash that
        // starts it.
        QTest::newRow("high then a letter") << QByteArray(R"(["\ud83dx"])") << "lone surrogate at 2";
        QTest::newRow("high then a non-surrogate escape") << QByteArray(R"(["\ud83d\u0041"])") << "lone surrogate at 2";
        QTest::newRow("high then a short escape") << QByteArray(R"(["\ud83d\n"])") << "lone surrogate at 2";
        QTest::newRow("two highs") << QByteArray(R"(["\ud83d\ud83d"])") << "lone surrogate at 2";
        // The offset marks the first byte that cannot belong to a valid sequence. After ED only 80
        // to 9F may follow, so A0 at 3 fails; C0 and F5 can start no character, so they fail
        // themselves at 2.
        QTest::newRow("encoded surrogate") << QByteArray("[\"\xED\xA0\x80\"]") << "invalid UTF-8 at 3";
        QTest::newRow("overlong nul") << QByteArray("[\"\xC0\x80\"]") << "invalid UTF-8 at 2";
        QTest::newRow("overlong three bytes") << QByteArray("[\"\xE0\x80\xAF\"]") << "invalid UTF-8 at 3";
        QTest::newRow("past U+10FFFF") << QByteArray("[\"\xF4\x90\x80\x80\"]") << "invalid UTF-8 at 3";
        QTest::newRow("lead byte F5") << QByteArray("[\"\xF5\x80\x80\x80\"]") << "invalid UTF-8 at 2";
        QTest::newRow("stray continuation byte") << QByteArray("[\"a\x80\"]") << "invalid UTF-8 at 3";
        QTest::newRow("missing continuation byte") << QByteArray("[\"\xE4\xB8x\"]") << "invalid UTF-8 at 4";
        // E9 is é in Latin-1, but in UTF-8 it opens a three-byte character, so the quote after it,
        // at 6, is what fails.
        QTest::newRow("Latin-1 text") << QByteArray("[\"caf\xE9\"]") << "invalid UTF-8 at 6";
        QTest::newRow("invalid UTF-8 in a key") << QByteArray("{\"\xFF\": 1}") << "invalid UTF-8 at 2";

        QTest::newRow("leading zero") << QByteArray("[01]") << "leading zero in a number at 2";
        QTest::newRow("negative leading zero") << QByteArray("[-01]") << "leading zero in a number at 3";
        QTest::newRow("double zero") << QByteArray("[00]") << "leading zero in a number at 2";
        QTest::newRow("plus sign") << QByteArray("[+1]") << "expected a value at 1";
        QTest::newRow("bare minus") << QByteArray("[-]") << "expected a digit at 2";
        QTest::newRow("leading point") << QByteArray("[.5]") << "expected a value at 1";
        QTest::newRow("trailing point") << QByteArray("[1.]") << "expected a digit at 3";
        QTest::newRow("empty exponent") << QByteArray("[1e]") << "expected a digit at 3";
        QTest::newRow("signed empty exponent") << QByteArray("[1e-]") << "expected a digit at 4";
        QTest::newRow("hex") << QByteArray("[0x10]") << "expected ',' or ']' at 2";
        QTest::newRow("infinity") << QByteArray("[Infinity]") << "expected a value at 1";
        // A range fault points to the start of the number. A value too small for a double, such as
        // 1e-400, is refused as well and not rounded to 0.
        QTest::newRow("overflow") << QByteArray("[1e400]") << "number out of range at 1";
        QTest::newRow("negative overflow") << QByteArray("[-1.5e309]") << "number out of range at 1";
        QTest::newRow("underflow") << QByteArray("[1e-400]") << "number out of range at 1";
        QTest::newRow("400 digits") << "[" + QByteArray(400, '9') + "]"
                                    << "number out of range at 1";

        QTest::newRow("arrays at the limit") << nested(JsonPullReader::defaultDepthLimit, '[', ']') << "ok";
        // With a limit of n, the bracket at offset n opens level n + 1, the first one too many.
        QTest::newRow("arrays past the limit")
            << nested(JsonPullReader::defaultDepthLimit + 1, '[', ']')
            << QStringLiteral("nested too deeply at %1").arg(JsonPullReader::defaultDepthLimit);
        QByteArray objects;
        // The <= opens one object more than the limit. Each opening takes 5 bytes, so the last
        // brace stands at limit * 5. The missing closers do not matter, as the depth fault comes
        // first.
        for (int i = 0; i <= JsonPullReader::defaultDepthLimit; ++i)
            objects += R"({"k":)";
        QTest::newRow("objects past the limit")
            << objects << QStringLiteral("nested too deeply at %1").arg(JsonPullReader::defaultDepthLimit * 5);
        // The reader has to give up at the limit; reading on would end in an end-of-text fault at
        // 100000 instead.
        QTest::newRow("unclosed deep arrays")
            << QByteArray(100000, '[')
            << QStringLiteral("nested too deeply at %1").arg(JsonPullReader::defaultDepthLimit);
    }
    void faults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, fault);
        QCOMPARE(faultOf(json), fault);
    }

    // Cut anywhere inside the value, the text ends too early, and says so at its end.
    void truncated_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The outer object closes with the very last byte, so every shorter prefix is incomplete.
        // Cuts also fall inside literals, escapes, numbers and the three bytes of 中, and these
        // must not bring up a different message.
        const QByteArray whole = R"({"a": [1, -2.5e+1, "x\u00e9\n", true, false, null, {}], "b": {"c": "中"}})";
        // The full length is left out because the whole text is valid; a cut of 0 gives the empty
        // text.
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            QTest::addRow("%lld bytes", qlonglong(cut)) << whole.left(cut);
    }
    void truncated()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(faultOf(json), QStringLiteral("unexpected end of text at %1").arg(json.size()));
    }

    void lowerDepthLimit()
    {
        QCOMPARE(faultOf(R"([[{"a": 1}]])", 3), QStringLiteral("ok"));
        // The text above has three levels, exactly the limit. Here the [ at offset 8 opens a
        // fourth.
        QCOMPARE(faultOf(R"([[{"a": [1]}]])", 3), QStringLiteral("nested too deeply at 8"));
    }

    void tokensAndSkipping()
    {
        const QByteArray json =
            QByteArray("\xEF\xBB\xBF") + R"( {"skip": [1, {"x": [[]]}, "s"], "k\u0065y": "v", "n": null} )";
        JsonPullReader reader(json);
        QCOMPARE(reader.next(), Token::objectBegin);
        QCOMPARE(reader.next(), Token::key);
        QVERIFY(reader.textEquals("skip"));
        QCOMPARE(reader.next(), Token::arrayBegin);
        QCOMPARE(reader.depth(), 2);
        // The array just opened is at depth 2, so going back to depth 1 passes over its nested
        // values and its closing bracket, and the next token is the second key.
        reader.skipTo(1);
        QCOMPARE(reader.next(), Token::key);
        // An escaped key compares by its text.
        QVERIFY(reader.textEquals("key"));
        // There is no plain text for a key spelt with an escape, even though textEquals() matches
        // it; the value v has none and is returned.
        QVERIFY(!reader.plainText());
        QCOMPARE(reader.next(), Token::string);
        QCOMPARE(reader.plainText().value_or(QByteArrayView()), QByteArrayView("v"));
        QCOMPARE(reader.next(), Token::key);
        QCOMPARE(reader.next(), Token::null);
        QCOMPARE(reader.next(), Token::objectEnd);
        QCOMPARE(reader.depth(), 0);
        QCOMPARE(reader.next(), Token::end);
    }

    void poolSharesEqualTexts()
    {
        JsonPullReader reader(R"(["new-years-day", "new-years-day", "new-years-d\u0061y"])");
        JsonTextPool pool;
        // One step for the opening bracket, one for the first string. The pool takes the reader's
        // current token, so each text() call has to follow its own next().
        reader.next();
        reader.next();
        const QString first = pool.text(reader);
        reader.next();
        const QString second = pool.text(reader);
        reader.next();
        const QString escaped = pool.text(reader);
        QCOMPARE(second, QStringLiteral("new-years-day"));
        // Two separate copies would be equal as well; isSharedWith shows that both strings use the
        // same block of memory.
        QVERIFY(second.isSharedWith(first));
        QCOMPARE(escaped, first);
    }
};

QTEST_GUILESS_MAIN(TestJsonPullReader)
#include "tst_jsonpullreader.moc"
