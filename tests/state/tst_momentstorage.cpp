// The stored moment list read back: a long list is decoded in parts at once, and whatever is wrong with
// it is judged as one parse of the whole would judge it.
#include "QuorlinMacState/MomentStorage.h"

#include "QuorlinMacCore/common/JsonReader.h"

#include <QtTest>

namespace {

constexpr int longList = 2000; // long enough to be parsed in runs

// Each field follows from the index alone, so two calls give equal lists and a longer list starts
// with the shorter one. The tests rely on this when they build the expected moments afresh.
QList<Moment> moments(int count)
{
    QList<Moment> list;
    const QDateTime base(QDate(2026, 3, 10), QTime(9, 30), QTimeZone::utc());
    for (int i = 0; i < count; ++i) {
        Moment moment;
        moment.id = QStringLiteral("m-%1").arg(i);
        // Brackets, commas and quotes inside strings must not be taken for the list's own.
        moment.title =
            i % 3 == 0 ? QStringLiteral("Tea ] at {5}, \"ok\" \\ [%1").arg(i) : QStringLiteral("Moment %1").arg(i);
        moment.notes = i % 5 == 0 ? QStringLiteral("line\nbreak, [x]") : QString();
        moment.date = base.addDays(i);
        // Cycles through the values 0 to 22, while the title, notes and recurrence follow other
        // steps (3, 5 and 7), so neighbouring elements differ in shape and length.
        moment.type = EventType(i % 23);
        if (i % 7 == 0)
            moment.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
        list.append(moment);
    }
    return list;
}

// Each moment's own text, as the stored list holds it.
QList<QByteArray> elements(const QList<Moment> &list)
{
    QList<QByteArray> texts;
    for (const Moment &moment : list) {
        // Encodes a list of one and cuts off its first and last byte, the brackets, which leaves
        // the bare element. Putting these texts together again with `joined` gives a list that can
        // be damaged at a chosen place.
        const QByteArray one = MomentStorage::encodeList({moment});
        texts.append(one.mid(1, one.size() - 2));
    }
    return texts;
}

QByteArray joined(const QList<QByteArray> &texts) { return '[' + texts.join(',') + ']'; }

// The list as one document parse of the whole reads it, element by element.
DecodedMomentList oneParse(const QByteArray &json)
{
    DecodedMomentList result;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // A failed parse gives a null document, so broken syntax and a top-level object both end up
    // here, with no moments and no unreadable elements.
    if (!document.isArray()) {
        result.wholeValueUnreadable = true;
        return result;
    }
    const QJsonArray array = document.array();
    for (const QJsonValue &element : array) {
        // Caught per element, so one bad moment is set aside and those after it are still read, in
        // list order.
        try {
            result.moments.append(Moment::fromJson(element));
        } catch (const JsonDecodeError &) {
            // A document holds only an object or an array at its top, so any other value is
            // wrapped in an array: 42 is kept as [42], while an object is kept as it is.
            result.unreadableElements.append(element.isObject()
                                                 ? QJsonDocument(element.toObject()).toJson(QJsonDocument::Compact)
                                                 : QJsonDocument(QJsonArray{element}).toJson(QJsonDocument::Compact));
        }
    }
    return result;
}

// `text` with its first `from` replaced by `to`.
QByteArray edited(QByteArray text, const QByteArray &from, const QByteArray &to)
{
    // `from` has to occur in the text, and only its first occurrence is replaced. The text is
    // taken by value, so the caller's copy stays whole and can be edited again for the next row.
    const qsizetype at = text.indexOf(from);
    Q_ASSERT(at >= 0);
    return text.replace(at, from.size(), to);
}

} // namespace

// Two angles on the same decoder: the first test compares with the moments that were encoded, the
// second with `oneParse` on lists built around one unusual element.
class TestMomentStorage : public QObject
{
    Q_OBJECT
private slots:
    // Damage comes in two kinds: an element that is valid JSON but no moment costs only itself,
    // while broken syntax at any place makes the whole value unreadable.
    void longListDecodesAsOneParse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("wholeUnreadable");
        QTest::addColumn<QList<int>>("missing"); // originals not among the moments
        QTest::addColumn<QList<QByteArray>>("unreadable");

        const QList<QByteArray> texts = elements(moments(longList));
        QTest::newRow("clean") << joined(texts) << false << QList<int>{} << QList<QByteArray>{};
        // Line breaks and spaces around the commas and brackets are legal JSON and must not change
        // the result.
        QTest::newRow("spaced") << "\n [ " + texts.join(" ,\n ") + " ] \n"
                                << false << QList<int>{} << QList<QByteArray>{};

        QList<QByteArray> damaged = texts;
        // The first, a middle and the last element are replaced, so both ends of the list are
        // covered. The string holds a bracket, comma and brace sequence that a search for element
        // boundaries could mistake for the list's own.
        damaged[0] = "{\"id\":\"no-date\"}";
        damaged[1001] = "42";
        damaged[longList - 1] = "\"a string ] , [ { with \\\" quotes\"";
        QTest::newRow("bad elements in several runs")
            << joined(damaged) << false << QList<int>{0, 1001, longList - 1}
            << QList<QByteArray>{"{\"id\":\"no-date\"}", "[42]", "[\"a string ] , [ { with \\\" quotes\"]"};

        QList<QByteArray> unclosed = texts;
        // Drops the closing brace of one element, so the rest of the list ends up inside an object
        // that never closes properly.
        unclosed[1200].chop(1);
        QTest::newRow("an object left open") << joined(unclosed) << true << QList<int>{} << QList<QByteArray>{};
        QList<QByteArray> stray = texts;
        stray[600].append('}');
        QTest::newRow("a stray brace") << joined(stray) << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("garbage after the list") << joined(texts) + " x" << true << QList<int>{} << QList<QByteArray>{};
        // Either half would decode well alone; the text after the first closing bracket makes the
        // whole invalid.
        QTest::newRow("two lists") << joined(texts) + joined(texts) << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("trailing comma") << '[' + texts.join(',') + ",]" << true << QList<int>{} << QList<QByteArray>{};
        QList<QByteArray> gap = texts;
        // The blank stands between two commas, where JSON requires a value, so it must not be
        // skipped as if nothing were there.
        gap.insert(900, QByteArray(" "));
        QTest::newRow("an empty element") << joined(gap) << true << QList<int>{} << QList<QByteArray>{};
        QList<QByteArray> badText = texts;
        // Brackets and commas are all in place here; only reading the element itself shows that
        // the list is broken.
        badText[301] = "nul";
        QTest::newRow("a word that is no value") << joined(badText) << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("unclosed list") << '[' + texts.join(',') << true << QList<int>{} << QList<QByteArray>{};
        QTest::newRow("an object, not a list")
            << "{\"moments\":" + joined(texts) + '}' << true << QList<int>{} << QList<QByteArray>{};
    }

    void longListDecodesAsOneParse()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, wholeUnreadable);
        QFETCH(QList<int>, missing);
        QFETCH(QList<QByteArray>, unreadable);

        const DecodedMomentList decoded = MomentStorage::decodeList(json);
        QCOMPARE(decoded.wholeValueUnreadable, wholeUnreadable);
        QCOMPARE(decoded.unreadableElements, unreadable);
        QList<Moment> expected;
        // For an unreadable whole the expected list stays empty, so moments from parts that did
        // decode must not be handed out. Otherwise it is the original list without the indexes in
        // `missing`.
        if (!wholeUnreadable) {
            const QList<Moment> all = moments(longList);
            for (int i = 0; i < all.size(); ++i)
                if (!missing.contains(i))
                    expected.append(all.at(i));
        }
        QCOMPARE(decoded.moments, expected);
    }

    // Elements at the edges of what a document parse reads, alone and inside a long list: the list
    // decodes to what one parse of the whole gives, whichever way it is read.
    void elementsDecodeAsOneParseReadsThem_data()
    {
        QTest::addColumn<QByteArray>("element");
        const QByteArray plain = elements(moments(1)).first();
        const QByteArray recurring = elements(moments(8)).last(); // i = 7 repeats yearly
        // Names one element; the test itself places it in several lists, so no row needs a list of
        // its own.
        const auto row = [](const char *name, const QByteArray &element) { QTest::newRow(name) << element; };
        row("plain", plain);
        // The inserted pair goes in front, so the original value now follows the second key:
        // "nope" comes first and the valid type last.
        row("a later valid key replaces a bad one", edited(plain, "\"type\":", "\"type\":\"nope\",\"type\":"));
        row("a later bad key replaces a good one", edited(plain, "\"notes\":\"\"", "\"notes\":\"\",\"notes\":7"));
        row("the last of two titles counts", edited(plain, "\"title\":", "\"title\":\"first\",\"title\":"));
        // The escape stands for the letter t, so the key still spells "title" once decoded, though
        // its raw bytes differ.
        row("escaped key", edited(plain, "\"title\":", "\"\\u0074itle\":"));
        row("escaped enumeration value", edited(plain, "\"gregorian\"", "\"gr\\u0065gorian\""));
        row("unknown enumeration value", edited(plain, "\"gregorian\"", "\"julian\""));
        row("long unknown enumeration value", edited(plain, "\"gregorian\"", "\"gregoriangregoriangregorian\""));
        row("null optional values", edited(plain, "\"id\":", "\"themeId\":null,\"recurrence\":null,\"id\":"));
        row("theme of the wrong type", edited(plain, "\"id\":", "\"themeId\":5,\"id\":"));
        row("recurrence not an object", edited(plain, "\"id\":", "\"recurrence\":[1],\"id\":"));
        // Covers whole numbers written as fractions or exponents, and the limits of a signed
        // 64-bit integer: 9223372036854775807 is the largest that fits, and the next number and
        // 1e19 do not.
        for (const char *interval : {"1.0", "1e0", "2.5", "-3", "9223372036854775807", "-9223372036854775808",
                                     "9223372036854775808", "1e19", "\"1\"", "null"}) {
            const QByteArray name = QByteArray("interval ") + interval;
            QTest::newRow(name.constData())
                << edited(recurring, "\"interval\":1", "\"interval\":" + QByteArray(interval));
        }
        // The comma goes with the member, so the object stays valid JSON and only the key is
        // absent.
        row("recurrence without interval", edited(recurring, ",\"interval\":1", ""));
        // Mixes legal spellings of a number, values of the wrong type, "00", which JSON does not
        // allow as a number, and 1e400 and 1e-400, which lie outside the range of a double.
        for (const char *date : {"800000000", "8e8", "7.5E+8", "-0.0", "0.0001", "1e300", "\"2026-01-01\"", "null",
                                 "true", "{}", "00", "1e400", "1e-400"}) {
            const QByteArray name = QByteArray("date ") + date;
            // The searched text is 7 bytes long, so `at` is where the value starts. The value ends
            // at the next comma, which requires a plain number with another member after it.
            const qsizetype at = plain.indexOf("\"date\":") + 7;
            const qsizetype end = plain.indexOf(',', at);
            QTest::newRow(name.constData()) << QByteArray(plain).replace(at, end - at, date);
        }
        row("missing required key", edited(plain, "\"pinned\":false,", ""));
        row("allDay a number", edited(plain, "\"allDay\":true", "\"allDay\":1"));
        row("pinned a string", edited(plain, "\"pinned\":false", "\"pinned\":\"false\""));
        // The nested lists contain a closing brace, a comma and an opening brace in a row, just
        // like the border between two moments, but deeper inside the element.
        row("unknown members with nested lists",
            edited(plain, "\"id\":", "\"extra\":[{\"a\":1},{\"b\":[{},{}]}],\"more\":{\"c\":[[]]},\"id\":"));
        row("notes that look like a cut", edited(plain, "\"notes\":\"\"", "\"notes\":\"x},{y} , {\""));
        // The literal is split before "ck" because a hex escape takes in every hex digit that
        // follows, and c is one.
        row("non-ASCII title",
            edited(plain, "\"title\":\"",
                   "\"title\":\"Fr\xC3\xBC"
                   "hst\xC3\xBC"
                   "ck \xF0\x9F\x8E\x89 "));
        row("escaped surrogate pair", edited(plain, "\"title\":\"", "\"title\":\"\\ud83c\\udf89 \\u0000 \\/ "));
        row("lone escaped surrogate", edited(plain, "\"title\":\"", "\"title\":\"\\ud800 "));
        row("raw control character", edited(plain, "\"title\":\"", "\"title\":\"\t"));
        row("invalid UTF-8", edited(plain, "\"title\":\"", "\"title\":\"\xC0\xAF"));
        row("empty object", "{}");
        row("a number", "12");
        // With the list around it the brackets nest 201 deep.
        row("deep nesting", QByteArray(200, '[') + QByteArray(200, ']'));
    }

    // Sets no expectation by hand: `oneParse` reads the same bytes, and the decoder has to agree
    // on all three results, whatever the parser makes of the element.
    void elementsDecodeAsOneParseReadsThem()
    {
        QFETCH(QByteArray, element);
        const QList<QByteArray> texts = elements(moments(longList));
        QList<QByteArray> everyNote = texts; // a cut-like text in every element: cuts fall inside strings
        for (QByteArray &text : everyNote)
            text = edited(text, "\"notes\":\"", "\"notes\":\"},{ ");
        // The element stands alone, between two others, in the middle of 2000 sound ones, as all
        // 2000 elements, and among elements with misleading notes. The last list puts a UTF-8 byte
        // order mark in front of a short one.
        const QList<QByteArray> lists{
            joined({element}),
            joined({texts.first(), element, texts.last()}),
            joined(texts.mid(0, 1000) + QList<QByteArray>{element} + texts.mid(1000)),
            joined(QList<QByteArray>(longList, element)),
            joined(everyNote.mid(0, 1000) + QList<QByteArray>{element} + everyNote.mid(1000)),
            "\xEF\xBB\xBF" + joined({element}),
        };
        for (const QByteArray &json : lists) {
            const DecodedMomentList decoded = MomentStorage::decodeList(json);
            const DecodedMomentList expected = oneParse(json);
            QCOMPARE(decoded.wholeValueUnreadable, expected.wholeValueUnreadable);
            QCOMPARE(decoded.unreadableElements, expected.unreadableElements);
            QCOMPARE(decoded.moments, expected.moments);
        }
    }
};

QTEST_GUILESS_MAIN(TestMomentStorage)
#include "tst_momentstorage.moc"
